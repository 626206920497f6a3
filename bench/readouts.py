"""Read-outs of 123456789 on each sound server the tests run, idle and beside compiler jobs:
gaps of silence and sound lost per read-out, counted against the decoded clips in what the
server's null sink played, and the clip start on that server.

    python3 bench/readouts.py BUILD_DIR [TIMES] [KIND...]

KIND is pulseaudio, pipewire-pulse (PipeWire's own PulseAudio service) or pipewire; all three
unless told. Each server is one of the benchmark's own (tests/endtoend/harness.py), recorded
the whole time, and reached through SDL's back end for its protocol. The load is two compiler jobs (g++ -O2 of the C++ standard library's headers,
again and again), nothing niced; the load average is printed with each figure, since other
work on the machine counts too. Reports figures and asserts nothing."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "endtoend"))
import harness  # noqa: E402

COMPILER_JOBS = 2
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


def measure(build, kind, times, loaded):
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        recording = session.make_file()
        server.record(recording)
        env = server.client_env()
        # Named, so that the program before this change takes the same back end.
        env["SDL_AUDIODRIVER"] = "pipewire" if kind == "pipewire" else "pulseaudio"
        jobs = start_load(session) if loaded else []
        before = load_average()
        result = subprocess.run([os.path.join(build, "bench", "readout_gaps"), recording,
                                 str(times)], env=env, capture_output=True, text=True)
        latency = ""
        if not loaded:
            latency = subprocess.run([os.path.join(build, "bench", "voice_latency"), "40"],
                                     env=env, capture_output=True, text=True).stdout
        after = load_average()
        stop_load(session, jobs)
        label = f"{kind}, {'two compiler jobs' if loaded else 'no load'}"
        print(f"== {label}: load average {before} .. {after}")
        print(result.stdout.rstrip() or result.stderr.rstrip())
        for line in latency.splitlines():
            if line.startswith(("driver", "request to first frames")):
                print(line)
        if kind == "pipewire-pulse" and not loaded:
            # The back end the program chooses by itself on such a desktop.
            own = {key: value for key, value in env.items()
                   if key not in ("SDL_AUDIODRIVER", "PULSE_SERVER", "PULSE_RUNTIME_PATH")}
            chosen = subprocess.run([os.path.join(build, "bench", "readout_gaps"), recording,
                                     "1"], env=own, capture_output=True, text=True).stdout
            print("left to choose on PipeWire with its PulseAudio service: " +
                  (chosen.splitlines() or ["nothing"])[0])
        print(flush=True)


def main():
    build = sys.argv[1]
    times = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    kinds = sys.argv[3:] or ["pulseaudio", "pipewire-pulse", "pipewire"]
    for kind in kinds:
        for loaded in (False, True):
            measure(build, kind, times, loaded)


if __name__ == "__main__":
    main()
