"""The main window as the window manager sees it: its title, a client area of 291 x 194 that
cannot be resized, kept above other windows, and its frame centred on the screen."""
import re

import harness

(program,) = harness.arguments(1)
with harness.Session() as session:
    session.start_desktop()
    session.start_calculator(program)
    window = session.window

    title = session.run("xdotool", "getwindowname", window).strip()
    session.check(title == "Dudivez Ostavin", "window title")

    _, _, width, height = session.client_geometry()
    session.check((width, height) == (291, 194), f"client area {width}x{height}")

    hints = session.run("xprop", "-id", window, "WM_NORMAL_HINTS")
    session.check("minimum size: 291 by 194" in hints, "minimum size: " + hints)
    session.check("maximum size: 291 by 194" in hints, "maximum size: " + hints)
    actions = session.run("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
    session.check("_NET_WM_ACTION_MOVE" in actions, "window manager's actions: " + actions)
    session.check(not re.search("_NET_WM_ACTION_(RESIZE|MAXIMIZE)", actions),
                  "resizable: " + actions)

    state = session.run("xprop", "-id", window, "_NET_WM_STATE")
    session.check("_NET_WM_STATE_ABOVE" in state, "not kept above")

    # Centred by its frame, which the window manager told before the window was shown.
    frame = session.frame_geometry()
    session.check(session.is_centred(*frame),
                  f"frame {frame} not centred on {session.screen_size()}")
    print("window: title, 291 x 194 fixed, above others, frame centred")
