"""The asset build, run on a copy of itself with a few tiny sources."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "assets"
        (self.root / "art" / "pictures").mkdir(parents=True)
        shutil.copy(ART / "build.py", self.root / "art")
        shutil.copytree(ART / "kit", self.root / "art" / "kit")

    def source(self, module, *assets):
        text = f"import kit as k\ndef assets():\n    return [{', '.join(assets)}]\n"
        (self.root / "art" / "pictures" / f"{module}.py").write_text(text)

    def build(self, *options):
        command = [sys.executable, "-B", self.root / "art" / "build.py", "--out", self.out, "--jobs", "2", *options]
        return subprocess.run(command, capture_output=True, text=True)

    def files(self):
        return {file.name for file in self.out.iterdir()} - {".stamps"}

    def test_makes_only_what_changed_or_is_missing_and_removes_orphans(self):
        dot = """k.picture("it's a dot.png", 8, 8, k.circle(4, 4, 3, k.PINK))"""
        self.source("toys", dot, 'k.data_file("a", "1")', 'k.data_file("A", "2")')
        self.assertEqual(self.build().returncode, 0)
        picture = (self.out / "it's a dot.png").read_bytes()

        self.out = self.out.rename(self.root / "moved")
        self.source("toys", dot, 'k.data_file("a", "3")')
        self.assertNotIn("dot.png", self.build().stdout)
        self.assertEqual(self.files(), {"it's a dot.png", "a"})
        self.assertEqual((self.out / "a").read_text(), "3")

        (self.out / "it's a dot.png").unlink()
        self.build()
        self.assertEqual((self.out / "it's a dot.png").read_bytes(), picture)

    def test_a_partial_build_does_not_pass_for_a_whole_one(self):
        self.source("toys", 'k.data_file("ball", "")', 'k.data_file("duck", "")')
        self.build("--only", "ball")
        self.assertEqual(self.files(), {"ball"})
        self.build()
        self.assertEqual(self.files(), {"ball", "duck"})

    def test_a_failure_is_named_every_time_and_spares_the_rest(self):
        faults = {
            "bad.png": 'k.picture("bad.png", 8, 8, "<unclosed")',
            "pictures.faulty": "1 / 0",
            "made by both": 'k.data_file("ball", "again")',
        }
        self.source("basics", 'k.data_file("ball", "")')
        for message, asset in faults.items():
            with self.subTest(message):
                self.source("faulty", asset)
                for result in (self.build(), self.build()):
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                self.assertEqual(self.files(), {"ball"})


if __name__ == "__main__":
    unittest.main()
