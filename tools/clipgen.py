#!/usr/bin/env python3
"""Writes the voice clips of the catalogue, R00.wav onwards, into the folder given as argument.

The catalogue (resources/clips/catalogue.json, which the build and the clip checks read too)
gives each clip its number, format, length in milliseconds, whether it ends with a LIST
chunk, and its phrase: the words said, or for a sound that is not speech the name of its
recipe below.

Speech comes from festival's HTS voice "slt", the other sounds from sox's synth. Every
clip is fitted to its exact length and format and written with its exact chunk layout,
which sox alone cannot produce (the trailing LIST, the fact chunk of the ADPCM clip).
Standard library only; needs text2wave and sox on the PATH. The output is the same on
every run.
"""

import array
import json
import os
import struct
import subprocess
import sys
import tempfile

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "clips",
                         "catalogue.json")

# Sounds that are not speech: the generators (one channel each) and the sox effects after
# them; {n} is the clip's length in frames at SYNTH_RATE.
ROLL = (["pinknoise", "sine 260:780", "sine 390:1170"],
        "remix 1v0.5,2v0.8,3v0.4 bandpass 900 1.2q fade h 0.2 {n}s 0.3")
TICK = (["sine 1500"], "fade q 0.002 {n}s 0.035")
CHIME = (["pluck C5", "pluck E5", "pluck G5"], "delay 0 0.13 0.26 remix 1,2,3 fade q 0.005 {n}s 0.25")
REPEAT = (["pluck A5", "pluck E6"], "delay 0 0.06 remix 1,2 fade q 0.003 {n}s 0.04")
SWOOP = (["sine 900:220", "sine 1350:330"], "remix 1v0.7,2v0.3 fade q 0.02 {n}s 0.35")
POP = (["sine 700:160", "sine 760:175"], "fade q 0.001 {n}s 0.02")

SYNTH_RATE = 44100

# The sounds that are not speech, by their phrase in the catalogue.
SOUNDS = {"keypad roll": ROLL, "tick": TICK, "chime": CHIME, "repeat": REPEAT, "swoop": SWOOP,
          "pop": POP}

VOICE = "voice_cmu_us_slt_arctic_hts"
SILENCE_THRESHOLD = "0.1%"  # -60 dB: keeps the quiet onsets and releases of consonants
LEAD = 0.012                # seconds of silence before the words
TAIL = 0.020                # and after them
PEAK = "-1"                 # dB below full scale for speech
SLOW_DOWN = 0.8             # limits of the synthesiser's speaking rate
SPEED_UP = 1.35
TEMPO_SLOW_DOWN = 0.94      # the most that sox's tempo slows words down


def Run(command, stdin=None):
    result = subprocess.run(command, input=stdin, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    if result.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(command), result.stderr.decode(errors="replace")))


def ReadRaw(path):
    samples = array.array("h")
    with open(path, "rb") as file:
        samples.frombytes(file.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def WriteRaw(path, samples):
    data = array.array("h", samples)
    if sys.byteorder != "little":
        data.byteswap()
    with open(path, "wb") as file:
        file.write(data.tobytes())


def Synthesize(words, speed, path):
    # "-r" is the HTS engine's speaking rate: above 1 faster, below 1 slower.
    setup = '(begin (%s) (set! hts_engine_params (append hts_engine_params (list (list "-r" %.4f)))))'
    Run(["text2wave", "-eval", setup % (VOICE, speed), "-o", path], stdin=words.encode())


def Trimmed(wav, rate, work, tempo=1.0):
    """The words without the silence around them, at rate, tempo changed by the factor."""
    raw = os.path.join(work, "speech.raw")
    trim = ["silence", "1", "0.005", SILENCE_THRESHOLD]
    effects = trim + ["reverse"] + trim + ["reverse"]
    if abs(tempo - 1.0) > 1e-6:
        effects += ["tempo", "-s", "%.5f" % tempo]
    Run(["sox", "-R", wav, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(rate),
         raw] + effects + ["rate", "-v", str(rate)])
    return ReadRaw(raw)


def Speech(words, rate, frames, work):
    """The words at rate, fitted into frames by tempo alone and padded with silence."""
    lead = round(LEAD * rate)
    span = frames - lead - round(TAIL * rate)
    wav = os.path.join(work, "speech.wav")
    Synthesize(words, 1.0, wav)
    natural = len(Trimmed(wav, rate, work))
    # Most of the fit comes from the synthesiser's own rate, which sounds natural; sox's
    # tempo makes the rest exact. Short words are slowed only a little and followed by
    # silence, since drawn-out words are hard to understand; long ones are sped up as far
    # as they must be, since words are never cut.
    speed = min(SPEED_UP, max(SLOW_DOWN, natural / span))
    Synthesize(words, speed, wav)
    tempo = max(TEMPO_SLOW_DOWN, len(Trimmed(wav, rate, work)) / span)
    samples = Trimmed(wav, rate, work, tempo)
    for _ in range(6):
        if len(samples) <= span + rate // 1000:
            break
        tempo *= len(samples) / span
        samples = Trimmed(wav, rate, work, tempo)
    else:
        sys.exit("cannot fit %r into %d frames" % (words, frames))
    lead = min(lead, frames - len(samples))
    return [0] * lead + list(samples) + [0] * (frames - lead - len(samples)), speed, tempo


def Sound(sound, rate, channels, frames, work):
    generators, effects = sound
    raw = os.path.join(work, "sound.raw")
    # Made at 44100 Hz, which pluck needs, then resampled; every rate used divides it.
    made = frames * SYNTH_RATE // rate
    Run(["sox", "-R", "-r", str(SYNTH_RATE), "-c", str(len(generators)), "-n",
         "-r", str(rate), "-c", str(channels), "-e", "signed", "-b", "16", "-t", "raw", raw,
         "synth", "%ds" % made] + " ".join(generators).split() + effects.format(n=made).split()
        + ["rate", "-v", str(rate), "norm", "-3"])
    samples = ReadRaw(raw)[:frames * channels]
    return list(samples) + [0] * (frames * channels - len(samples))


def Quantised(samples, rate, bits, channels, work, normalise):
    """PCM data bytes of the 16-bit samples at the given bits, dithered by sox except where
    they are silent, so that the pauses stay quiet; at 8 bits the dither noise is shaped
    towards high frequencies, where it masks speech least."""
    source, target = os.path.join(work, "in.raw"), os.path.join(work, "out.raw")
    WriteRaw(source, samples)
    encoding = ["-e", "unsigned", "-b", "8"] if bits == 8 else ["-e", "signed", "-b", "16"]
    Run(["sox", "-R", "-t", "raw", "-r", str(rate), "-e", "signed", "-b", "16",
         "-c", str(channels), source, "-t", "raw", "-L"] + encoding + [target]
        + (["norm", PEAK] if normalise else [])
        + ["dither"] + (["-s"] if bits == 8 else []) + ["-a"])
    with open(target, "rb") as file:
        data = file.read()
    expected = len(samples) * bits // 8
    return data[:expected] + bytes([128 if bits == 8 else 0]) * (expected - len(data))


# MS ADPCM: its format tag, the seven standard predictor pairs and the step adaptation table.
ADPCM = 2
COEFFICIENTS = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]
ADAPTATION = [230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230]


def Clamp16(value):
    return max(-32768, min(32767, value))


def EncodeChannel(samples, predictor, delta):
    """Nibbles for samples[2:], as a decoder will rebuild them, and the squared error."""
    first, second = COEFFICIENTS[predictor]
    older, newer = samples[0], samples[1]
    nibbles, error = [], 0
    for sample in samples[2:]:
        product = newer * first + older * second
        predicted = abs(product) // 256 * (1 if product >= 0 else -1)
        step = max(-8, min(7, round((sample - predicted) / delta)))
        decoded = Clamp16(predicted + step * delta)
        error += (decoded - sample) ** 2
        nibbles.append(step & 15)
        delta = max(16, ADAPTATION[step & 15] * delta // 256)
        older, newer = newer, decoded
    return nibbles, error


def AdpcmBlock(frames, form):
    """One stereo block; frames are (left, right) pairs, padded with silence to a full block."""
    frames = frames + [(0, 0)] * (form["samples_per_block"] - len(frames))
    header, channels = [], []
    for channel in range(2):
        samples = [frame[channel] for frame in frames]
        best = None
        for predictor in range(len(COEFFICIENTS)):
            for delta in (16, 32, 64, 128, 256, 512, 1024, 2048):
                nibbles, error = EncodeChannel(samples, predictor, delta)
                if best is None or error < best[0]:
                    best = (error, predictor, delta, nibbles)
        header.append((best[1], best[2], samples[1], samples[0]))
        channels.append(best[3])
    block = bytes(h[0] for h in header)
    for field in range(1, 4):
        block += b"".join(struct.pack("<h", h[field]) for h in header)
    block += bytes((left << 4) | right for left, right in zip(*channels))
    assert len(block) == form["block_align"]
    return block


def Chunk(fourcc, payload):
    return fourcc + struct.pack("<I", len(payload)) + payload + b"\0" * (len(payload) % 2)


def InfoList(clip, text):
    def Text(value):
        return value.encode("ascii") + b"\0"
    return Chunk(b"LIST", b"INFO" + Chunk(b"INAM", Text(text))
                 + Chunk(b"ICMT", Text("Dudivez Ostavin voice clip R%02d" % clip)))


def Header(form):
    """The fmt chunk's fields that every format has."""
    return (form["format_tag"], form["channels"], form["samples_per_second"],
            form["bytes_per_second"], form["block_align"], form["bits_per_sample"])


def WaveFile(entry, form, frames, data):
    if form["format_tag"] == ADPCM:
        extra = struct.pack("<HH", form["samples_per_block"], len(COEFFICIENTS))
        extra += b"".join(struct.pack("<hh", *pair) for pair in COEFFICIENTS)
        fmt = struct.pack("<HHIIHHH", *Header(form), len(extra)) + extra
        chunks = Chunk(b"fmt ", fmt) + Chunk(b"fact", struct.pack("<I", frames))
    else:
        chunks = Chunk(b"fmt ", struct.pack("<HHIIHH", *Header(form)))
    chunks += Chunk(b"data", data)
    if entry["listed"]:
        chunks += InfoList(entry["number"], entry["phrase"])
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def Frames(entry, form):
    return round(entry["length_ms"] * form["samples_per_second"] / 1000)


def MakeClip(entry, form, work):
    rate, bits, channels = form["samples_per_second"], form["bits_per_sample"], form["channels"]
    frames = Frames(entry, form)
    note = ""
    if entry["spoken"]:
        samples, speed, tempo = Speech(entry["phrase"], rate, frames, work)
        note = "rate %.2f, tempo %.3f" % (speed, tempo)
    else:
        samples = Sound(SOUNDS[entry["phrase"]], rate, channels, frames, work)
    if form["format_tag"] == ADPCM:
        pairs = list(zip(samples[0::2], samples[1::2]))
        data = AdpcmBlock(pairs, form)
    else:
        data = Quantised(samples, rate, bits, channels, work, entry["spoken"])
    return WaveFile(entry, form, frames, data), note


def ReadCatalogue():
    with open(CATALOGUE, encoding="utf-8") as file:
        catalogue = json.load(file)
    for index, entry in enumerate(catalogue["clips"]):
        if entry["number"] != index:
            sys.exit("catalogue entry %d is numbered %d" % (index, entry["number"]))
    return catalogue["formats"], catalogue["clips"]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: clipgen.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    formats, clips = ReadCatalogue()
    with tempfile.TemporaryDirectory() as work:
        for entry in clips:
            wave, note = MakeClip(entry, formats[entry["format"]], work)
            with open(os.path.join(folder, "R%02d.wav" % entry["number"]), "wb") as file:
                file.write(wave)
            print("R%02d.wav  %s %5d ms  %-14s %s" % (
                entry["number"], entry["format"], entry["length_ms"], entry["phrase"], note))


if __name__ == "__main__":
    main()
