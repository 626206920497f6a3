"""What real sound servers play for the real program, as their null sink's monitor records
it: native PipeWire, a PulseAudio-protocol server (PulseAudio where it is installed,
otherwise PipeWire's own service), and PipeWire with its PulseAudio service as a desktop runs
it, where the program chooses PipeWire's own protocol by itself. The greeting, then for the
keys 7 + 3 = the clips 7, 12, 3, 20 and the read-out 1, 0, each whole, at its own rate and in
that order. Each key is typed once the clip before it has been heard, so that no clip cuts off
another. On the PulseAudio-protocol server the program's stream has enough sound in hand that a
busy machine does not make it run dry; on PipeWire the thread that fills the device runs
real-time while it plays. Once idle, the program has no stream on the server and no real-time
thread. On every server the desktop's mixers list the program's stream by its name and icon, as
accessibility feedback."""
import os
import re
import resource

import harness

program, tracer = harness.arguments(2)
CLIP_GAPS = os.path.join(os.path.dirname(tracer), "ClipGaps")
# On native PipeWire the program's stream is filled on PipeWire's data thread when the server
# asks: real-time, so that no other program's work delays it, and once idle the thread is gone.
# Checked where the program may raise it by itself; a desktop user's program asks RealtimeKit, a
# service this test does not start.
MAY_RUN_REAL_TIME = os.geteuid() == 0 or resource.getrlimit(resource.RLIMIT_RTPRIO)[0] >= 1
REAL_TIME_POLICIES = (1, 2)  # SCHED_FIFO, SCHED_RR


def real_time_threads(pid):
    """The threads of the process that run under a real-time policy."""
    threads = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                if int(stat.read().rsplit(")", 1)[1].split()[38]) in REAL_TIME_POLICIES:
                    threads.append(task)
        except OSError:
            pass  # the thread ended meanwhile
    return threads


# The sound the server holds in hand for the program, in milliseconds: 10 to 20 (what SDL asks
# for by itself) and 35 ran dry beside a compiler's load, and 60 now and then beside two. The
# servers grant less than the program asks for: PipeWire's PulseAudio service 95 of its 150 ms,
# PulseAudio some 110.
IN_HAND_AT_LEAST, IN_HAND_AT_MOST = 80, 200

# How the desktop's mixers list the voice: the program's name and icon, and the role of
# accessibility feedback as each protocol spells it.
NAMED = {"application.name": "Dudivez Ostavin",
         "application.icon_name": "org.corvane.Ostavin",
         "media.name": "Spoken keys and results",
         "media.role": "a11y"}
# On PipeWire's own protocol, PipeWire's spellings too.
NAMED_ON_PIPEWIRE = dict(NAMED, **{"application.icon-name": "org.corvane.Ostavin",
                                   "media.role": "Accessibility"})


# A key typed while a clip sounds cuts it off, however much of it the server holds in hand:
# asked to hold a second, more than the whole clip of 7, a server that played out what it held
# would play that clip to its end before the key's clip.
HELD_FOR_CUT = {"PULSE_LATENCY_MSEC": "1000"}
FRAME_BYTES = harness.SOUND_FRAME_BYTES
RUNS = re.compile(r"runs (\d+) clips (\d+) gapped (\d+) missing (\d+) ")


def run_heard(heard, clip):
    """How ClipGaps finds the clip in the recording: (runs, gapped, missing)."""
    report = harness.output(CLIP_GAPS, str(harness.SOUND_RATE), str(harness.SOUND_CHANNELS),
                            heard, clip)
    runs, _, gapped, missing = (int(field) for field in RUNS.search(report).groups())
    return runs, gapped, missing


def check_key_cuts_clip(session, server, program):
    """Types 8 as soon as the clip of 7 is heard: the clip of 8 is heard whole, and the clip of 7
    only in part."""
    heard = server.start_recording()
    calculator = session.start_calculator(program, env=dict(session.env, **HELD_FOR_CUT))
    harness.wait_until_heard(tracer, heard, ["29"])
    start = os.path.getsize(heard) // FRAME_BYTES
    session.type_text("7")
    harness.wait_until(10, lambda: harness.first_audible(heard, start) is not None,
                       "the clip of 7")
    session.type_text("8")
    harness.wait_until(10, lambda: run_heard(heard, "8") == (1, 0, 0), "the clip of 8, whole")
    seven = run_heard(heard, "7")
    print(f"sound server {server.kind}: 8 typed while 7 sounds: 8 heard whole, 7 (runs, gapped, "
          f"missing) {seven}")
    session.check(seven[0] == 1 and (seven[1] or seven[2]),
                  f"{server.kind}: the clip of 7 was heard whole after the key that cut it off")
    session.stop(calculator)


def check_mixer_names(session, server, pid):
    stream = harness.wait_until(10, lambda: server.program_stream(pid),
                                "the program's stream during the read-out")
    expected = NAMED_ON_PIPEWIRE if server.kind == "pipewire" else NAMED
    shown = {name: stream.get(name) for name in expected}
    print(f"sound server {server.kind}: the mixer shows {shown}")
    session.check(shown == expected, f"{server.kind}: the mixer shows {shown}, not {expected}")
    return stream

for kind in harness.sound_server_kinds() + ["pipewire-desktop"]:
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        heard = server.start_recording()
        session.start_desktop()
        calculator = session.start_calculator(program)

        expected = ["29"]  # the greeting
        harness.wait_until_heard(tracer, heard, expected)
        for key, clips in (("7", "7"), ("+", "12"), ("3", "3"), ("=", "20 1 0")):
            session.type_text(key)
            if key == "=":
                stream = check_mixer_names(session, server, calculator.pid)
            on_pipewire = kind in ("pipewire", "pipewire-desktop")
            if key == "=" and kind == "pipewire-desktop":
                # The program's own choice: PipeWire's own protocol, not its PulseAudio service.
                print(f"sound server {kind}: {stream.get('client.api') or 'PipeWire'}'s stream")
                session.check(stream.get("client.api") is None,
                              f"{kind}: the program plays through {stream.get('client.api')}")
            elif key == "=" and not on_pipewire:
                # The read-out keeps the stream open for some seconds.
                in_hand = harness.wait_until(10, server.playback_latencies,
                                             "a stream during the read-out")
                print(f"sound server {kind}: {in_hand[0]:.1f} ms of sound in hand")
                session.check(IN_HAND_AT_LEAST <= in_hand[0] <= IN_HAND_AT_MOST,
                              f"{kind}: the server holds {in_hand} ms of the program's sound")
            if key == "=" and on_pipewire and MAY_RUN_REAL_TIME:
                harness.wait_until(10, lambda: real_time_threads(calculator.pid),
                                   f"{kind}: the thread that fills the device to run real-time")
                print(f"sound server {kind}: the thread that fills the device runs real-time")
            expected += clips.split()
            harness.wait_until_heard(tracer, heard, expected)
        harness.wait_until(20, lambda: not server.has_playback_stream(), "no stream once idle")
        harness.wait_until(5, lambda: not real_time_threads(calculator.pid),
                           "no real-time thread once idle")
        print(f"sound server {kind}: heard {' '.join(expected)}; no stream once idle")
        session.stop(calculator)
        check_key_cuts_clip(session, server, program)
