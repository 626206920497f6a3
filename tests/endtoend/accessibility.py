"""What a screen reader learns of the program over the desktop's accessibility bus (AT-SPI on
a private D-Bus session), read as a screen reader reads it: the main window as a frame, its
parts in reading order with their names and keys, the display as the focused text with its
value and its changes, the memory in use, the roll, and the Help and About windows as dialogs
with their buttons. Listens for the events before the program starts, so that the program
knows from its start that someone listens."""

import time

import harness

Timeout = 20

Title = "Dudivez Ostavin"

# What a screen reader stops at in the main window, in the order it reads them: the display,
# then the keys row by row, each with its keys as the bus gives them.
DisplayName = "Display, memory empty"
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


def Expect(condition, message):
    if not condition:
        harness.fail(message)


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
            harness.fail("timed out waiting for " + what)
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


def ExpectWindowWithButtons(title, buttons, role="frame"):
    window = WaitFor(lambda: ShowingFrame(title), "the window " + title)
    Expect(window.getRoleName() == role,
           "%s is a %s, not a %s" % (title, window.getRoleName(), role))
    for name in buttons:
        Expect(Named(window, pyatspi.ROLE_PUSH_BUTTON, name) is not None,
               "%s has no push button %r" % (title, name))
    return window


def Record(event):
    Events.append((event.type, event.source.name, event.any_data))


def Heard(kind, source, data=None):
    return any(type.startswith(kind) and name == source and (data is None or said == data)
               for type, name, said in Events)


# The keypad's Enter, which a screen reader takes for Where Am I.
KeypadEnter = 0xff8d


def ExpectSlowScreenReaderKeepsItsKey(session, display):
    """A screen reader that takes the keypad's Enter for itself, but answers only after 0.3 s
    (as a busy one does): the key never reaches the calculator, where it would be "=", and the
    keys typed after it follow in order."""
    taken = []

    def slow_reader(event):
        if event.id != KeypadEnter:
            return False
        time.sleep(0.3)
        taken.append(event.type)
        return True

    pyatspi.Registry.registerKeystrokeListener(slow_reader, synchronous=True, preemptive=True)
    session.type_text("c7+3=")
    WaitFor(lambda: Text(display) == "10", "the display to read 10")
    session.press_keys("KP_Enter")
    WaitFor(lambda: len(taken) == 2, "the screen reader to take the keypad's Enter")
    session.type_text("+1=")
    WaitFor(lambda: Text(display) in ("11", "14"), "the sum after the keypad's Enter")
    Expect(Text(display) == "11",
           "the keypad's Enter that the screen reader took reached the calculator as =")
    pyatspi.Registry.deregisterKeystrokeListener(slow_reader)


def main(session, program):
    pyatspi.Registry.registerEventListener(Record, "object:text-changed",
                                           "object:property-change:accessible-description",
                                           "object:state-changed")
    session.start_calculator(program, env=session.listened_env())

    window = ExpectWindowWithButtons(Title, [name for name, _ in Keys])
    stops = Stops(window)
    seen = [child.name for child in stops]
    print("reading order: " + ", ".join(seen))
    Expect(seen == [DisplayName] + [name for name, _ in Keys],
           "reading order differs from the window's rows")

    display = stops[0]
    Expect(display.getRole() == pyatspi.ROLE_TEXT, "the display is a " + display.getRoleName())
    WaitFor(lambda: display.getState().contains(pyatspi.STATE_FOCUSED), "the display's focus")
    Expect(not display.getState().contains(pyatspi.STATE_EDITABLE), "the display is editable")
    Expect(Text(display) == "0", "the display reads %r at start" % Text(display))
    for button, (name, keys) in zip(stops[1:], Keys):
        Expect(button.getRole() == pyatspi.ROLE_PUSH_BUTTON, name + " is no push button")
        Expect(KeyBinding(button) == keys,
               "%s has the keys %r, not %r" % (name, KeyBinding(button), keys))

    session.type_text("7+3=")
    WaitFor(lambda: Text(display) == "10", "the display to read 10")
    WaitFor(lambda: Heard("object:text-changed:insert", DisplayName, "10"),
            "the display's change to 10 reported")
    WaitFor(lambda: Heard("object:property-change:accessible-description", DisplayName, "10"),
            "the result 10 told as news of the display")
    # Each character's box lies on the display strip, left to right.
    boxes = [display.queryText().getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
             for i in range(2)]
    frame = display.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Expect(all(box[2] > 0 and box[3] > 0 for box in boxes), "empty character boxes %r" % boxes)
    Expect(boxes[0][0] < boxes[1][0], "the characters' boxes are out of order: %r" % boxes)
    Expect(all(frame.x <= box[0] and box[0] + box[2] <= frame.x + frame.width for box in boxes),
           "character boxes %r outside the display %r" % (boxes, frame))

    store = Named(window, pyatspi.ROLE_PUSH_BUTTON, "Memory store")
    Expect("memory in use" not in store.description, "memory in use before storing")
    session.type_text("s")
    WaitFor(lambda: "memory in use" in store.description, "Memory store to say memory in use")
    WaitFor(lambda: Heard("object:property-change:accessible-description", "Memory store"),
            "the Store key's description change reported")
    WaitFor(lambda: display.name == "Display, memory in use", "the display to name the memory")

    roll = Named(window, pyatspi.ROLE_PUSH_BUTTON, "Roll keypad up or down")
    zero = Named(window, pyatspi.ROLE_PUSH_BUTTON, "Zero")
    Expect(roll.getState().contains(pyatspi.STATE_EXPANDABLE) and
           roll.getState().contains(pyatspi.STATE_EXPANDED), "the roll button is not expanded")
    Expect(zero.getState().contains(pyatspi.STATE_SHOWING), "Zero does not show")
    session.press_keys("Escape")
    WaitFor(lambda: Heard("object:state-changed:expanded", "Roll keypad up or down"),
            "the roll button's collapse reported")
    WaitFor(lambda: Heard("object:state-changed:showing", "Zero"), "Zero's hiding reported")
    WaitFor(lambda: not roll.getState().contains(pyatspi.STATE_EXPANDED), "the roll to end")
    Expect(not zero.getState().contains(pyatspi.STATE_SHOWING), "Zero shows under the roll")
    session.press_keys("Escape")
    WaitFor(lambda: roll.getState().contains(pyatspi.STATE_EXPANDED), "the roll down to end")

    ExpectSlowScreenReaderKeepsItsKey(session, display)

    session.press_keys("F1")
    helpWindow = ExpectWindowWithButtons(HelpTitle, HelpButtons, "dialog")
    # Pressed as a screen reader presses it.
    Named(helpWindow, pyatspi.ROLE_PUSH_BUTTON, "About").queryAction().doAction(0)
    ExpectWindowWithButtons(AboutTitle, AboutButtons, "dialog")
    WaitFor(lambda: not IsShowing(helpWindow), "Help to close as About opens")

    print("accessibility: frame, reading order, keys, display, memory, roll and dialogs seen")


(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_accessibility_bus()
    session.read_accessibility_bus_here()
    import pyatspi
    from gi.repository import GLib
    main(session, program)
