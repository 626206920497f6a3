#!/usr/bin/env bash
# Where the program starts: with no display at all it says so in one line and ends with status
# 1; with only a Wayland display (a headless weston) it runs there and says once that it cannot
# stay on top; with an X display as well it takes X11.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
program=$1

MakeFile
errors=$MadeFile

# No display.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" 2>"$errors" || status=$?
[ "$status" = 1 ] || Fail "with no display the program ended with status $status: $(cat "$errors")"
[ "$(wc -l <"$errors")" = 1 ] && grep -q "DISPLAY" "$errors" ||
  Fail "with no display it said: $(cat "$errors")"

# Only Wayland: a compositor of its own, its socket in a private runtime folder.
runtime=$(mktemp -d)
trap 'StopAll; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
env -u DISPLAY weston --backend=headless-backend.so --socket=wayland-test --no-config \
  --idle-time=0 --debug >/dev/null 2>&1 &
StartedPids+=($!)
WaitUntil 20 test -S "$runtime/wayland-test"
export WAYLAND_DISPLAY=wayland-test

env -u DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$errors" &
CalculatorPid=$!
StartedPids+=($CalculatorPid)
# Its main window is in the compositor's scene.
ShowsWindowOf() {
  weston-debug scene-graph 2>/dev/null | grep -q "PID $1, .*top-level window 'Dudivez Ostavin'"
}
WaitUntil 30 ShowsWindowOf "$CalculatorPid"
! ProcessEnded "$CalculatorPid" || Fail "the program ended on Wayland: $(cat "$errors")"
[ "$(wc -l <"$errors")" = 1 ] && grep -q "stay on top" "$errors" ||
  Fail "on Wayland it said: $(cat "$errors")"
kill "$CalculatorPid"

# Wayland and X11 both: the window goes to X11, and nothing is said.
StartDesktop
env -u QT_QPA_PLATFORM "$program" 2>"$errors" &
StartedPids+=($!)
WaitUntil 30 HasVisibleWindow "Dudivez Ostavin"
! grep -q "stay on top" "$errors" || Fail "with X11 there too it said: $(cat "$errors")"
echo "startup: no display, one line and status 1; Wayland alone runs; X11 chosen over Wayland"
