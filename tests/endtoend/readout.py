"""While the calculator reads a result aloud in its own voice, a blind user's screen reader
keeps working: Orca, on the desktop's accessibility bus, speaks the result as it shows, Where
Am I (the keypad's Enter, which Orca takes for itself) reads it during the read-out and never
reaches the calculator as "=", the display's text is answered at once over the bus, and keys
typed meanwhile act after the read-out, in order, without Orca hearing an older result after
them. Orca never gives the program up as dead. Prints how long the bus took to answer and how
long Orca took to speak a result, with the voice on and off."""

import time

import harness

Title = "Dudivez Ostavin"
Focused = "Display, memory empty read only text"
Calculation = "123456789*9="
Result = "1111111101"
Runs = 5
# Orca echoes every key before it speaks the result; on a busy machine it falls seconds behind.
SpeechWithin = 60
# Closing ends the process within a second; the bound leaves room for a busy machine.
GoneWithin = 2.5


def exactly(text):
    return lambda utterance: utterance.rstrip(".") == text


def display_of(session):
    """The display as a screen reader reaches it: the main window's first part."""
    def find():
        for application in pyatspi.Registry.getDesktop(0):
            for window in application or []:
                if window is not None and window.name == Title:
                    return next((child for child in window
                                 if child.getRole() == pyatspi.ROLE_TEXT), None)
        return None
    harness.wait_until(20, find, "the display on the bus")
    return find()


def text(display):
    return display.queryText().getText(0, -1)


def timed_text(display, answers):
    start = time.monotonic()
    shown = text(display)
    answers.append(time.monotonic() - start)
    return shown


def result_spoken_after(session, display, keys):
    """Types keys and returns the seconds from the last, "=", until Orca speaks the result."""
    session.type_text(keys[:-1])
    harness.wait_until(20, lambda: text(display) == keys[-2],
                       "the last digit typed")
    session.mark_speech()
    start = time.monotonic()
    session.type_text(keys[-1])
    session.wait_for_speech(exactly(Result), "the result " + Result, SpeechWithin)
    return time.monotonic() - start


def main(session, program):
    environment = session.listened_env()
    calculator = session.start_calculator(program, env=environment)
    session.wait_for_speech(lambda said: said.startswith(Focused), "the display as the focus",
                            SpeechWithin)
    display = display_of(session)
    answers, voice_on = [], []
    for run in range(Runs):
        session.type_text("c")
        harness.wait_until(20, lambda: text(display) == "0", "a clear")
        voice_on.append(result_spoken_after(session, display, Calculation))
        # The read-out of ten digits has begun and lasts seconds.
        session.mark_speech()
        session.press_keys("KP_Enter")
        session.check(timed_text(display, answers) == Result,
                      "the display reads %r during the read-out" % text(display))
        session.wait_for_speech(lambda said: Result in said, "the result on Where Am I",
                                SpeechWithin)
        session.mark_speech()
        session.type_text("56")
        session.check(timed_text(display, answers) in (Result, "5", "56"), "the display is lost")
        harness.wait_until(30, lambda: text(display) == "56",
                           "the keys typed during the read-out to show 56; the display reads %r"
                           % text(display))
        session.check(session.read_display() == "56", "the display does not read 56")
        said = session.spoken_since()
        session.check(Result not in said, "Orca spoke the old result after the keys: %r" % said)
    log = session.orca_text()
    session.check("dead obj" not in log and "[DEAD]" not in log,
                  "Orca gave the program up as dead")

    # Closed during a read-out, the program ends without waiting for the read-out's end.
    session.type_text("c")
    result_spoken_after(session, display, Calculation)
    closing = time.monotonic()
    session.press_keys("alt+F4")
    harness.wait_until_quietly(10, lambda: harness.process_ended(calculator.pid))
    gone = time.monotonic() - closing
    session.check(harness.process_ended(calculator.pid) and calculator.wait() == 0,
                  "the program did not end cleanly when closed during a read-out")
    session.check(gone < GoneWithin, "the program took %.1f s to end" % gone)

    # The voice off: Be Silent, the sixth item of the right-click menu.
    calculator = session.start_calculator(program, env=environment)
    display = display_of(session)
    session.mark_speech()
    session.press_keys("shift+F10")
    session.wait_for_speech(exactly("Copy"), "the menu's first item")
    session.mark_speech()
    session.press_keys(*["Down"] * 5)
    session.wait_for_speech(lambda said: said.startswith("Be Silent"), "Be Silent selected")
    session.press_keys("Return")
    session.type_text("c")
    voice_off = [result_spoken_after(session, display, Calculation) for _ in range(Runs)]
    print("readout: Where Am I during %d read-outs read the result and left it; keys waited"
          % Runs)
    print("readout: closed during a read-out, gone in %.2f s" % gone)
    print("readout: longest answer of the bus during a read-out %.0f ms (of %d)"
          % (max(answers) * 1000, len(answers)))
    print("readout: '=' to Orca's result with the voice on %s s, off %s s"
          % (", ".join("%.2f" % s for s in voice_on), ", ".join("%.2f" % s for s in voice_off)))


(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_screen_reader()
    session.read_accessibility_bus_here()
    import pyatspi
    try:
        main(session, program)
    except BaseException:
        # What Orca was doing when it fell silent.
        print(session.orca_text()[-6000:])
        raise
