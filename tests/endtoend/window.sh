#!/usr/bin/env bash
# The main window as the window manager sees it: its title, a client area of 291 x 194 that
# cannot be resized, kept above other windows, and its frame centred on the screen.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

StartDesktop
StartCalculator "$1"

[ "$(xdotool getwindowname "$Window")" = "Dudivez Ostavin" ] || Fail "window title"

geometry=($(ClientGeometry "$Window"))
[ "${geometry[2]}x${geometry[3]}" = 291x194 ] || Fail "client area ${geometry[2]}x${geometry[3]}"

hints=$(xprop -id "$Window" WM_NORMAL_HINTS)
grep -q "minimum size: 291 by 194" <<<"$hints" || Fail "minimum size: $hints"
grep -q "maximum size: 291 by 194" <<<"$hints" || Fail "maximum size: $hints"
actions=$(xprop -id "$Window" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_MOVE <<<"$actions" || Fail "window manager's actions: $actions"
! grep -qE "_NET_WM_ACTION_(RESIZE|MAXIMIZE)" <<<"$actions" || Fail "resizable: $actions"

xprop -id "$Window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || Fail "not kept above"

# Centred by its frame, which the window manager told before the window was shown.
frame=($(FrameGeometry "$Window"))
IsCentred "${frame[@]}" || Fail "frame ${frame[*]} not centred on $(ScreenSize)"
echo "window: title, 291 x 194 fixed, above others, frame centred"
