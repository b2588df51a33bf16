"""Poses a skeleton as the engine does, for portraits and frame sheets."""

import math
from typing import NamedTuple

import kit as k


class Matrix(NamedTuple):
    """An affine map of skeleton space (y up): x' = a x + c y + e, y' = b x + d y + f."""

    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    e: float = 0
    f: float = 0

    def apply(self, x, y):
        return self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f

    def __matmul__(self, inner):
        turn = self._replace(e=0, f=0).apply
        return Matrix(*turn(inner.a, inner.b), *turn(inner.c, inner.d), *self.apply(inner.e, inner.f))

    def inverse(self):
        area = self.a * self.d - self.b * self.c
        return Matrix(self.d / area, -self.b / area, -self.c / area, self.a / area) @ Matrix(e=-self.e, f=-self.f)

    def scale(self):
        """By how much it stretches lengths, on average."""
        return math.sqrt(abs(self.a * self.d - self.b * self.c))

    def svg(self):
        """The same map for drawings (y down), as an SVG transform."""
        values = (self.a, -self.b, -self.c, self.d, self.e, -self.f)
        return f"matrix({' '.join(f'{round(value, 5) + 0:g}' for value in values)})"


def sample(keys, time):
    """The value of a channel at `time`."""
    for (start, value, *curve), (end, following, *_) in zip(keys, keys[1:]):
        if time < end:
            share = max(0, time - start) / (end - start)
            share = 0 if curve == ["step"] else share if curve else share * share * (3 - 2 * share)
            return value + (following - value) * share
    return keys[-1][1]


def bone_matrix(bone, tracks=None, time=0):
    """The map from a bone's space to its parent's, with the keys `tracks` applied."""
    keyed = {channel: sample(keys, time) for channel, keys in (tracks or {}).items()}
    x, y, degrees = (bone.get(channel, 0) + keyed.get(channel, 0) for channel in ("x", "y", "rotation"))
    across, up = (bone.get(channel, 1) * keyed.get(channel, 1) for channel in ("scaleX", "scaleY"))
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return Matrix(cos * across, sin * across, -sin * up, cos * up, x, y)


def pose(skeleton, animation=None, time=0, show=(), hide=()):
    """The (picture name, matrix) of each slot that is seen, back to front.

    `skeleton` is a skeleton file's content; `show` and `hide` name slots whose alpha the game would have changed.
    """
    keys = skeleton["animations"][animation] if animation else {}
    world = {None: Matrix()}
    for bone in skeleton["bones"]:
        tracks = keys.get("bones", {}).get(bone["name"])
        world[bone["name"]] = world[bone.get("parent")] @ bone_matrix(bone, tracks, time)
    for slot in skeleton["slots"]:
        switches = [picture for at, picture in keys.get("slots", {}).get(slot["name"], ()) if at <= time]
        picture = switches[-1] if switches else slot["picture"]
        if picture and (slot["name"] in show or (slot["alpha"] and slot["name"] not in hide)):
            yield picture, world[slot["bone"]]


def portrait(rig, animation=None, time=0, show=(), hide=()):
    """A `Rig` in one pose, as a drawing that stands on the origin."""
    return k.group(k.group(rig.pictures[picture].drawing, transform=matrix.svg())
                   for picture, matrix in pose(rig.data(), animation, time, show, hide))
