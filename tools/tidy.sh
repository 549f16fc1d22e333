#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of src/ (or the sources given), several files at a
# time, with the release build's compile commands. Prints each finding once and exits 1 when there is any.
# The newest clang-tidy installed is used: version 14 cannot read some C++20 that the compiler takes (structured
# bindings captured by lambdas, the standard library's ranges), so 16 or later is wanted.
# TIDY_JOBS sets how many files are checked at once (default 6).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

tidy=""
for candidate in clang-tidy-{25..16} clang-tidy; do
    if command -v "$candidate" >/dev/null 2>&1; then
        tidy="$candidate"
        break
    fi
done
[[ -n "$tidy" ]] || { echo "clang-tidy is not installed" >&2; exit 2; }

[[ -f build/compile_commands.json ]] || cmake --preset release >/dev/null

if (($#)); then files=("$@"); else mapfile -t files < <(git ls-files 'src/*.cpp'); fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export tidy out
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-6}" -I{} sh -c \
    '"$tidy" -p build --quiet "$1" >"$out/$(printf %s "$1" | tr / _).log" 2>/dev/null || true' _ {}

# A header's finding is reported by every source that includes it: keep the first report of each.
cat "$out"/*.log | awk '
    /: (warning|error): / { keep = !seen[$0]++ }
    keep { print }
' >"$out/all.txt"
count=$(grep -cE ': (warning|error): ' "$out/all.txt" || true)
cat "$out/all.txt"
echo "clang-tidy ($tidy): $count finding(s) in ${#files[@]} file(s)"
((count == 0))
