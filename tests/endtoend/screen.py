"""Windows stay on a small screen at scale factor 2: on 1280 x 800 the main window's frame is
centred, and the Help window, taller than the screen, keeps its title bar on it."""
import harness

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop("1280x800")
    session.start_calculator(program, env=dict(session.env, QT_SCALE_FACTOR="2"))

    frame = session.frame_geometry()
    session.check(session.is_centred(*frame),
                  f"main window's frame {frame} not centred on {session.screen_size()}")

    session.press_keys("F1")
    help_window = session.wait_for_window("Ostavin Help", 20)
    harness.wait_until(
        20, lambda: "=" in session.run("xprop", "-id", help_window, "_NET_FRAME_EXTENTS"),
        "the Help window's frame")
    x, y, width, height = frame = session.frame_geometry(help_window)
    session.check(height > 800, f"the Help window fits the screen at scale 2: {frame}")
    session.check(x >= 0 and y >= 0, f"the Help window's title bar is off the screen: {frame}")
    screen_width, _ = session.screen_size()
    session.check(abs(2 * x + width - screen_width) <= 2,
                  f"the Help window is not centred across: frame {frame}")
    print("screen: at scale 2 on 1280 x 800 the main window is centred, Help's title bar on screen")
