"""Talks to build/playtest as a script would."""

import json
import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ["DANDRELLE_BUILD_DIR"]) / "playtest"
OK = {"ok": True}


def play(commands, *options):
    script = "\n".join(commands).encode(errors="surrogateescape")
    output = subprocess.run([PLAYTEST, *options], input=script, stdout=subprocess.PIPE, check=True).stdout
    answers = [json.loads(line) for line in output.splitlines()]
    assert len(answers) == len(commands), answers
    return answers


class ProtocolTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_the_state_tells_the_launch_and_hands_out_each_call_once(self):
        _, first, second, _, away, _, back = play(
            ["launch", "state", "state", "background", "state", "foreground", "state"]
        )
        self.assertEqual(first["screen"], "SplashActivity")
        self.assertEqual(first["nodes"], [{"picture": "Default.png", "box": [0, 0, 768, 1024], "opacity": 255}])
        self.assertEqual(first["calls"], [["call_multilang", "13"], ["setTrackerWithTrackingId", ""], ["hideMore"]])
        self.assertEqual(second, first | {"calls": []})
        self.assertEqual((first["locked"], first["missing"]), (False, []))
        self.assertEqual(away["music"], {"file": "level screen.mp3", "volume": 0})
        self.assertEqual(back["music"]["volume"], 1)

    def test_keys_keep_their_types_from_one_run_to_the_next(self):
        values = {"flag": True, "count": -3, "share": 0.9, "whole": 2.0, "UserName[4]": 'Мия "M" Lee'}
        play([f"set {key} {json.dumps(value)}" for key, value in values.items()], "--data", self.folder)
        keys = play(["launch", "state"], "--data", self.folder)[1]["keys"]
        self.assertEqual(repr({key: keys[key] for key in values}), repr(values))

    def test_a_bad_line_gets_an_error_and_the_run_goes_on(self):
        early = ["wait 1", "press 1 2", "shot a.png", "set a", "set a [1]", "set a 9999999999", "set a word"]
        late = ["launch", "set a 1", "", "dance", "\udcff", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1s"]
        late += ["press 1", "press 1 2 3", "move 1e99 0", "back now", "type Mia", "enter", "shot /proc/none/a.png"]
        commands = [*early, "launch", *late, "wait 0.1"]
        accepted = [command for command, answer in zip(commands, play(commands)) if "error" not in answer]
        self.assertEqual(accepted, ["launch", "wait 0.1"])

    def test_a_seed_repeats_a_run_to_the_pixel(self):
        runs = []
        for name in ("one shot.png", "another.png"):
            answers = play(["launch", "wait 8", f"shot {self.folder / name}", "state"], "--seed", "5")
            self.assertEqual(answers[:3], [OK] * 3)
            runs.append((answers, (self.folder / name).read_bytes()))
        self.assertTrue(runs[0] == runs[1])
        self.assertEqual(struct.unpack(">II", runs[0][1][16:24]), (768, 1280))


if __name__ == "__main__":
    unittest.main()
