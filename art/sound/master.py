"""The last step of every sound: cut to length, set to its loudness, encode."""

import math
from array import array

from .dsp import RATE, faded, from_db, peak, run, samples, scaled

# Loudness in dB below full scale. Peaks stay under the ceiling, so that several sounds can play at once.
NARRATOR = -19
BABY = -23
EFFECT = -23
LULLABY = -29
MUSIC = -31
CEILING = -4

SILENCE = -46  # relative to the sound's own peak
BLOCK = samples(0.1)


def loudness(signal):
    """The RMS level of the stretches in which something is heard: pauses and tails do not count."""
    blocks = (signal[i:i + BLOCK] for i in range(0, len(signal), BLOCK))
    powers = [math.fsum(sample * sample for sample in block) / BLOCK for block in blocks]
    gate = max(powers) / 20
    heard = [power for power in powers if power > gate]
    return math.sqrt(sum(heard) / len(heard))


def trimmed(signal, silence=SILENCE):
    """The signal without the silence at its two ends."""
    floor = peak(signal) * from_db(silence)
    first = next(i for i, sample in enumerate(signal) if abs(sample) > floor)
    last = next(i for i in reversed(range(len(signal))) if abs(signal[i]) > floor)
    return faded(signal[first:last + 1], 0.0005, 0.015)


def write_mp3(path, signal, level, loops):
    """Writes the signal at the loudness `level`, and without silent ends unless it `loops`.

    LAME must write the file itself, not a pipe: it goes back to note the exact length in the header, and that lets
    the decoder drop the encoder's padding, so that a sound starts at once and a loop has no gap.
    """
    if not loops:
        signal = trimmed(signal)
    gain = min(from_db(level) / loudness(signal), from_db(CEILING) / peak(signal))
    pcm = array("h", map(round, scaled(signal, gain * 32767)))
    raw_mono = ["-r", "-s", str(RATE / 1000), "-m", "m", "--resample", str(RATE / 1000)]
    run(["lame", "--quiet", "--noreplaygain", *raw_mono, "-V", "3", "-", str(path)], pcm.tobytes())
