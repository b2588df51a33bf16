"""The butterfly of the title screen and the playground."""

import kit as k

from .rig import Rig


def _fore_wing():
    shape = "M2 0C6-40 40-62 57-46C72-28 48 6 2 4Z"
    inner = k.place(k.path(shape, k.lighter(k.PINK, 0.5), flat=True), 6, -4, 0.68)
    return k.path(shape, k.PINK, line=3.5) + inner + k.heart(32, -23, 10, k.YELLOW, rotate=45) + k.group(
        k.dot(x, y, 2.6, k.WHITE) for x, y in ((43, -46), (53, -39), (54, -27)))


def _hind_wing():
    return (k.path("M2 0C30-6 54 12 47 35C38 58 6 42 2 0Z", k.LILAC, line=3.5)
            + k.circle(28, 24, 9, k.SKY, line=2, stroke=k.WHITE))


def _body():
    color = k.YELLOW
    feelers = k.mirror(k.stroke("M4-36Q6-50 14-54", k.INK, 2.4) + k.circle(15, -54, 4, k.ROSE, line=1.5))
    rings = k.stroke("M-7 2Q0 6 7 2M-7 13Q0 17 7 13M-5 24Q0 27 5 24", k.ORANGE, 3)
    return (feelers + k.ellipse(0, 9, 9.5, 27, color, line=3) + rings + k.circle(0, -25, 15, color, line=3)
            + k.face(0, -25, 14))


def butterfly():
    """She is drawn upright and turned, so that her head points to the top left: the way the screens fly her."""
    rig = Rig("Butterfly", density=1.25)
    rig.bone("Body", "root", rotation=45)
    rig.bone("Mirrored", "Body", scale=(-1, 1))
    fly = rig.animation("Fly", 1.2)
    for wing, drawing, folded in (("Hind", _hind_wing(), 0.5), ("Fore", _fore_wing(), 0.35)):
        for side, parent in (("L", "Mirrored"), ("R", "Body")):
            bone = f"{wing}_{side}"
            rig.bone(bone, parent)
            rig.slot(bone.lower(), bone, drawing, local=True)
            fly.pulse(bone, "scaleX", folded, 3)
    rig.slot("body", "Body", _body(), local=True)
    fly.swing("Body", "y", 4)
    fly.swing("Body", "rotation", 4)
    return rig


def assets():
    yield butterfly().asset()
