"""The moves that animations are written in. They fit themselves to the build of whoever acts them."""

import math

from ..rig_pose import sample
from .body import SIDES

# Eyes, brows, mouth and cheeks.
EXPRESSIONS = {
    "smiling": ("open", "calm", "smile", "rosy"),
    "content": ("open", "calm", "content", "rosy"),
    "beaming": ("open", "raised", "laugh", "rosy"),
    "pleased": ("glad", "calm", "smile", "flushed"),
    "laughing": ("glad", "raised", "laugh", "flushed"),
    "squealing": ("tight", "raised", "laugh", "flushed"),
    "winking": ("wink", "raised", "laugh", "flushed"),
    "blissful": ("glad", "calm", "content", "flushed"),
    "surprised": ("open", "raised", "oh", "rosy"),
    "admiring": ("down", "raised", "oh", "rosy"),
    "sad": ("wet", "worried", "frown", "rosy"),
    "tearful": ("wet", "worried", "wobble", "flushed"),
    "sobbing": ("shut", "worried", "whimper", "flushed"),
    "queasy": ("down", "worried", "wobble", "rosy"),
    "begging": ("open", "worried", "aah", "rosy"),
    "peckish": ("up", "raised", "lick", "rosy"),
    "weary": ("heavy", "worried", "flat", "rosy"),
    "sighing": ("shut", "worried", "oh", "rosy"),
    "drowsy": ("heavy", "worried", "small", "rosy"),
    "yawning": ("shut", "raised", "yawn", "rosy"),
    "asleep": ("shut", "calm", "small", "rosy"),
    "pouting": ("sulky", "cross", "pout", "puffed"),
    "refusing": ("shut", "cross", "pout", "puffed"),
    "chewing": ("glad", "calm", "munch", "puffed"),
    "grinning": ("open", "raised", "teeth", "rosy"),
}

# The angles of upper arm and forearm, outwards from hanging, and the hand.
_FREE_POSES = {
    "out": (46, 28, "open"),
    "wide": (62, 52, "open"),
    "cheer": (108, 32, "open"),
    "stretch": (112, 34, "fist"),
    "wave_in": (84, 74, "open"),
    "wave_out": (84, 28, "open"),
    "fists": (58, 92, "fist"),
    "stiff": (52, 4, "fist"),
}
_ELBOW_DOWN, _ELBOW_OUT = -1, 1


def _reach(build, target, elbow):
    """The angles of upper arm and forearm that bring the hand to `target`, (x, height), or as near as it gets."""
    upper, fore = build.upper_arm, build.forearm
    across, up = target[0] - build.shoulder[0], target[1] - build.shoulder[1]
    distance = min(math.hypot(across, up), upper + fore - 1)
    aim = math.degrees(math.atan2(across, -up))
    lift = math.degrees(math.acos((upper ** 2 + distance ** 2 - fore ** 2) / (2 * upper * distance)))
    bend = 180 - math.degrees(math.acos((upper ** 2 + fore ** 2 - distance ** 2) / (2 * upper * fore)))
    return (aim % 360 - lift, bend) if elbow == _ELBOW_OUT else (aim + lift, -bend)


def arm_poses(build):
    """Every pose of an arm by name: (upper angle, forearm angle, hand)."""
    shoulder, hand = build.shoulder[0], build.arm_width
    touches = {
        "tummy": ((shoulder * 0.55, build.tummy), _ELBOW_DOWN, "open"),
        "rub": ((shoulder * 0.3, build.tummy + hand * 0.45), _ELBOW_DOWN, "open"),
        "hip": ((shoulder * 1.2, build.tummy - hand * 0.1), _ELBOW_DOWN, "fist"),
        "folded": ((-shoulder * 0.08, build.chest - hand * 0.7), _ELBOW_DOWN, "fist"),
        "clap": ((hand * 0.62, build.chest), _ELBOW_DOWN, "open"),
        "apart": ((shoulder * 0.85, build.chest - hand * 0.75), _ELBOW_DOWN, "open"),
        "chin": ((hand * 0.72, build.chin - hand * 1.25), _ELBOW_DOWN, "fist"),
        "mouth": (build.on_head(50, 168), _ELBOW_DOWN, "open"),
        "cheek": (build.on_head(150, 122), _ELBOW_OUT, "open"),
        "eye": (build.on_head(102, 58), _ELBOW_OUT, "fist"),
        "eye_rub": (build.on_head(122, 66), _ELBOW_OUT, "fist"),
    }
    upper, fore = build.arms_at_rest
    hanging = {"rest": (upper, fore, "fist"), "ease": (upper + 4, fore + 4, "fist"),
               "limp": (upper - 9, fore + 6, "fist")}
    reaching = {name: (*_reach(build, at, elbow), look) for name, (at, elbow, look) in touches.items()}
    return _FREE_POSES | hanging | reaching


class Actor:
    """One animation being written. Times are seconds; distances are the newborn's, and shrink for the others."""

    def __init__(self, rig, build, name, duration):
        self.rig, self.build, self.end = rig, build, duration
        self.keys = rig.animation(name, duration)
        self._poses = arm_poses(build)
        self._unit = build.head_scale

    def face(self, *keys):
        """Keys (time, expression)."""
        for time, expression in keys:
            for slot, look in zip(("eyes", "brows", "mouth", "cheeks"), EXPRESSIONS[expression]):
                self.keys.show(slot, (time, look))

    def eyes(self, *keys):
        self.keys.show("eyes", *keys)

    def mouth(self, *keys):
        self.keys.show("mouth", *keys)

    def blink(self, *times):
        """Shuts her eyes for a moment; call it after her expressions are set."""
        for time in times:
            before = [look for at, look in self.keys.slot_keys().get("eyes", ()) if at <= time]
            self.eyes((time, "shut"), (time + 0.11, before[-1] if before else "open"))

    def look(self, across, up, start, end):
        """Turns her head: the features slide towards where she looks."""
        self.keys.hold("Features", "x", across, start, end)
        self.keys.hold("Features", "y", up, start, end)

    def tilt(self, degrees, start, end):
        self.keys.hold("Face", "rotation", degrees, start, end)

    def lean(self, degrees, start, end):
        self.keys.hold("Spine", "rotation", degrees, start, end)

    def slump(self, start, end):
        """Lets head and shoulders sink."""
        self.keys.hold("Face", "y", -12 * self._unit, start, end)
        self.keys.hold("Spine", "scaleY", 0.975, start, end)

    def breathe(self, times=1, depth=0.018):
        self.keys.pulse("Spine", "scaleY", 1 + depth, times)
        self.keys.pulse("Spine", "scaleX", 1 + depth / 2, times)

    def sway(self, degrees, times, start=0, end=None):
        """Rocks from side to side, her head a little further than her body."""
        self.keys.swing("Spine", "rotation", degrees * 0.6, times, start, end)
        self.keys.swing("Face", "rotation", degrees, times, start + 0.06, end)

    def jiggle(self, times, start, end):
        """Shakes with laughter, or with sobs."""
        self.keys.pulse("Hips", "scaleY", 0.975, times, start, end)
        self.keys.pulse("Hips", "scaleX", 1.012, times, start, end)

    def hop(self, start, end, times=1):
        """Crouches, springs up and lands, `times` times."""
        length, height = (end - start) / times, 22 if self.build.sitting else 34
        for index in range(times):
            def at(share):
                return start + (index + share) * length
            self.keys.key("Hips", "y", (at(0.2), 0), (at(0.55), height), (at(0.9), 0))
            self.keys.key("Hips", "scaleY", (at(0.15), 0.955), (at(0.45), 1.025), (at(0.95), 0.965))
            self.keys.key("Hips", "scaleX", (at(0.15), 1.025), (at(0.45), 0.99), (at(0.95), 1.02))
        for channel in ("scaleX", "scaleY"):
            self.keys.key("Hips", channel, (start - 0.05, 1), (end + 0.15, 1))

    def kick(self, start, end, times=1, sides="LR", strength=1):
        """Kicks with her feet in turn if she sits; steps on the spot if she stands."""
        length = (end - start) / (times * len(sides))
        for index, side in enumerate(sides * times):
            span = {"start": start + index * length, "end": start + (index + 1) * length}
            if self.build.sitting:
                self.keys.pulse(f"Leg_{side}", "rotation", 13 * strength, **span)
                self.keys.pulse(f"Foot_{side}", "rotation", -24 * strength, **span)
            else:
                self.keys.pulse(f"Leg_{side}", "y", 17 * strength, **span)
                self.keys.pulse(f"Leg_{side}", "rotation", 600 / self.build.hip[1] * strength, **span)

    def wiggle_toes(self, start, end):
        """Only a sitting baby has her feet free for this."""
        if self.build.sitting:
            for side in SIDES:
                self.keys.swing(f"Foot_{side}", "rotation", 6, 1, start + 0.15 * (side == "R"), end)

    def arms(self, *keys, sides="LR"):
        """Keys (time, pose)."""
        rest = self.build.arms_at_rest
        for side in sides:
            for time, pose in keys:
                upper, fore, hand = self._poses[pose]
                self.keys.key(f"Arm_{side}", "rotation", (time, upper - rest[0]))
                self.keys.key(f"Forearm_{side}", "rotation", (time, fore - rest[1]))
                self.keys.show(f"forearm_{side}", (time - 0.14, hand))
            if keys[-1][0] < self.end:
                self.keys.show(f"forearm_{side}", (self.end - 0.12, "fist"))

    def hold_arms(self, pose, start, end, sides="LR"):
        self.arms((start, pose), (end, pose), sides=sides)

    def alternate(self, first, second, start, end, moves, sides="LR"):
        """Moves the arms to and fro between two poses."""
        step = (end - start) / moves
        self.arms(*((start + index * step, (first, second)[index % 2]) for index in range(moves + 1)), sides=sides)

    def sign(self, look, start, end):
        """A sign pops up beside her head, drifts upwards and shrinks away."""
        self.keys.show("sign", (start, look), (end, None))
        self.keys.key("Sign", "scale", (start, 0.2), (start + 0.2, 1.15), (start + 0.35, 1), (end - 0.2, 1), (end, 0.2))
        self.keys.key("Sign", "y", (start, -16, "linear"), (end, 22))
        self.keys.swing("Sign", "rotation", 8, 1, start, end)

    def tear(self, start, end):
        self.keys.show("tear", (start, "drop"), (end, None))
        self.keys.key("Tear", "scale", (start, 0.3), (start + 0.3, 1), (end - 0.15, 1), (end, 0.4))
        self.keys.key("Tear", "y", (start, 10), (start + 0.3, 0), (end, -48))

    def rumble(self, start, end):
        self.keys.show("rumble", (start, "on"), (end, None))
        self.keys.swing("Tummy", "scaleX", 0.05, round((end - start) * 4), start, end)

    def finish(self):
        """Adds the motion that follows from the rest."""
        self._lead_with_hands()
        self._let_hair_follow()

    def _lead_with_hands(self):
        """Bends the elbow early when a hand goes up, and late when it comes down, so that the arm never sticks out."""
        for bone, tracks in self.keys.bone_keys().items():
            keys = tracks["rotation"] if bone.startswith("Forearm") else []
            for (start, before), (end, after) in zip(keys, keys[1:]):
                bent = max(before, after)
                if bent > 70 and abs(after - before) > 70:
                    self.keys.key(bone, "rotation", (start + (end - start) * (0.65 if after == bent else 0.35), bent))

    def _let_hair_follow(self):
        """Lets pigtails and long hair hang and lag behind her head."""
        tracks = self.keys.bone_keys()

        def value(bone, channel, time):
            keys = tracks.get(bone, {}).get(channel)
            return sample(keys, max(time, 0)) if keys else 0

        def tilt(time):
            return value("Spine", "rotation", time) + value("Face", "rotation", time)

        pigtails = self.rig.has_bone("Hair_R")
        steps = round(self.end * 10)
        for side in (side for side in SIDES if self.rig.has_bone(f"Hair_{side}")):
            for time in (self.end * index / steps for index in range(steps + 1)):
                lag = min(1, (self.end - time) * 5)  # dies away, so that the animation ends at rest
                swing = -0.5 * tilt(time) + (tilt(time - 0.12) - tilt(time)) * lag * (1.3 if pigtails else 0.25)
                bounce = (value("Hips", "y", time - 0.12) - value("Hips", "y", time)) * 0.5 * lag * pigtails
                self.keys.key(f"Hair_{side}", "rotation", (time, round(swing * SIDES[side] + bounce, 1), "linear"))
