"""Plays written notes on FluidSynth's General MIDI instruments."""

import re
import struct
import tempfile
from pathlib import Path
from typing import NamedTuple

from .dsp import RATE, from_floats, run

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = range(8, 14)
GUITAR, BASS, PIZZICATO, HARP, STRINGS, CLARINET, FLUTE = 24, 32, 45, 46, 49, 71, 73
DRUMS = -1

DRUM_CHANNEL = 9
TICKS_PER_SECOND = 2000
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Note(NamedTuple):
    instrument: int
    key: int
    start: float
    seconds: float
    velocity: int


def key_of(name):
    """The MIDI key of a note such as "C4" (middle C), "F#5" or "Bb3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def read(text):
    """Yields (name, start, length) in steps for a text such as "C5 E5:2 - G5": ":2" is a length, "-" a rest."""
    start = 0
    for word in text.split():
        name, _, length = word.partition(":")
        yield name, start, int(length or 1)
        start += int(length or 1)


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def _midi_file(notes, tail):
    instruments = sorted({note.instrument for note in notes} - {DRUMS})
    free_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    channels = dict(zip(instruments, free_channels))
    events = [(0, 0, bytes([0xC0 | channel, instrument])) for instrument, channel in channels.items()]
    channels[DRUMS] = DRUM_CHANNEL
    events += [(0, 0, bytes([0xB0 | channel, 91, 50])) for channel in channels.values()]  # a little reverb
    for note in notes:
        channel = channels[note.instrument]
        events.append((note.start, 2, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((note.start + note.seconds, 1, bytes([0x80 | channel, note.key, 0])))
    events.append((max(events)[0] + tail, 0, b"\xFF\x2F\x00"))

    track, now = bytearray(), 0
    for tick, _, message in sorted((round(time * TICKS_PER_SECOND), *rest) for time, *rest in events):
        track += _variable_length(tick - now) + message
        now = tick
    # At MIDI's default tempo a quarter note lasts half a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def perform(notes, tail=1.0):
    """The sound of the notes, and of at least `tail` seconds after the last."""
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(_midi_file(notes, tail))
        run(["fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-C", "0",
             "-r", str(RATE), "-O", "float", "-T", "raw", "-F", str(recording), SOUND_FONT, str(score)])
        stereo = from_floats(recording.read_bytes())
    return [left + right for left, right in zip(stereo[0::2], stereo[1::2])]


def flourish(instrument, text, step, ring=0.5):
    """A few notes, `step` seconds apart, that are left to ring."""
    return perform([Note(instrument, key_of(name), start * step, length * step + ring, 90)
                    for name, start, length in read(text) if name != "-"])
