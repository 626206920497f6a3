"""What the real program plays, as SDL's disk driver writes it: after the greeting, the keys
7 + 3 = put the clips 7, 12, 3, 20, 1, 0 on the device, each whole and in that order, and
nothing after them until the next key's clip. Each key is typed once the clip before it has
played out, so that no clip cuts off another."""
import os

import harness

# key typed, the clips it plays
Steps = [("7", "7"), ("+", "12"), ("3", "3"), ("=", "20 1 0"), ("c", "21")]
Greeting = "29"

program, clip_trace = harness.arguments(2)
with harness.Session() as session:
    # SDL's disk driver starts its file afresh each time the player opens the device, which the
    # player closes whenever it has been idle a while. It writes into a pipe instead, and what
    # comes through is kept: the reader holds the pipe open for writing too, so it never sees an
    # end when the player closes the device.
    device = session.make_file()
    pipe = os.path.join(session.make_folder(), "device")
    os.mkfifo(pipe)
    reading_end = os.open(pipe, os.O_RDWR)
    with open(device, "ab") as kept:
        session.start(["cat"], stdin=reading_end, stdout=kept)
    os.close(reading_end)
    session.env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=pipe)

    def expect_trace(expected):
        harness.wait_until(20, lambda: session.run(clip_trace, device).strip() == expected,
                           f"the clips '{expected}' on the device")

    session.start_desktop()
    session.start_calculator(program)

    expected = Greeting
    expect_trace(expected)
    for key, clips in Steps:
        session.type_text(key)
        expected += " " + clips
        expect_trace(expected)
    print("sound: " + expected)
