#!/usr/bin/env bash
# F1 opens the Help window, its About button passes on to the About window, and refusing the
# agreement there ends the program with exit status 0.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

StartDesktop
StartCalculator "$1"

PressKeys F1
WaitUntil 20 HasVisibleWindow "Ostavin Help"
help=$(VisibleWindow "Ostavin Help")
# "About": 87 x 25 at (536, 40) of the Help window's client area.
xdotool mousemove --sync --window "$help" 579 52 click 1
WaitUntil 20 HasVisibleWindow "About Corvane"
WaitUntil 20 bash -c "! xdotool search --onlyvisible --name '^Ostavin Help\$'"
about=$(VisibleWindow "About Corvane")
# "No. I Don't Agree.": 153 x 29 at (8, 412) of the About window's client area.
xdotool mousemove --sync --window "$about" 84 426 click 1
WaitUntil 20 ProcessEnded "$CalculatorPid"
status=0
wait "$CalculatorPid" || status=$?
[ "$status" = 0 ] || Fail "the program ended with status $status"
echo "dialogs: F1, Help's About, and refusing the agreement ends the program with status 0"
