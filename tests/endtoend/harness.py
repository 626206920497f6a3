"""One end-to-end session: a real X server with a window manager, the buses and servers a test
needs, and helpers to drive the calculator in it. Everything started is ended by process id,
newest first, and every file and folder made is removed, however the test ends.

A test is a script run as `python3 TEST.py PROGRAM [TRACER]`:

    with harness.Session() as session:
        session.start_desktop()
        session.start_calculator(program)
        session.type_text("7+3=")
        session.check(session.read_display() == "10", "7 + 3 = showed something else")
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    """A check that did not hold; the session ends and the test fails with its text."""


def fail(text):
    raise Failure(text)


def wait_until(seconds, condition, what=None):
    """Polls condition until it is true, or fails the test once seconds have passed."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            fail("timed out waiting for: " + (what or getattr(condition, "__name__", "a condition")))
        time.sleep(0.05)


def succeeds(*command, env=None):
    """True when the command ends with status 0; its output is dropped."""
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          env=env).returncode == 0


def output(*command, env=None, timeout=30):
    """What the command writes, or "" when it fails."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, env=env, timeout=timeout)
    except subprocess.TimeoutExpired:
        return ""
    return done.stdout if done.returncode == 0 else ""


def process_ended(pid):
    """The process has ended (it may wait to be reaped)."""
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return True
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


class Session:
    """The processes and files of one test, and the environment its programs see."""

    def __init__(self):
        self.env = dict(os.environ)
        self.processes = []
        self.made = []
        self.window = None
        self.calculator = None

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.stop_all()
        if kind is Failure:
            print("FAILED: " + str(value), file=sys.stderr)
            sys.exit(1)
        return False

    # Processes and files

    def start(self, command, env=None, **options):
        """Starts a process that is ended with the session; its output is dropped unless
        told where it goes."""
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=env or self.env, **options)
        self.processes.append(process)
        return process

    def stop(self, process, sig=signal.SIGTERM):
        if process.poll() is None:
            try:
                process.send_signal(sig)
            except ProcessLookupError:
                pass
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def stop_all(self):
        # Newest first, so that the program goes before its X server.
        for process in reversed(self.processes):
            self.stop(process)
        self.processes.clear()
        for path in reversed(self.made):
            if os.path.isdir(path):
                shutil.rmtree(path, ignore_errors=True)
            elif os.path.exists(path):
                os.unlink(path)
        self.made.clear()

    def make_file(self):
        """A new empty file, removed when the session ends."""
        handle, path = tempfile.mkstemp()
        os.close(handle)
        self.made.append(path)
        return path

    def make_folder(self):
        """A new empty folder, removed when the session ends."""
        path = tempfile.mkdtemp()
        self.made.append(path)
        return path

    def check(self, condition, text):
        if not condition:
            fail(text)

    # The desktop

    def start_desktop(self, size="1024x768"):
        """Starts Xvfb with a screen of that size on a free display and openbox on it."""
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
                    "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display_fd:
            display = display_fd.readline().strip()
        self.check(display, "Xvfb did not start")
        self.env["DISPLAY"] = ":" + display
        # Openbox runs its start-up command once it manages windows; a window mapped before
        # that may never be managed.
        ready = os.path.join(self.make_folder(), "ready")
        self.start(["openbox", "--sm-disable", "--startup", "touch " + ready])
        wait_until(20, lambda: os.path.exists(ready), "openbox to start")

    def run(self, *command, **options):
        """Runs a command in the session's environment and returns what it writes."""
        return output(*command, env=self.env, **options)

    def visible_window(self, title):
        """The id of the visible window with exactly this title, or None."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split()
        return found[0] if found else None

    def wait_for_window(self, title, seconds=30):
        return wait_until(seconds, lambda: self.visible_window(title), f"window '{title}'")

    def start_calculator(self, program, env=None, **options):
        """Runs the program on the desktop, waits for its main window and gives it the
        keyboard."""
        environment = dict(env or self.env)
        environment["QT_QPA_PLATFORM"] = "xcb"
        self.calculator = self.start([program], env=environment, **options)
        self.window = self.wait_for_window("Dudivez Ostavin")
        self.run("xdotool", "windowactivate", "--sync", self.window)
        return self.calculator

    # Input

    def click_at(self, x, y, window=None):
        """A left click at client coordinates of the main window, or of the window given."""
        self.run("xdotool", "mousemove", "--sync", "--window", window or self.window, str(x),
                 str(y), "click", "1")

    def type_text(self, text):
        """Types the characters at the window that has the keyboard, as a user does."""
        self.run("xdotool", "type", "--delay", "20", text)

    def press_keys(self, *keys):
        """Presses keys by their X names (Return, Escape, F1) at that window."""
        self.run("xdotool", "key", "--delay", "20", *keys)

    # Selections

    def selection_text(self, selection="clipboard"):
        return self.run("xclip", "-o", "-selection", selection, timeout=5)

    def offer_selection(self, text, selection="clipboard"):
        """Another program puts text on the selection; it serves it until the next program
        takes the selection, and then ends by itself."""
        offer = self.start(["xclip", "-quiet", "-selection", selection, "-i"],
                           stdin=subprocess.PIPE)
        offer.stdin.write(text.encode("utf-8"))
        offer.stdin.close()
        wait_until(10, lambda: self.selection_text(selection) == text, "the offered selection")

    def read_display(self):
        """What the display holds once every key typed so far has run, read back through the
        calculator's own Copy key."""
        unread = "<nothing copied yet>"
        self.offer_selection(unread)
        self.type_text("x")
        wait_until(30, lambda: self.selection_text() != unread, "the display to be copied")
        return self.selection_text()

    # Geometry

    def client_geometry(self, window=None):
        """(x, y, width, height) of the window's client area on the screen."""
        values = {}
        for line in self.run("xwininfo", "-id", window or self.window).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame_geometry(self, window=None):
        """(x, y, width, height) of the window with the frame the window manager draws."""
        x, y, width, height = self.client_geometry(window)
        extents = self.run("xprop", "-id", window or self.window, "_NET_FRAME_EXTENTS")
        parts = extents.replace(",", " ").split()[2:]
        self.check(len(parts) == 4, f"no frame extents on window {window or self.window}")
        left, right, top, bottom = (int(part) for part in parts)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def screen_size(self):
        for line in self.run("xdpyinfo").splitlines():
            if "dimensions:" in line:
                width, height = line.split()[1].split("x")
                return int(width), int(height)
        fail("no screen size")

    def is_centred(self, x, y, width, height):
        """The rectangle is centred on the screen to within a pixel of rounding."""
        screen_width, screen_height = self.screen_size()
        return abs(2 * x + width - screen_width) <= 2 and abs(2 * y + height - screen_height) <= 2

    # Windows that come and go: the dialogs, the error box

    def wait_until_hidden(self, title, seconds=20):
        wait_until(seconds, lambda: not self.visible_window(title), f"window '{title}' to close")

    def active_window(self):
        return self.run("xdotool", "getactivewindow").strip()

    def wait_until_active(self, window, seconds=20):
        wait_until(seconds, lambda: self.active_window() == window, f"window {window} active")

    def wait_until_ended(self, process, seconds=20):
        """Waits until the process has ended by itself; returns its exit status."""
        wait_until(seconds, lambda: process_ended(process.pid), f"process {process.pid} to end")
        return process.wait()


def arguments(count):
    """The test's command-line arguments: the program, then the tracer where one is given."""
    if len(sys.argv) < count + 1:
        print(f"usage: {sys.argv[0]} PROGRAM [TRACER]", file=sys.stderr)
        sys.exit(2)
    return sys.argv[1:count + 1]
