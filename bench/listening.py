"""Read-outs as a listener hears them: the real program, in an X server of its own, typed at with
its keys (c, then 123456789=, again and again), on each sound server, idle and beside two compiler jobs.
What the server's null sink played is recorded, and ClipGaps (tests/endtoend) counts in the
clips of every read-out each run of silence longer than 5 ms that the clip does not have and
each part of a clip that is missing, whatever caused it. Each read-out starts from a closed
device (the recording has been silent for longer than the player's idle delay), so the key to
its first audible sample includes opening the device, as after any pause in typing.

    python3 bench/listening.py [--counter CLIPGAPS] [--load idle|loaded|both] [--latency MS]
                               BUILD_DIR[,BUILD_DIR...] [TIMES] [KIND...]

KIND is pipewire (native PipeWire), pipewire-desktop (PipeWire with its PulseAudio service
as a desktop runs it), pipewire-pulse (PipeWire's PulseAudio service, which the program is
pointed at with PULSE_SERVER) or pulseaudio, the program choosing its way by itself on each;
all that are installed unless told. The builds take turns in rounds of five read-outs, each in a program started anew, so
that each meets the same load; the load average is printed with every round, since other work
on the machine counts too. Key to first audible sample: from the key reaching the program's
window (its own trace, OSTAVIN_TRACE) to the first sample of at least -26 dB the sink played,
placed in time by how fast the recording grew. From the same trace, how often the sound device
went more than 25 ms without asking the program for data, and for each gap the longest it went
just before: a long wait there is a stall that the sound in hand did not cover, of the thread
that fills the device or of the server. --load measures idle only, under load only, or both
(the default); --latency has the program ask a PulseAudio-protocol server to hold that many
milliseconds in hand (PULSE_LATENCY_MSEC), in place of its own. "=" cutting off a clip to its
clip heard: from the key "=" reaching the window to the equals clip's first sound, played after
what the server still holds of the clip of "9" (before the program dropped it). Before the
read-outs, each build's key echo: the digits 1, 3, 6, 7, 8, 9 and 0 typed 0.8 s apart (the
device open between them, as someone types) and 3 s apart (the device closed again before
each), from each key reaching the window to the first sound of its clip, its own leading
silence included. Reports figures and asserts nothing."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "endtoend"))
import harness  # noqa: E402
from readouts import load_average, start_load, stop_load  # noqa: E402

ROUND_TIMES = 5
KEYS = "123456789="
CLEAR = "c"
RUN = "20,1,2,3,4,5,6,7,8,9"  # what "=" plays: the equals clip, then the read-out
# Long enough for the first key's clip to be heard from its start.
FIRST_KEY_HEARD = 0.4
# A wait of the device for data of more than two of its 10.7 ms periods: a stall somewhere. A
# PulseAudio-protocol server with much in hand may also ask in larger pieces, so there the
# count holds ordinary waits too; the wait before a gap says more.
LONG_WAIT = 0.025
# Around a gap heard at some moment, the waits of the device that may have caused it: up to
# what the server holds in hand before it, and a little after for the clock's error.
STALL_BEFORE, STALL_AFTER = 0.3, 0.05
GAP = re.compile(r"gap at ([\d.]+) s")
HEARD_FROM = re.compile(r"heard from ([\d.]+) s")
# What --load measures: the machine left idle, two compiler jobs beside, or both in turn.
LOADS = {"idle": (False,), "loaded": (True,), "both": (False, True)}
FRAME_BYTES = harness.SOUND_FRAME_BYTES
# Longer than the player's idle delay (1.5 s): the device has closed when the sink has played
# silence this long.
QUIET_SECONDS = 1.8
# Digits typed one at a time, as someone types (the device open between them) and after a
# pause (the device closed again before each): those whose clips begin with 21 to 30 ms of
# their own silence (2, 4 and 5 have 49 to 124 ms).
ECHO_KEYS = "1367890"
ECHO_SPACINGS = {"typing": 0.8, "after a pause": 3.0}
TOTALS = re.compile(r"runs (\d+) clips (\d+) gapped (\d+) missing (\d+) gaps (\d+) "
                    r"lost ([\d.]+) ms longest ([\d.]+) ms")


class Clock:
    """Places a recording's frames in time (time.monotonic, the clock of the program's trace):
    the sink plays in real time and the recorder is handed each frame soon after it was
    played, so the earliest the file held a frame bounds when it was played. The sink stops
    while nothing plays and the recording holds no frames for that time: frames are placed by
    what the recorder was handed in the second after the moment asked about."""

    SPAN = 1.0

    def __init__(self, path):
        self.path, self.readings, self.running = path, [], True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while self.running:
            now = time.monotonic()
            frames = os.path.getsize(self.path) // FRAME_BYTES
            if frames:
                self.readings.append((now, now - frames / harness.SOUND_RATE))
            time.sleep(0.002)

    def stop(self):
        self.running = False
        self.thread.join()

    def start_near(self, moment):
        """When the recording's first frame would have been played, judged after moment."""
        return min((start for now, start in self.readings
                    if moment <= now <= moment + self.SPAN), default=None)

    def played_at(self, seconds):
        """When the frame that many seconds into the recording was played, or None."""
        held = next((now for now, start in self.readings if now - start >= seconds), None)
        return None if held is None else self.start_near(held) + seconds

    def first_audible_after(self, moment):
        """The time of the first audible frame the sink played after moment, or None."""
        start = self.start_near(moment)
        if start is None:
            return None
        frame = harness.first_audible(self.path, int((moment - start) * harness.SOUND_RATE))
        return None if frame is None else start + frame / harness.SOUND_RATE


def quiet_for(path, seconds):
    """The recording ends in digital silence this long."""
    frames = os.path.getsize(path) // FRAME_BYTES
    tail = int(seconds * harness.SOUND_RATE)
    return frames > tail and max(map(abs, harness.recorded_samples(path, frames - tail))) <= 1


def wait_quiet(path, at_least):
    time.sleep(at_least)
    harness.wait_until(60, lambda: quiet_for(path, QUIET_SECONDS), "the read-out to end")


def key_times(trace_path):
    with open(trace_path) as trace:
        return [int(line.split()[2]) / 1e6 for line in trace
                if line.startswith("ostavin-trace key ")]


def device_waits(trace_path):
    """Each wait of the sound device between two of its calls for data (OSTAVIN_TRACE), as
    (when it ended, how long), within each time the device was open."""
    waits, previous = [], None
    with open(trace_path) as trace:
        for line in trace:
            if line.startswith("ostavin-trace fill "):
                at = int(line.split()[2]) / 1e6
                if previous is not None:
                    waits.append((at, at - previous))
                previous = at
            elif line.startswith("ostavin-trace device-closed"):
                previous = None
    return waits


def longest_wait(waits, start, end):
    """The longest of the device's waits for data that ended between start and end."""
    return max((length for at, length in waits if start <= at <= end), default=0)


def start_traced(session, server, build, latency):
    """Starts the build with its trace on, the sink recorded, and waits until its greeting has
    been heard and the device has closed again; returns the recording, the recorder, the
    recording's clock, the trace and the program."""
    recording = session.make_file()
    recorder = server.record(recording)
    clock = Clock(recording)
    trace = session.make_file()
    env = dict(session.env, OSTAVIN_TRACE="1")
    if latency:
        env["PULSE_LATENCY_MSEC"] = latency
    with open(trace, "w") as trace_file:
        program = session.start_calculator(os.path.join(build, "ui", "ostavin"), env=env,
                                           stderr=trace_file)
    harness.wait_until(20, lambda: harness.first_audible(recording, 0) is not None, "the greeting")
    wait_quiet(recording, 0)
    return recording, recorder, clock, trace, program


def one_round(session, server, build, counter, times, latency=None, keep=None):
    """Starts the build, types the read-outs and counts what the sink played. With keep (a
    path without extension), the recording, the program's trace and the recording's clock
    readings are kept there, for following a gap further."""
    recording, recorder, clock, trace, program = start_traced(session, server, build, latency)
    typed = []
    for _ in range(times):
        # A new number each time: digits typed after a result go on with it, up to the
        # display's 25, and a digit beyond them plays nothing.
        session.type_text(CLEAR)
        wait_quiet(recording, 0.3)
        # The first key alone, so that its clip is heard before the next key cuts it off.
        typed.append(time.monotonic())
        session.type_text(KEYS[0])
        time.sleep(FIRST_KEY_HEARD)
        session.type_text(KEYS[1:])
        wait_quiet(recording, 3.0)
    session.stop(program)
    session.stop(recorder)
    clock.stop()
    keys = key_times(trace)
    heard = []
    for moment in typed:
        key = next((k for k in keys if k >= moment - 0.001), None)
        audible = clock.first_audible_after(key) if key else None
        if audible is not None:
            heard.append((audible - key) * 1000)
    if keep:
        shutil.copy(recording, keep + ".raw")
        shutil.copy(trace, keep + ".trace")
        with open(keep + ".clock", "w") as readings:
            readings.writelines(f"{now:.6f} {start:.6f}\n" for now, start in clock.readings)
    report = subprocess.run([counter, str(harness.SOUND_RATE), str(harness.SOUND_CHANNELS),
                             recording, RUN], capture_output=True, text=True).stdout
    waits = device_waits(trace)
    long_waits = [length for _, length in waits if length >= LONG_WAIT]
    return explain_gaps(report, clock, waits), heard, long_waits, cut_off_heard(report, clock,
                                                                                keys)


def key_echo(session, server, build, counter, spacing, latency=None):
    """Each digit typed spacing seconds apart, from the key reaching the window to the first
    sound of its clip the sink played, in milliseconds: 0.8 s apart the device stays open
    between keys, as when someone types; 3 s apart it has closed again before each."""
    recording, recorder, clock, trace, program = start_traced(session, server, build, latency)
    for digit in ECHO_KEYS:
        session.type_text(digit)
        time.sleep(spacing)
    wait_quiet(recording, 0)
    session.stop(program)
    session.stop(recorder)
    clock.stop()
    heard = []
    # The clip of a digit is the digit's own number; each is heard once.
    for digit, key in zip(ECHO_KEYS, key_times(trace)):
        report = subprocess.run([counter, str(harness.SOUND_RATE), str(harness.SOUND_CHANNELS),
                                 recording, digit], capture_output=True, text=True).stdout
        found = HEARD_FROM.search(report)
        played = clock.played_at(float(found.group(1))) if found else None
        if played is not None:
            heard.append((played - key) * 1000)
    return heard


def cut_off_heard(report, clock, keys):
    """For each read-out, from the key "=" reaching the window to the equals clip's first sound
    heard, in milliseconds: "=" cuts off the clip of "9", typed just before it, so the server
    first plays what it still holds of that clip."""
    heard = []
    for found in HEARD_FROM.finditer(report):
        played = clock.played_at(float(found.group(1)))
        if played is None:
            continue
        key = max((k for k in keys if k <= played), default=None)
        if key is not None:
            heard.append((played - key) * 1000)
    return heard


def explain_gaps(report, clock, waits):
    """The counter's report, each gap with the longest the device went without asking the
    program for data just before it: a long wait there is a stall of the thread that fills
    the device, or of the server, that the sound in hand did not cover."""
    lines = []
    for line in report.splitlines():
        gap = GAP.search(line)
        played = clock.played_at(float(gap.group(1))) if gap else None
        if played is not None:
            wait = longest_wait(waits, played - STALL_BEFORE, played + STALL_AFTER)
            line += f"; the device's longest wait for data before it: {wait * 1000:.1f} ms"
        lines.append(line)
    return "\n".join(lines) + "\n"


def measure(builds, counter, kind, times, loaded, figures, latency=None):
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        session.start_desktop()
        jobs = start_load(session) if loaded else []
        label = f"{kind}, {'two compiler jobs' if loaded else 'no load'}"
        for build in builds:
            entry = figures.setdefault((label, build), {"rounds": [], "heard": [],
                                                        "cut_off": [], "loads": []})
            for name, spacing in ECHO_SPACINGS.items():
                echo = key_echo(session, server, build, counter, spacing, latency)
                entry[name] = echo
                print(f"{label}, {build}: key to its clip's first sound, {name}: "
                      f"{', '.join(f'{ms:.0f}' for ms in echo)} ms", flush=True)
        for round_ in range(max(1, times // ROUND_TIMES)):
            for build in builds:
                before = load_average()
                report, heard, waits, cut_off = one_round(session, server, build, counter,
                                                          ROUND_TIMES, latency)
                after = load_average()
                found = TOTALS.search(report)
                for line in report.splitlines():
                    if ": gap at" in line or "missing" in line and not line.startswith("runs"):
                        print(f"  {build}: {line}")
                print(f"{label}, {build}, round {round_ + 1}, load average {before} .. {after}: "
                      f"{found.group(0) if found else 'no report'}; key to first audible "
                      f"{', '.join(f'{ms:.0f}' for ms in heard)} ms; \"=\" cutting off a clip "
                      f"to its clip heard {', '.join(f'{ms:.0f}' for ms in cut_off)} ms; "
                      f"the device waited for data over {LONG_WAIT * 1000:.0f} ms "
                      f"{len(waits)} times"
                      + (f", longest {max(waits) * 1000:.1f} ms" if waits else ""), flush=True)
                entry = figures.setdefault((label, build), {"rounds": [], "heard": [],
                                                            "cut_off": [], "loads": []})
                entry["cut_off"] += cut_off
                entry["rounds"].append(found.groups() if found else None)
                entry["heard"] += heard
                entry["loads"] += [float(before), float(after)]
        stop_load(session, jobs)


def summarise(figures, times_per_round):
    print("\n== Summary: read-outs typed, clips with a gap (of the read-outs' clips), gaps, "
          "sound lost, longest gap, missing clips; key to first audible sample")
    for (label, build), entry in figures.items():
        rounds = [r for r in entry["rounds"] if r]
        typed = times_per_round * len(entry["rounds"])
        runs = sum(int(r[0]) for r in rounds)
        clips = sum(int(r[1]) for r in rounds)
        gapped = sum(int(r[2]) for r in rounds)
        missing = sum(int(r[3]) for r in rounds)
        gaps = sum(int(r[4]) for r in rounds)
        lost = sum(float(r[5]) for r in rounds)
        longest = max((float(r[6]) for r in rounds), default=0)
        latency, cut_off, typing, pause = (
            f"median {statistics.median(ms):.0f} ms, max {max(ms):.0f} ms" if ms else "none"
            for ms in (entry["heard"], entry["cut_off"], entry.get("typing"),
                       entry.get("after a pause")))
        print(f"{label}, {build}: {typed} read-outs typed, {runs} heard; {gapped} of {clips} "
              f"clips gapped ({gaps} gaps), {lost:.1f} ms lost, longest {longest:.1f} ms, "
              f"{missing} clips missing; key to first audible {latency}; \"=\" cutting off a "
              f"clip to its clip heard {cut_off}; a digit's key to its clip's first sound, "
              f"typing {typing}, after a pause {pause}; load average "
              f"{min(entry['loads']):.2f} to {max(entry['loads']):.2f}")


def main():
    arguments = sys.argv[1:]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    counter = os.path.join(root, "build", "bench", "bench", "ClipGaps")
    if arguments[:1] == ["--counter"]:
        counter, arguments = arguments[1], arguments[2:]
    loads, latency = LOADS["both"], None
    if arguments[:1] == ["--load"]:
        loads, arguments = LOADS[arguments[1]], arguments[2:]
    if arguments[:1] == ["--latency"]:
        latency, arguments = arguments[1], arguments[2:]
    builds = arguments[0].split(",")
    times = int(arguments[1]) if len(arguments) > 1 else 10
    kinds = arguments[2:] or ["pipewire", "pipewire-desktop", "pipewire-pulse"] + (
        ["pulseaudio"] if shutil.which("pulseaudio") else [])
    figures = {}
    for kind in kinds:
        for loaded in loads:
            measure(builds, counter, kind, times, loaded, figures, latency)
    summarise(figures, ROUND_TIMES)


if __name__ == "__main__":
    main()
