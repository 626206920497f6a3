"""Typed sequences in the real program: each starts with Clear, and the display is read back
through the Copy key once every key has run. The voice plays in real time, so keys typed
while equals waits for its clips queue and run afterwards in order."""
import harness

# keys typed, display, what the sequence shows
Sequences = [
    ("7+3=", "10", "digits, an operator and equals"),
    ("5+3==", "11", "repeated equals"),
    ("5+3+4+2=", "14", "chain mode"),
    ("8+2+5*3=", "150", "chain mode applies each key's own operator"),
    ("10/4==", "0.625", "divide, then repeated"),
    ("2y10=", "1024", "power by its caption letter"),
    ("1>5_1=", "0.5", "the other point and minus keys"),
    ("9q1", "31", "square root, then a digit appended"),
    ("3i", "0.333333333333333", "reciprocal"),
    ("50+10p=", "50.1", "percent"),
    ("5N", "-5", "sign change by its capital letter"),
    ("12.5b", "12.", "backspace"),
    ("5+3e4=", "9", "clear entry"),
    ("42sc7r", "42", "store, then recall"),
    ("42sl7lr", "0", "memory clear"),
    ("123456789012345678901234567", "1234567890123456789012345",
     "a typed entry stops at 25 characters"),
]

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_calculator(program)

    for keys, expected, what in Sequences:
        session.type_text("c" + keys)
        shown = session.read_display()
        session.check(shown == expected, f"{what}: {keys} showed '{shown}', not '{expected}'")

    # Enter is equals too.
    session.type_text("c6*7")
    session.press_keys("Return")
    shown = session.read_display()
    session.check(shown == "42", f"Enter as equals: '{shown}'")

    # Paste takes another program's text as it is; a digit is then appended to it.
    session.offer_selection("12")
    session.type_text("cv3")
    shown = session.read_display()
    session.check(shown == "123", f"paste, then a digit: '{shown}'")

    # The numpad's decimal key is the point also where the layout makes it a comma.
    session.run("setxkbmap", "de")
    session.type_text("c")
    session.press_keys("KP_1", "KP_Separator", "KP_5")
    shown = session.read_display()
    session.check(shown == "1.5", f"the numpad's comma on a German layout: '{shown}'")

    print(f"sequences: {len(Sequences)} typed sequences, Enter, paste and the numpad's comma "
          "read back through Copy")
