"""Escape rolls the keypad up to a client height of 46 and, pressed again, down to 194."""
import harness

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_calculator(program)

    # Keys typed during a roll wait for its end, so reading the display marks the roll's end.
    for height in (46, 194):
        session.press_keys("Escape")
        session.read_display()
        harness.wait_until(20, lambda: session.client_geometry()[3] == height,
                           f"client height {height}")
    width = session.client_geometry()[2]
    session.check(width == 291, f"width changed to {width}")
    print("roll: Escape rolls the keypad up to 46 and down to 194")
