"""Cut-out figures: bones, the pictures that hang on them, and the three files that the engine loads.

Draw the whole figure standing on the origin (y down, as in every drawing), and name its joints in those same
coordinates:

    rig = Rig("mouse", density=0.5)
    rig.bone("Head", "root", (0, -120))
    rig.slot("head", "Head", k.circle(0, -170, 60, k.GREY))
    rig.slot("eyes", "Head", {"open": open_eyes, "shut": shut_eyes})
    idle = rig.animation("Idle", 2)
    idle.swing("Head", "rotation", 4)
    idle.show("eyes", (1, "shut"), (1.12, "open"))
    yield rig.asset()
"""

import json
from dataclasses import dataclass
from pathlib import Path

import kit as k

from . import rig_atlas
from .rig_keys import Animation
from .rig_pose import Matrix, bone_matrix


@dataclass(frozen=True)
class Picture:
    """A drawing in the space of its bone, and the pixels per unit that it is stored with."""

    drawing: str
    density: float


class Rig:
    """A skeleton under construction. `density` is the atlas's pixels per unit: about the scale it is shown at."""

    def __init__(self, name, density=1.0):
        self.name, self.density = name, density
        self.bones, self.slots, self.pictures, self.animations = [{"name": "root"}], [], {}, {}
        self._world = {"root": Matrix()}

    def bone(self, name, parent, at=(0, 0), rotation=0, scale=1, local=False):
        """Adds a joint at the point `at` of the figure, or of its parent's own space if `local`.

        `rotation` (counter-clockwise) and `scale` (a number or a pair) count from the parent. Bones under one of
        scale (-1, 1) are mirror images: they take the same local pictures and the same keys as their twins.
        """
        x, y = at[0], -at[1]
        if not local:
            x, y = self._world[parent].inverse().apply(x, y)
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        bone = {"name": name, "parent": parent, "x": round(x, 2) + 0, "y": round(y, 2) + 0, "rotation": rotation,
                "scaleX": scale_x, "scaleY": scale_y}
        self.bones.append(bone)
        self._world[name] = self._world[parent] @ bone_matrix(bone)

    def slot(self, name, bone, drawing, alpha=1, local=False):
        """Hangs a drawing on `bone`, in front of all earlier ones.

        It is drawn where it lies in the figure, or about the bone's own origin if `local`. A dict of drawings gives
        the slot looks that `Animation.show` switches between: the first is the one at rest, and None shows nothing.
        """
        world = self._world[bone]
        looks = drawing if isinstance(drawing, dict) else {None: drawing}
        names = []
        for look, shown in looks.items():
            names.append(picture_name(name, look) if shown else None)
            if shown:
                in_bone = shown if local else k.group(shown, transform=world.inverse().svg())
                self.pictures[names[-1]] = Picture(in_bone, round(self.density * world.scale(), 3))
        self.slots.append({"name": name, "bone": bone, "picture": names[0], "alpha": alpha})

    def refit(self, bone, at, scale):
        """Moves a finished bone to `at` in its parent's space and scales it, with all that hangs on it."""
        entry = next(entry for entry in self.bones if entry["name"] == bone)
        entry.update(x=at[0], y=-at[1], scaleX=scale, scaleY=scale)

    def has_bone(self, name):
        return name in self._world

    def animation(self, name, duration):
        """Starts an animation of `duration` seconds and returns it, to be given its keys."""
        self.animations[name] = Animation(duration)
        return self.animations[name]

    def data(self):
        """The content of the skeleton file."""
        return {"bones": self.bones, "slots": self.slots,
                "animations": {name: self._animation_data(name) for name in self.animations}}

    def _animation_data(self, name):
        animation = self.animations[name]
        slots = {slot: [[time, look and picture_name(slot, look)] for time, look in keys]
                 for slot, keys in animation.slot_keys().items()}
        unknown = (animation.bones.keys() - self._world.keys()) | (
            {picture for keys in slots.values() for _, picture in keys if picture} - self.pictures.keys())
        if unknown:
            raise ValueError(f"{self.name}, {name}: there is no {', '.join(sorted(unknown))}")
        return {"duration": animation.duration, "bones": animation.bone_keys(), "slots": slots}

    def asset(self):
        """The skeleton file, the atlas file and the atlas's page."""
        skeleton = json.dumps(self.data(), separators=(",", ":"))

        def write(skeleton_file, atlas_file, page_file):
            skeleton_file.write_text(skeleton)
            rig_atlas.write(self.pictures, atlas_file, page_file)

        names = [f"{self.name}.{ending}" for ending in ("json", "atlas", "png")]
        return k.job(names, (skeleton, self.pictures, k.source_digest(Path(rig_atlas.__file__))), write)


def picture_name(slot, look):
    """What the atlas calls one look of a slot."""
    return f"{slot}_{look}" if look else slot
