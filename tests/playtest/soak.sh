#!/usr/bin/env bash
# A soak of whole runs: N greedy and N random-touch runs, spread over the difficulties 1-3, the game speeds 1-3 and
# the eight languages (the seeds vary the team), a few processes at once, each with its own seed and data folder. Meant for the
# sanitizer build (leak checks on, the fontconfig start-up leak suppressed), and works with any build.
#
#   tests/playtest/soak.sh [--build DIR] [--data-dir DIR] [--runs N] [--jobs J] [--seed S] [--out DIR]
#
# Prints the outcomes by policy, difficulty and speed, then every run that failed or whose stderr holds a sanitizer
# report; exits 1 when there is one. Each run's line, log and stderr stay in the out folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-sanitize"
data="$root/build/data"
runs=50
jobs=6
seed=920000
out=""
while (($#)); do
    case "$1" in
        --build) build="$(realpath "$2")" ;;
        --data-dir) data="$(realpath "$2")" ;;
        --runs) runs="$2" ;;
        --jobs) jobs="$2" ;;
        --seed) seed="$2" ;;
        --out) out="$2" ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
[[ -x "$build/playtest" ]] || { echo "no playtest in $build" >&2; exit 2; }
[[ -d "$data" ]] || { echo "no packed data in $data (build the release preset)" >&2; exit 2; }
out="${out:-$(mktemp -d /tmp/lanterns-soak.XXXXXX)}"
mkdir -p "$out"

# One run: policy, seed, difficulty, speed, language.
one() {
    local dir="$out/$1-$2"
    mkdir -p "$dir/data"
    XDG_DATA_HOME="$dir/data" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="suppressions=$root/tests/playtest/leaks.supp" \
        "$build/playtest" --seed "$2" --policy "$1" --difficulty "$3" --speed "$4" --language "$5" --data-dir "$data" \
        >"$dir/line.json" 2>"$dir/stderr" || echo "exit $?" >"$dir/failed"
}
export -f one
export out build data root

for ((i = 0; i < runs; ++i)); do
    difficulty=$((1 + i % 3))
    speed=$((1 + i / 3 % 3))
    language=$((i % 8))
    echo "greedy $((seed + i)) $difficulty $speed $language"
    echo "random $((seed + 10000 + i)) $difficulty $speed $language"
done | xargs -P "$jobs" -L 1 bash -c 'one "$@"' _

echo "runs in $out"
for policy in greedy random; do
    echo "$policy:"
    cat "$out"/"$policy"-*/line.json 2>/dev/null |
        jq -rs 'group_by(.difficulty)[] | "  difficulty \(.[0].difficulty): \(length) runs, " +
            (group_by(.outcome) | map("\(.[0].outcome) \(length)") | join(", ")) + "; speeds " +
            (group_by(.speed) | map("\(.[0].speed): \(length)") | join(", ")) +
            "; resident MB at most \(map(.resident_mb) | max)"'
done
status=0
for dir in "$out"/*/; do
    name="$(basename "$dir")"
    if [[ -f "$dir/failed" ]] || ! jq -e '.outcome != "stuck" and .outcome != "broken"' "$dir/line.json" >/dev/null 2>&1; then
        echo "failed: $name: $(cat "$dir/failed" 2>/dev/null) $(grep -m1 '^seed ' "$dir/stderr" || true)"
        status=1
    fi
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/stderr"; then
        echo "sanitizer report: $name/stderr"
        status=1
    fi
done
exit $status
