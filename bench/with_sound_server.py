"""Runs a command as a client of a sound server of its own, recorded the whole time so that
its null sink runs in small steps as a sound card would; ends the server afterwards.

    python3 bench/with_sound_server.py KIND COMMAND...

KIND is pulseaudio, pipewire-pulse or pipewire (tests/endtoend/harness.py). Exits with the
command's status."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "endtoend"))
import harness  # noqa: E402


def main():
    kind, command = sys.argv[1], sys.argv[2:]
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        server.start_recording()
        status = subprocess.run(command, env=server.client_env()).returncode
    sys.exit(status)


if __name__ == "__main__":
    main()
