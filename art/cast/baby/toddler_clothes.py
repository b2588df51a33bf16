"""The toddler's dresses, drawn where she wears them. Each hides her everyday dress and its sleeves wholly."""

import kit as k

from .body import TODDLER, below_puff
from .tailor import buttons, cloth, flounces, puffs, round_collar, skirt_data, trim

LONG_SLEEVED = 3

_NECK = 266
_ALL = (-128, -280, 256, 222)
_DRESS = "M-30-267Q0-252 30-267L52-256C70-214 96-156 110-102Q0-64-110-102C-96-156-70-214-52-256Z"


def everyday():
    data = "M-29-265Q0-249 29-265L49-254C66-214 88-158 102-108Q0-74-102-108C-88-158-66-214-49-254Z"
    return cloth(data, k.MINT, k.dots(_ALL, radius=7, step=56, opacity=0.85)) + round_collar(_NECK - 3, k.WHITE)


def _petticoat(color=k.WHITE):
    return k.path(skirt_data((80, 150), (112, 96), lobes=11), color, line=3)


def _strawberry():
    seeds = k.scatter((-110, -220, 220, 140), k.drop(0, 0, 6.5, k.BUTTER, flat=True), 40, 28)
    leaves = k.group(k.leaf(*k.polar(24, angle, 0, -260), 22, rotate=angle) for angle in (-120, 120, -150, 150, 180))
    return _petticoat() + cloth(_DRESS, k.RED, seeds) + puffs(TODDLER, k.GRASS) + leaves


def _sailor():
    flap = k.path("M0-216L42-248L32-268Q18-259 0-257Z", k.WHITE, line=3) + k.stroke("M8-229L32-248", k.BLUE, 3)
    boat = (k.path("M-26-146H26L17-131H-17Z", k.RED, line=2.5)
            + k.path("M2-150V-184L24-150ZM-3-150V-174L-19-150Z", k.WHITE, line=2.5))
    dress = cloth(_DRESS, k.BLUE, trim(97, k.WHITE, 6, sag=32), trim(110, k.WHITE, 4, sag=32))
    return dress + boat + puffs(TODDLER, k.WHITE) + k.mirror(flap) + k.bow(0, -216, 19, k.RED)


def _starry():
    stars = k.scatter(_ALL, [k.star(0, 0, 8, flat=True), k.sparkle(0, 0, 6)], 46, 34, tilt=20)
    dress = cloth(_DRESS, k.PURPLE, stars, trim(90, k.YELLOW, 12, sag=34))
    return dress + k.moon(2, -196, 24) + puffs(TODDLER, k.PURPLE) + round_collar(_NECK, k.BUTTER)


def long_sleeve():
    """The sleeve of the starry dress, hanging from the shoulder."""
    return below_puff(k.tube("M0 0V48", k.PURPLE, 35, 3.5) + k.star(0, 38, 7, flat=True))


def _ballerina():
    tiers = flounces((50, 200), ((120, 100), 9), ((108, 128), 8), ((88, 158), 7))
    bodice = cloth("M-30-267Q0-252 30-267L52-256L72-196Q0-178-72-196Z", k.lighter(k.PINK, 0.3),
                   buttons((238, 220), k.WHITE))
    sash = k.tube("M-69-197Q0-180 69-197", k.ROSE, 9, 3) + k.bow(0, -188, 26, k.ROSE)
    return k.path(_DRESS, k.PINK) + tiers + bodice + sash + puffs(TODDLER, k.lighter(k.PINK, 0.6))


def _daisy():
    apron = k.path(skirt_data((30, 214), (62, 130), lobes=6, sag=12), k.WHITE, line=3)
    straps = k.mirror(k.tube("M22-214L28-258", k.ORANGE, 8, 2.5) + k.circle(22, -212, 6, k.ORANGE, line=2))
    dress = cloth(_DRESS, k.YELLOW, k.gingham(_ALL, k.ORANGE, 13, 0.25))
    return (_petticoat(k.ORANGE) + dress + apron + straps + k.flower(0, -162, 27, k.YELLOW, k.BROWN, petals=8)
            + puffs(TODDLER, k.YELLOW))


DRESSES = (_strawberry, _sailor, _starry, _ballerina, _daisy)
