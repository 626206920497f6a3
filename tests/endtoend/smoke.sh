#!/usr/bin/env bash
# The real program in a real X server: 7 + 3 = clicked, then "&X Copy", puts 10 on the
# clipboard.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
program=$1

StartDesktop
StartCalculator "$program"

[ "$(xdotool getwindowname "$Window")" = "Dudivez Ostavin" ] || Fail "window title"

# Button centres: the keypad's 33-pixel keys and the 49 x 22 copy button.
ClickAt 92 68    # 7
ClickAt 236 176  # +
ClickAt 164 140  # 3
ClickAt 200 176  # =
ClickAt 36 71    # &X Copy
WaitUntil 30 sh -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" = 10 ]'
echo "smoke: 7 + 3 = copied 10"
