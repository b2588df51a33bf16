"""The living room's walls, floors and window, in screen coordinates."""

import kit as k

from ..furnishing import floors, walls
from ..furnishing.category import backdrop, floor_icon, wall_icon
from ..furnishing.walls import pale, paper

FOOT = 802  # where wall and floor meet
WALL = (0, 0, 768, FOOT)
DADO = (0, 650, 768, FOOT - 650)
# Higher and lower than the room shows: the tutorial stretches the floor less, and must still find it wall to edge.
FLOOR = (0, 700, 770, 756)


def wallpapers():
    """Eleven walls, each with its own paper and its own foot."""
    flat = {"flat": True}
    balloon = k.stroke("M0 20Q-7 34 2 48", k.WHITE, 3)
    balloons = [balloon + k.ellipse(0, 0, 17, 21, pale(color, 0.2), line=0) for color in (k.PINK, k.SKY, k.YELLOW)]
    cherries = (k.stroke("M-10 8Q-6-12 6-18Q6-4 11 10", k.LEAF, 3)
                + k.dot(-10, 10, 9, k.CORAL) + k.dot(11, 13, 9, k.CORAL))
    fish = k.path("M-22 0Q-4-22 14-3L26-13V13L14 3Q-4 22-22 0Z", k.PEACH, **flat) + k.dot(-12, -2, 2.4, k.WHITE)
    notes = [k.note(0, 0, 17, k.PURPLE, **flat), k.dot(0, 0, 6, k.WHITE)]
    designs = [
        paper(WALL, k.MINT, k.heart(0, 0, 8, k.PINK, **flat), 96, 48, 0.5, 0) + walls.panelling(DADO),
        paper(WALL, k.PINK, k.flower(0, 0, 20, k.WHITE, **flat), opacity=0.95) + walls.fence(DADO),
        paper(WALL, k.SKY, k.cloud(0, 0, 40, **flat), 190, opacity=0.95, tilt=0) + walls.hills(DADO),
        paper(WALL, k.LILAC, [k.star(0, 0, 18, k.BUTTER, **flat), k.sparkle(0, 0, 11)], 96, opacity=1)
        + walls.cloud_bank(DADO, k.LILAC),
        paper(WALL, k.YELLOW, stripes=40) + walls.bunting(40) + walls.bunting(530) + walls.boards(DADO, k.PEACH),
        paper(WALL, k.TEAL, [fish, k.bubble(0, 0, 11, k.WHITE)], 116, opacity=0.9) + walls.sea(DADO),
        paper(WALL, k.PEACH, balloons, 136) + walls.town(DADO),
        paper(WALL, k.BUTTER) + k.gingham(WALL, k.CORAL, 48, 0.08) + k.scatter(WALL, cherries, 192, 96, opacity=0.7)
        + walls.lace(DADO, k.CORAL),
        paper(WALL, k.GRASS, [k.butterfly(0, 0, 19, color, **flat) for color in (k.PINK, k.SKY)], 140, opacity=0.6)
        + walls.orchard(DADO),
        paper(WALL, k.BLUE, k.rainbow(0, 14, 34), 156, opacity=0.8, tilt=0) + walls.mountains(DADO),
        paper(WALL, k.ROSE) + k.waves(WALL, step=96) + k.scatter(WALL, notes, 120, 96, 12, 0.5)
        + walls.panelling(DADO, pale(k.LILAC, 0.45)),
    ]
    return backdrop([k.crop(design, WALL) for design in designs], (640, 1070), (768, 1284), (384, 642),
                    (234, 450, 300, 300), wall_icon(k.MINT))


def floor_coverings():
    """Eleven floors."""
    oak = k.lighter(k.WOOD, 0.28)
    pastels = [pale(color, 0.4) for color in k.RAINBOW]
    designs = [
        k.planks(FLOOR, oak, rows=11),
        k.checks(FLOOR, pale(k.PINK, 0.4), k.CREAM, 80, rows=9),
        floors.meadow(FLOOR),
        floors.play_mats(FLOOR, pastels),
        floors.carpeted(FLOOR, pale(k.BLUE, 0.4), k.star(0, 0, 24, k.BUTTER, flat=True)),
        floors.honeycomb(FLOOR, [pale(k.YELLOW, amount) for amount in (0.25, 0.5, 0.65)]),
        floors.chevrons(FLOOR, [k.WOOD, oak], joint=k.darker(k.WOOD, 0.12)),
        floors.runners(FLOOR, pastels, 56, k.WHITE),
        floors.carpeted(FLOOR, pale(k.LILAC, 0.3), k.paw(0, 0, 24, k.WHITE)),
        floors.cobbles(FLOOR, k.GREY),
        floors.diamonds(FLOOR, pale(k.MINT, 0.15), k.CREAM),
    ]
    return backdrop(designs, (770, 420), (770, 1050), (385, 931), (235, 830, 300, 300), floor_icon(k.WOOD))


def _window():
    """A sunny window between tied-back curtains, about the middle of its rod."""
    pane = k.polygon_data([(-84, 34), (84, 34), (84, 252), (-84, 252)], 18)
    land = (k.ellipse(50, 250, 80, 52, k.lighter(k.GRASS, 0.25), line=0) + k.ellipse(-36, 256, 90, 64, k.GRASS, line=0)
            + k.flower(-40, 226, 9, k.WHITE, flat=True) + k.flower(38, 232, 8, k.PINK, flat=True))
    sun = k.glow(34, 104, 44, k.BUTTER) + k.circle(34, 104, 22, k.YELLOW, line=0)
    view = k.path(pane, k.SKY, line=0) + sun + k.cloud(-32, 116, 30, flat=True) + land
    glazing = k.stroke("M0 36V250M-82 150H82", k.WHITE, 9) + k.path(pane, None, line=3, stroke=k.outline_of(k.SKY))
    curtain = (k.path("M22 0H122V290Q104 300 86 290Q104 220 96 170Q36 110 22 0Z", k.PINK)
               + k.stroke("M60 18Q72 100 102 154M92 18Q96 90 110 152M110 190Q112 240 106 280", k.darker(k.PINK), 3)
               + k.rect(90, 162, 37, 15, k.YELLOW, 7, line=3))
    rod = k.rect(-134, -9, 268, 15, k.WOOD, 7) + k.mirror(k.circle(136, -2, 11, k.WOOD))
    casing = k.rect(-100, 18, 200, 250, k.WHITE, 26) + k.rect(-108, 256, 216, 18, k.WHITE, 8)
    return casing + k.clip(view, pane) + glazing + k.mirror(curtain) + rod


def fixtures():
    """What stays whichever wall is chosen: cornice, skirting board and window."""
    return walls.trims(FOOT + 2) + k.place(_window(), 156, 252)
