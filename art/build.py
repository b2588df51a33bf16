#!/usr/bin/env python3
"""Builds the game's pictures, skeletons, sounds, particles, texts and fonts. See README.md beside this file."""

import argparse
import fcntl
import importlib
import json
import multiprocessing
import os
import pkgutil
import shutil
import subprocess
import sys
import tempfile
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from kit import source_digest

ART = Path(__file__).resolve().parent
DEFAULT_FOLDER = ART.parent / "build" / "assets"
PACKAGES = ("sound", "cast", "particles", "texts", "fonts")  # the slowest first
SCRATCH = ".scratch"

_queue = []  # workers inherit it by forking, so an asset's `write` may be any closure


class Stamps:
    """What a folder holds: the recipe hash of each file and, after a complete build, the hash of all sources."""

    def __init__(self, folder):
        self.folder = folder
        try:
            saved = json.loads((folder / ".stamps").read_text())
            self.sources, self.files = saved["sources"], saved["files"]
        except (OSError, ValueError, KeyError):
            self.sources, self.files = None, {}

    def save(self):
        draft = self.folder / ".stamps.new"
        draft.write_text(json.dumps({"sources": self.sources, "files": self.files}, indent=0, sort_keys=True))
        draft.replace(self.folder / ".stamps")

    def is_complete(self, sources):
        return self.sources == sources and self.files.keys() <= set(os.listdir(self.folder))

    def is_current(self, asset):
        stamp = asset.stamp
        return all(self.files.get(name) == stamp and (self.folder / name).exists() for name in asset.names)

    def remove(self, names):
        for name in names:
            self.files.pop(name, None)
            (self.folder / name).unlink(missing_ok=True)


def source_names():
    """The modules that may offer `assets()`."""
    packages = [name for name in PACKAGES if (ART / name / "__init__.py").exists()]
    return packages + [f"pictures.{module.name}" for module in pkgutil.iter_modules([str(ART / "pictures")])]


def collect():
    """Every asset, and a message for each source that is broken."""
    assets, errors, makers = [], [], {}
    for source in source_names():
        try:
            for asset in getattr(importlib.import_module(source), "assets", tuple)():
                taken = [name for name in asset.names if name in makers]
                if taken:
                    errors.append(f"{taken[0]}: made by both {makers[taken[0]]} and {source}")
                    continue
                makers.update(dict.fromkeys(asset.names, source))
                assets.append(asset)
        except Exception:
            errors.append(f"{source}:\n{traceback.format_exc()}")
    return assets, errors


def make(index, folder):
    """Makes one asset of the queue, so that no half-written file is ever seen. Returns what went wrong, if anything."""
    asset = _queue[index]
    try:
        with tempfile.TemporaryDirectory(dir=folder / SCRATCH) as scratch:
            files = [Path(scratch, name) for name in asset.names]
            asset.write(*files)
            for file in files:
                file.replace(folder / file.name)
    except subprocess.CalledProcessError as error:
        output = error.stderr or ""
        return f"{error}\n{output.decode(errors='replace') if isinstance(output, bytes) else output}"
    except Exception:
        return traceback.format_exc()
    return None


def show_progress(done, total, name):
    """One line that is rewritten on a terminal; a line for each twentieth in a log."""
    if sys.stdout.isatty():
        print(f"\r\033[K[{done}/{total}] {name[:60]}", end="\n" if done == total else "", flush=True)
    elif done * 20 // total > (done - 1) * 20 // total:
        print(f"[{done}/{total}] {name}", flush=True)


def make_all(assets, stamps, jobs):
    """Makes `assets` in parallel and stamps those that succeed. Returns a message for each failure."""
    errors = []
    _queue[:] = assets
    (stamps.folder / SCRATCH).mkdir(exist_ok=True)
    pool = ProcessPoolExecutor(jobs, multiprocessing.get_context("fork"))
    try:
        running = {pool.submit(make, index, stamps.folder): asset for index, asset in enumerate(assets)}
        for done, future in enumerate(as_completed(running), 1):
            asset = running[future]
            if error := future.exception() or future.result():
                errors.append(f"{', '.join(asset.names)}: {error}")
            else:
                stamps.files.update(dict.fromkeys(asset.names, asset.stamp))
            show_progress(done, len(assets), asset.names[0])
    finally:
        pool.shutdown(cancel_futures=True)
        shutil.rmtree(stamps.folder / SCRATCH, ignore_errors=True)
        stamps.save()
    return errors


def build(folder, jobs, only=None):
    """Brings `folder` up to date, or only the files whose names contain `only`. Returns the failures."""
    stamps, sources = Stamps(folder), source_digest(ART)
    if stamps.is_complete(sources):
        return []

    assets, errors = collect()
    if not errors and not only:
        stamps.remove(stamps.files.keys() - {name for asset in assets for name in asset.names})
    stale = [asset for asset in assets
             if any((only or "") in name for name in asset.names) and not stamps.is_current(asset)]

    # Forget them first: a build that is killed must not leave a new file under an old stamp.
    stamps.sources = None
    stamps.remove(name for asset in stale for name in asset.names)
    stamps.save()

    errors += make_all(stale, stamps, jobs)
    if not errors and not only:
        stamps.sources = sources
        stamps.save()
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=DEFAULT_FOLDER, metavar="DIR", help="default: build/assets")
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count(), metavar="N", help="default: one per core")
    parser.add_argument("--only", metavar="TEXT", help="build only the files whose names contain TEXT")
    options = parser.parse_args()

    options.out.mkdir(parents=True, exist_ok=True)
    fcntl.flock(os.open(options.out, os.O_RDONLY), fcntl.LOCK_EX)  # a second build of this folder waits its turn
    errors = build(options.out.resolve(), options.jobs, options.only)
    for error in errors:
        print(f"FAILED {error}", file=sys.stderr)
    print(f"Assets: {len(errors)} failed" if errors else "Assets are up to date")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
