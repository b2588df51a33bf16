"""Building blocks of synthesis. A signal is a list of mono samples at RATE, with full scale at 1."""

import math
import random
import subprocess
from array import array

RATE = 44100
TAU = 2 * math.pi
SOX_RAW = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]


def samples(seconds):
    return round(seconds * RATE)


def from_db(decibels):
    return 10 ** (decibels / 20)


def run(command, data=b""):
    """Feeds `data` to an external program and returns its output."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def from_floats(data):
    return array("f", data).tolist()


def curve(points, count):
    """`count` values that ease through the evenly spaced `points`."""
    if len(points) == 1:
        return [points[0]] * count
    values = []
    for i in range(count):
        index, part = divmod(i * (len(points) - 1) / count, 1)
        start, end = points[int(index)], points[int(index) + 1]
        values.append(start + (end - start) * part * part * (3 - 2 * part))
    return values


def scaled(signal, gain):
    return [sample * gain for sample in signal]


def peak(signal):
    return max(max(signal), -min(signal))


def mix(*parts):
    """Adds up parts given as (start in seconds, signal, peak level)."""
    total = [0.0] * max(samples(start) + len(signal) for start, signal, _ in parts)
    for start, signal, level in parts:
        gain = level / peak(signal)
        for i, sample in enumerate(signal, samples(start)):
            total[i] += sample * gain
    return total


def shaped(signal, *levels):
    """The signal with its level easing through `levels`."""
    return [sample * level for sample, level in zip(signal, curve(levels, len(signal)))]


def faded(signal, rise, fall):
    """The signal faded in over `rise` seconds and out over `fall` seconds."""
    rise, fall = (min(samples(seconds), len(signal) // 2) for seconds in (rise, fall))
    end = len(signal) - fall
    return shaped(signal[:rise], 0, 1) + signal[rise:end] + shaped(signal[end:], 1, 0)


def damped(signal, seconds):
    """The signal brought gently to an end after `seconds`."""
    return faded(signal[:samples(seconds)], 0, seconds / 2)


def struck(signal):
    """The signal starting at once and dying away, by 50 dB, over its length."""
    step = math.log(from_db(-50)) / len(signal)
    return faded([sample * math.exp(step * i) for i, sample in enumerate(signal)], 0.0015, 0.005)


def tone(seconds, *pitches):
    """A sine that glides through `pitches`, in hertz."""
    signal, phase = [], 0.0
    for pitch in curve(pitches, samples(seconds)):
        signal.append(math.sin(phase))
        phase += TAU * pitch / RATE
    return signal


def band(signal, centres, sharpness):
    """A band-pass filter whose centre glides through `centres`; `sharpness` is its Q."""
    result, low, middle = [], 0.0, 0.0
    for sample, centre in zip(signal, curve(centres, len(signal))):
        g = math.tan(math.pi * centre / RATE)
        passed = (middle + g * (sample - low)) / (1 + g * (g + 1 / sharpness))
        middle = 2 * passed - middle
        low += 2 * g * passed
        result.append(passed / sharpness)
    return result


def hiss(seconds, *centres, sharpness=1.0, seed=0):
    """Noise around a gliding centre, filtered twice so that no harsh top is left."""
    chance = random.Random(seed)
    noise = [chance.uniform(-1, 1) for _ in range(samples(seconds))]
    return band(band(noise, centres, sharpness), centres, sharpness)
