"""Runs a command in an X server of its own (Xvfb with openbox, as the end-to-end tests run
it), then ends the server.

    python3 bench/on_desktop.py COMMAND...

The command sees DISPLAY and OSTAVIN_BENCH_DESKTOP=1. Exits with the command's status."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "endtoend"))
import harness  # noqa: E402


def main():
    with harness.Session() as session:
        session.start_desktop()
        environment = dict(session.env, OSTAVIN_BENCH_DESKTOP="1")
        status = subprocess.run(sys.argv[1:], env=environment).returncode
    sys.exit(status)


if __name__ == "__main__":
    main()
