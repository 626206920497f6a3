"""What a blind user hears of the calculator through Debian's own screen reader: Orca, speaking
through speech-dispatcher (espeak-ng into ALSA's null device), on the desktop's accessibility
bus, in openbox with its own key bindings (Alt+Space is openbox's). What Orca says is read from
its debug output. With the voice on and then switched off from the menu: a result is spoken,
also one equal to the number shown, Where Am I and flat review read the display's value, Store
speaks the memory, Escape the roll, and Shift+F10 opens the menu on its first item. Then, the
voice off, Help is read through as it opens, each label with the part of the calculator it
points at, flat review reaches all its texts, Escape leaves it open and Tab goes on to its
About button, and About reads its product and version lines."""
import time

import harness

Focused = "Display, memory empty read only text"


def said(session, what, condition):
    """Waits until Orca speaks an utterance for which condition holds, since the last mark."""
    session.wait_for_speech(condition, what)
    session.mark_speech()


def exactly(text):
    return lambda utterance: utterance.rstrip(".") == text


def said_after(session, what, first, then):
    """Waits until Orca speaks an utterance for which then holds after one for which first
    holds, since the last mark."""
    def heard():
        spoken = session.spoken_since()
        start = next((i for i, utterance in enumerate(spoken) if first(utterance)), None)
        return start is not None and any(then(utterance) for utterance in spoken[start + 1:])
    harness.wait_until(20, heard, f"Orca to speak {what}; it said {session.spoken_since()}")
    session.mark_speech()


# What Help's labels point at, in the order Orca reads them after the introduction.
HelpIntroduction = "Tormel's Dudivez Ostavin can be operated entirely with the keyboard"
HelpLabels = ["Data Display", "Show/Hide Keypad", "Copy Value to Clipboard",
              "Paste Value from Clipboard", "Memory Buttons", "Keypad", "Menu", "Minimize", "Exit"]
HelpNotes = ["(Right Mouse Click Shows Menu)", "(Also works with Mouse Wheel)"]
ExitPointsAt = "Exit: the close box at the right of the title bar"
# Lines of Help in flat review, from the top: the buttons and texts beside each other share one.
HelpLines = 14


def check_help_read_through(session):
    """F1 alone has Orca read Help: its title, the introduction, then each label with what it
    points at (after "Label: "), in order, then the focused button."""
    started = time.monotonic()
    session.press_keys("F1")
    spoken = session.wait_for_speech(lambda said: said.startswith("Ostavin Help dialog"),
                                     "Help as it opens")
    reading = next(said for said in spoken if said.startswith("Ostavin Help dialog"))
    # Each label begins a sentence, what it points at after its colon.
    place = reading.find(HelpIntroduction)
    for label in HelpLabels:
        place = reading.find(". " + label + ": ", place) if place >= 0 else -1
    session.check(place >= 0, "Help's introduction and labels, each with what it points at, "
                  "were not read in order: %r" % reading)
    session.check(all(note in reading for note in HelpNotes), "a note of Help left out: %r"
                  % reading)
    session.check(ExitPointsAt in reading, "Exit read without its place: %r" % reading)
    said(session, "the focused button after the reading", exactly("Close Help push button"))
    return time.monotonic() - started


def check_help_in_flat_review(session):
    """Flat review reaches every text of Help, line by line from the top (KP_8 the current
    line, KP_9 the line below: several texts may share a line); Escape leaves Help open."""
    unheard = [HelpIntroduction] + HelpLabels + HelpNotes
    session.mark_speech()
    # The focused button is on the top line.
    for key in ["KP_Up"] + ["KP_Prior"] * HelpLines:
        if not unheard:
            break
        session.press_keys(key)
        spoken = session.wait_for_speech(lambda said: True, "a line of Help in flat review")
        session.mark_speech()
        unheard = [text for text in unheard if not any(text in line for line in spoken)]
    session.check(not unheard, "flat review did not reach %r of Help" % unheard)
    session.press_keys("Escape")


def check_about_read(session):
    """Help's About button opens About, and Orca reads its product and version lines."""
    session.press_keys("Tab")
    said(session, "Help's About button", exactly("About push button"))
    session.press_keys("Return")
    spoken = session.wait_for_speech(lambda said: said.startswith("About Corvane dialog"),
                                     "About as it opens")
    opening = next(said for said in spoken if said.startswith("About Corvane dialog"))
    product, version = opening.find("Corvane: Dudivez Ostavin"), opening.find("Version ")
    session.check(0 < product < version, "About's product and version lines were not read: %r"
                  % opening)


def check_speech(session, memory_name):
    """The steps a user takes, each with what Orca must say of it."""
    session.type_text("c7+3=")
    said(session, "the result 10", exactly("10"))
    session.press_keys("KP_Enter")  # Where Am I
    said(session, "the display's value on Where Am I", exactly("10"))
    session.press_keys("KP_Begin")  # flat review: the current item
    said(session, "the display's value in flat review", exactly("10"))
    # A result equal to the number shown, and again with the repeated equals.
    session.type_text("1*1=")
    said_after(session, "the result 1 after equals", exactly("equals"), exactly("1"))
    session.type_text("=")
    said_after(session, "the result 1 after the repeated equals", exactly("equals"),
               exactly("1"))
    session.type_text("s")
    said(session, "the memory in use", exactly(memory_name(True)))
    session.type_text("l")
    said(session, "the memory cleared", exactly(memory_name(False)))
    session.press_keys("Escape")
    said(session, "the keypad rolled up", exactly("Keypad rolled up"))
    session.press_keys("Escape")
    said(session, "the keypad rolled down", exactly("Keypad rolled down"))
    session.press_keys("shift+F10")
    said(session, "the menu's first item", exactly("Copy"))


(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_screen_reader()
    session.mark_speech()
    session.start_calculator(program, env=session.listened_env())
    # The display is where the reader is when the window opens.
    said(session, "the display as the focus", lambda utterance: utterance.startswith(Focused))

    def memory_name(in_use):
        return "Display, memory in use" if in_use else "Display, memory empty"

    check_speech(session, memory_name)
    # Be Silent: the sixth item, below Copy, Paste, Help, About and MakeNoise.
    session.press_keys(*["Down"] * 5)
    said(session, "Be Silent selected", lambda utterance: utterance.startswith("Be Silent"))
    session.press_keys("Return")
    # The menu marks it now.
    session.press_keys("shift+F10", *["Down"] * 5)
    said(session, "Be Silent checked", exactly("Be Silent checked"))
    session.press_keys("Escape")
    check_speech(session, memory_name)
    session.press_keys("Escape")
    session.mark_speech()
    help_seconds = check_help_read_through(session)
    check_help_in_flat_review(session)
    check_about_read(session)
    print("orca: result, Where Am I, flat review, memory, roll and menu spoken, voice on and off")
    print("orca: Help read through on F1 (in Orca's log after %.2f s), About's product lines"
          % help_seconds)
