#!/usr/bin/env bash
# A failed command in the real program: its box, titled with the program's name, shows the
# message with a full stop; the main window takes no keys while the box is open; after OK the
# calculator goes on from the state the failed command left.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

StartDesktop
StartCalculator "$1"

TypeText "c5/="
WaitUntil 30 HasVisibleWindow ostavin
Box=$(VisibleWindow ostavin)

# ExpectMessage TEXT: the box shows TEXT, as a user selects it: a triple click on the
# message's line selects the whole line (the clicks before it select nothing, then a word).
ExpectMessage() {
  local unread="<nothing selected yet>" y geometry
  OfferSelection primary "$unread"
  geometry=($(ClientGeometry "$Box"))
  for ((y = 6; y < geometry[3] / 2; y += 3)); do # the OK button lies below the message
    xdotool mousemove --sync --window "$Box" $((geometry[2] / 2)) $y click --repeat 3 --delay 40 1
    if SelectionIsNot primary "$unread"; then
      local deadline=$((SECONDS + 10))
      until SelectionIs primary "$1"; do
        [ $SECONDS -lt $deadline ] || Fail "message: '$(SelectionText primary)', not '$1'"
        sleep 0.05
      done
      return 0
    fi
  done
  Fail "no message text found in the box"
}
ExpectMessage "Floating point division by zero."

# Keys sent to the main window itself while the box is open do nothing, then or later.
xdotool key --window "$Window" 7 8
PressKeys Return # OK, the box's default button
WaitUntil 10 bash -c "! xdotool search --onlyvisible --name '^ostavin\$'"
xdotool windowactivate --sync "$Window"
ReadDisplay
[ "$Shown" = 0 ] || Fail "display after the failure: '$Shown'"

TypeText "c2+3="
ReadDisplay
[ "$Shown" = 5 ] || Fail "calculating after the failure: '$Shown'"

# The same keys sent the same way reach the main window when no box is open.
xdotool key --window "$Window" 7 8
ReadDisplay
[ "$Shown" = 78 ] || Fail "keys sent to the main window: '$Shown'"

# A pasted text in a message is shown as it is, also when it looks like markup.
OfferClipboard "<b>5</b>"
TypeText "cv+"
WaitUntil 30 HasVisibleWindow ostavin
Box=$(VisibleWindow ostavin)
ExpectMessage "'<b>5</b>' is not a valid floating point value."
PressKeys Return

# A pasted NUL does not end the message: the box quotes the whole text, the NUL as its
# picture (U+2400).
WaitUntil 10 bash -c "! xdotool search --onlyvisible --name '^ostavin\$'"
printf '12\0003' | xclip -quiet -selection clipboard -i 2>/dev/null &
StartedPids+=($!)
WaitUntil 10 bash -c "xclip -o -selection clipboard | cmp -s - <(printf '12\\0003')"
TypeText "cv+"
WaitUntil 30 HasVisibleWindow ostavin
Box=$(VisibleWindow ostavin)
ExpectMessage "'12␀3' is not a valid floating point value."
PressKeys Return
echo "error: box 'ostavin' with the message as plain text, whole and with its control characters shown, main window closed to keys, calculator goes on"
