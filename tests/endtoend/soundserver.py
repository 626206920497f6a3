"""What real sound servers play for the real program, as their null sink's monitor records
it: native PipeWire, a PulseAudio-protocol server (PulseAudio where it is installed,
otherwise PipeWire's own service), and PipeWire with its PulseAudio service as a desktop runs
it, where the program chooses the PulseAudio protocol by itself. The greeting, then for the keys 7 + 3 = the clips 7, 12, 3,
20 and the read-out 1, 0, each whole, at its own rate and in that order. Each key is typed
once the clip before it has been heard, so that no clip cuts off another. On the
PulseAudio-protocol server the program's stream has enough sound in hand that a busy machine
does not make it run dry, and little enough that the sound still follows the key; on native
PipeWire the thread that fills the device runs real-time while it plays. Once idle, the program has
no stream on the server and no real-time thread. On every server the desktop's mixers list the
program's stream by its name and icon, as accessibility feedback."""
import os
import resource

import harness

program, tracer = harness.arguments(2)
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


# The sound the server holds in hand for the program, in milliseconds: what SDL asks for by
# itself (10 to 20), and 35, ran dry beside a compiler's load, and 60 now and then beside two;
# more than 200 would be heard late after a key that cuts a clip off. The servers grant less
# than the program asks for: PipeWire's PulseAudio service 95 of its 150 ms, PulseAudio some
# 110.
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


def check_mixer_names(session, server, pid):
    stream = harness.wait_until(10, lambda: server.program_stream(pid),
                                "the program's stream during the read-out")
    expected = NAMED_ON_PIPEWIRE if server.kind == "pipewire" else NAMED
    shown = {name: stream.get(name) for name in expected}
    print(f"sound server {server.kind}: the mixer shows {shown}")
    session.check(shown == expected, f"{server.kind}: the mixer shows {shown}, not {expected}")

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
                check_mixer_names(session, server, calculator.pid)
            if key == "=" and kind == "pipewire-desktop":
                # The program's own choice: the PulseAudio protocol, with its sound in hand.
                own = harness.wait_until(10, lambda: [
                    stream for stream in server.playback_streams()
                    if stream.get("application.process.id") == str(calculator.pid)],
                    "the program's stream during the read-out")[0]
                in_hand = int(own.get("pulse.attr.tlength", 0)) / harness.SOUND_CHANNELS / 2 \
                    / harness.SOUND_RATE * 1000
                print(f"sound server {kind}: {own.get('client.api')}, {in_hand:.1f} ms in hand")
                session.check(own.get("client.api") == "pipewire-pulse"
                              and in_hand >= IN_HAND_AT_LEAST,
                              f"{kind}: the program plays through {own.get('client.api')} with "
                              f"{in_hand:.1f} ms in hand")
            elif key == "=" and kind != "pipewire":
                # The read-out keeps the stream open for some seconds.
                in_hand = harness.wait_until(10, server.playback_latencies,
                                             "a stream during the read-out")
                print(f"sound server {kind}: {in_hand[0]:.1f} ms of sound in hand")
                session.check(IN_HAND_AT_LEAST <= in_hand[0] <= IN_HAND_AT_MOST,
                              f"{kind}: the server holds {in_hand} ms of the program's sound")
            if key == "=" and kind == "pipewire" and MAY_RUN_REAL_TIME:
                harness.wait_until(10, lambda: real_time_threads(calculator.pid),
                                   f"{kind}: the thread that fills the device to run real-time")
                print("sound server pipewire: the thread that fills the device runs real-time")
            expected += clips.split()
            harness.wait_until_heard(tracer, heard, expected)
        harness.wait_until(20, lambda: not server.has_playback_stream(), "no stream once idle")
        harness.wait_until(5, lambda: not real_time_threads(calculator.pid),
                           "no real-time thread once idle")
        print(f"sound server {kind}: heard {' '.join(expected)}; no stream once idle")
