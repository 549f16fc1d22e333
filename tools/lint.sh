#!/usr/bin/env bash
# Runs clang-tidy over the given sources (default: every source of src/) with the release build's compile commands.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
[[ -f build/compile_commands.json ]] || cmake --preset release >/dev/null
if (($#)); then files=("$@"); else mapfile -t files < <(git ls-files 'src/*.cpp'); fi
clang-tidy -p build --quiet "${files[@]}"
