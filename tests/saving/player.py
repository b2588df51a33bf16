"""A running build/playtest, for tests that treat the game as a process."""

import json
import os
import subprocess
from pathlib import Path

PLAYTEST = Path(os.environ["DANDRELLE_BUILD_DIR"]) / "playtest"
PAST_THE_TUTORIALS = {
    "GameLaunchFirstTime": True,
    "GameLaunchFirstTimehelp": True,
    "GameLaunchFirstTimesleep": True,
    "phase1help": True,
    "UserName[4]": "Mia",
    "Level_Number": 7,
    "WhichCharacter": 1,
    **{f"Levelprogress{room}": 60.0 for room in range(2, 6)},
}


def centre_of(node):
    x, y, width, height = node["box"]
    return x + width / 2, y + height / 2


class Player:
    """Leaving its `with` block ends the game cleanly, unless it was killed, and fills in `warnings`."""

    def __init__(self, folder, seed=1, program=PLAYTEST, **options):
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
        self.process = subprocess.Popen([program, "--data", folder, "--seed", str(seed)], text=True, **pipes, **options)
        self.warnings = None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        _, log = self.process.communicate()
        self.warnings = [line for line in log.splitlines() if line.startswith("warning: ")]
        assert self.process.returncode in (0, -9), log

    def send(self, *commands):
        """Does not wait for the answers."""
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def do(self, *commands):
        """Returns the last answer."""
        self.send(*commands)
        answers = [json.loads(self.process.stdout.readline()) for _ in commands]
        assert not any("error" in answer for answer in answers), (commands, answers)
        return answers[-1]

    def tap(self, picture, then_wait):
        x, y = centre_of(next(node for node in self.do("state")["nodes"] if node.get("picture") == picture))
        self.do(f"press {x} {y}", f"release {x} {y}", f"wait {then_wait}")


def save(folder, keys):
    with Player(folder) as player:
        player.do("state", *(f"set {key} {json.dumps(value)}" for key, value in keys.items()))


def open_save(folder):
    """The keys that a start in this folder finds, and the warnings that it gives."""
    with Player(folder) as player:
        keys = player.do("state")["keys"]
    return keys, player.warnings
