"""An X display that cannot be used ends the program at once with one line that names it and
status 1, as no display at all does: a display where no X server runs (by name, over TCP, with
a screen), a screen the X server does not have, and an X server that refuses the connection."""
import os
import subprocess

import harness

(program,) = harness.arguments(1)


def free_display():
    """A display number no X server on this machine uses."""
    number = 77
    while (os.path.exists(f"/tmp/.X11-unix/X{number}") or
           os.path.exists(f"/tmp/.X{number}-lock")):
        number += 1
    return number


def start_xvfb(session, *options):
    """An X server on a free display; returns its display number."""
    read_end, write_end = os.pipe()
    session.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", *options],
                  pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as display_fd:
        display = display_fd.readline().strip()
    session.check(display, "Xvfb did not start")
    return display


with harness.Session() as session:
    nowhere = free_display()
    open_display = start_xvfb(session)
    # This server lets in only clients that show its cookie.
    cookies = session.make_file()
    subprocess.run(["xauth", "-f", cookies, "add", ":0", ".",
                    harness.output("mcookie").strip()], check=True)
    guarded = start_xvfb(session, "-auth", cookies)
    no_cookies = session.make_file()

    for display in (f":{nowhere}", f"localhost:{nowhere}", f":{nowhere}.3",
                    f":{open_display}.3", f":{guarded}"):
        env = {key: value for key, value in session.env.items()
               if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(DISPLAY=display, XAUTHORITY=no_cookies)
        done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=20)
        lines = done.stderr.splitlines()
        session.check(done.returncode == 1,
                      f"DISPLAY={display}: status {done.returncode}, said: {done.stderr}")
        session.check(len(lines) == 1 and f"DISPLAY={display}" in lines[0],
                      f"DISPLAY={display}: said: {done.stderr}")
    print("bad display: one line and status 1 for each display that cannot be used")
