"""A failed command in the real program: its box, titled with the program's name, shows the
message with a full stop; the main window takes no keys while the box is open; after OK the
calculator goes on from the state the failed command left."""
import harness

BoxTitle = "ostavin"

(program,) = harness.arguments(1)
with harness.Session() as session:

    def expect_message(box, text):
        """The box shows the text, as a user selects it: a triple click on the message's line
        selects the whole line (the clicks before it select nothing, then a word)."""
        unread = "<nothing selected yet>"
        session.offer_selection(unread, "primary")
        _, _, width, height = session.client_geometry(box)
        for y in range(6, height // 2, 3):  # the OK button lies below the message
            session.run("xdotool", "mousemove", "--sync", "--window", box, str(width // 2),
                        str(y), "click", "--repeat", "3", "--delay", "40", "1")
            if session.selection_text("primary") != unread:
                try:
                    harness.wait_until(10, lambda: session.selection_text("primary") == text)
                except harness.Failure:
                    harness.fail(f"message: '{session.selection_text('primary')}', not '{text}'")
                return
        harness.fail("no message text found in the box")

    def expect_pasted_text_refused(pasted, message):
        session.offer_selection(pasted)
        session.type_text("cv+")
        expect_message(session.wait_for_window(BoxTitle), message)
        session.press_keys("Return")
        session.wait_until_hidden(BoxTitle, 10)

    def expect_display(expected, what):
        shown = session.read_display()
        session.check(shown == expected, f"{what}: '{shown}'")

    session.start_desktop()
    session.start_calculator(program)

    session.type_text("c5/=")
    expect_message(session.wait_for_window(BoxTitle), "Floating point division by zero.")

    # Keys sent to the main window itself while the box is open do nothing, then or later.
    session.run("xdotool", "key", "--window", session.window, "7", "8")
    session.press_keys("Return")  # OK, the box's default button
    session.wait_until_hidden(BoxTitle, 10)
    session.run("xdotool", "windowactivate", "--sync", session.window)
    expect_display("0", "display after the failure")

    session.type_text("c2+3=")
    expect_display("5", "calculating after the failure")

    # The same keys sent the same way reach the main window when no box is open.
    session.run("xdotool", "key", "--window", session.window, "7", "8")
    expect_display("78", "keys sent to the main window")

    # A pasted text in a message is shown as it is, also when it looks like markup.
    expect_pasted_text_refused("<b>5</b>", "'<b>5</b>' is not a valid floating point value.")
    # A pasted NUL does not end the message: the box quotes the whole text, the NUL as its
    # picture (U+2400).
    expect_pasted_text_refused("12\0003", "'12\u24003' is not a valid floating point value.")
    print("error: box 'ostavin' with the message as plain text, whole and with its control "
          "characters shown, main window closed to keys, calculator goes on")
