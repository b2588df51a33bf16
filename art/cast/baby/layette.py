"""The newborn's things: her shirt, diapers and pacifiers."""

import kit as k

from .tailor import cloth

_CLOTH = (-160, -232, 320, 226)
_DIAPER = ("M-136-226Q0-206 136-226C148-196 154-164 150-136C102-138 68-90 66-24Q0-2-66-24"
           "C-68-90-102-138-150-136C-154-164-148-196-136-226Z")
_LEG_HOLE = "M148-138C102-138 68-90 66-27"


def shirt():
    data = "M-84-440H84C140-400 160-300 153-222Q151-208 138-204Q0-168-138-204Q-151-208-153-222C-160-300-140-400-84-440Z"
    hem = k.stroke("M-156-226Q0-180 156-226", k.WHITE, 7, 0.75, dash="1 17")
    bib = k.scallop(0, -424, 72, 44, k.WHITE, 12, line=4.5)
    return cloth(data, k.PINK, hem, line=6) + bib + k.heart(0, -292, 40, k.CREAM, line=5)


def sleeve():
    """A short sleeve, hanging from the shoulder."""
    return (k.path("M-43-2A43 41 0 0 1 43-2L44 28Q0 40-44 28Z", k.PINK, line=6)
            + k.path("M-44 25Q0 37 44 25Q49 33 43 40Q0 53-43 40Q-49 33-44 25Z", k.WHITE, line=4.5))


def _diaper(color, cuff, *prints):
    return cloth(_DIAPER, color, *prints, line=6) + k.mirror(k.tube(_LEG_HOLE, cuff, 10, 4))


def plain_diaper():
    return _diaper(k.WHITE, k.WHITE) + k.mirror(k.rect(78, -182, 50, 25, k.MINT, 10))


def _hearts():
    print_ = k.scatter(_CLOTH, k.heart(0, 0, 11, k.WHITE, flat=True), 56, 40, tilt=15)
    return _diaper(k.lighter(k.ROSE, 0.55), k.ROSE, print_) + k.heart(0, -112, 38, k.RED)


def _stars():
    print_ = k.scatter(_CLOTH, k.star(0, 0, 11, k.BUTTER, flat=True), 60, 42, tilt=20)
    return _diaper(k.BLUE, k.WHITE, print_) + k.moon(2, -110, 40)


def _bumblebee():
    bands = k.stripes(_CLOTH, k.INK, 22, 30, angle=90, opacity=0.7)
    return _diaper(k.YELLOW, k.WHITE, bands) + k.flower(0, -114, 42, k.WHITE, k.ORANGE, petals=7)


def _bear():
    bear = k.mirror(k.circle(34, -142, 16, k.WOOD)) + k.ellipse(0, -106, 50, 43, k.WOOD) + k.face(0, -104, 44)
    return _diaper(k.MINT, k.CREAM, k.gingham(_CLOTH, k.WHITE, 18)) + bear


def _watermelon():
    rind = k.stroke("M-160-200Q0-140 160-200", k.CREAM, 62) + k.stroke("M-160-208Q0-150 160-208", k.LEAF, 52)
    seeds = k.group(k.drop(x, y, 12, k.INK, flat=True) for x, y in ((0, -112), (-48, -114), (48, -114), (-24, -76),
                                                                    (24, -76), (0, -42)))
    return _diaper(k.CORAL, k.GRASS, rind, seeds)


def _ruffles():
    rows = (k.frill(-160, top, 320, 44, color, 10) for top, color in (
        (-110, k.lighter(k.LILAC)), (-150, k.WHITE), (-190, k.lighter(k.LILAC)), (-230, k.LILAC)))
    return _diaper(k.LILAC, k.PURPLE, rows) + k.bow(0, -142, 46, k.PURPLE)


DIAPERS = (_hearts, _stars, _bumblebee, _bear, _watermelon, _ruffles)


def _pacifier(shield, color):
    """A shield about the lips, with its knob and ring."""
    ring = k.tube("M0 10A25 25 0 1 0 0.1 10", color, 9, 3.5)
    return shield + ring + k.circle(0, 2, 18, color) + k.gleam(0, 2, 18, 4, 0.8)


def pacifiers():
    classic = k.path("M0-27C26-46 62-34 62 0S26 44 0 34C-26 44-62 34-62 0S-26-46 0-27Z", k.SKY)
    bear = k.mirror(k.circle(42, -30, 17, k.WOOD) + k.dot(43, -31, 8, k.PEACH)) + k.ellipse(0, 0, 56, 42, k.WOOD)
    berry = k.path("M0-36C70-52 72 20 0 48C-72 20-70-52 0-36Z", k.RED) + k.mirror(
        k.leaf(18, -38, 19, rotate=70) + k.dot(36, -12, 4, k.BUTTER) + k.dot(31, 9, 4, k.BUTTER))
    fish = k.path("M36 0L68-28Q60 0 68 28Z", k.TEAL) + k.ellipse(-8, 0, 56, 38, k.TEAL) + k.dot(-42, -9, 6, k.INK)
    return [_pacifier(shield, color) for shield, color in (
        (classic + k.mirror(k.dot(41, -2, 7, k.WHITE)), k.WHITE),
        (k.place(k.heart(0, 5, 50), scale=(1.2, 0.95)), k.lighter(k.PINK)),
        (k.star(0, 4, 62, waist=0.62), k.ORANGE),
        (k.flower(0, 2, 56, k.LILAC, petals=6), k.YELLOW),
        (k.butterfly(0, 4, 62, k.MINT), k.PINK),
        (bear + k.mirror(k.dot(27, -13, 5.5, k.INK)), k.CREAM),
        (k.cloud(0, 0, 66), k.SKY),
        (berry, k.GRASS),
        (k.ellipse(0, 0, 40, 30, k.PINK) + k.bow(0, 2, 66, k.PINK, tails=False), k.PURPLE),
        (fish, k.YELLOW))]
