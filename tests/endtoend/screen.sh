#!/usr/bin/env bash
# Windows stay on a small screen at scale factor 2: on 1280 x 800 the main window's frame is
# centred, and the Help window, taller than the screen, keeps its title bar on it.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

StartDesktop 1280x800
QT_SCALE_FACTOR=2 StartCalculator "$1"

frame=($(FrameGeometry "$Window"))
IsCentred "${frame[@]}" || Fail "main window's frame ${frame[*]} not centred on $(ScreenSize)"

PressKeys F1
WaitUntil 20 HasVisibleWindow "Ostavin Help"
help=$(VisibleWindow "Ostavin Help")
HasFrame() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }
WaitUntil 20 HasFrame "$help"
frame=($(FrameGeometry "$help"))
[ "${frame[3]}" -gt 800 ] || Fail "the Help window fits the screen at scale 2: ${frame[*]}"
[ "${frame[0]}" -ge 0 ] && [ "${frame[1]}" -ge 0 ] ||
  Fail "the Help window's title bar is off the screen: frame ${frame[*]}"
screen=($(ScreenSize))
dx=$((2 * frame[0] + frame[2] - screen[0]))
[ ${dx#-} -le 2 ] || Fail "the Help window is not centred across: frame ${frame[*]}"
echo "screen: at scale 2 on 1280 x 800 the main window is centred, Help's title bar on screen"
