"""The kitchen's walls, floors and table cloths, all drawn in the screen's own 768 by 1280."""

import kit as k
from kit import fruits

from ..furnishing import floors
from . import foods

WALL = (0, 0, 768, 560)
DADO = (0, 560, 768, 90)
FLOOR = (0, 660, 768, 620)
CLOTH = (-40, 730, 848, 340)
TABLE_TOP = "M150 738H618C740 738 800 800 800 850C800 900 720 918 384 918C48 918-32 900-32 850C-32 800 28 738 150 738Z"


def small(drawing, scale=0.42):
    """A drawing as a motif for a pattern."""
    return k.place(drawing, scale=scale)


def treat(food):
    """A food as a motif for a pattern."""
    return k.place(food, 0, 24, 0.44)


def wall(color, pattern, dado=k.CREAM):
    """Wallpaper above a tiled dado and the skirting board."""
    return (k.wash(WALL, color) + pattern + k.tiles(DADO, dado, 48, 45, gap=4)
            + k.rect(-9, 548, 786, 18, k.WHITE, line=3) + k.rect(-9, 644, 786, 24, k.WHITE, line=3))


WALLS = [
    wall("#fff0c8", k.stripes(WALL, opacity=0.35), "#d6f0ea"),
    wall("#ffe0e9", k.scatter(WALL, small(fruits.strawberry()), 120, tilt=18, opacity=0.5)),
    wall("#dcf4e4", k.scatter(WALL, [small(fruits.apple()), small(fruits.pear())], 120, tilt=12, opacity=0.5)),
    wall("#d9eeff", k.scatter(WALL, k.cloud(0, 0, 38, flat=True), 150, 100), "#fff0c8"),
    wall("#ebe1fc", k.scatter(WALL, [treat(foods.cupcake()), treat(foods.doughnut())], 124, tilt=12, opacity=0.55)),
    wall("#fffaf0", k.gingham(WALL, k.CORAL, 40, 0.16), "#ffe0d8"),
    wall("#fff8cf", k.scatter(WALL, [small(fruits.orange(True), 0.55), small(fruits.lemon())], 120, tilt=30,
                              opacity=0.5), "#e2f4d2"),
    wall("#ffe6d6", k.tiles(WALL, ("#ffd9c6", "#ffe4d2"), 110, 50, k.CREAM, 6, stagger=True)),
    wall("#cdf1ee", k.scatter(WALL, k.flower(0, 0, 26, k.WHITE, petals=7, flat=True), 110, tilt=20), "#ffe6ee"),
    wall("#f1f7ff", k.scatter(WALL, [k.rainbow(0, 18, 40), k.heart(0, 0, 12, k.PINK, flat=True)], 130, 100,
                              opacity=0.55), "#e8defa"),
]


FLOORS = [
    k.planks(FLOOR, "#edc494", rows=12),
    k.checks(FLOOR, "#ffb9cf", size=70, rows=14),
    k.checks(FLOOR, "#a9d8fb", "#cfeaff", 48, 22, grout=k.WHITE),
    floors.carpeted(FLOOR, "#b9e6a2", k.flower(0, 0, 24, k.WHITE, flat=True), 90),
    floors.carpeted(FLOOR, "#d5c2f7", k.star(0, 0, 24, k.BUTTER, flat=True), 90),
    k.planks(FLOOR, "#f7b79c", 76, 18),
    floors.honeycomb(FLOOR, (k.YELLOW, k.BUTTER, "#ffe596")),
    floors.carpeted(FLOOR, "#b4ead9", k.heart(0, 0, 24, k.WHITE, flat=True), 90),
    floors.carpeted(FLOOR, k.CREAM, [k.dot(0, 0, 22, tint) for tint in k.RAINBOW], 72),
    floors.carpeted(FLOOR, "#cfa17c", k.paw(0, 0, 25, k.CREAM), 90),
]


def table(color, pattern, trim=k.WHITE, lobes=12):
    """The table under a cloth with a lace hem."""
    skirt = f"M-32 850H800V1016{k.scallop_edge(-832, lobes, 26)}Z"
    legs = k.shadow(384, 1128, 380, 44, 0.16) + k.mirror(k.path("M70 1000h56l-8 130q-20 14-40 0Z", k.WOOD), 384)
    folds = k.mirror(k.stroke("M108 930l-5 70M246 938l-2 66", k.outline_of(color), 4, 0.2), 384)
    edge = k.outline_of(color)
    return (legs + k.frill(-32, 1000, 832, 46, trim, 32, 12, line=3) + k.path(skirt, k.darker(color, 0.04), line=0)
            + k.clip(pattern, skirt) + folds + k.path(skirt, None, stroke=edge)
            + k.path(TABLE_TOP, k.lighter(color, 0.25), line=0)
            + k.clip(k.fade(k.place(pattern + k.place(pattern, 0, 340), 0, 322, (1, 0.56)), 0.35), TABLE_TOP)
            + k.path(TABLE_TOP, None, stroke=edge))


def printed(*motifs):
    """Motifs printed on a cloth."""
    return k.scatter(CLOTH, list(motifs), 104, 68, tilt=14)


TABLES = [
    table("#ffd3df", ""),
    table(k.WHITE, k.gingham(CLOTH, k.RED, 34), k.CORAL),
    table(k.LILAC, k.dots(CLOTH, radius=12, step=68, opacity=0.9), lobes=8),
    table(k.PINK, printed(k.heart(0, 0, 20, k.WHITE, flat=True)), lobes=16),
    table("#c4ecae", printed(small(fruits.strawberry())), k.PINK),
    table(k.YELLOW, printed(k.flower(0, 0, 24, k.WHITE, k.ORANGE, 7, flat=True)), lobes=8),
    table("#7f8fe0", printed(k.star(0, 0, 19, flat=True), k.moon(0, 0, 16, k.CREAM, flat=True)), k.YELLOW),
    table(k.CREAM, k.group(k.rect(-32 + 52 * i, 730, 52, 340, k.RAINBOW[i % 5], flat=True) for i in range(16)),
          lobes=16),
    table(k.MINT, printed(treat(foods.cupcake()), treat(foods.cookie()))),
    table(k.PEACH, printed(k.butterfly(0, 0, 24, k.WHITE, k.PINK, line=0)), k.LILAC, 8),
]
