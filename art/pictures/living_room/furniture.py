"""Sofas, hanging lamps and pictures, each about the origin."""

import kit as k

from ..furnishing import frames
from ..furnishing.category import Category


def _sofa(back, color, cushion="", arm=None, seat=None, feet=k.WOOD):
    """A seat of two pads between two arms, before any `back`."""
    arm = arm or k.rect(118, -30, 56, 134, color, 28) + k.highlight("M133 4Q133-13 146-15", 5)
    legs = k.mirror(k.rect(104, 94, 26, 28, feet, 8))
    pads = k.mirror(k.rect(0, 16, 128, 48, seat or k.lighter(color, 0.2), 20) + k.highlight("M22 28H66", 5, 0.45))
    base = k.rect(-140, 46, 280, 58, color, 22)
    return k.shadow(0, 118, 178, 12) + legs + back + base + pads + cushion + k.mirror(arm)


def _buttons(color, places):
    return k.group(k.dot(x, y, 6, k.darker(color, 0.2)) for x, y in places)


def _plain_sofa():
    back = k.rect(-146, -112, 292, 170, k.SKY, 54) + _buttons(k.SKY, ((-70, -52), (0, -52), (70, -52)))
    return _sofa(back + k.highlight("M-96-94H-30"), k.SKY, k.star(64, -14, 44, rotate=12))


def _cloud_sofa():
    puffs = [(-104, -30, 54), (-54, -66, 50), (14, -72, 52), (72, -56, 46), (112, -22, 46), (0, 0, 130, 60)]
    arm = k.merged([(144, 10, 30), (148, 46, 28), (142, 78, 28)], k.WHITE)
    back = k.merged(puffs, k.WHITE) + k.face(0, -42, 52, "sleep")
    return _sofa(back, k.WHITE, k.moon(88, -4, 30), arm, k.lighter(k.SKY))


def _heart_sofa():
    back = k.path("M0-70C30-140 150-140 150-46Q150 10 110 60H-110Q-150 10-150-46C-150-140-30-140 0-70Z", k.PINK)
    trim = _buttons(k.PINK, ((-76, -58), (76, -58), (0, -22))) + k.highlight("M-128-62Q-120-96-88-101")
    return _sofa(back + trim, k.PINK, k.heart(70, -6, 34, k.CREAM, rotate=14))


def _bear_sofa():
    fur, light = k.WOOD, k.lighter(k.WOOD, 0.55)
    ears = k.mirror(k.circle(92, -92, 33, fur) + k.dot(94, -94, 18, light))
    muzzle = k.ellipse(0, -24, 40, 30, light, flat=True) + k.ellipse(0, -38, 13, 9, k.INK, flat=True)
    features = (k.stroke("M0-32V-22M-16-18Q-8-9 0-22Q8-9 16-18", k.INK, 4)
                + k.mirror(k.ellipse(54, -54, 8, 10, k.INK, flat=True) + k.dot(52, -58, 3, k.WHITE)
                           + k.ellipse(84, -24, 17, 11, k.BLUSH, flat=True, opacity=0.6)))
    paw = k.rect(114, -12, 62, 116, fur, 31) + k.paw(145, 26, 18, light)
    return _sofa(ears + k.ellipse(0, -10, 140, 102, fur) + muzzle + features, fur, arm=paw, feet=k.BROWN)


def _shell_sofa():
    def rib(angle):
        return k.place(k.path("M0 0L-31-136A31 34 0 0 1 31-136Z", k.MINT) + k.highlight("M-14-138Q-12-152 0-154", 4),
                       0, 46, rotate=angle)

    fan = k.group(rib(angle) for angle in (-69, 69, -46, 46, -23, 23, 0))
    curl = k.rect(120, 30, 50, 74, k.MINT, 22) + k.circle(144, 24, 30, k.MINT) + k.stroke(
        "M144 24a6 6 0 1 1 8 8a15 15 0 1 1 8-22", k.darker(k.MINT, 0.25), 3.5)
    return _sofa(fan, k.MINT, k.circle(0, 0, 26, k.CREAM) + k.gleam(0, 0, 26), curl, k.lighter(k.PINK, 0.5))


def _royal_sofa():
    shape = "M-140 50V-50Q-140-84-100-78Q-66-72-46-88Q0-112 46-88Q66-72 100-78Q140-84 140-50V50Z"
    quilting = k.group(k.stripes((-140, -110, 280, 160), k.darker(k.PURPLE), 3, 38, angle, 0.5) for angle in (45, -45))
    back = k.path(shape, k.PURPLE) + k.clip(quilting, shape) + k.tube(shape, k.YELLOW, 11, 3) + k.crown(0, -100, 30)
    arm = k.rect(122, 0, 46, 104, k.PURPLE, 14) + k.circle(146, 2, 27, k.YELLOW) + k.heart(146, 3, 12)
    return _sofa(back, k.PURPLE, arm=arm, seat=k.LILAC, feet=k.YELLOW)


def _rainbow_sofa():
    back = k.circle(0, 26, 146, k.CREAM, stroke=k.outline_of(k.CORAL), line=7) + k.rainbow(0, 26, 146, band=20)
    arm = k.rect(122, 30, 48, 74, k.YELLOW, 20) + k.cloud(134, 22, 42)
    return _sofa(k.crop(back, (-160, -130, 320, 180)), k.YELLOW, arm=arm)


def sofas():
    """Seven sofas."""
    designs = (_plain_sofa, _cloud_sofa, _heart_sofa, _bear_sofa, _shell_sofa, _royal_sofa, _rainbow_sofa)
    return Category((360, 260), [draw() for draw in designs])


def _hung(lamp, color, reach=0):
    """`lamp` in its glow, on a cord that ends at the height `reach`."""
    cord = k.stroke(f"M0-80V{reach}", k.outline_of(color), 6) + k.path("M-24-93Q-22-73 0-73T24-93Z", color)
    return k.glow(0, 50, 70, k.BUTTER, 0.8, 0.45) + cord + lamp


def _bulb(y):
    return k.glow(0, y, 38, k.BUTTER, 1, 0.6) + k.circle(0, y, 23, k.BUTTER)


def _shade_lamp():
    shade = k.path(f"M-36-10H36Q84 20 96 72{k.scallop_edge(-192, 6, 11)}Q-84 20-36-10Z", k.LILAC)
    return _hung(_bulb(82) + shade + k.highlight("M-36 8Q-58 24-68 48", 7), k.LILAC)


def _bellflower_lamp():
    side = k.path("M0-20C56-22 58 40 92 68Q50 92 10 62Z", k.darker(k.PINK, 0.05))
    middle = k.path("M0-20C50-10 48 56 0 86C-48 56-50-10 0-20Z", k.lighter(k.PINK, 0.15))
    leaves = k.mirror(k.leaf(25, -24, 27, rotate=80))
    return _hung(_bulb(86) + k.mirror(side) + middle + k.highlight("M-14 8Q-24 26-20 44") + leaves, k.LEAF)


def _balloon_lamp():
    shape = "M0-62C84-62 88 22 24 64H-24C-88 22-84-62 0-62Z"
    gores = k.group(k.place(k.path(shape, color, line=0), scale=(width, 1))
                    for width, color in ((1, k.CORAL), (0.66, k.CREAM), (0.26, k.SKY)))
    basket = k.mirror(k.stroke("M22 64L18 90", k.BROWN, 3)) + k.circle(0, 76, 13, k.BUTTER, line=3) + k.rect(
        -23, 88, 46, 28, k.WOOD, 9)
    return _hung(basket + gores + k.path(shape, None, stroke=k.outline_of(k.CORAL)) + k.gleam(0, -6, 60), k.CORAL)


def _mobile_lamp():
    hangers = ((-80, 54, k.star(0, 0, 23)), (80, 54, k.star(0, 0, 23, k.PINK)), (0, 76, k.moon(0, 0, 38)))
    charms = k.group(k.stroke(f"M{x * 0.7} 0L{x} {y - 10}", k.outline_of(k.SKY), 3) + k.place(charm, x, y)
                     for x, y, charm in hangers)
    return _hung(charms + k.place(k.cloud(0, 0, 72, k.lighter(k.SKY)), 0, -16, (1.1, 1)) + k.face(0, -8, 38, "sleep"),
                 k.SKY)


def _chandelier():
    def candle(x, y):
        flame = k.glow(x, y - 46, 24, k.BUTTER) + k.drop(x, y - 46, 14, k.ORANGE, line=2)
        cup = k.path(f"M{x - 16} {y}h32q-2 14-16 14t-16-14Z", k.YELLOW, line=3)
        return flame + k.rect(x - 7, y - 32, 14, 34, k.WHITE, 4, line=3) + cup

    arms = k.tube("M0 46Q40 92 70 62Q84 48 84 28M0 34Q40 50 42 8", k.YELLOW, 6, 3)
    side = arms + candle(84, 20) + candle(42, 0) + k.drop(50, 92, 14, k.SKY)
    stem = k.ellipse(0, -8, 11, 22, k.YELLOW) + k.circle(0, 42, 20, k.YELLOW) + k.heart(0, 92, 20, k.PINK)
    return _hung(k.mirror(side) + stem, k.YELLOW, 80)


def lamps():
    """Five hanging lamps."""
    designs = (_shade_lamp, _bellflower_lamp, _balloon_lamp, _mobile_lamp, _chandelier)
    return Category((220, 242), [draw() for draw in designs], (-102, -72, 204, 194))


def pictures():
    """Five framed pictures."""
    designs = (("oblong", k.YELLOW, frames.rainbow()), ("oval", k.LILAC, frames.flower()),
               ("heart", k.PINK, frames.portrait("cat", k.MINT)), ("house", k.CORAL, frames.boat()),
               ("star", k.SKY, frames.sunshine()))
    return Category((170, 200), [k.place(frames.framed(*design), scale=0.98) for design in designs],
                    (-88, -92, 176, 184))
