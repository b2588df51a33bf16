"""A sock and seven shoes for her left foot, standing on the origin. The toddler and the girl wear the same."""

import kit as k

from .tailor import cloth

_SHOE = "M-24-32Q0-20 24-32C34-26 45-20 45-9Q45 3 30 3H-14Q-28 3-28-10Z"


def _boot(height):
    return f"M-26{-height}H26L25-34C34-26 45-20 45-9Q45 3 30 3H-14Q-28 3-28-10Z"


def _sole(color):
    return k.rect(-29, -6, 76, 11, color, 5, line=3)


def sock(height):
    data = f"M-22{-height}H22L21-30C28-23 40-18 40-9Q40 0 28 0H-12Q-24 0-24-10Z"
    toe = k.ellipse(34, -4, 19, 22, k.lighter(k.PINK, 0.4), flat=True)
    return cloth(data, k.WHITE, toe, line=3.5) + k.frill(-24, -height - 4, 48, 7, k.lighter(k.PINK, 0.4), 4, line=2.5)


def _buckled():
    strap = k.tube("M-21-35Q0-31 22-36", k.RED, 5, 2.5) + k.circle(20, -35, 5, k.YELLOW, line=2)
    return k.path(_SHOE, k.RED) + strap + k.highlight("M20-17Q30-18 35-11", 4)


def _sneaker():
    laces = k.stroke("M-2-34L16-36M2-26L21-28", k.WHITE, 3.5)
    toe = k.ellipse(36, -4, 22, 17, k.WHITE, line=2.5)
    return cloth(_boot(44), k.BLUE, toe, laces, k.star(-13, -20, 8, flat=True)) + _sole(k.WHITE)


def _rain_boot():
    return (k.path(_boot(66), k.YELLOW) + k.rect(-29, -72, 58, 12, k.ORANGE, 6, line=3) + k.drop(0, -38, 12)
            + _sole(k.ORANGE))


def _ballet_slipper():
    ribbons = k.tube("M-20-30L20-50M20-30L-20-50", k.PINK, 4, 2)
    return ribbons + k.path(_SHOE, k.PINK) + k.bow(14, -21, 15, k.ROSE, tails=False)


def _bunny_slipper():
    ear = k.ellipse(0, -14, 8, 17, k.WHITE, line=3) + k.ellipse(0, -14, 3.5, 11, k.PINK, flat=True)
    return (k.path(_SHOE, k.LILAC) + k.place(ear, 4, -32, rotate=-14) + k.place(ear, 24, -32, rotate=14)
            + k.ellipse(14, -17, 31, 21, k.WHITE, line=3.5) + k.face(14, -16, 27))


def _flower_clog():
    return k.path(_SHOE, k.LEAF) + _sole(k.WOOD) + k.flower(14, -25, 17, k.WHITE)


def _snow_boot():
    fur = k.merged([(x, -58, 10) for x in (-21, -7, 7, 21)], k.WHITE, 2.5)
    return k.path(_boot(58), k.PURPLE) + fur + k.star(4, -26, 12) + _sole(k.LILAC)


SHOES = (_buckled, _sneaker, _rain_boot, _ballet_slipper, _bunny_slipper, _flower_clog, _snow_boot)
