"""The narrator's voice, spoken by Festival."""

import tempfile

from .dsp import RATE, SOX_RAW, from_floats, mix, run
from .master import trimmed

VOICE = "(voice_cmu_us_slt_arctic_hts)"
HEAP = "500000"  # Festival takes longer to clear its default heap than to speak
CLEARER = ["gain", "-9", "highpass", "110", "bass", "-3", "300", "treble", "+4", "3000"]  # for small loudspeakers
ROOM_TONE = -38  # the voice's pauses are not quite silent

# Words that Festival would guess wrong, as syllables with their stress.
PRONUNCIATIONS = {
    "dandrelle": "((d ae n) 0) ((d r eh l) 1)",
    "hmmm": "((hh ah m m m) 1)",
}


def _script(words, pace, recording):
    lexicon = "".join(f"(lex.add.entry '(\"{word}\" nil ({sounds})))" for word, sounds in PRONUNCIATIONS.items())
    return f"""(begin {VOICE} {lexicon}
                 (set! hts_engine_params (cons '("-r" {pace:.3f}) hts_engine_params))
                 (utt.save.wave (SynthText "{words}") "{recording}" 'riff))"""


def speak(words, pace=1.0):
    """The words at `pace` times the voice's own speed."""
    with tempfile.TemporaryDirectory() as folder:
        recording = f"{folder}/line.wav"
        run(["festival", "--heap", HEAP, "--batch", _script(words, pace, recording)])
        return trimmed(from_floats(run(["sox", "-D", recording, *SOX_RAW, *CLEARER])), ROOM_TONE)


def speak_within(words, longest):
    """The words at the voice's own speed, where it is clearest, or just fast enough to end within `longest` s."""
    pace = 1.0
    signal = speak(words)
    while longest and len(signal) > longest * RATE:
        pace *= len(signal) / (longest * RATE) + 0.01
        signal = speak(words, pace)
    return signal


def count(words, interval):
    """One word every `interval` seconds."""
    return mix(*((i * interval, speak_within(word, interval), 1) for i, word in enumerate(words)))
