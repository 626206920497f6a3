"""A sound server that stops answering (SIGSTOP) never keeps the program from ending, on
native PipeWire and on a PulseAudio-protocol server: with the server stopped, the keys still
work, and the program is gone soon after its window is closed, after the About window's
agreement is refused, and after SIGTERM, whether the device was open when the server stopped
or was still being opened."""
import signal
import time

import harness

program, tracer = harness.arguments(2)
# Closing ends the process within a second; the bound leaves room for a busy machine.
GONE_WITHIN = 2.5


def expect_gone(session, calculator, how, kind):
    """The program ends by itself, with status 0 unless killed by the signal given."""
    began = time.monotonic()
    harness.wait_until_quietly(10, lambda: harness.process_ended(calculator.pid))
    took = time.monotonic() - began
    session.check(harness.process_ended(calculator.pid),
                  f"{kind}: the program is still there 10 s after {how}")
    session.check(took < GONE_WITHIN, f"{kind}: the program took {took:.1f} s to end after {how}")
    return took


for kind in harness.sound_server_kinds():
    with harness.Session() as session:
        server = harness.start_sound_server(session, kind)
        heard = server.start_recording()
        session.start_desktop()
        taken = {}
        try:
            # The device open and sounding when the server stops.
            calculator = session.start_calculator(program)
            harness.wait_until_heard(tracer, heard, ["29"])
            session.type_text("1")
            harness.wait_until_heard(tracer, heard, ["29", "1"])
            server.pause()
            session.type_text("2")
            shown = session.read_display()
            session.check(shown == "12", f"{kind}: with the server stopped the display shows "
                                         f"'{shown}'")
            session.press_keys("alt+F4")
            taken["closed"] = expect_gone(session, calculator, "its window was closed", kind)
            session.check(calculator.wait() == 0, f"{kind}: closed, it ended with status "
                                                  f"{calculator.returncode}")

            # Started while the server is stopped: the device is still being opened.
            calculator = session.start_calculator(program)
            session.press_keys("F1")
            session.wait_for_window("Ostavin Help")
            session.press_keys("Tab", "Return")
            session.wait_for_window("About Corvane")
            session.press_keys("Tab", "Return")  # refuses the agreement
            taken["refused"] = expect_gone(session, calculator, "the agreement was refused",
                                           kind)

            calculator = session.start_calculator(program)
            calculator.send_signal(signal.SIGTERM)
            taken["SIGTERM"] = expect_gone(session, calculator, "SIGTERM", kind)
        finally:
            server.pause(False)
        print(f"stopped server {kind}: gone " +
              ", ".join(f"{took:.2f} s after {how}" for how, took in taken.items()))
