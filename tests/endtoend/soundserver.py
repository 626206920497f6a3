"""What real sound servers play for the real program, as their null sink's monitor records
it: native PipeWire, and a PulseAudio-protocol server (PulseAudio where it is installed,
otherwise PipeWire's own service). The greeting, then for the keys 7 + 3 = the clips 7, 12, 3,
20 and the read-out 1, 0, each whole, at its own rate and in that order. Each key is typed
once the clip before it has been heard, so that no clip cuts off another. Once idle, the
program has no stream on the server."""
import harness

program, tracer = harness.arguments(2)
for kind in harness.sound_server_kinds():
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        heard = server.start_recording()
        session.start_desktop()
        session.start_calculator(program)

        expected = ["29"]  # the greeting
        harness.wait_until_heard(tracer, heard, expected)
        for key, clips in (("7", "7"), ("+", "12"), ("3", "3"), ("=", "20 1 0")):
            session.type_text(key)
            expected += clips.split()
            harness.wait_until_heard(tracer, heard, expected)
        harness.wait_until(20, lambda: not server.has_playback_stream(), "no stream once idle")
        print(f"sound server {kind}: heard {' '.join(expected)}; no stream once idle")
