#!/usr/bin/python3
"""Reads the running calculator through the accessibility bus, as a screen reader does.

Usage: accessibility.py READY_FILE. Registers for the events first and then creates
READY_FILE, so that the program, started after it, knows from its start that someone listens.
Types at the window with xdotool. Exits with 0 when everything was seen, 1 otherwise.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

Timeout = 20

Title = "Dudivez Ostavin"

# What a screen reader stops at in the main window, in the order it reads them: the display,
# then the keys row by row, each with its keys as the bus gives them.
DisplayName = "Display"
Keys = [
    ("Roll keypad up or down", "Escape"),
    ("Copy", "X"), ("Seven", "7"), ("Eight", "8"), ("Nine", "9"), ("Backspace", "B"),
    ("Divide", "/"), ("Square root", "Q"),
    ("Paste", "V"), ("Four", "4"), ("Five", "5"), ("Six", "6"), ("Clear entry", "E"),
    ("Times", "*"), ("Percent", "P;%"),
    ("Memory store", "S"), ("Memory recall", "R"), ("One", "1"), ("Two", "2"), ("Three", "3"),
    ("Clear", "C"), ("Minus", "-;_"), ("Reciprocal", "I"),
    ("Memory clear", "L"), ("Zero", "0"), ("Change sign", "N"), ("Point", ".;>"),
    ("Equals", "=;Enter"), ("Plus", "+"), ("Power", "Y"),
]

HelpTitle = "Ostavin Help"
HelpButtons = ["Close Help", "About"]
AboutTitle = "About Corvane"
AboutButtons = ["Yes I Agree. [OK]", "No. I Don't Agree."]

Events = []


def Fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def Expect(condition, message):
    if not condition:
        Fail(message)


def WaitFor(condition, what):
    """Delivers the bus's events until condition() holds, or fails after Timeout seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + Timeout
    while True:
        while context.pending():
            context.iteration(False)
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            Fail("timed out waiting for " + what)
        time.sleep(0.02)


def Frames():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None:
                yield window


def Frame(title):
    return next((window for window in Frames() if window.name == title), None)


def Stops(window):
    """The window's children a screen reader stops at: all but nameless fillers."""
    return [child for child in window
            if not (child.getRole() == pyatspi.ROLE_FILLER and not child.name)]


def KeyBinding(button):
    action = button.queryAction()
    Expect(action.nActions >= 1 and action.getName(0) == "Press",
           button.name + " cannot be pressed")
    return action.getKeyBinding(0)


def Text(accessible):
    return accessible.queryText().getText(0, -1)


def IsShowing(window):
    return window.getState().contains(pyatspi.STATE_SHOWING)


def Named(window, role, name):
    return next((child for child in window if child.getRole() == role and child.name == name),
                None)


def ShowingFrame(title):
    window = Frame(title)
    return window if window is not None and IsShowing(window) else None


def ExpectFrameWithButtons(title, buttons):
    window = WaitFor(lambda: ShowingFrame(title), "the window " + title)
    Expect(window.getRole() == pyatspi.ROLE_FRAME,
           "%s is a %s, not a frame" % (title, window.getRoleName()))
    for name in buttons:
        Expect(Named(window, pyatspi.ROLE_PUSH_BUTTON, name) is not None,
               "%s has no push button %r" % (title, name))
    return window


def Record(event):
    Events.append((event.type, event.source.name, event.any_data))


def Heard(kind, source, data=None):
    return any(type.startswith(kind) and name == source and (data is None or said == data)
               for type, name, said in Events)


def main():
    pyatspi.Registry.registerEventListener(Record, "object:text-changed",
                                           "object:property-change:accessible-description")
    open(sys.argv[1], "w").close()

    window = ExpectFrameWithButtons(Title, [name for name, _ in Keys])
    stops = Stops(window)
    seen = [child.name for child in stops]
    print("reading order: " + ", ".join(seen))
    Expect(seen == [DisplayName] + [name for name, _ in Keys],
           "reading order differs from the window's rows")

    display = stops[0]
    Expect(display.getRole() == pyatspi.ROLE_LABEL, "the display is a " + display.getRoleName())
    Expect(Text(display) == "0", "the display reads %r at start" % Text(display))
    for button, (name, keys) in zip(stops[1:], Keys):
        Expect(button.getRole() == pyatspi.ROLE_PUSH_BUTTON, name + " is no push button")
        Expect(KeyBinding(button) == keys,
               "%s has the keys %r, not %r" % (name, KeyBinding(button), keys))

    subprocess.run(["xdotool", "type", "--delay", "20", "7+3="], check=True)
    WaitFor(lambda: Text(display) == "10", "the display to read 10")
    WaitFor(lambda: Heard("object:text-changed:insert", DisplayName, "10"),
            "the display's change to 10 reported")

    store = Named(window, pyatspi.ROLE_PUSH_BUTTON, "Memory store")
    Expect("memory in use" not in store.description, "memory in use before storing")
    subprocess.run(["xdotool", "type", "s"], check=True)
    WaitFor(lambda: "memory in use" in store.description, "Memory store to say memory in use")
    WaitFor(lambda: Heard("object:property-change:accessible-description", "Memory store"),
            "the Store key's description change reported")

    subprocess.run(["xdotool", "key", "F1"], check=True)
    helpWindow = ExpectFrameWithButtons(HelpTitle, HelpButtons)
    # Pressed as a screen reader presses it.
    Named(helpWindow, pyatspi.ROLE_PUSH_BUTTON, "About").queryAction().doAction(0)
    ExpectFrameWithButtons(AboutTitle, AboutButtons)
    WaitFor(lambda: not IsShowing(helpWindow), "Help to close as About opens")

    print("accessibility: frames, reading order, keys, display change, memory and dialogs seen")


if __name__ == "__main__":
    main()
