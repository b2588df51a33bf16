"""Animation frames for contact sheets, drawn from the built files so that they show what the engine will."""

import fnmatch
import json

import kit as k

from .rig_pose import pose


class BuiltSkeleton:
    """A skeleton and its atlas, read from the asset folder."""

    def __init__(self, folder, name):
        self.data = json.loads((folder / f"{name}.json").read_text())
        atlas = json.loads((folder / f"{name}.atlas").read_text())
        self.page, self.regions = folder / atlas["page"], atlas["regions"]

    def animations(self, patterns):
        """The names of the animations that match a shell pattern."""
        return _matching(self.data["animations"], patterns)

    def slots(self, patterns):
        """The names of the slots that match a shell pattern."""
        return _matching([slot["name"] for slot in self.data["slots"]], patterns)

    def frames(self, animation, count, show=(), hide=()):
        """(time, pose) at `count` even steps through an animation."""
        times = (self.data["animations"][animation]["duration"] * (index + 0.5) / count for index in range(count))
        return [(time, list(pose(self.data, animation, time, show, hide))) for time in times]

    def bounds(self, poses):
        """The box (x, y, width, height), y down, that holds all of `poses`."""
        corners = [matrix.apply(x + across, y + up)
                   for posed in poses for picture, matrix in posed
                   for x, y, w, h in [self.regions[picture]["box"]] for across in (0, w) for up in (0, h)]
        xs, ys = zip(*corners)
        return min(xs), -max(ys), max(xs) - min(xs), max(ys) - min(ys)

    def draw(self, posed, page):
        """A pose as a drawing that stands on the origin. `page` is the atlas's page as a drawing."""
        def piece(picture):
            (left, top, width, height), (x, y, w, h) = (self.regions[picture][key] for key in ("rect", "box"))
            cut = k.place(k.crop(page, (left, top, width, height)), -left, -top)
            return k.place(cut, x, -y - h, (w / width, h / height))

        return k.group(k.group(piece(picture), transform=matrix.svg()) for picture, matrix in posed)


def _matching(names, patterns):
    return [name for name in names if any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns)]
