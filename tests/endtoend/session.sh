# A real X server with a window manager for one end-to-end test, and helpers to drive the
# calculator in it. Sourced by the tests; everything started is ended by process id.

set -euo pipefail

StartedPids=()
MadeFiles=()

# Ends what the test started, newest first, so that the program goes before its X server,
# and removes the files and folders it made.
StopAll() {
  local i pid
  for ((i = ${#StartedPids[@]} - 1; i >= 0; i--)); do
    pid=${StartedPids[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "${MadeFiles[@]}"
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

# MakeFile: sets MadeFile to a new empty file that is removed when the test ends.
MakeFile() {
  MadeFile=$(mktemp)
  MadeFiles+=("$MadeFile")
}

# MakeFolder: sets MadeFolder to a new empty folder that is removed when the test ends.
MakeFolder() {
  MadeFolder=$(mktemp -d)
  MadeFiles+=("$MadeFolder")
}

# StartDesktop [WIDTHxHEIGHT]: starts Xvfb with a screen of that size (1024x768 unless told)
# on a free display and openbox on it; exports DISPLAY.
StartDesktop() {
  local size=${1:-1024x768} fifo display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" 2>/dev/null &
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

# VisibleWindow TITLE: the id of the visible window with exactly this title.
VisibleWindow() {
  xdotool search --onlyvisible --name "^$1\$" | head -n 1
}

HasVisibleWindow() {
  [ -n "$(VisibleWindow "$1")" ]
}

# StartCalculator PROGRAM: runs it on the desktop, sets Window to its main window and gives
# that window the keyboard.
StartCalculator() {
  QT_QPA_PLATFORM=xcb "$1" &
  CalculatorPid=$!
  StartedPids+=($CalculatorPid)
  WaitUntil 30 HasVisibleWindow "Dudivez Ostavin"
  Window=$(VisibleWindow "Dudivez Ostavin")
  xdotool windowactivate --sync "$Window"
}

# ClickAt X Y: a left click at client coordinates of the main window.
ClickAt() {
  xdotool mousemove --sync --window "$Window" "$1" "$2" click 1
}

# TypeText TEXT: types the characters at the window that has the keyboard, as a user does.
TypeText() {
  xdotool type --delay 20 "$1"
}

# PressKeys KEY...: presses keys by their X names (Return, Escape, F1) at that window.
PressKeys() {
  xdotool key --delay 20 "$@"
}

# SelectionText SELECTION: the text on the X selection "clipboard" or "primary".
SelectionText() {
  xclip -o -selection "$1" 2>/dev/null
}

SelectionIs() {
  [ "$(SelectionText "$1")" = "$2" ]
}

SelectionIsNot() {
  ! SelectionIs "$@"
}

ClipboardText() {
  SelectionText clipboard
}

# OfferSelection SELECTION TEXT: another program puts TEXT on the selection; it serves it
# until the next program takes the selection, and then ends by itself.
OfferSelection() {
  printf '%s' "$2" | xclip -quiet -selection "$1" -i 2>/dev/null &
  StartedPids+=($!)
  WaitUntil 10 SelectionIs "$1" "$2"
}

OfferClipboard() {
  OfferSelection clipboard "$1"
}

# ReadDisplay: sets Shown to what the display holds once every key typed so far has run,
# read back through the calculator's own Copy key.
ReadDisplay() {
  local unread="<nothing copied yet>"
  OfferClipboard "$unread"
  TypeText x
  WaitUntil 30 SelectionIsNot clipboard "$unread"
  Shown=$(ClipboardText)
}

# ClientGeometry WINDOW: "X Y WIDTH HEIGHT" of the window's client area on the screen.
ClientGeometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^  Width:/ { w = $NF }
    /^  Height:/ { h = $NF }
    END { print x, y, w, h }'
}

# FrameGeometry WINDOW: "X Y WIDTH HEIGHT" of the window with the frame the window manager
# draws around it.
FrameGeometry() {
  local geometry extents
  geometry=($(ClientGeometry "$1"))
  extents=($(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' | awk '{ print $3, $4, $5, $6 }'))
  [ ${#extents[@]} = 4 ] || Fail "no frame extents on window $1"
  echo $((geometry[0] - extents[0])) $((geometry[1] - extents[2])) \
    $((geometry[2] + extents[0] + extents[1])) $((geometry[3] + extents[2] + extents[3]))
}

# ScreenSize: "WIDTH HEIGHT" of the X screen.
ScreenSize() {
  xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }'
}

# IsCentred X Y WIDTH HEIGHT: the rectangle is centred on the screen to within a pixel of
# rounding.
IsCentred() {
  local screen dx dy
  screen=($(ScreenSize))
  dx=$((2 * $1 + $3 - screen[0]))
  dy=$((2 * $2 + $4 - screen[1]))
  [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

ClientHeightIs() {
  local geometry
  geometry=($(ClientGeometry "$Window"))
  [ "${geometry[3]}" = "$1" ]
}

# ProcessEnded PID: the process has ended (it may wait to be reaped).
ProcessEnded() {
  ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" | cut -c1)" = Z ]
}
