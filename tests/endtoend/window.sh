#!/usr/bin/env bash
# The main window as the window manager sees it: its title, a client area of 291 x 194 that
# cannot be resized, kept above other windows, and centred on the screen.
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

# Centred: the client area, or the frame around it, to within a pixel of rounding.
read -r screenWidth screenHeight < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
read -r left right top bottom < <(xprop -id "$Window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{ print $3, $4, $5, $6 }')
Centred() { # X Y WIDTH HEIGHT
  local dx=$((2 * $1 + $3 - screenWidth)) dy=$((2 * $2 + $4 - screenHeight))
  [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}
Centred "${geometry[@]}" ||
  Centred $((geometry[0] - left)) $((geometry[1] - top)) $((geometry[2] + left + right)) \
    $((geometry[3] + top + bottom)) ||
  Fail "not centred on ${screenWidth}x$screenHeight: client ${geometry[*]}, frame $left $right $top $bottom"
echo "window: title, 291 x 194 fixed, above others, centred"
