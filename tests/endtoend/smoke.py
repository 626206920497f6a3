"""The real program in a real X server: 7 + 3 = clicked, then "&X Copy", puts 10 on the
clipboard."""
import harness

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_calculator(program)
    session.check(session.run("xdotool", "getwindowname", session.window).strip() ==
                  "Dudivez Ostavin", "window title")
    # Button centres: the keypad's 33-pixel keys and the 49 x 22 copy button.
    for x, y in ((92, 68), (236, 176), (164, 140), (200, 176), (36, 71)):  # 7 + 3 = Copy
        session.click_at(x, y)
    harness.wait_until(30, lambda: session.selection_text() == "10", "10 on the clipboard")
    print("smoke: 7 + 3 = copied 10")
