#!/usr/bin/env bash
# Help and About answer the keyboard: Tab runs through their buttons (and the agreement) and
# no further, Return or Space presses the focused button, the agreement keeps Return, and no
# key of a window reaches another. The calculator holds "5 + 3" throughout, so that a Return
# reaching it would show 8.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

ActiveIs() {
  [ "$(xdotool getactivewindow)" = "$1" ]
}

Hidden() {
  ! HasVisibleWindow "$1"
}

# OpenActive TITLE: waits until the window is shown and holds the keyboard; sets Opened.
OpenActive() {
  WaitUntil 20 HasVisibleWindow "$1"
  Opened=$(VisibleWindow "$1")
  WaitUntil 20 ActiveIs "$Opened"
}

# ExpectCalculatorUntouched: the main window has the keyboard again and still shows 3.
ExpectCalculatorUntouched() {
  WaitUntil 20 ActiveIs "$Window"
  ReadDisplay
  [ "$Shown" = 3 ] || Fail "the calculator shows '$Shown' after $1"
}

StartDesktop
StartCalculator "$1"
TypeText "c5+3"

# Help opens on "Close Help": Tab, Tab comes back to it, and Return presses it.
PressKeys F1
OpenActive "Ostavin Help"
PressKeys Tab Tab Return
WaitUntil 20 Hidden "Ostavin Help"
ExpectCalculatorUntouched "Tab Tab Return in Help"
Hidden "About Corvane" || Fail "Tab Tab Return in Help pressed About"

# Tab, Return presses "About"; the About window opens on the agreement, which keeps Return;
# from it Tab, Tab reaches "Yes I Agree. [OK]", and Return there agrees.
PressKeys F1
OpenActive "Ostavin Help"
PressKeys Tab Return
OpenActive "About Corvane"
Hidden "Ostavin Help" || Fail "Help stayed open after its About button"
PressKeys Return Tab Tab Return
WaitUntil 20 Hidden "About Corvane"
ExpectCalculatorUntouched "Return Tab Tab Return in About"

# Help reopens with the focus where it was left, on "About", so Return opens About again.
OpenAboutAgain() {
  PressKeys F1
  OpenActive "Ostavin Help"
  PressKeys Return
  OpenActive "About Corvane"
}

# Space presses the focused button too; Shift+Tab goes from the agreement to the agreeing.
for keys in "Tab Tab space" "shift+Tab Return"; do
  OpenAboutAgain
  PressKeys $keys
  WaitUntil 20 Hidden "About Corvane"
  ExpectCalculatorUntouched "$keys in About"
done

# Tab, Return from the agreement refuses it, and the program ends.
OpenAboutAgain
PressKeys Tab Return
WaitUntil 20 ProcessEnded "$CalculatorPid"
echo "dialogkeys: Tab, Shift+Tab, Return and Space in Help and About; the calculator untouched"
