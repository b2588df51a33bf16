"""Loads libdandrelle.so into a real Java machine, with JNI's own checks switched on."""

import contextlib
import os
import sqlite3
import subprocess
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
BUILD = Path(os.environ["DANDRELLE_BUILD_DIR"])
# The splash before the squeeze to 90 per cent, and nine of its thirty steps into it.
SQUEEZE = ["filled rows: 1280", "filled rows: 1242"]
SHARE = "SaveImageAndroidJNI Image_Save.png"


def java_environment():
    environment = dict(os.environ, DANDRELLE_VERBOSE="1", SDL_AUDIODRIVER="dummy")
    if runtime := os.environ.get("DANDRELLE_SANITIZER_RUNTIME"):
        # The machine handles its own faults, and frees little when it exits.
        environment.update(LD_PRELOAD=runtime, ASAN_OPTIONS="handle_segv=0:detect_leaks=0")
    return environment


def saved_keys(folder):
    with contextlib.closing(sqlite3.connect(folder / "save.sqlite")) as saved:
        return dict(saved.execute("SELECT key, value FROM saved"))


class LibraryTest(unittest.TestCase):
    def run_host(self, *source_folders, main="Host"):
        """Compiles the folders and runs the host. Returns its lines of output, its log, and its data folder."""
        work = Path(self.enterContext(tempfile.TemporaryDirectory()))
        folders = [HERE.parents[1] / "jni/java", HERE / "support", *(HERE / name for name in source_folders)]
        sources = [file for folder in folders for file in folder.rglob("*.java")]
        subprocess.run(["javac", "-d", work, *sources], check=True)
        options = ["-Xcheck:jni", "-Dfile.encoding=UTF-8", "-Djava.awt.headless=true", f"-Djava.library.path={BUILD}"]
        host = subprocess.run(
            ["java", *options, "-cp", work, main, BUILD / "assets", work],
            env=java_environment(),
            capture_output=True,
            encoding="utf-8",
        )
        self.assertEqual(host.returncode, 0, host.stdout + host.stderr)
        self.assertNotRegex(host.stdout + host.stderr, "WARNING in native method|WARNING: JNI|FATAL")
        return host.stdout.splitlines(), host.stderr, work

    def test_calls_arrive_with_their_arguments_and_the_natives_and_touches_act(self):
        lines, log, work = self.run_host("host", "activity")
        keys = saved_keys(work)
        self.assertEqual(lines[0], "refused: the engine has not been started")
        self.assertEqual(lines[1:4], ["call_multilang 13", "setTrackerWithTrackingId id-Ж-😀", "hideMore"])
        self.assertEqual([line for line in lines if line.startswith("filled")], SQUEEZE)
        answers_to_input = [line for line in lines[lines.index(SQUEEZE[-1]) + 1 :] if line != "hideMore"]
        self.assertEqual(answers_to_input, [SHARE, "call_multilang 19", "getInstance"])
        self.assertAlmostEqual(keys["Scale_Ratio"], 0.9, places=5)
        self.assertEqual(keys["isAdColonyAdAvailable"], 1)
        for line in ("main: ", "hideMore threw", "AdColony Video Compelte", "Sharing Done"):
            self.assertIn(line, log)

    def test_missing_classes_leave_no_exception_behind(self):
        lines, log, _ = self.run_host("host")
        self.assertEqual(lines[1:], [*SQUEEZE, SHARE])
        self.assertIn("Failed to find static method of setTrackerWithTrackingId", log)
        self.assertNotIn("hideMore", log)

    def test_the_host_shares_the_store_and_its_banner_squeezes_the_replayed_tutorial(self):
        lines, _, work = self.run_host("store", main="StoreHost")
        self.assertEqual(
            lines,
            [
                "before the step: 0",
                "HostFlag: true 0 0.0 ''",
                "HostCount: false -7 0.0 ''",
                "HostRatio: false 0 0.25 ''",
                "HostNote: false 0 0.0 'Zoë 😀'",
                "refused: the store is read on another thread than the one that started the engine",
                "filled rows in the room: 1280",
                # Three quarters of 1280, and the three rows by which her floor reaches below the scene.
                "filled rows in the tutorial: 963",
            ],
        )
        later = {"HostFlushed", "HostUnflushed", "HostAtStop"}
        self.assertEqual(saved_keys(work / "killed").keys() & later, {"HostFlushed"})
        keys = saved_keys(work)
        self.assertEqual(keys.keys() & later, later)
        self.assertEqual((keys["AdView"], keys["isAdLoaded"], keys["AdScaleRatio"]), (1, 1, 0.75))


if __name__ == "__main__":
    unittest.main()
