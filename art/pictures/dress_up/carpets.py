"""Carpets. Each is drawn from above, about the origin, and then laid on the floor."""

import kit as k

SIZE = (560, 220)
PLAN = (-275, -275, 550, 550)
EDGE = 9  # looks half as wide once the carpet lies flat


def laid(plan, squash=0.37):
    """The carpet seen from the front, with the thickness of its pile."""
    flat = k.place(plan, 280, 106, (1, squash))
    return k.fade(k.silhouette(k.place(flat, 0, 7)), 0.25) + flat


def shaped(data, color):
    """A carpet in the shape of a motif, with a seam and a paler middle."""
    return (k.place(k.path(data, color, line=EDGE / 5.3), scale=5.3)
            + k.place(k.stroke(data, k.WHITE, 2.2, dash="3 5"), scale=4.6)
            + k.place(k.path(data, k.lighter(color, 0.4), flat=True), scale=3.6))


def plain():
    """A round mat with a seam."""
    return shaped("M-50 0A50 50 0 0 1 50 0A50 50 0 0 1-50 0Z", k.MINT)


def heart():
    """A big heart."""
    return shaped(k.HEART, k.mix(k.PINK, k.ROSE))


def daisy():
    """Eight petals about a golden middle."""
    seeds = k.around(k.dot(0, 70, 11, k.ORANGE, 0.6), 10)
    petals = k.around(k.ellipse(0, -165, 80, 100, k.WHITE, line=EDGE, stroke=k.PINK)
                      + k.ellipse(0, -150, 36, 66, k.lighter(k.PINK, 0.55), flat=True), 8)
    return petals + k.circle(0, 0, 112, k.YELLOW, line=EDGE) + seeds


def star():
    """A chubby star."""
    return shaped(k.polygon_data([k.polar(33 if i % 2 else 56, 36 * i, y=4) for i in range(10)], 9), k.YELLOW)


def cloud():
    """A fleecy cloud, fast asleep."""
    fleece = k.scallop(0, 0, 225, 190, k.lighter(k.SKY, 0.2), 9, line=EDGE)
    return fleece + k.scallop(0, 0, 180, 148, k.lighter(k.SKY, 0.8), 9, flat=True) + k.face(0, 20, 130, "sleep")


def rings():
    """A plaited rug in the colours of the rainbow."""
    return k.group(k.circle(0, 0, 265 - 46 * index, color, line=EDGE if index == 0 else 0)
                   + k.circle(0, 0, 242 - 46 * index, None, stroke=k.WHITE, line=5, opacity=0.45)
                   for index, color in enumerate(k.RAINBOW))


def melon():
    """A slice of watermelon."""
    pips = k.around(k.drop(0, -150, 20, k.INK, flat=True, rotate=180), 10)
    return (k.circle(0, 0, 265, k.LEAF, line=EDGE) + k.dot(0, 0, 234, k.CREAM)
            + k.circle(0, 0, 212, k.lighter(k.RED, 0.2), line=0) + pips + k.turn(k.place(pips, scale=0.5), 18))


def butterfly():
    """A butterfly with spread wings."""
    wing = (k.ellipse(118, 130, 118, 125, k.PINK, line=EDGE) + k.dot(135, 150, 48, k.WHITE, 0.7)
            + k.path("M0 30C0-190 150-290 230-240C310-170 260 60 0 30Z", k.LILAC, line=EDGE)
            + k.dot(165, -125, 56, k.BUTTER) + k.dot(95, -35, 24, k.WHITE, 0.7))
    return k.mirror(wing) + k.ellipse(0, 20, 36, 175, k.PURPLE, line=EDGE) + k.circle(0, -150, 48, k.PURPLE, line=EDGE)


def kitten():
    """A kitten's face."""
    ear = (k.polygon([(60, -150), (235, -285), (245, -30)], k.PEACH, 40, line=EDGE)
           + k.polygon([(130, -150), (210, -220), (215, -100)], k.PINK, 20, flat=True))
    whiskers = k.stroke("M165 50L235 30M168 90L232 105", k.outline_of(k.PEACH), 9)
    return (k.mirror(ear) + k.ellipse(0, 45, 265, 215, k.PEACH, line=EDGE) + k.mirror(whiskers)
            + k.face(0, 70, 175, "smile") + k.heart(0, 72, 22, k.ROSE, flat=True))


def fringed():
    """A woven runner with tassels and a row of diamonds."""
    tassels = k.group(k.rect(205, y - 13, 62, 26, k.CREAM, 13, line=6) for y in range(-180, 181, 45))
    bands = k.group(k.rect(-220, y - 17, 440, 34, color, flat=True)
                    for y, color in ((-150, k.WHITE), (-108, k.YELLOW), (108, k.YELLOW), (150, k.WHITE)))
    diamonds = k.group(k.polygon([(x - 58, 0), (x, -70), (x + 58, 0), (x, 70)], k.WHITE, 8, flat=True)
                       + k.dot(x, 0, 20, k.TEAL) for x in (-135, 0, 135))
    return k.mirror(tassels) + k.rect(-225, -215, 450, 430, k.CORAL, 26, line=EDGE) + bands + diamonds


CARPETS = (plain, heart, daisy, star, cloud, rings, melon, butterfly, kitten, fringed)
