#!/usr/bin/env bash
# Starts the real program in a real window on a private X server, presses "New journey" on the title like a player,
# and expects the first level to load and the program to close cleanly when asked. Skipped without Xvfb/xdotool.
set -uo pipefail
game="$1"
data="${2:-}"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool missing: skipped"
    exit 77
fi
work="$(mktemp -d)"
display=""
xpid=""
gpid=""
cleanup() {
    [[ -n "$gpid" ]] && kill -KILL "$gpid" 2>/dev/null
    [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it takes connections, so the game never
# starts before its display exists, and two of these tests running at once never share one.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.1
done
[[ -s "$work/display" ]] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
display=":$(head -n1 "$work/display")"
export DISPLAY="$display"

args=(--size 1280x720)
[[ -n "$data" ]] && args+=(--data-dir "$data")
XDG_DATA_HOME="$work/home" "$game" "${args[@]}" >"$work/game.log" 2>&1 &
gpid=$!

wait_for() {  # wait_for SECONDS COMMAND...: true once COMMAND succeeds
    local limit=$(( $1 * 10 )); shift
    for _ in $(seq "$limit"); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$gpid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
if ! wait_for 20 xdotool search --name '^Three Lanterns$'; then
    echo "the game window never appeared"; cat "$work/game.log"; exit 1
fi
# The title's first button sits at the middle of the screen, a little above centre. The title shows only once the
# start-up screens are done, which takes longer on a busy machine: press again until a level loads (the same spot
# is empty on the team window that the press opens).
log="$work/home/ThreeLanterns/lanterns.log"
loaded=""
for _ in $(seq 20); do
    xdotool mousemove 640 319 click 1
    if wait_for 3 grep -q 'LoadScene Scene1' "$log"; then loaded=1; break; fi
done
if [[ -z "$loaded" ]]; then
    echo "pressing New journey loaded no level"; tail -20 "$log" "$work/game.log"; exit 1
fi
kill -TERM "$gpid"
wait "$gpid"
status=$?
gpid=""
if [[ $status -ne 0 ]]; then
    echo "the game ended with status $status"; tail -20 "$work/game.log"; exit 1
fi
echo "window opened, New journey loaded the first level, the game closed cleanly"
