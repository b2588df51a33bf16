"""Turns a melody with chords into a piece for a small band."""

import random
from typing import NamedTuple

from .dsp import samples
from .instruments import DRUMS, Note, key_of, perform, read

SHAKER = 70
LOWEST_ROOTS = {"bass": key_of("E2"), "chord": key_of("G3")}


class Part(NamedTuple):
    """An accompanying player, who repeats a pattern of one bar over the chords.

    In the pattern "1", "3", "5", "8" and "10" are those notes of the chord, "x" is the whole chord and "s" the shaker.
    """

    instrument: int
    velocity: int
    register: str
    pattern: str


class Verse(NamedTuple):
    bars: tuple  # each "chords | melody", the melody counted in eighth notes
    leads: tuple  # each (instrument, velocity, semitones up)
    band: tuple


class Tune(NamedTuple):
    beats_per_minute: int
    eighths_per_bar: int
    verses: tuple
    loops: bool


def _keys(symbol, chord, register):
    """The keys that a pattern's symbol stands for under a chord such as "Bb" or "Dm"."""
    if symbol == "s":
        return [SHAKER]
    lowest = LOWEST_ROOTS[register]
    root = lowest + (key_of(chord.removesuffix("m") + "4") - lowest) % 12
    third = 3 if chord.endswith("m") else 4
    if symbol == "x":  # in whichever inversion lies within the register's octave, so that the hand hardly moves
        return [lowest + (root + step - lowest) % 12 for step in (0, third, 7)]
    return [root + {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third}[symbol]]


def _sounded(text, eighths):
    """The notes of one bar, without its rests."""
    notes = list(read(text))
    if sum(length for _, _, length in notes) != eighths:
        raise ValueError(f"the bar '{text.strip()}' is not {eighths} eighths long")
    return [note for note in notes if note[0] != "-"]


def _bar(bar, verse, eighths):
    """Yields (instrument, key, start, length, velocity) for one bar, with times in eighths."""
    chords, melody = bar.split("|")
    chords = chords.split()
    for name, start, length in _sounded(melody, eighths):
        for instrument, velocity, shift in verse.leads:
            yield instrument, key_of(name) + shift, start, length, velocity
    for part in verse.band:
        for symbol, start, length in _sounded(part.pattern, eighths):
            for key in _keys(symbol, chords[start * len(chords) // eighths], part.register):
                yield part.instrument, key, start, length, part.velocity


def score(tune):
    """The tune's notes and its length in seconds."""
    eighth = 30 / tune.beats_per_minute
    touch = random.Random(0)
    notes, now = [], 0
    for verse in tune.verses:
        for bar in verse.bars:
            for instrument, key, start, length, velocity in _bar(bar, verse, tune.eighths_per_bar):
                accent = 6 if start == 0 else -6 if start % 2 and instrument != DRUMS else 0
                notes.append(Note(instrument, key, (now + start) * eighth, (length - 0.08) * eighth,
                                  velocity + accent + touch.randint(-3, 3)))
            now += tune.eighths_per_bar
    return notes, now * eighth


def record(tune):
    """The tune's sound. In a loop, what rings on after the last bar is laid over the first, so the ends join."""
    notes, seconds = score(tune)
    signal = perform(notes, tail=3)
    if not tune.loops:
        return signal
    loop = signal[:samples(seconds)]
    for i, sample in enumerate(signal[len(loop):]):
        loop[i] += sample
    return loop
