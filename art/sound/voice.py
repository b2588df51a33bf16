"""A small wordless voice, for the baby and her pets.

A row of harmonics follows a pitch contour and is coloured by the three resonances (formants) of a moving mouth, with
a little breath. Summing sines keeps it soft at any pitch. The pitch and level drift, as no living voice holds still.
"""

import math
import random
from typing import NamedTuple

from .dsp import RATE, TAU, band, curve, faded, mix, peak, samples


class Mouth(NamedTuple):
    """One position of a child's mouth."""

    formants: tuple
    voiced: float = 1.0
    breath: float = 0.0
    muffled_above: float = 4500


class Syllable(NamedTuple):
    """One breath of sound. Mouths, pitches and levels are each spread evenly over its length."""

    mouths: str  # letters of MOUTHS
    seconds: float
    pitches: tuple  # semitones above the speaker's own pitch
    levels: tuple = (0.8, 1, 0.6)
    pause: float = 0.04
    breath: float = 0.06
    quiver: float = 0.0  # depth of a sob's or a purr's tremble, 0 to 1


class Speaker(NamedTuple):
    pitch: float
    brightness: float  # multiplies the formants: the smaller the head, the higher
    pace: float = 1.0
    quiver_rate: float = 7.5


MOUTHS = {
    "a": Mouth((1050, 1650, 3600)),
    "e": Mouth((720, 2350, 3600)),
    "i": Mouth((470, 2900, 3900), 0.8),
    "o": Mouth((660, 1120, 3400)),
    "u": Mouth((480, 1000, 3300), 0.85),
    "@": Mouth((760, 1750, 3600)),
    "h": Mouth((900, 2000, 3600), 0.05, 0.22),
    "m": Mouth((360, 1250, 2800), 0.55, 0, 800),
    "n": Mouth((380, 1900, 3100), 0.55, 0, 1000),
    "b": Mouth((330, 900, 2700), 0.15, 0, 600),
    "g": Mouth((330, 2100, 2900), 0.15, 0, 700),
    "~": Mouth((500, 1400, 2800), 0.0, 0.2),  # air through the nose
}

BANDWIDTHS = (260, 300, 420)
HIGHEST_HARMONIC = 6500
FRAME = 64  # samples for which the mouth and the pitch hold still


def _harmonic_levels(pitch, formants, muffled_above):
    """The levels of the harmonics of `pitch` behind this mouth; their joint power is 1."""
    levels = []
    for number in range(1, int(HIGHEST_HARMONIC / pitch) + 1):
        hertz = number * pitch
        level = 1 / number / (1 + (hertz / muffled_above) ** 3)
        for centre, width in zip(formants, BANDWIDTHS):
            level /= math.hypot(1 - (hertz / centre) ** 2, hertz * width / centre ** 2)
        levels.append(level)
    power = math.hypot(*levels)
    return [level / power for level in levels]


def _drift(chance, seconds, rate, count):
    """`count` values that wander between -1 and 1, turning `rate` times a second."""
    return curve([chance.uniform(-1, 1) for _ in range(int(seconds * rate) + 2)], count)


def _pitch_contour(syllable, speaker, chance, trembles):
    frames = len(trembles)
    slow, fast = (_drift(chance, syllable.seconds, rate, frames) for rate in (11, 90))
    return [speaker.pitch * 2 ** ((step + 0.25 * wander + 0.1 * jitter + 0.8 * tremble) / 12)
            for step, wander, jitter, tremble in zip(curve(syllable.pitches, frames), slow, fast, trembles)]


def _voiced(pitches, formants, muffling):
    """The sung part of a syllable, from its values for each frame."""
    signal, phase, before = [], 0.0, None
    for pitch, resonances, muffled_above in zip(pitches, formants, muffling):
        levels = _harmonic_levels(pitch, resonances, muffled_above)
        before = (before or levels) + [0.0] * len(levels)
        step = TAU * pitch / RATE
        frame = [0.0] * FRAME
        for number, (old, new) in enumerate(zip(before, levels), 1):
            slope, start, turn = (new - old) / FRAME, number * phase + 0.3 * number ** 2, number * step
            frame = [sample + (old + slope * i) * math.sin(start + turn * i) for i, sample in enumerate(frame)]
        signal += frame
        phase += step * FRAME
        before = levels
    return signal


def _breathed(formant_paths, chance, count):
    """Air through the same mouth."""
    noise = [chance.uniform(-1, 1) for _ in range(count)]
    bands = [band(band(noise, path, 3), path, 3) for path in formant_paths]
    return [6 * (first + 0.6 * second + 0.15 * third) for first, second, third in zip(*bands)]


def _syllable(syllable, speaker, chance):
    frames = samples(syllable.seconds / speaker.pace) // FRAME
    count = frames * FRAME
    mouths = [MOUTHS[letter] for letter in syllable.mouths]
    paths = [[mouth.formants[k] * speaker.brightness for mouth in mouths] for k in range(3)]
    trembles = [syllable.quiver * math.sin(TAU * speaker.quiver_rate * i / RATE) for i in range(count)]

    sung = _voiced(_pitch_contour(syllable, speaker, chance, trembles[::FRAME]),
                   zip(*(curve(path, frames) for path in paths)),
                   curve([mouth.muffled_above * speaker.brightness for mouth in mouths], frames))
    air = _breathed(paths, chance, count)
    voicing = curve([mouth.voiced for mouth in mouths], count)
    breathing = curve([mouth.breath + syllable.breath * mouth.voiced ** 2 for mouth in mouths], count)
    shimmer = _drift(chance, syllable.seconds, 45, count)
    signal = [(sung[i] * voicing[i] + air[i] * breathing[i]) * level * (1 + 0.07 * shimmer[i] + 0.45 * trembles[i])
              for i, level in enumerate(curve(syllable.levels, count))]
    return faded(signal, 0.02, min(0.12, syllable.seconds * 0.35))


def utter(syllables, speaker, seed):
    """The syllables one after another; each `seed` says them a little differently."""
    chance = random.Random(seed)
    parts, start = [], 0.0
    for syllable in syllables:
        signal = _syllable(syllable, speaker, chance)
        parts.append((start, signal, peak(signal)))
        start += len(signal) / RATE + syllable.pause * chance.uniform(0.85, 1.15) / speaker.pace
    return mix(*parts)
