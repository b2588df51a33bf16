"""The pets' two skeletons: one that sits and one curled up on a cushion. Both wear the same head."""

import kit as k

from ..rig import Rig
from . import moves
from .species import EAR_PINK, LINE, SKULL

SHARPNESS = 1.5  # atlas pixels per pixel on screen


def _eyes():
    def open_eye(x):
        return (k.ellipse(x, -4, 9, 11, k.linear((0.45, k.INK), (1, k.BROWN)))
                + k.dot(x - 3, -8.5, 3.8, k.WHITE) + k.dot(x + 3.4, 1, 1.7, k.WHITE))

    return {"open": open_eye(-23) + open_eye(23),
            "shut": k.mirror(k.stroke("M14-2Q23 7 32-2", k.INK, 3.2)),
            "glad": k.mirror(k.stroke("M14 0Q23-13 32 0", k.INK, 3.4))}


def _mouths(pet):
    lips = k.stroke("M0 15V19M-10 20Q-5 26 0 19Q5 26 10 20", k.INK, 2.3)
    gape = k.path("M-8 23Q-3 24 0 19Q3 24 8 23Q8 37 0 37T-8 23Z", k.BERRY, line=1.8) + k.ellipse(
        0, 32.5, 5, 3.6, k.BLUSH, flat=True)
    return {"smile": pet.teeth + lips, "open": gape + pet.teeth + lips}


def _figure(name, placing):
    """A rig whose bone "Figure" stands on the floor and undoes the room's scale."""
    rig = Rig(name, placing.scale * SHARPNESS)
    rig.bone("Figure", "root", [side / placing.scale for side in placing.floor], scale=round(1 / placing.scale, 3))
    return rig


def _part(rig, bone, parent, at, drawing, **pose):
    """A bone with one picture."""
    rig.bone(bone, parent, at, local=True, **pose)
    rig.slot(bone.lower(), bone, drawing, local=True)


def _pair(rig, bone, parent, at, drawing, outwards=(0, 0)):
    """The parts `bone`_L and `bone`_R, mirror images that take the same keys."""
    mirrored = f"{parent}_Mirrored"
    if not rig.has_bone(mirrored):
        rig.bone(mirrored, parent, scale=(-1, 1), local=True)
    _part(rig, f"{bone}_L", mirrored, at, drawing, rotation=-outwards[0])
    _part(rig, f"{bone}_R", parent, at, drawing, rotation=-outwards[1])


def _head(rig, pet, eyes, ears=(0, 0)):
    """The head, 36 above the bone "Neck", with the `eyes` that it has at rest."""
    def add_ears():
        _pair(rig, "Ear", "Head", pet.ear_at, pet.ear, ears)

    rig.bone("Head", "Neck", (0, -36), local=True)
    if not pet.ears_in_front:
        add_ears()
    skull = (k.path(SKULL, pet.coat, line=0) + k.clip(pet.markings, SKULL) + k.highlight("M-38-22Q-32-34-20-38", 4)
             + k.path(SKULL, None, line=LINE, stroke=k.outline_of(pet.coat)))
    rig.slot("head", "Head", skull, local=True)
    cheeks = k.mirror(k.ellipse(36, 15, 10, 6.5, k.BLUSH, flat=True, opacity=0.6))
    _part(rig, "Face", "Head", (0, 0), cheeks + pet.muzzle)
    rig.slot("eyes", "Face", {eyes: None} | _eyes(), local=True)
    rig.slot("mouth", "Face", _mouths(pet), local=True)
    if pet.ears_in_front:
        add_ears()


def _paw(pet, x, y, rx, ry):
    edge = k.outline_of(pet.coat)
    toes = k.stroke("".join(f"M{x + side * rx / 3:.1f} {y + ry - 1}v-5" for side in (-1, 1)), edge, 2)
    return k.ellipse(x, y, rx, ry, pet.bib, line=3, stroke=edge) + toes


def awake(pet):
    """`pet` sitting up, with its paws before its tummy."""
    rig = _figure(pet.name, pet.sitting)
    rig.bone("Hop", "Figure", local=True)
    rig.bone("Body", "Hop", local=True)
    _part(rig, "Tail", "Body", (27, -18), pet.tail)
    trunk = k.path("M-24-82H24C36-62 42-40 40-22Q38-3 0-3T-40-22C-42-40-36-62-24-82Z", pet.coat, line=LINE)
    rig.slot("body", "Body", trunk + k.ellipse(0, -34, 24, 26, pet.bib, flat=True), local=True)
    sole = k.ellipse(0, 0, 15, 18, pet.coat, line=LINE) + k.paw(0, 0, 10, EAR_PINK)
    _pair(rig, "Foot", "Hop", (31, -15), k.turn(sole, 24))
    arm = k.path("M-6-7C8-12 13 4 7 22C3 35-16 32-14 19C-13 10-12 0-6-7Z", pet.coat, line=3)
    _pair(rig, "Arm", "Body", (27, -61), arm + k.stroke("M-8 28l1-5M-1 29l1-5", k.outline_of(pet.coat), 1.8))
    _part(rig, "Collar", "Body", (0, -65), pet.collar)
    rig.bone("Neck", "Body", (0, -74), local=True)
    _head(rig, pet, "open")
    moves.add_waking(rig)
    return rig


def asleep(pet):
    """`pet` curled up on its cushion, chin on paws."""
    rig = _figure(f"{pet.name}_sleep", pet.sleeping)
    cushion = (k.shadow(0, -6, 92, 16) + k.scallop(0, -20, 80, 19, k.lighter(pet.cushion, 0.65), 18, line=2.5)
               + k.ellipse(0, -23, 77, 19, pet.cushion, line=3))
    rig.slot("cushion", "Figure", cushion, local=True)
    rig.bone("Body", "Figure", (18, -16), local=True)
    _part(rig, "Tail", "Body", (34, -16), pet.tail, scale=0.85)
    back = k.path("M-50-4C-58-50-24-70 4-68C38-66 56-40 50-16Q46 2 0 2Q-40 2-50-4Z", pet.coat, line=LINE)
    haunch = k.stroke("M38-40C20-52 0-36 6-14", k.outline_of(pet.coat), 2.6) + k.highlight("M6-60Q22-58 32-50", 4)
    rig.slot("body", "Body", back + haunch + _paw(pet, 16, -6, 18, 9), local=True)
    rig.bone("Neck", "Figure", (-27, -24), rotation=7, scale=0.8, local=True)
    _head(rig, pet, "shut", pet.sleeping_ears)
    rig.slot("paws", "Figure", _paw(pet, -54, -19, 14, 9) + _paw(pet, -6, -16, 14, 9), local=True)
    moves.add_sleeping(rig)
    return rig
