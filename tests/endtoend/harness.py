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

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty


class Failure(Exception):
    """A check that did not hold; the session ends and the test fails with its text."""


def fail(text):
    raise Failure(text)


def wait_until(seconds, condition, what=None):
    """Polls condition until it is true, or fails the test once seconds have passed."""
    result = wait_until_quietly(seconds, condition)
    if not result:
        fail("timed out waiting for: " + (what or getattr(condition, "__name__", "a condition")))
    return result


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
        self.runtime = None
        self.terminal_logs = []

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
        for log in self.terminal_logs:
            log.close()
        self.terminal_logs.clear()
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

    def start_desktop(self, size="1024x768", own_keys=()):
        """Starts Xvfb with a screen of that size on a free display and openbox on it; openbox
        leaves the keys in own_keys (its names, such as "A-space") to the programs."""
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
        config = []
        if own_keys:
            with open("/etc/xdg/openbox/rc.xml") as file:
                settings = file.read()
            for key in own_keys:
                settings = re.sub(r'<keybind key="%s">.*?</keybind>' % re.escape(key), "",
                                  settings, flags=re.DOTALL)
            config = ["--config-file", os.path.join(os.path.dirname(ready), "rc.xml")]
            with open(config[1], "w") as file:
                file.write(settings)
        self.start(["openbox", "--sm-disable", "--startup", "touch " + ready] + config)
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


    # Buses, speech and the screen reader

    def make_runtime_folder(self):
        """Gives the session's programs a runtime folder of their own, where the buses and
        speech put their sockets, so that tests beside it keep theirs."""
        if not self.runtime:
            self.runtime = self.make_folder()
            self.env["XDG_RUNTIME_DIR"] = self.runtime
        return self.runtime

    def name_owned(self, address, name):
        """Someone holds name on the bus at address; asking does not start it."""
        return succeeds("dbus-send", "--bus=" + address, "--print-reply",
                        "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.GetNameOwner", "string:" + name, env=self.env)

    def start_session_bus(self):
        """A D-Bus session bus of the session's own."""
        self.make_runtime_folder()
        read_end, write_end = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    "--print-address=" + str(write_end)], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()
        self.check(self.env["DBUS_SESSION_BUS_ADDRESS"], "the session bus did not start")

    def start_accessibility_bus(self):
        """A session bus, the desktop's accessibility bus beside it and its registry, as a
        desktop starts them. Programs find the accessibility bus through the session bus:
        Qt never registers when AT_SPI_BUS_ADDRESS is set, so it is not."""
        self.start_session_bus()
        session_bus = self.env["DBUS_SESSION_BUS_ADDRESS"]
        launcher = self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(20, lambda: self.name_owned(session_bus, "org.a11y.Bus"), "the a11y bus")
        address = self.run("dbus-send", "--session", "--print-reply=literal",
                           "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress").strip()
        self.check(address, "the accessibility bus has no address")
        # The launcher's bus is ended before the launcher, so that the launcher reaps it.
        for pid in output("pgrep", "-P", str(launcher.pid), "dbus-daemon").split():
            self.processes.append(_Adopted(int(pid)))
        self.start(["/usr/libexec/at-spi2-registryd", "--use-gnome-session=false"])
        wait_until(20, lambda: self.name_owned(address, "org.a11y.atspi.Registry"),
                   "the accessibility registry")
        self.accessibility_bus = address

    def start_speech(self):
        """speech-dispatcher with espeak-ng writing to ALSA's null device, so that speech
        never waits for a sound card, on a socket of the session's own."""
        folder = self.make_folder()
        os.makedirs(os.path.join(folder, "modules"))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                    os.path.join(folder, "modules"))
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        path = os.path.join(self.make_runtime_folder(), "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--communication-method", "unix_socket", "--socket-path", path,
                    "--config-dir", folder, "--log-dir", folder])
        # The socket's file comes before the server takes connections on it; a reader that
        # connects in between has no speech for the whole test.
        wait_until(20, lambda: accepts_connections(path), "speech-dispatcher to take connections")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + path

    def listened_env(self):
        """The session's environment for a program that tells the accessibility bus of itself
        from its start, as it does once a screen reader listens."""
        return dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")

    def read_accessibility_bus_here(self):
        """Lets this process read the session's accessibility bus (pyatspi finds it through the
        session bus); import pyatspi after this."""
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]

    def start_screen_reader(self):
        """The accessibility bus, speech and Orca with settings and home of the session's own;
        returns once Orca has started. Its debug output goes to a terminal that the session
        reads, since Python writes a file in blocks and a terminal line by line."""
        self.start_accessibility_bus()
        self.start_speech()
        home = self.make_folder()
        self.env["HOME"] = home
        self.env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
        self.env["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
        reader, writer = os.openpty()
        tty.setraw(writer)
        self.orca_log = _TerminalLog(reader, writer)
        self.terminal_logs.append(self.orca_log)
        self.start(["orca", "--replace", "--user-prefs", os.path.join(home, "orca"),
                    "--debug-file", os.ttyname(writer)])
        wait_until(60, lambda: "ORCA: Starting registry" in self.orca_text(), "Orca to start")
        self.spoken_mark = 0

    def orca_text(self):
        return self.orca_log.text()

    def spoken(self):
        """Every utterance Orca sent to speech so far, in order, as its debug output logs them:
        SPEECH OUTPUT: 'text' followed by the voice's settings."""
        return [match.group(1).strip() for match in
                re.finditer(r"SPEECH OUTPUT: '(.*?)'\s*(?:\[?\{.*)?$", self.orca_text(),
                            re.MULTILINE)]

    def mark_speech(self):
        """Later calls of spoken_since look only at what is said from now on."""
        self.spoken_mark = len(self.spoken())

    def spoken_since(self):
        return self.spoken()[self.spoken_mark:]

    def wait_for_speech(self, condition, what, seconds=20):
        """Waits until Orca said something for which condition(utterance) holds since the
        last mark, and returns what it said since."""
        wait_until(seconds, lambda: any(condition(said) for said in self.spoken_since()),
                   f"Orca to speak {what}; it said {self.spoken_since()}")
        return self.spoken_since()


class _TerminalLog:
    """Collects what a program writes to a terminal, from a thread of its own so that the
    writer never waits."""

    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer
        self.lock = threading.Lock()
        self.chunks = []
        threading.Thread(target=self._collect, daemon=True).start()

    def _collect(self):
        while True:
            try:
                chunk = os.read(self.reader, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.chunks.append(chunk)

    def text(self):
        with self.lock:
            return b"".join(self.chunks).decode("utf-8", errors="replace")

    def close(self):
        os.close(self.writer)
        os.close(self.reader)


class _Adopted:
    """A process the session did not start but ends, such as a bus a launcher started."""

    def __init__(self, pid):
        self.pid = pid

    def poll(self):
        return None if not process_ended(self.pid) else 0

    def send_signal(self, sig):
        os.kill(self.pid, sig)

    def wait(self, timeout=10):
        deadline = time.monotonic() + timeout
        while not process_ended(self.pid):
            if time.monotonic() >= deadline:
                raise subprocess.TimeoutExpired(str(self.pid), timeout)
            time.sleep(0.05)

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)


def arguments(count):
    """The test's command-line arguments: the program, then the tracer where one is given."""
    if len(sys.argv) < count + 1:
        print(f"usage: {sys.argv[0]} PROGRAM [TRACER]", file=sys.stderr)
        sys.exit(2)
    return sys.argv[1:count + 1]


# Sound servers of the test's own
#
# Each plays to a null sink, a clocked sink that plays in real time to nowhere, at a fixed
# rate; what the sink plays is recorded from its monitor. A server keeps its sockets, state
# and configuration in a folder of the session's, never in the user's home or runtime folder,
# and never touches the machine's own sound server or devices. The programs the session
# starts afterwards (the calculator, the recorder) talk to the latest server started.

SOUND_RATE = 48000
SOUND_CHANNELS = 2
SINK = "speakers"
SOUND_FRAME_BYTES = 2 * SOUND_CHANNELS
# Where a clip's sound begins, as a share of full scale (-26 dB), as the tracers find it.
AUDIBLE = int(0.05 * 32768)


def recorded_samples(path, first_frame=0):
    """The samples of a recording (see SoundServer.record) from a frame on."""
    with open(path, "rb") as file:
        file.seek(first_frame * SOUND_FRAME_BYTES)
        data = file.read()
    return memoryview(data[:len(data) // 2 * 2]).cast("h")


def first_audible(path, frame):
    """The first frame of a recording from frame on that has sound, or None."""
    for index, sample in enumerate(recorded_samples(path, max(0, frame))):
        if abs(sample) >= AUDIBLE:
            return max(0, frame) + index // SOUND_CHANNELS
    return None

# A PipeWire daemon with the least it needs to play streams to a null sink; pulse is the
# module that serves the PulseAudio protocol (what the pipewire-pulse program runs), on a
# socket of the server's own.
PIPEWIRE_CONFIG = """
context.properties = {{
    core.daemon = true
    core.name = pipewire-0
    default.clock.rate = {rate}
    default.clock.allowed-rates = [ {rate} ]
    settings.check-quantum = true
}}
context.spa-libs = {{
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}}
context.modules = [
    {{ name = libpipewire-module-rt args = {{ nice.level = -11 }} flags = [ ifexists nofail ] }}
    {{ name = libpipewire-module-protocol-native }}
    {{ name = libpipewire-module-metadata }}
    {{ name = libpipewire-module-spa-node-factory }}
    {{ name = libpipewire-module-client-node }}
    {{ name = libpipewire-module-access }}
    {{ name = libpipewire-module-adapter }}
    {{ name = libpipewire-module-link-factory }}
    {pulse}
]
context.objects = [
    {{ factory = spa-node-factory
       args = {{ factory.name = support.node.driver node.name = Dummy-Driver
                priority.driver = 20000 }} }}
    {{ factory = adapter
       args = {{ factory.name = support.null-audio-sink node.name = {sink}
                node.description = {sink} media.class = Audio/Sink object.linger = true
                audio.rate = {rate} audio.channels = {channels} audio.position = [ FL FR ]
                monitor.channel-volumes = true }} }}
]
"""
PIPEWIRE_PULSE_MODULE = """{{ name = libpipewire-module-protocol-pulse
       args = {{ server.address = [ "unix:{socket}" ] }} }}"""
# The session manager links the streams to the sink and keeps the default metadata; it looks
# for no devices of its own. Read after the packaged settings (50-...) and before they are acted
# on (90-enable-all.lua).
WIREPLUMBER_NO_DEVICES = """
default_access.properties["enable-flatpak-portal"] = false
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
"""
WIREPLUMBER_NO_BLUETOOTH = "bluez_monitor.enabled = false\n"


class SoundServer:
    """One sound server of a session, of a kind: "pulseaudio", "pipewire", "pipewire-pulse"
    (PipeWire serving the PulseAudio protocol, which the client is pointed at with PULSE_SERVER)
    or "pipewire-desktop" (PipeWire with its PulseAudio service on the usual socket, as a
    desktop runs it, the client naming neither driver nor server)."""

    def __init__(self, session, kind):
        self.session = session
        self.kind = kind
        self.folder = session.make_folder()
        self.runtime = os.path.join(self.folder, "runtime")
        self.home = os.path.join(self.folder, "home")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.home, 0o700)
        self.processes = []
        self.log = open(os.path.join(self.folder, "server.log"), "a")

    def server_env(self):
        env = dict(self.session.env)
        env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_STATE_HOME=os.path.join(self.home, "state"),
                   XDG_RUNTIME_DIR=self.runtime, PULSE_STATE_PATH=self.home,
                   # No session bus: a server would otherwise start or use one of its own.
                   DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.folder, "no-bus"))
        env.pop("PIPEWIRE_REMOTE", None)
        return env

    def pulse_socket(self):
        """Where the server serves the PulseAudio protocol."""
        folder = "recorder" if self.kind == "pipewire" else "pulse"
        return os.path.join(self.runtime, folder, "native")

    def client_env(self):
        """The session's environment for a client of this server, without the developer's own
        choices of server, driver and latency. A PulseAudio-protocol server is named with
        PULSE_SERVER; on PipeWire the program finds the server by itself."""
        pulse = os.path.join(self.runtime, "pulse", "native")
        env = dict(self.session.env, XDG_RUNTIME_DIR=self.runtime,
                   PIPEWIRE_RUNTIME_DIR=self.runtime, PULSE_RUNTIME_PATH=os.path.dirname(pulse),
                   PULSE_COOKIE=os.path.join(self.folder, "cookie"))
        for variable in ("SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE",
                         "PULSE_LATENCY_MSEC"):
            env.pop(variable, None)
        if self.kind not in ("pipewire", "pipewire-desktop"):
            env.update(PULSE_SERVER="unix:" + pulse)
        return env

    def run(self):
        """Starts the server (again, after kill) and waits until it answers."""
        env = self.server_env()
        if self.kind == "pulseaudio":
            config = os.path.join(self.folder, "server.pa")
            os.makedirs(os.path.join(self.runtime, "pulse"), exist_ok=True)
            with open(config, "w") as file:
                file.write(f"load-module module-null-sink sink_name={SINK} rate={SOUND_RATE} "
                           f"channels={SOUND_CHANNELS}\n"
                           "load-module module-native-protocol-unix auth-anonymous=1 "
                           f"socket={self.runtime}/pulse/native\n"
                           f"set-default-sink {SINK}\n")
            self.processes = [self.session.start(
                ["pulseaudio", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                 "--use-pid-file=false", "-n", "-F", config, "--log-target=stderr"],
                env=env, stderr=self.log)]
        else:
            # Native PipeWire serves the PulseAudio protocol too, but only to the recorder, on
            # a socket where no other client looks.
            pulse = self.pulse_socket()
            os.makedirs(os.path.dirname(pulse), exist_ok=True)
            pulse = PIPEWIRE_PULSE_MODULE.format(socket=pulse)
            config = os.path.join(self.folder, "pipewire.conf")
            with open(config, "w") as file:
                file.write(PIPEWIRE_CONFIG.format(rate=SOUND_RATE, channels=SOUND_CHANNELS,
                                                  sink=SINK, pulse=pulse))
            for part, text in (("main.lua.d", WIREPLUMBER_NO_DEVICES),
                               ("bluetooth.lua.d", WIREPLUMBER_NO_BLUETOOTH)):
                folder = os.path.join(self.home, "config", "wireplumber", part)
                os.makedirs(folder, exist_ok=True)
                with open(os.path.join(folder, "60-private.lua"), "w") as file:
                    file.write(text)
            # A server that was killed leaves its socket behind.
            for name in ("pipewire-0", "pipewire-0.lock"):
                if os.path.exists(os.path.join(self.runtime, name)):
                    os.unlink(os.path.join(self.runtime, name))
            self.processes = [self.session.start(["pipewire", "-c", config], env=env,
                                                 stderr=self.log)]
            wait_until(20, lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")),
                       "PipeWire's socket")
            self.processes.append(self.session.start(["wireplumber"], env=env,
                                                     stderr=self.log))
        wait_until(20, self.answers, f"the {self.kind} server to answer")
        self.session.env = self.client_env()

    def answers(self):
        env = self.client_env()
        if self.kind == "pipewire":
            # Ready once the session manager has made the sink the default.
            return "default.audio.sink" in output("pw-metadata", "-n", "default", env=env,
                                                  timeout=5)
        return succeeds("pactl", "info", env=env)

    def pids(self):
        return [process.pid for process in self.processes]

    def kill(self):
        """Ends the server as a crash would end it for its clients."""
        for process in reversed(self.processes):
            self.session.stop(process, signal.SIGKILL)

    def pause(self, pause=True):
        """Stops the server's processes (SIGSTOP) as a hung server, or lets them go on."""
        for process in self.processes:
            process.send_signal(signal.SIGSTOP if pause else signal.SIGCONT)

    def record(self, path):
        """Records what the sink plays into path, raw signed 16-bit little-endian frames at
        SOUND_RATE with SOUND_CHANNELS; returns once the first bytes are there."""
        # Through the PulseAudio protocol on every server: the server keeps what it records
        # until the recorder reads it, where a late PipeWire client loses whole periods. The
        # null sink runs in blocks of two seconds while no client asks for less; the recorder
        # asks for 20 ms, as a sound card would run.
        env = dict(self.client_env(), PULSE_SERVER="unix:" + self.pulse_socket())
        command = ["parec", f"--device={SINK}.monitor", "--raw", "--format=s16le",
                   f"--rate={SOUND_RATE}", f"--channels={SOUND_CHANNELS}", "--latency-msec=20"]
        recorder = self.session.start(command, env=env, stdout=open(path, "wb"))
        wait_until(10, lambda: os.path.getsize(path) > 0, "the recording to begin")
        return recorder

    def start_recording(self):
        """Records what the sink plays into a new file of the session (see record); returns
        its path."""
        path = self.session.make_file()
        self.record(path)
        return path

    def has_playback_stream(self):
        """Whether a client plays a stream on the server."""
        env = self.client_env()
        if self.kind == "pipewire":
            dump = output("pw-dump", env=env, timeout=10)
            return '"Stream/Output/Audio"' in dump
        return output("pactl", "list", "short", "sink-inputs", env=env).strip() != ""

    def playback_streams(self):
        """On a server that serves the PulseAudio protocol: each playback stream as the
        protocol lists it, its fields ("Buffer Latency: 0 usec") and its properties
        ('client.api = "pipewire-pulse"', quotes taken off) by name."""
        return self.listed("sink-inputs")

    def listed(self, what):
        """The objects of a kind (sink-inputs, clients) as the PulseAudio protocol lists them,
        each with its index ("#") and its fields and properties by name."""
        listing = output("pactl", "list", what, env=self.client_env())
        items = []
        for line in listing.splitlines():
            if not line.startswith((" ", "\t")) and "#" in line:
                items.append({"#": line.rsplit("#", 1)[1].strip()})
                continue
            name, equals, value = line.strip().partition(" = ")
            if not equals or " " in name:
                name, _, value = line.strip().partition(": ")
            if items and name:
                items[-1][name] = value.strip('"')
        return items

    def program_stream(self, pid):
        """The properties of the program's playback stream as the desktop's mixers read them:
        its node in pw-dump on native PipeWire, its sink input in pactl's listing where the
        PulseAudio protocol is served; None while the program has none."""
        if self.kind == "pipewire":
            objects = pipewire_objects(output("pw-dump", env=self.client_env(), timeout=10))
            props = [(item["id"], (item.get("info") or {}).get("props") or {})
                     for item in objects]
            # A node names its client, and the client its process.
            clients = {id for id, client in props
                       if str(client.get("application.process.id")) == str(pid)}
            for _, node in props:
                if (node.get("media.class") == "Stream/Output/Audio"
                        and node.get("client.id") in clients):
                    return {name: str(value) for name, value in node.items()}
            return None
        # A stream of PipeWire's own protocol names its process only through its client.
        clients = {client["#"] for client in self.listed("clients")
                   if client.get("application.process.id") == str(pid)}
        for stream in self.playback_streams():
            if (stream.get("application.process.id") == str(pid)
                    or stream.get("Client") in clients):
                return stream
        return None

    def playback_latencies(self):
        """On a PulseAudio-protocol server: each playback stream's latency in milliseconds, the
        sound the server holds in hand for it (the stream's buffer and the sink's together)."""
        return [sum(float(stream[field].split()[0])
                    for field in ("Buffer Latency", "Sink Latency")) / 1000
                for stream in self.playback_streams()]


def pipewire_objects(dump):
    """The objects pw-dump lists: it may write them as several arrays, one after another."""
    decoder, objects, at = json.JSONDecoder(), [], 0
    while True:
        while at < len(dump) and dump[at].isspace():
            at += 1
        if at == len(dump):
            return objects
        part, at = decoder.raw_decode(dump, at)
        objects += part


def accepts_connections(path):
    """Whether a server takes connections on the Unix socket at path."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
            return True
        except OSError:
            return False


def start_sound_server(session, kind):
    """A sound server of the session's own, of that kind; see SoundServer."""
    server = SoundServer(session, kind)
    server.run()
    return server


def sound_server_kinds():
    """The servers the sound tests run on: native PipeWire, and a PulseAudio-protocol server,
    PulseAudio where it is installed, otherwise PipeWire's own service."""
    pulse = "pulseaudio" if shutil.which("pulseaudio") else "pipewire-pulse"
    return ["pipewire", pulse]


def heard_clips(tracer, recording):
    """The clips the tracer names in the recording, in order; "?" for a sound that is no
    whole clip, which ends the list."""
    return output(tracer, str(SOUND_RATE), str(SOUND_CHANNELS), recording).split()


def wait_until_heard(tracer, recording, clips, more=False):
    """Waits until exactly these clips (or, with more, these and others after them) are heard
    in the recording; fails the test with what was heard."""
    def matches():
        heard = heard_clips(tracer, recording)
        return heard[:len(clips)] == list(clips) and (more or len(heard) == len(clips))
    if not wait_until_quietly(20, matches):
        fail(f"heard '{' '.join(heard_clips(tracer, recording))}', not '{' '.join(clips)}"
             f"{' ...' if more else ''}'")


def wait_until_quietly(seconds, condition):
    """Polls condition until it is true or seconds have passed; returns its last result, true
    when it became true."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(0.05)
