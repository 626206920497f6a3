"""Where the program starts: with no display at all it says so in one line and ends with status
1; with only a Wayland display (a headless weston) it runs there and says once that it cannot
stay on top; with an X display as well it takes X11."""
import os
import subprocess

import harness

(program,) = harness.arguments(1)
with harness.Session() as session:
    errors_path = session.make_file()

    def errors():
        with open(errors_path) as said:
            return said.read()

    def without(*names):
        return {name: value for name, value in session.env.items() if name not in names}

    # No display.
    with open(errors_path, "w") as said:
        status = subprocess.run([program], env=without("DISPLAY", "WAYLAND_DISPLAY",
                                                       "QT_QPA_PLATFORM"),
                                stdout=subprocess.DEVNULL, stderr=said, timeout=20).returncode
    session.check(status == 1, f"with no display the program ended with status {status}: "
                  + errors())
    session.check(errors().count("\n") == 1 and "DISPLAY" in errors(),
                  "with no display it said: " + errors())

    # Only Wayland: a compositor of its own, its socket in a private runtime folder.
    runtime = session.make_folder()
    session.env["XDG_RUNTIME_DIR"] = runtime
    session.start(["weston", "--backend=headless-backend.so", "--socket=wayland-test",
                   "--no-config", "--idle-time=0", "--debug"], env=without("DISPLAY"))
    harness.wait_until(20, lambda: os.path.exists(os.path.join(runtime, "wayland-test")),
                       "weston's socket")
    session.env["WAYLAND_DISPLAY"] = "wayland-test"

    with open(errors_path, "w") as said:
        calculator = session.start([program], env=without("DISPLAY", "QT_QPA_PLATFORM"),
                                   stderr=said)
    # Its main window is in the compositor's scene.
    scene_entry = f"PID {calculator.pid}, "
    harness.wait_until(30, lambda: any(
        scene_entry in line and "top-level window 'Dudivez Ostavin'" in line
        for line in session.run("weston-debug", "scene-graph").splitlines()),
        "the main window in weston's scene")
    session.check(not harness.process_ended(calculator.pid),
                  "the program ended on Wayland: " + errors())
    session.check(errors().count("\n") == 1 and "stay on top" in errors(),
                  "on Wayland it said: " + errors())
    session.stop(calculator)

    # Wayland and X11 both: the window goes to X11, and nothing is said.
    session.start_desktop()
    with open(errors_path, "w") as said:
        session.start([program], env=without("QT_QPA_PLATFORM"), stderr=said)
    session.wait_for_window("Dudivez Ostavin")
    session.check("stay on top" not in errors(), "with X11 there too it said: " + errors())
    print("startup: no display, one line and status 1; Wayland alone runs; X11 chosen over Wayland")
