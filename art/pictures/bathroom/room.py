"""The bathroom's walls, floors and fixtures, drawn in the screen's own 768 by 1280."""

import kit as k

from ..furnishing import floors, walls
from .tools import CHROME
from .toys import TOYS, fish

UPPER = (0, 0, 768, 600)
LOWER = (0, 600, 768, 300)
FLOOR = (0, 764, 768, 520)


def wall(color, pattern, lower):
    """A patterned wall above its `lower` part, which reaches on behind the floor."""
    return k.wash((0, 0, 768, 1280), color) + pattern + lower


def tiled(*colors):
    """Tiles under a rail."""
    return k.tiles(LOWER, colors, 60) + k.rect(-9, 590, 786, 18, k.WHITE, line=3)


def strewn(motifs, step=124, opacity=0.55):
    """Motifs all over the upper wall."""
    return k.scatter(UPPER, motifs, step, tilt=12, opacity=opacity)


def toy(number):
    """A bath toy as a motif."""
    return k.place(TOYS[number], scale=0.56)


def scales(color):
    """Rows of mermaid scales."""
    return k.group(k.frill(-40 * (row % 2), 40 * row - 60, 880, 40, k.lighter(color, 0.25 * (row % 3)), 11, 40,
                           flat=True, stroke=k.WHITE, line=3) for row in range(15, -1, -1))


def seaweed():
    """A sandy sea bed with weeds."""
    weeds = k.group(k.stroke(f"M{x} 720q-18-26 0-50t0-50t0-{30 + x % 3 * 14}", k.lighter(k.LEAF, 0.4), 14)
                    for x in range(20, 768, 67))
    return weeds + walls.hills((0, 690, 768, 210), k.YELLOW)


WALLS = [
    wall("#dff2fd", k.stripes(UPPER, opacity=0.35), tiled("#c3e5fa")),
    wall("#c9ebfb", strewn([k.bubble(0, 0, 28, k.BLUE), k.bubble(0, 0, 15, k.BLUE)], 100, 0.7), tiled("#d9cdf8")),
    wall("#fff6d2", strewn(toy(0)), tiled("#c9ecf7")),
    wall("#c6f0ee", strewn([k.place(fish(), scale=0.5), k.place(fish(k.PINK), scale=(-0.45, 0.45))]), seaweed()),
    wall("#ffe2ec", strewn(k.heart(0, 0, 20, k.PINK, flat=True), 100), tiled("#ffc9db", "#fff1f5")),
    wall("#e8f6ff", strewn([toy(2), k.cloud(0, 0, 34, flat=True)], 140, 0.7), walls.sea((0, 590, 768, 310))),
    wall("#e6dcfb", scales("#d5c6f8"), tiled("#c8efe4")),
    wall("#ffe9d6", strewn([toy(8), toy(7)]), tiled("#ffd7bd")),
    wall("#dcf5dc", strewn([toy(3), k.flower(0, 0, 20, k.WHITE, flat=True)]), tiled("#bfe9c9")),
    wall(k.WHITE, k.tiles(UPPER, [k.lighter(tint, 0.6) for tint in k.RAINBOW], 60), tiled("#e4f3ff")),
    wall("#d3dcfb", strewn([toy(1), k.drop(0, 0, 14, k.WHITE, flat=True)], opacity=0.7), tiled("#bccbf7")),
]


def floor(surface):
    """A floor behind its skirting board, which travels with it."""
    return surface + k.rect(-9, 748, 786, 20, k.WHITE, line=3)


FLOORS = [floor(surface) for surface in (
    k.checks(FLOOR, "#f6ead8", k.CREAM, grout="#e6d5c0"),
    k.checks(FLOOR, k.SKY, size=72, rows=10),
    floors.honeycomb(FLOOR, (k.MINT, k.lighter(k.MINT), k.lighter(k.MINT, 0.7))),
    floors.diamonds(FLOOR, k.lighter(k.LILAC, 0.2), k.WHITE),
    floors.cobbles(FLOOR, "#b9c3da"),
    floors.runners(FLOOR, ("#edc494", "#f3d3ab"), joint=k.WOOD),
    floors.carpeted(FLOOR, "#ffe9ae", [k.star(0, 0, 26, k.CORAL, flat=True), k.dot(0, 0, 10, k.WHITE)]),
    floors.chevrons(FLOOR, (k.lighter(k.CORAL, 0.45), k.CREAM)),
    floors.carpeted(FLOOR, "#8fd3ee", [k.bubble(0, 0, 28, k.WHITE), k.bubble(0, 0, 14, k.WHITE)], 90),
    floors.play_mats(FLOOR, [k.lighter(tint, 0.3) for tint in k.RAINBOW]),
)]


def curtains():
    """A valance and two drapes, tied back high enough to leave the tools clear."""
    color = k.lighter(k.LILAC, 0.25)
    drape = "M-6 0H190C170 120 90 200 34 232Q56 262 58 296Q28 310-6 298Z"
    folds = k.stroke("M130 50Q104 150 28 218M66 50Q58 150 14 214M22 252L28 290", k.outline_of(color), 3, 0.3)
    side = k.path(drape, color) + folds + k.rect(-10, 222, 54, 18, k.YELLOW, 9, line=3)
    return (k.mirror(side, 384) + k.frill(-6, -9, 780, 44, color, 12, 24)
            + k.group(k.dot(26.5 + 65 * index, 32, 6, k.WHITE, 0.8) for index in range(12)))


def porthole():
    """A round window on the sky."""
    pane = k.circle(400, 176, 72, k.SKY, line=3)
    view = k.sun(432, 146, 26, mood=None) + k.cloud(372, 204, 40, line=0)
    bars = k.stroke("M400 104V248M328 176H472", k.WHITE, 7)
    return k.circle(400, 176, 88, k.WHITE) + pane + k.clip(view, pane) + bars


def looking_glass():
    """An oval mirror above the tooth brush."""
    return (k.scallop(688, 404, 54, 72, k.YELLOW, 16) + k.ellipse(688, 404, 44, 62, "#e8f7ff", line=3)
            + k.highlight("M664 396L694 364M668 420L708 378", 6, 0.95))


def fixtures():
    """All that hangs on the wall whatever its paint."""
    rail = (k.rect(14, 366, 14, 190, CHROME, 7, line=3) + k.circle(21, 556, 13, CHROME, line=3)
            + k.rect(-6, 402, 46, 26, CHROME, 10, line=3))
    return porthole() + looking_glass() + rail + curtains()


def side_table():
    """A cabinet of 200 by 170 about the origin; the soap and the glass stand on its top."""
    color = k.lighter(k.MINT, 0.3)
    drawer = k.rect(-70, -36, 140, 42, k.lighter(color, 0.5), 9, line=3) + k.circle(0, -15, 7, k.YELLOW, line=3)
    top = k.polygon([(-84, -83), (84, -83), (97, -54), (-97, -54)], k.WHITE, 5) + k.rect(-97, -57, 194, 13, k.WHITE, 6)
    return (k.shadow(0, 76, 98, 9) + k.mirror(k.rect(54, 58, 20, 21, k.WOOD, 6)) + k.rect(-86, -52, 172, 118, color, 12)
            + drawer + k.place(drawer, 0, 49) + top)
