"""Little noises from which the effects are put together."""

import random

from .dsp import faded, hiss, mix, shaped, struck, tone


def bubble(pitch, seconds=0.09):
    """A drop or a bubble: a short tone that bends upwards."""
    return struck(tone(seconds, pitch, pitch * 1.7, pitch * 2))


def knock(pitch, seconds=0.12):
    """A tap on a wooden block."""
    return mix((0, struck(tone(seconds, pitch)), 1), (0, struck(tone(seconds / 3, pitch * 2.76)), 0.35),
               (0, click(pitch * 3), 0.2))


def click(pitch, seed=0):
    return struck(hiss(0.025, pitch, sharpness=1.5, seed=seed))


def chime(pitch, seconds):
    """A small bell."""
    return mix(*((0, struck(tone(seconds / ratio ** 0.5, pitch * ratio)), level)
                 for ratio, level in ((1, 1), (2, 0.3), (3.01, 0.08))))


def whoosh(seconds, *centres, seed=0):
    return shaped(hiss(seconds, *centres, sharpness=1.8, seed=seed), 0.2, 1, 0.6, 0)


def whistle(seconds, *pitches):
    """A slide whistle."""
    return faded(mix((0, tone(seconds, *pitches), 1), (0, tone(seconds, *(2 * pitch for pitch in pitches)), 0.12),
                     (0, hiss(seconds, *pitches, sharpness=6), 0.2)), 0.012, seconds / 2)


def clap(pitch, seed):
    """Two hands never meet all at once: a tiny slap comes before the main one."""
    return mix((0, click(pitch * 1.3, seed), 0.5), (0.007, struck(hiss(0.11, pitch, sharpness=1.2, seed=seed + 1)), 1))


def strokes(count, interval, *centres, sharpness=1.0):
    """Rubbing to and fro: the way back is a little lower and softer."""
    parts = []
    for i in range(count):
        path = centres if i % 2 == 0 else [0.8 * centre for centre in reversed(centres)]
        stroke = shaped(hiss(interval, *path, sharpness=sharpness, seed=i), 0.15, 1, 0.7, 0)
        parts.append((i * interval, stroke, 0.8 if i % 2 else 1))
    return mix(*parts)


def scatter(count, seconds, make, lowest, highest):
    """`count` noises `make(pitch, seed)` of chance pitch and level, spread unevenly over `seconds`."""
    chance = random.Random(count)
    return mix(*(((i + chance.random()) * seconds / count, make(chance.uniform(lowest, highest), i),
                  chance.uniform(0.35, 1)) for i in range(count)))


def drops(count, seconds, lowest, highest):
    return scatter(count, seconds, lambda pitch, _: bubble(pitch, 0.06), lowest, highest)
