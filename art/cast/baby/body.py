"""The proportions of each age, and the bones, head and arms that all ages share.

Her left side ("L", on the right of the screen) is drawn; her right side hangs on mirrored bones.
"""

from dataclasses import dataclass

import kit as k

from . import face
from .crowns import CROWNS
from .face import CREASE, SKIN_LINE

SIDES = {"L": 1, "R": -1}
PUFF = 25  # the radius of a standing child's short sleeve, which is centred on her shoulder


@dataclass(frozen=True)
class Build:
    """Heights count up from the floor, lengths are in skeleton units, angles in degrees outwards from hanging."""

    sitting: bool
    head_scale: float
    chin: float
    chest: float
    tummy: float
    waist: float
    hip: tuple
    shoulder: tuple
    upper_arm: float
    forearm: float  # to the middle of the hand
    arm_width: float
    arms_at_rest: tuple
    line: float

    def on_head(self, x, y):
        """Where a point of the head's drawing lies: (x, height)."""
        return x * self.head_scale, self.chin + (face.CHIN - y) * self.head_scale


NEWBORN = Build(sitting=True, head_scale=1, chin=420, chest=335, tummy=258, waist=190, hip=(88, 88),
                shoulder=(114, 376), upper_arm=84, forearm=80, arm_width=60, arms_at_rest=(42, -24), line=6)
TODDLER = Build(sitting=False, head_scale=0.62, chin=272, chest=215, tummy=178, waist=150, hip=(35, 140),
                shoulder=(52, 238), upper_arm=50, forearm=54, arm_width=31, arms_at_rest=(36, -14), line=4)
GIRL = Build(sitting=False, head_scale=0.62, chin=504, chest=425, tummy=372, waist=366, hip=(30, 330),
             shoulder=(55, 460), upper_arm=66, forearm=78, arm_width=29, arms_at_rest=(26, -4), line=4)


def add_bones(rig, build, body_bone, body_height):
    """Adds the bones of a child. `body_bone` marks the spot where she is ticklish."""
    rig.bone("Hips", "root")
    rig.bone("Spine", "Hips", (0, -build.waist))
    rig.bone(body_bone, "Spine", (0, -body_height))
    rig.bone("Tummy", "Spine", (0, -build.tummy), scale=build.head_scale)
    rig.bone("Face", "Spine", (0, -build.chin), scale=build.head_scale)
    for name, parent, at in (("Head", "Face", (0, -face.CHIN)), ("Features", "Head", (0, 0)),
                             ("Lips", "Features", (0, face.LIPS)), ("Tear", "Features", (104, 84)),
                             ("Sign", "Head", (-226, -168))):
        rig.bone(name, parent, at, local=True)
    rig.bone("Crown", "Head", (14, -178), rotation=-6, local=True)
    for side, sign in SIDES.items():
        rig.bone(f"Shoulder_{side}", "Spine", (sign * build.shoulder[0], -build.shoulder[1]), scale=(sign, 1))
        rig.bone(f"Arm_{side}", f"Shoulder_{side}", rotation=build.arms_at_rest[0], local=True)
        rig.bone(f"Forearm_{side}", f"Arm_{side}", (0, build.upper_arm), rotation=build.arms_at_rest[1], local=True)
        rig.bone(f"Hip_{side}", "Hips", (sign * build.hip[0], -build.hip[1]), scale=(sign, 1))
        rig.bone(f"Leg_{side}", f"Hip_{side}", local=True)


def add_pair(rig, slot, bone, drawing, alpha=1):
    """Hangs one drawing on both sides; "{}" in the names stands for the side."""
    for side in SIDES:
        rig.slot(slot.format(side), bone.format(side), drawing, alpha, local=True)


def add_choices(rig, slot, bone, drawings, local=False):
    """Adds a hidden slot for each of `drawings`; "{}" in the name stands for its number, from 1."""
    for number, drawing in enumerate(drawings, 1):
        rig.slot(slot.format(number), bone, drawing, alpha=0, local=local)


def add_head(rig, hair, mouths=face.MOUTHS):
    """Adds the head, every look of her face, and the `hair` that frames it."""
    for slot, bone, drawing in (("head", "Head", face.head()), ("cheeks", "Head", face.CHEEKS),
                                ("nose", "Features", face.nose()), ("eyes", "Features", face.EYES),
                                ("brows", "Features", face.BROWS), ("mouth", "Lips", mouths),
                                ("tear", "Tear", {"none": None, "drop": face.TEAR}), ("hair", "Head", hair)):
        rig.slot(slot, bone, drawing, local=True)
    rig.slot("Teeth_Dirt", "Lips", face.TEETH_DIRT, alpha=0, local=True)


def add_crowns(rig):
    add_choices(rig, "Object/crown/{}", "Crown", [crown() for crown in CROWNS], local=True)


def add_signs(rig):
    """Adds what floats about her to tell a mood: hearts and the like, and the rumbling of her tummy."""
    rumble = k.mirror(k.tube("M184-86q14 11 0 22t0 22t0 22M214-72q12 9 0 18t0 18", k.YELLOW, 6, 2.5))
    rig.slot("rumble", "Tummy", {"none": None, "on": rumble}, local=True)
    rig.slot("sign", "Sign", face.SIGNS, local=True)


def flesh(parts, line, outlined=None):
    """Thick lines (path data, width) as one limb. Only the region `outlined`, path data, gets an outline if given."""
    edge = k.group(k.stroke(data, SKIN_LINE, width + 2 * line) for data, width in parts)
    return (k.clip(edge, outlined) if outlined else edge) + k.group(k.stroke(d, k.SKIN, width) for d, width in parts)


def upper_arm(build):
    return flesh([(f"M0 0V{build.upper_arm}", build.arm_width)], build.line * 0.9)


def below_puff(drawing):
    """What a short sleeve leaves to be seen of an upper arm.

    The arm lies in front of the dress, yet seems to come out of its round sleeve at any angle.
    """
    r = PUFF + 1
    return k.clip(drawing, f"M-60 0H{-r}A{r} {r} 0 0 0 {r} 0H60V200H-60Z")


def forearms(build):
    """The forearm with a closed and with an open hand. The elbow has no outline, so it melts into the upper arm."""
    width, length = build.arm_width, build.forearm

    def from_palm(distance, degrees):
        return k.pair(k.polar(distance * width, 180 + degrees, 0, length))

    def forearm(hand, creases):
        limb = flesh([(f"M0 0V{length - width * 0.4}", width), *hand], build.line * 0.9, "M-99 0H99V300H-99Z")
        return limb + k.stroke(creases, CREASE, build.line * 0.75)

    fist = [(f"M0 {length}v0.1", width * 1.22), (f"M{from_palm(0.3, 110)}L{from_palm(0.58, 82)}", width * 0.4)]
    knuckles = "".join(f"M{from_palm(0.36, angle)}L{from_palm(0.58, angle)}" for angle in (-34, -2, 30))
    fingers = [(f"M{from_palm(0.2, angle)}L{from_palm(reach, angle)}", width * 0.31)
               for angle, reach in ((-36, 0.7), (-13, 0.84), (9, 0.88), (31, 0.8), (84, 0.7))]
    palm = [(f"M0 {length}v0.1", width * 1.08), *fingers]
    gaps = "".join(f"M{from_palm(0.52, angle)}L{from_palm(0.78, angle)}" for angle in (-24, -2, 20))
    return {"fist": forearm(fist, knuckles), "open": forearm(palm, gaps)}
