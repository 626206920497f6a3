"""Read-outs of 123456789 on each sound server the tests run, idle and beside compiler jobs,
played through the program's own voice and player without its window (play_readouts): the
gaps and lost sound ClipGaps counts in what the server's null sink played, and the clip start
on that server. bench/listening.py measures the same with the real program typed at.

    python3 bench/readouts.py [--counter CLIPGAPS] BUILD_DIR[,BUILD_DIR...] [TIMES] [KIND...]

KIND is pulseaudio, pipewire-pulse (PipeWire's own PulseAudio service) or pipewire; all three
unless told. Each server is one of the benchmark's own (tests/endtoend/harness.py), recorded
the whole time, and reached through SDL's back end for its protocol. The load is two compiler
jobs (g++ -O2 of the C++ standard library's headers, again and again), nothing niced; the load
average is printed with each figure, since other work on the machine counts too. Several
builds (a program before and after a change) take turns in rounds of five read-outs, so that
each meets the same load. Reports figures and asserts nothing."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "endtoend"))
import harness  # noqa: E402

COMPILER_JOBS = 2
ROUND_TIMES = 5
# A translation unit that keeps a compiler busy for some seconds.
LOAD_SOURCE = "#include <bits/stdc++.h>\nint main() { std::regex r(\"a+b\"); }\n"


def load_average():
    with open("/proc/loadavg") as file:
        return file.read().split()[0]


def start_load(session):
    jobs = []
    for _ in range(COMPILER_JOBS):
        loop = ("while :; do printf '%s' \"$0\" | g++ -O2 -std=c++20 -x c++ - -o /dev/null; "
                "done")
        jobs.append(session.start(["bash", "-c", loop, LOAD_SOURCE], start_new_session=True))
    time.sleep(3)  # the load average follows slowly; the jobs themselves are at work at once
    return jobs


def stop_load(session, jobs):
    for job in jobs:
        try:
            os.killpg(job.pid, 15)
        except ProcessLookupError:
            pass
        session.stop(job)


# What SpeakDisplay plays for 123456789, as ClipGaps takes it.
RUN = "1,2,3,4,5,6,7,8,9"


def player(build):
    """The build's read-out player; builds from before play_readouts had readout_gaps."""
    for name in ("play_readouts", "readout_gaps"):
        path = os.path.join(build, "bench", name)
        if os.path.exists(path):
            return path
    raise SystemExit(f"{build} has no read-out player")


def counted(counter, recording):
    """ClipGaps' totals for the read-outs in the recording."""
    report = subprocess.run([counter, str(harness.SOUND_RATE), str(harness.SOUND_CHANNELS),
                             recording, RUN], capture_output=True, text=True).stdout
    lines = report.splitlines()
    return lines[-1] if lines else "no report"


def measure(builds, counter, kind, times, loaded):
    """Read-outs on a server of the kind, the builds taking turns in rounds of ROUND_TIMES so
    that each meets the same load; each round is recorded on its own."""
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        # Each build plays on the device it chooses itself, as the program does.
        env = server.client_env()
        jobs = start_load(session) if loaded else []
        label = f"{kind}, {'two compiler jobs' if loaded else 'no load'}"
        for round_ in range(max(1, times // ROUND_TIMES)):
            for build in builds:
                recording = session.make_file()
                recorder = server.record(recording)
                before = load_average()
                # Builds from before play_readouts counted by themselves from the third
                # argument on; told "count" they would count again in a finished recording.
                subprocess.run([player(build)] + ([recording] if player(build).endswith(
                    "readout_gaps") else []) + [str(ROUND_TIMES)], env=env,
                    capture_output=True, text=True)
                session.stop(recorder)
                print(f"{label}, {build}, round {round_ + 1}, load average {before} .. "
                      f"{load_average()}: {counted(counter, recording)}", flush=True)
        stop_load(session, jobs)
        if loaded:
            return
        # Recorded too: a PulseAudio null sink that nobody records ran seconds behind here,
        # and clips did not start within the measurement's limits.
        recorder = server.record(session.make_file())
        for build in builds:
            latency = subprocess.run([os.path.join(build, "bench", "voice_latency"), "40"],
                                     env=env, capture_output=True, text=True).stdout
            for line in latency.splitlines():
                if line.startswith(("driver", "request to first frames", "waited clip")):
                    print(f"{label}, {build}: {line}")
        session.stop(recorder)
        if kind == "pipewire-pulse":
            # The back end each build chooses by itself on such a desktop.
            own = {key: value for key, value in env.items()
                   if key not in ("SDL_AUDIODRIVER", "PULSE_SERVER", "PULSE_RUNTIME_PATH")}
            for build in builds:
                chosen = subprocess.run([player(build)] + ([session.make_file()] if player(
                    build).endswith("readout_gaps") else []) + ["1"], env=own,
                    capture_output=True, text=True).stdout
                print(f"{build} left to choose on PipeWire with its PulseAudio service: " +
                      (chosen.splitlines() or ["nothing"])[0])
        print(flush=True)


def main():
    arguments = sys.argv[1:]
    counter = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "bench",
                           "bench", "ClipGaps")
    if arguments[:1] == ["--counter"]:
        counter, arguments = arguments[1], arguments[2:]
    builds = arguments[0].split(",")
    times = int(arguments[1]) if len(arguments) > 1 else 10
    kinds = arguments[2:] or ["pulseaudio", "pipewire-pulse", "pipewire"]
    for kind in kinds:
        for loaded in (False, True):
            measure(builds, counter, kind, times, loaded)


if __name__ == "__main__":
    main()
