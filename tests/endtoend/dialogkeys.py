"""Help and About answer the keyboard: Tab runs through their buttons (and the agreement) and
no further, Return or Space presses the focused button, the agreement keeps Return, and no
key of a window reaches another. The calculator holds "5 + 3" throughout, so that a Return
reaching it would show 8."""
import harness

Help = "Ostavin Help"
About = "About Corvane"

(program,) = harness.arguments(1)
with harness.Session() as session:

    def open_active(title):
        """Waits until the window is shown and holds the keyboard."""
        window = session.wait_for_window(title, 20)
        session.wait_until_active(window)

    def expect_calculator_untouched(after):
        """The main window has the keyboard again and still shows 3."""
        session.wait_until_active(session.window)
        shown = session.read_display()
        session.check(shown == "3", f"the calculator shows '{shown}' after {after}")

    def open_about_again():
        session.press_keys("F1")
        open_active(Help)
        session.press_keys("Return")
        open_active(About)

    session.start_desktop()
    calculator = session.start_calculator(program)
    session.type_text("c5+3")

    # Help opens on "Close Help": Tab, Tab comes back to it, and Return presses it.
    session.press_keys("F1")
    open_active(Help)
    session.press_keys("Tab", "Tab", "Return")
    session.wait_until_hidden(Help)
    expect_calculator_untouched("Tab Tab Return in Help")
    session.check(not session.visible_window(About), "Tab Tab Return in Help pressed About")

    # Tab, Return presses "About"; the About window opens on the agreement, which keeps Return;
    # from it Tab, Tab reaches "Yes I Agree. [OK]", and Return there agrees.
    session.press_keys("F1")
    open_active(Help)
    session.press_keys("Tab", "Return")
    open_active(About)
    session.check(not session.visible_window(Help), "Help stayed open after its About button")
    session.press_keys("Return", "Tab", "Tab", "Return")
    session.wait_until_hidden(About)
    expect_calculator_untouched("Return Tab Tab Return in About")

    # Help reopens with the focus where it was left, on "About", so Return opens About again.
    # Space presses the focused button too; Shift+Tab goes from the agreement to the agreeing.
    for keys in (("Tab", "Tab", "space"), ("shift+Tab", "Return")):
        open_about_again()
        session.press_keys(*keys)
        session.wait_until_hidden(About)
        expect_calculator_untouched(" ".join(keys) + " in About")

    # Tab, Return from the agreement refuses it, and the program ends.
    open_about_again()
    session.press_keys("Tab", "Return")
    session.wait_until_ended(calculator)
    print("dialogkeys: Tab, Shift+Tab, Return and Space in Help and About; the calculator untouched")
