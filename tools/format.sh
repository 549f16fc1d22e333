#!/usr/bin/env bash
# Formats the C++ sources with clang-format; with --check, only reports files that differ.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' 'bench/*.cpp' 'bench/*.h' | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
((${#files[@]})) || exit 0
if [[ "${1:-}" == "--check" ]]; then
    if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/lanterns-format.log; then
        grep -E '^[^ ].*: (error|warning)' /tmp/lanterns-format.log | cut -d: -f1 | sort -u | sed 's/^/needs formatting: /' >&2
        echo "Run tools/format.sh to fix." >&2
        exit 1
    fi
else
    clang-format -i "${files[@]}"
fi
