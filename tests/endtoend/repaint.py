"""A key paints the display at once, over the strip alone; Backspace has the whole window
repainted. Both routes leave the same pixels in the strip: after 8 then 1, and after 1 then
0, the white edge of the last character (one pixel right of the text) is the new one."""
import harness
import picture

# The display strip above the keypad panel, in client pixels.
Strip = (0, 0, 291, 46)

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_calculator(program)
    session.run("xdotool", "mousemove", "0", "0")  # no button under the pointer

    for digits in ("81", "10"):
        session.type_text("c" + digits)  # Clear repaints the window whole, the digits at once
        shown = session.read_display()
        session.check(shown == digits, f"display '{shown}', not {digits}")
        immediate = picture.crop(picture.capture(session.env, session.window), *Strip)
        session.type_text("9b")  # and Backspace takes the 9 away with a full repaint
        shown = session.read_display()
        session.check(shown == digits, f"display '{shown}' after Backspace, not {digits}")
        differ = []

        def same_strip():
            now = picture.crop(picture.capture(session.env, session.window), *Strip)
            differ[:] = picture.differences(immediate, now) if immediate and now else [
                "the window does not hold the strip"]
            return not differ

        # The full repaint may reach the screen a moment later.
        try:
            harness.wait_until(5, same_strip)
        except harness.Failure:
            harness.fail(f"after {digits} the immediate paint and the full one differ at "
                         + picture.describe(differ))
    print("repaint: the immediate paint of 81 and of 10 leaves the pixels of a full repaint")
