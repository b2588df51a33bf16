"""Kills the game at random moments of play, and looks at what it has saved.

A seed and a list of commands repeat a run exactly. So a rehearsal notes the keys after every step, and each killed
replay of it must have left the keys of one of its last steps.
"""

import os
import random
import re
import shutil
import tempfile
import time
import unittest
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from player import PAST_THE_TUTORIALS, Player, centre_of, open_save, save

STEPS_PER_SECOND = 60
STEP = "wait 0.017"
REHEARSALS = 2 if "DANDRELLE_SANITIZER_RUNTIME" in os.environ else 10
KILLS_PER_REHEARSAL = 20
FIRST_LAUNCH = 9  # The seed that starts without a save.
# What the game flushes as soon as it changes: her decorations and clothes, and the food on her dish.
FLUSHED = re.compile(r"Set.*|NoOfFruits")
PANEL_TOP = 250


def next_gesture(state, room, chance):
    """A tap and a short pause: on the way into that room of the map, and there mostly on the decoration panel."""
    in_view = [node for node in state["nodes"] if 0 < centre_of(node)[0] < 768 and 0 < centre_of(node)[1] < 1024]
    way_in = [node for node in in_view if node.get("picture") in ("MS_play.png", f"Levelscreen_level{room}.png")]
    opener = [node for node in in_view if node.get("picture") == "MainLayer_btn_thumb1.png"]
    low = [node for node in in_view if centre_of(node)[1] < PANEL_TOP]
    targets = way_in or chance.choices([opener or low, low, in_view], weights=[20, 10, 1])[0]
    x, y = centre_of(chance.choice(targets)) if targets else (384, 100)
    return [f"press {x} {y}", f"release {x} {y}"] + [STEP] * chance.randrange(20)


def rehearse(folder, seed, seconds=45):
    """Returns the commands, one a step, and the keys before the first and after each of them."""
    chance = random.Random(seed)
    script, history, gesture = [], [], ["launch"]
    with Player(folder, seed) as player:
        history.append(player.do("state")["keys"])
        while len(script) < seconds * STEPS_PER_SECOND:
            for command in gesture:
                state = player.do(command, "state")
                history.append(state["keys"])
            script += gesture
            gesture = next_gesture(state, 5 - seed % 5, chance)
    return script, history


def replay_and_kill(folder, seed, script, chance):
    """Returns how many steps had ended. One kill in ten strikes during the start-up."""
    with Player(folder, seed) as player:
        awaited = 0 if chance.random() < 0.1 else chance.randrange(len(script))
        player.send(*script[: awaited + 300])
        for _ in range(awaited):
            player.process.stdout.readline()
        time.sleep(chance.uniform(0, 0.002 if awaited else 0.05))
        player.process.kill()
        return awaited + player.process.stdout.read().count("\n")


def last_flush(history, steps):
    """The latest of those steps that changed a flushed key, or else the launch, which flushes too."""
    def flushed(step):
        return {key: value for key, value in history[step].items() if FLUSHED.fullmatch(key)}

    return next((step for step in range(steps, 1, -1) if flushed(step) != flushed(step - 1)), min(steps, 1))


def kill_a_play(seed):
    """Returns what went wrong, and how many kills came within a second of a flush."""
    faults, soon_after_a_flush = [], 0
    chance = random.Random(seed)
    with tempfile.TemporaryDirectory() as temporary:
        start = Path(temporary, "start")
        start.mkdir()
        if seed != FIRST_LAUNCH:
            save(start, PAST_THE_TUTORIALS)
        script, history = rehearse(shutil.copytree(start, start.with_name("rehearsal")), seed)
        for kill in range(KILLS_PER_REHEARSAL):
            folder = shutil.copytree(start, start.with_name(str(kill)))
            steps = replay_and_kill(folder, seed, script, chance)
            keys, warnings = open_save(folder)
            flush = last_flush(history, steps)
            soon_after_a_flush += flush > max(steps - STEPS_PER_SECOND, 1)
            # The step that was under way may have been saved already.
            if warnings or keys not in history[max(flush, steps - STEPS_PER_SECOND) : steps + 2]:
                saved = [step for step, then in enumerate(history) if then == keys][-1:]
                faults.append(f"seed {seed}: killed after step {steps}, flushed in {flush}, saved {saved} {warnings}")
    return faults, soon_after_a_flush


class KillTest(unittest.TestCase):
    def test_a_kill_leaves_a_whole_step_that_is_at_most_a_second_old_and_holds_all_that_was_flushed(self):
        with ProcessPoolExecutor(3) as pool:
            faults, soon_after_a_flush = zip(*pool.map(kill_a_play, range(REHEARSALS)))
        self.assertEqual(sum(faults, []), [])
        print(f"{REHEARSALS * KILLS_PER_REHEARSAL} kills, {sum(soon_after_a_flush)} within a second of a flush")
        self.assertGreaterEqual(sum(soon_after_a_flush), REHEARSALS // 2, "the play must put flushes to the test")


if __name__ == "__main__":
    unittest.main()
