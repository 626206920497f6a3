# A real X server with a window manager for one end-to-end test, and helpers to drive
# the calculator in it. Sourced by the tests; everything started is ended by process id.

set -euo pipefail

StartedPids=()

StopAll() {
  local pid
  for pid in "${StartedPids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${StartedPids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap StopAll EXIT

Fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# WaitUntil SECONDS COMMAND...: polls until the command succeeds, or fails the test.
WaitUntil() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || Fail "timed out waiting for: $*"
    sleep 0.05
  done
}

# Starts Xvfb on a free display and openbox on it; exports DISPLAY.
StartDesktop() {
  local fifo display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  StartedPids+=($!)
  read -r -t 20 display <"$fifo" || Fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=":$display"
  # Openbox runs its start-up command once it manages windows; a window mapped before
  # that may never be managed.
  local ready
  ready=$(mktemp -u)
  openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  StartedPids+=($!)
  WaitUntil 20 test -e "$ready"
  rm -f "$ready"
}

# StartCalculator PROGRAM: runs it on the desktop and sets Window to its main window.
StartCalculator() {
  QT_QPA_PLATFORM=xcb "$1" &
  CalculatorPid=$!
  StartedPids+=($CalculatorPid)
  WaitUntil 30 xdotool search --onlyvisible --name '^Dudivez Ostavin$'
  Window=$(xdotool search --onlyvisible --name '^Dudivez Ostavin$' | head -n 1)
}

# ClickAt X Y: a left click at client coordinates of the main window.
ClickAt() {
  xdotool mousemove --sync --window "$Window" "$1" "$2" click 1
}

ClipboardText() {
  xclip -o -selection clipboard 2>/dev/null
}
