"""The sound server ends while the program reads a result aloud, on native PipeWire and on a
PulseAudio-protocol server: the window answers at once, no key waits for a clip that nobody
hears, and once the server is back the next key is heard."""
import time

import harness

program, tracer = harness.arguments(2)
# Longer than any wait for a clip's own end would let a key through; a clip waited for in
# vain would hold a key for at least the equals clip, 675 ms.
IMMEDIATE_MS = 500
# Waiting for the rest of the read-out, digits 2 to 9, would take 3.7 s.
ANSWER_MS = 2000


def key_lines(trace):
    """The program's report of each key: "ostavin-trace key RECEIVED HANDLED" (µs)."""
    with open(trace) as file:
        return [line.split() for line in file if line.startswith("ostavin-trace key ")]


for kind in harness.sound_server_kinds():
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        heard = server.start_recording()
        # The program reports how long each key held its window.
        session.env["OSTAVIN_TRACE"] = "1"
        trace = session.make_file()
        session.start_desktop()
        session.start_calculator(program, stderr=open(trace, "w"))
        harness.wait_until_heard(tracer, heard, ["29"])

        # Nine digits to read aloud after the equals clip: about 4 s of waited clips.
        session.offer_selection("123456789")
        session.type_text("v")
        harness.wait_until_heard(tracer, heard, ["29", "25"])
        session.type_text("=")
        harness.wait_until_heard(tracer, heard, ["29", "25", "20", "1"], more=True)
        server.kill()
        killed = time.monotonic()
        shown = session.read_display()
        answered = (time.monotonic() - killed) * 1000
        session.check(shown == "123456789", f"{kind}: the display shows '{shown}'")
        session.check(answered < ANSWER_MS,
                      f"{kind}: the window answered {answered:.0f} ms after the server ended")

        # A calculation and its read-out with no server: nothing holds a key.
        before = len(key_lines(trace))
        session.type_text("c2+3=")
        shown = session.read_display()
        session.check(shown == "5", f"{kind}: 2 + 3 = showed '{shown}'")
        held = [(int(line[3]) - int(line[2])) / 1000 for line in key_lines(trace)[before:]]
        longest = max(held, default=0)
        session.check(longest < IMMEDIATE_MS,
                      f"{kind}: a key held the window {longest:.0f} ms with no server")

        # The server back: the next key opens the device again and is heard.
        server.run()
        heard_again = server.start_recording()
        session.type_text("7")
        harness.wait_until_heard(tracer, heard_again, ["7"])
        print(f"server lost on {kind}: the window answered {answered:.0f} ms after; keys held "
              f"it at most {longest:.0f} ms; heard again")
