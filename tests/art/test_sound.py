"""Checks the built sounds as a decoder hears them. DANDRELLE_ASSET_DIR names their folder (default: build/assets)."""

import io
import os
import sys
import unittest
import wave
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("DANDRELLE_ASSET_DIR", ROOT / "build" / "assets"))
sys.path.insert(0, str(ROOT / "art"))

import sound
from sound import arranger, dsp, tunes

# The seconds after which the game stops a sound, or starts it again.
CUT_AFTER = {
    "3 2 1 Go": 3.96, "cheer sound": 1.5, "Heart Reach": 0.31, "Heart Tap": 0.31, "object put in basket (2)": 0.3,
    "pop up Window close": 0.4, "pop up Window open": 0.39, "Shower": 2.55, "soap rub": 1.28, "teeth brush": 1.12,
    "thinking pop up": 0.3, "throw": 0.94, "Tool back": 0.16, "towel RUB": 0.68,
    **{name: longest for name, _, longest in sound.narrator_lines() if longest},
}


def decoded(name):
    with wave.open(io.BytesIO(dsp.run(["lame", "--quiet", "--decode", str(ASSETS / name), "-"]))) as recording:
        return array("h", recording.readframes(dsp.samples(600)))


class BuiltSounds(unittest.TestCase):
    def test_every_sound_starts_at_once_and_is_heard_without_clipping(self):
        for asset in sound.assets():
            with self.subTest(asset.names[0]):
                signal = decoded(asset.names[0])
                self.assertTrue(0.03 < dsp.peak(signal) / 32768 < 0.8)
                self.assertGreater(dsp.peak(signal[:dsp.samples(0.04)]), dsp.peak(signal) / 100)

    def test_sounds_end_before_the_game_cuts_them_off(self):
        for name, seconds in CUT_AFTER.items():
            with self.subTest(name):
                self.assertLessEqual(len(decoded(f"{name}.mp3")), dsp.samples(seconds))

    def test_loops_last_exactly_their_bars(self):
        for name in ("main screen", "level screen"):
            with self.subTest(name):
                _, seconds = arranger.score(tunes.TUNES[name])
                self.assertEqual(len(decoded(f"{name}.mp3")), dsp.samples(seconds))


if __name__ == "__main__":
    unittest.main()
