"""F1 opens the Help window, its About button passes on to the About window, and refusing the
agreement there ends the program with exit status 0."""
import harness

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    calculator = session.start_calculator(program)

    session.press_keys("F1")
    help_window = session.wait_for_window("Ostavin Help", 20)
    # "About": 87 x 25 at (536, 40) of the Help window's client area.
    session.click_at(579, 52, help_window)
    about = session.wait_for_window("About Corvane", 20)
    session.wait_until_hidden("Ostavin Help")
    # "No. I Don't Agree.": 153 x 29 at (8, 412) of the About window's client area.
    session.click_at(84, 426, about)
    status = session.wait_until_ended(calculator)
    session.check(status == 0, f"the program ended with status {status}")
    print("dialogs: F1, Help's About, and refusing the agreement ends the program with status 0")
