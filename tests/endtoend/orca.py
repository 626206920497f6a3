"""What a blind user hears of the calculator through Debian's own screen reader: Orca, speaking
through speech-dispatcher (espeak-ng into ALSA's null device), on the desktop's accessibility
bus, in openbox with its own key bindings (Alt+Space is openbox's). What Orca says is read from
its debug output. With the voice on and then switched off from the menu: a result is spoken,
Where Am I and flat review read the display's value, Store speaks the memory, Escape the roll,
and Shift+F10 opens the menu on its first item."""
import harness

Focused = "Display, memory empty read only text"


def said(session, what, condition):
    """Waits until Orca speaks an utterance for which condition holds, since the last mark."""
    session.wait_for_speech(condition, what)
    session.mark_speech()


def exactly(text):
    return lambda utterance: utterance.rstrip(".") == text


def check_speech(session, memory_name):
    """The steps a user takes, each with what Orca must say of it."""
    session.type_text("c7+3=")
    said(session, "the result 10", exactly("10"))
    session.press_keys("KP_Enter")  # Where Am I
    said(session, "the display's value on Where Am I", exactly("10"))
    session.press_keys("KP_Begin")  # flat review: the current item
    said(session, "the display's value in flat review", exactly("10"))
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
    print("orca: result, Where Am I, flat review, memory, roll and menu spoken, voice on and off")
