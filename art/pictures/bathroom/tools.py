"""The care tools and their holders: tooth brushes, showers, soaps and towels, all drawn about the origin."""

from typing import Callable, NamedTuple

import kit as k
from kit import fruits

from .toys import fish, whale

CHROME = "#d5dbea"
GLASS = "#cfeeff"


def suds(x, y, scale=1):
    """A small heap of foam."""
    puffs = [(-17, 4, 10), (-3, -4, 13), (14, 2, 11), (0, 8, 18, 7)]
    return k.place(k.merged(puffs, k.WHITE, 2, k.SKY), x, y, scale)


# The colour of each tooth brush and the charm on its handle.
BRUSHES = (
    (k.SKY, ""),
    (k.PINK, k.heart(0, 0, 24) + k.face(0, -2, 14)),
    (k.PURPLE, k.star(0, 1, 27) + k.face(0, 2, 12)),
    (k.LEAF, k.flower(0, 0, 27, k.WHITE, petals=6)),
    (k.ORANGE, k.butterfly(0, 0, 27, k.LILAC)),
    (k.TEAL, k.place(fruits.strawberry(), scale=0.54)),
)


def brush(color, charm):
    """A tooth brush of 220 by 60, its bristles 80 left of the centre."""
    bristles = k.rect(-100, -16, 42, 24, k.WHITE, 4, line=3) + k.stroke("M-89-11V2M-79-11V2M-69-11V2", k.SKY, 3)
    paste = k.tube("M-97-21q9-7 18-1t17-2", k.MINT, 6, 2)
    handle = k.path("M-98 1H-46C-20 1 0-9 30-9H92A14 14 0 0 1 92 19H30C0 19-20 15-46 15H-98A7 7 0 0 1-98 1Z", color)
    return bristles + paste + handle + k.stroke("M44 0v10M58 0v10M72 0v10", k.WHITE, 5, 0.7) + k.place(charm, -8, 1)


def standing_brush(color, charm):
    """The brush upright in its glass, on a canvas of 100 by 170."""
    return k.place(brush(color, k.turn(charm, -90)), -12, -3, 0.76, 83)


def glass_back():
    """The inside of the glass."""
    return (k.shadow(0, 78, 42, 7) + k.path("M-35 24H35L29 74Q0 86-29 74Z", GLASS, line=0)
            + k.ellipse(0, 24, 35, 8, k.darker(GLASS, 0.08), line=3))


def glass_front():
    """The frosted front of the glass."""
    wall = "M-35 24A35 8 0 0 0 35 24L29 74Q0 88-29 74Z"
    return (k.path(wall, k.SKY, line=0, opacity=0.75) + k.path(wall, None, line=3.5, stroke=k.outline_of(k.SKY))
            + k.heart(2, 56, 12, k.WHITE, flat=True) + k.highlight("M-25 40L-22 66", 4))


def toothpaste():
    """The tube that leans in the glass."""
    tube = (k.rect(-7, -56, 14, 15, k.CORAL, 3, line=3) + k.path("M-11-36Q0-48 11-36L14 44H-14Z", k.WHITE, line=3)
            + k.stroke("M-7-20L7-26M-8-7L8-13", k.MINT, 6))
    return k.place(tube, 19, 24, 1, 12)


def _nozzles(radius, color):
    """The pierced face of a shower head."""
    holes = k.around(k.dot(0, -radius * 0.62, radius * 0.11, color), 8) + k.dot(0, 0, radius * 0.13, color)
    return k.circle(0, 0, radius, k.WHITE, line=3) + holes


# The colour of each shower and its head.
SHOWERS = (
    (k.BLUE, k.circle(0, 0, 41, k.BLUE) + _nozzles(30, k.BLUE)),
    (k.LEAF, k.scallop(0, 0, 36, 36, k.YELLOW, 9, 0.52) + _nozzles(27, k.ORANGE)),
    (k.PINK, k.heart(0, 2, 48, k.PINK) + _nozzles(23, k.ROSE)),
    (k.LILAC, k.star(0, 2, 50, k.PURPLE, waist=0.62) + _nozzles(21, k.PURPLE)),
    (k.CORAL, k.mirror(k.circle(29, -29, 16, k.WOOD) + k.dot(30, -30, 8, k.CREAM)) + k.circle(0, 4, 41, k.WOOD)
     + k.face(0, -6, 34) + k.place(_nozzles(19, k.BROWN), 0, 19)),
    (k.MINT, k.rainbow(0, 2, 42) + k.cloud(0, 12, 48, k.SKY) + k.place(_nozzles(22, k.BLUE), 0, 14)),
)
SHOWER_SIZE = (560, 620)
SHOWER_GRIP = (168, -186)  # the anchor by which the room holds the picture
SHOWER_VIEW = (138, -312, 146, 164)


def shower(color, head):
    """A hand shower. The spray starts from its head, and its hose leaves the screen wherever it is dragged."""
    course = "M-8 14C-26 44-8 100-46 152C-110 240-260 300-470 250"
    hose = k.tube(course, k.lighter(color, 0.45), 11, 3) + k.stroke(course, k.outline_of(color), 7, 0.2, "0.1 13")
    handle = k.tube("M-6 10L44-58", color, 19) + k.highlight("M-4-1L12-23", 4) + k.tube("M-17 8L0 20", k.WHITE, 8, 3)
    return k.place(hose + handle + k.place(head, 54, -72), *SHOWER_GRIP)


def _shell_soap():
    ribs = k.stroke("M0 26V-26M-7 26L-24-18M7 26L24-18M-12 28L-38 0M12 28L38 0", k.outline_of(k.PEACH), 2.5, 0.5)
    lobes = [(-34, 2, 16), (34, 2, 16), (-20, -16, 18), (20, -16, 18), (0, -21, 17), "M-46 12L0-20L46 12L0 36Z"]
    return k.rect(-18, 22, 36, 15, k.PEACH, 6) + k.merged(lobes, k.PEACH) + ribs


SOAPS = (
    k.rect(-48, -22, 96, 58, k.PINK, 22) + k.ellipse(0, 6, 29, 14, k.lighter(k.PINK), line=2.5, stroke=k.ROSE),
    k.heart(0, -1, 42, k.PURPLE) + k.face(0, -5, 22, "wink"),
    k.star(0, 2, 44, k.YELLOW, waist=0.6) + k.face(0, 3, 20),
    k.scallop(0, 0, 34, 28, k.CORAL, 6, 0.58) + k.circle(0, 0, 14, k.BUTTER, line=3),
    _shell_soap(),
    k.place(fish(k.TEAL), 0, -4, 0.92),
    k.cloud(0, 6, 52, k.SKY) + k.face(0, 12, 26, "sleep"),
    k.place(fruits.orange(cut=True), 0, -5, 0.88),
    k.butterfly(0, 0, 46, k.GRASS),
)


def lathered(soap):
    """A soap in the hand, 130 by 100."""
    return soap + suds(-36, 30, 0.9) + suds(38, 32, 0.7) + k.bubble(48, -30, 11) + k.bubble(-50, -28, 7)


def on_dish(soap):
    """A soap on its dish, 120 by 80."""
    dish = k.path("M-54 16Q0 28 54 16Q48 36 28 36H-28Q-48 36-54 16Z", k.WHITE, line=3.5)
    return (k.shadow(0, 34, 50, 6) + k.ellipse(0, 16, 54, 9, k.darker(k.WHITE, 0.08), line=3.5)
            + k.place(soap, 0, -6, 0.8) + dish + k.bubble(47, -18, 8) + k.bubble(-48, -6, 6))


class Towel(NamedTuple):
    """A towel's colour, its weave (a pattern for a box), and a badge sewn on it."""

    color: str
    weave: Callable = lambda box: ""
    badge: str = ""


def _printed(motif):
    return lambda box: k.scatter(box, motif, 44, 38, tilt=15)


TOWELS = (
    Towel(k.CORAL),
    Towel(k.CORAL, lambda box: k.stripes(box, width=13, angle=90, opacity=0.75)),
    Towel(k.PINK, _printed(k.heart(0, 0, 11, k.WHITE, flat=True))),
    Towel(k.PURPLE, _printed(k.star(0, 0, 12, flat=True))),
    Towel(k.BLUE, lambda box: k.dots(box, radius=7, step=40, opacity=0.9)),
    Towel(k.YELLOW, badge=k.place(whale(), scale=0.7)),
    Towel(k.GRASS, _printed(k.flower(0, 0, 14, k.WHITE, flat=True))),
    Towel(k.CREAM, badge=k.rainbow(0, 16, 38) + k.mirror(k.cloud(26, 18, 16, line=2))),
    Towel(k.TEAL, lambda box: k.waves(box, length=36, height=9, step=24, width=5, opacity=0.8)),
    Towel(k.lighter(k.PINK), lambda box: k.gingham(box, k.ROSE, 14, 0.25), k.place(fruits.strawberry(), scale=0.6)),
)


def _cloth(towel, outline):
    return (k.path(outline, towel.color, line=0) + k.clip(towel.weave((-75, -80, 150, 160)), outline)
            + k.path(outline, None, stroke=k.outline_of(towel.color)) + towel.badge)


def hanging(towel):
    """A towel folded over its rod, 130 by 190."""
    behind = k.polygon([(-38, -72), (42, -72), (56, 86), (-42, 90)], k.darker(towel.color, 0.12), 9)
    fringe = k.frill(-53, 50, 102, 22, k.WHITE, 6, line=3)
    creases = k.stroke("M-24-78Q-28-56-27-38M20-78Q24-62 24-50", k.outline_of(towel.color), 3, 0.35)
    cloth = _cloth(towel, "M-53 58Q-44-10-44-74Q-44-84-34-84Q-2-80 30-84Q40-84 40-74Q40-10 49 58Q-2 66-53 58Z")
    return behind + fringe + cloth + creases + k.stroke("M-46 47Q-2 54 42 47", k.WHITE, 3, 0.9, "5 7")


def in_hand(towel):
    """A towel bunched up for drying, 150 by 150."""
    outline = "M-50-58Q-22-48 0-58T56-54Q48-26 60-2T54 56Q26 46 2 58T-56 54Q-48 28-60 2T-50-58Z"
    corner = k.path("M54 56Q34 46 22 51Q26 30 38 24Q50 34 54 56Z", k.WHITE, line=3)
    return k.turn(_cloth(towel, outline) + corner, -8)


def towel_rod():
    """The rod, on the towel's canvas."""
    return k.rect(-58, -78, 116, 11, CHROME, 5, line=3) + k.mirror(k.circle(55, -72, 8, k.YELLOW, line=3))


def tooth_foam():
    """The foam at the baby's mouth, 150 by 110: it shows round the brush even where she is drawn small."""
    heaps = suds(-32, -4, 1.4) + suds(33, -4, 1.4) + suds(-16, 26, 1.3) + suds(20, 28, 1.2) + suds(0, 10, 1.4)
    return heaps + k.bubble(60, 30, 9) + k.bubble(-56, 34, 7)
