"""Idle memory of the calculator after start-up and after its keys have played every clip
they play once, in a real X server with a sound server of the benchmark's own.

    python3 bench/memory.py PROGRAM [RUNS] [KIND]

KIND is the sound server (tests/endtoend/harness.py), pipewire unless told. Each run starts
the program, reads VmRSS 1.5 s after its window appeared, types keys that play 32 of the 37
clips (all but Help's, whose window would add its own memory, and the four no command plays),
waits until the player has closed its idle device, and reads VmRSS again. Prints medians;
asserts nothing."""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "endtoend"))
import harness  # noqa: E402

# Each group of keys, typed 0.25 s apart: digits, sign change, point, then square root,
# reciprocal and percent, then every operator, equals and repeated equals, then clear entry,
# backspace, copy, paste, store, recall, memory clear, clear.
KEYS = ["1234567890", "n.", "c9", "q", "i", "p", "c2+3-1*4/2y2=", "=", "e", "b", "x", "v", "s",
        "r", "l", "c"]
SETTLE = 1.5   # after the window appears, and after the last clip, as desktop_bench waits


def resident_mb(pid, field="VmRSS"):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return 0


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    kind = sys.argv[3] if len(sys.argv) > 3 else "pipewire"
    started, played, anonymous = [], [], []
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        session.start_desktop()
        for _ in range(runs):
            calculator = session.start_calculator(program)
            time.sleep(SETTLE)
            started.append(resident_mb(calculator.pid))
            anonymous.append(resident_mb(calculator.pid, "RssAnon"))
            for keys in KEYS:
                session.run("xdotool", "type", "--delay", "250", keys)
            # Escape rolls the keypad up and down again, with its clip.
            session.run("xdotool", "key", "--delay", "600", "Escape", "Escape")
            # Keys typed during a read-out wait for it, so the last clip ends well after the
            # typing: the device is closed once the server has no stream of the program.
            harness.wait_until(60, lambda: not server.has_playback_stream(), "the idle close")
            time.sleep(SETTLE)
            played.append(resident_mb(calculator.pid))
            anonymous[-1] = resident_mb(calculator.pid, "RssAnon") - anonymous[-1]
            session.stop(calculator)
    print(f"idle VmRSS after start-up        median {statistics.median(started):6.2f} MB "
          f"({', '.join(f'{v:.2f}' for v in started)})")
    print(f"idle VmRSS after the clips played median {statistics.median(played):6.2f} MB "
          f"({', '.join(f'{v:.2f}' for v in played)})")
    print(f"of which the heap and other anonymous memory, median {statistics.median(anonymous):+.2f} MB")


if __name__ == "__main__":
    main()
