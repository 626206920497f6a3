"""Every window and menu draws as in the reference pictures (pictures/), pixel for pixel, at
scale 1 and 2: the main window at start, after a result, with memory in use and rolled up;
the right-click menu and the window menu; the error box; Help and About. A picture is the
window's own pixels, without the window manager's frame. A difference fails with the
picture, the place and the two colours.

    python3 pictures.py PROGRAM            compares
    python3 pictures.py PROGRAM --record   writes the reference pictures anew"""
import os
import sys

import harness
import picture

Folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
# At scale 2 the Help window is taller than the usual screens; all of it must be on the screen
# for the X server to hold its pixels.
Screens = {1: "1024x768", 2: "1600x1400"}
# How long a window may take to draw what it shows, and a caret to blink into its phase.
PaintSeconds = 10


def expect_picture(session, name, window, record):
    """The window shows the reference picture name (or, recording, has kept still)."""
    path = os.path.join(Folder, name + ".png")
    if record:
        # A window has drawn once two pictures a moment apart agree.
        last = [picture.capture(session.env, window)]

        def still():
            now = picture.capture(session.env, window)
            same, last[0] = now == last[0], now
            return same
        harness.wait_until(PaintSeconds, still, f"{name} to keep still")
        picture.write_png(path, last[0])
        return
    expected = picture.read_png(path)
    # The closest picture seen, so that a blinking caret does not hide a real difference.
    closest = [None]

    def matches():
        differ = picture.differences(expected, picture.capture(session.env, window))
        if closest[0] is None or len(differ) < len(closest[0]):
            closest[0] = differ
        return not differ
    if not harness.wait_until_quietly(PaintSeconds, matches):
        harness.fail(f"{name} (window {window}) differs from {path} at "
                     + picture.describe(closest[0]))


def menu_window(session, others):
    """The one visible window of the program that is not among others: an open menu."""
    def opened():
        found = set(session.run("xdotool", "search", "--onlyvisible", "--classname",
                                "ostavin").split()) - others
        return found.pop() if len(found) == 1 else None
    return harness.wait_until(20, opened, "a menu to open")


def windows(session):
    return set(session.run("xdotool", "search", "--onlyvisible", "--classname",
                           "ostavin").split())


def take_pictures(session, scale, record):
    def expect(name, window):
        expect_picture(session, f"{name}-scale{scale}", window, record)

    def expect_display(text):
        shown = session.read_display()
        session.check(shown == text, f"display '{shown}', not '{text}'")

    def expect_menu(name, open_menu):
        before = windows(session)
        open_menu()
        menu = menu_window(session, before)
        session.run("xdotool", "mousemove", "--sync", "0", "0")  # no item under the pointer
        expect(name, menu)
        session.press_keys("Escape")
        harness.wait_until(20, lambda: not windows(session) - before, f"the {name} to close")

    main = session.window
    # No key under the pointer.
    session.run("xdotool", "mousemove", "--sync", "0", "0")
    expect("main-start", main)
    session.type_text("c7+3=")
    expect_display("10")
    expect("main-result", main)
    session.type_text("s")
    expect_display("10")
    expect("main-memory", main)

    session.press_keys("Escape")
    session.read_display()  # keys wait for the roll's end
    harness.wait_until(20, lambda: session.client_geometry()[3] == 46 * scale, "rolled up")
    expect("main-rolled", main)
    session.press_keys("Escape")
    session.read_display()
    harness.wait_until(20, lambda: session.client_geometry()[3] == 194 * scale, "rolled down")

    width, _ = session.client_geometry()[2:]
    expect_menu("context-menu", lambda: session.run(
        "xdotool", "mousemove", "--sync", "--window", main, str(width // 3), str(10 * scale),
        "click", "3"))
    expect_menu("window-menu", lambda: session.press_keys("alt+space"))

    session.type_text("c5/=")
    box = session.wait_for_window("ostavin")
    expect("error-box", box)
    session.press_keys("Return")
    session.wait_until_hidden("ostavin")
    session.run("xdotool", "windowactivate", "--sync", main)

    # Help opens on "Close Help"; Tab, Return presses its About, which opens on the agreement.
    session.press_keys("F1")
    help_window = session.wait_for_window("Ostavin Help")
    session.wait_until_active(help_window)
    expect("help", help_window)
    session.press_keys("Tab", "Return")
    about = session.wait_for_window("About Corvane")
    session.wait_until_active(about)
    expect("about", about)
    # Tab, Tab reaches the agreeing button.
    session.press_keys("Tab", "Tab", "Return")
    session.wait_until_hidden("About Corvane")


program = harness.arguments(1)[0]
record = "--record" in sys.argv[2:]
for scale, screen in Screens.items():
    with harness.Session() as session:
        # Alt+Space, which opens the window menu, is openbox's own key unless told otherwise.
        session.start_desktop(screen, own_keys=("A-space",))
        session.start_calculator(program, env=dict(session.env, QT_SCALE_FACTOR=str(scale)))
        take_pictures(session, scale, record)
print("pictures: " + ("recorded" if record else "the same as the references")
      + ", main window (start, result, memory, rolled), menus, error box, Help, About, "
      "at scale 1 and 2")
