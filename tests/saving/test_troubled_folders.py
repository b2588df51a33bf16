"""Whatever is wrong with the data folder, the game can be played, and says what it cannot save."""

import os
import shutil
import tempfile
import unittest
from pathlib import Path

from player import PAST_THE_TUTORIALS, PLAYTEST, Player, open_save, save

NOBODY = 65534


def open_title(player):
    player.do("launch", "wait 5")


def choose_carpet(player, item):
    """From the title screen, by touches. Returns the keys afterwards."""
    player.tap("MS_play.png", then_wait=8)
    player.tap("Levelscreen_level5.png", then_wait=6)
    for picture in ("MainLayer_btn_thumb1.png", "View1_mainicon2.png", f"view1_main2_item{item}.png"):
        player.tap(picture, then_wait=1)
    state = player.do("state")
    assert f"view1_main2_itemUse{item}.png" in [node.get("picture") for node in state["nodes"]]
    return state["keys"]


class TroubledFolderTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder = self.home / "data"
        self.file = self.folder / "save.sqlite"
        save(self.folder, PAST_THE_TUTORIALS)

    def assert_warned(self, warnings, *texts):
        self.assertEqual(len(warnings), len(texts), warnings)
        for warning, text in zip(warnings, texts):
            self.assertIn(text, warning)

    def test_a_save_cut_off_anywhere_is_never_half_believed_and_a_new_game_can_be_played(self):
        with Player(self.folder) as player:
            open_title(player)
        whole, (keys, _) = self.file.read_bytes(), open_save(self.folder)
        for length in (1, 15, 99, 2000, 4096, 4200, len(whole) - 2000, len(whole) - 30, len(whole) - 1):
            with self.subTest(length=length):
                self.file.write_bytes(whole[:length])
                found, warnings = open_save(self.folder)
                if found != keys:
                    self.assertEqual(found, {})
                    self.assert_warned(warnings, "the saved game is damaged")

        self.file.write_bytes(whole[: len(whole) // 2])
        with Player(self.folder) as player:
            open_title(player)
            player.tap("MS_play.png", then_wait=5)
            self.assertEqual(player.do("state")["screen"], "Phase_1_Tutorial")
        self.assert_warned(player.warnings, "a new game begins")
        self.assertEqual(open_save(self.folder)[0]["Level_Number"], 1)

    def test_a_read_only_folder_plays_on_from_the_save_and_warns_of_it_and_of_a_photo(self):
        options = self.without_privileges()
        self.file.chmod(0o444)
        self.folder.chmod(0o555)
        with Player(self.folder, **options) as player:
            open_title(player)
            player.tap("MS_share.png", then_wait=4)
            self.assertEqual(choose_carpet(player, 2)["Level_Number"], 7)
        self.folder.chmod(0o755)
        self.assert_warned(player.warnings, "the game goes on, but is not saved", "picture could not be saved")

    def test_a_second_copy_plays_with_a_warning_and_leaves_the_save_to_the_first(self):
        with Player(self.folder) as first:
            open_title(first)
            with Player(self.folder) as second:
                open_title(second)
                choose_carpet(first, 2)
                self.assertEqual(choose_carpet(second, 3)["Level_Number"], 7)
        self.assert_warned(first.warnings)
        self.assert_warned(second.warnings, "another copy of the program is using it")
        self.assertEqual(open_save(self.folder)[0]["Set_Carpet"], 2)

    def without_privileges(self):
        """Root writes anywhere. Another user needs a copy of the game, as the build may be out of their reach."""
        if os.getuid() != 0:
            return {}
        self.home.chmod(0o755)
        shutil.copytree(PLAYTEST.with_name("assets"), self.home / "assets")
        return {"program": shutil.copy(PLAYTEST, self.home), "user": NOBODY, "group": NOBODY, "extra_groups": []}


if __name__ == "__main__":
    unittest.main()
