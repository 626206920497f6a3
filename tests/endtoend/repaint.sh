#!/usr/bin/env bash
# A key paints the display at once, over the strip alone; Backspace has the whole window
# repainted. Both routes leave the same pixels in the strip: after 8 then 1, and after 1 then
# 0, the white edge of the last character (one pixel right of the text) is the new one.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
Compare="$(dirname "${BASH_SOURCE[0]}")/xwdstrip.py"

# The display strip above the keypad panel, in client pixels.
Strip=(0 0 291 46)

MakeFile
Immediate=$MadeFile
MakeFile
Full=$MadeFile

SameStrip() {
  xwd -silent -id "$Window" >"$Full" && python3 "$Compare" "$Immediate" "$Full" "${Strip[@]}"
}

StartDesktop
StartCalculator "$1"
xdotool mousemove 0 0 # no button under the pointer

for digits in 81 10; do
  TypeText "c$digits" # Clear repaints the window whole, the digits paint at once
  ReadDisplay
  [ "$Shown" = "$digits" ] || Fail "display '$Shown', not $digits"
  xwd -silent -id "$Window" >"$Immediate"
  TypeText "9b" # and Backspace takes the 9 away with a full repaint
  ReadDisplay
  [ "$Shown" = "$digits" ] || Fail "display '$Shown' after Backspace, not $digits"
  deadline=$((SECONDS + 5)) # the full repaint may reach the screen a moment later
  until SameStrip >/dev/null; do
    [ $SECONDS -lt $deadline ] || Fail "after $digits the immediate paint and the full one $(SameStrip)"
    sleep 0.05
  done
done
echo "repaint: the immediate paint of 81 and of 10 leaves the pixels of a full repaint"
