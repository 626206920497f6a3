#!/usr/bin/env bash
# Escape rolls the keypad up to a client height of 46 and, pressed again, down to 194.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

StartDesktop
StartCalculator "$1"

# Keys typed during a roll wait for its end, so reading the display marks the roll's end.
PressKeys Escape
ReadDisplay
WaitUntil 20 ClientHeightIs 46
PressKeys Escape
ReadDisplay
WaitUntil 20 ClientHeightIs 194
geometry=($(ClientGeometry "$Window"))
[ "${geometry[2]}" = 291 ] || Fail "width changed to ${geometry[2]}"
echo "roll: Escape rolls the keypad up to 46 and down to 194"
