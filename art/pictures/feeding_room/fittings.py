"""What stands and hangs in the kitchen: cookers, framed pictures and the fixtures that never change."""

import kit as k
from kit import fruits

from . import foods

OVEN_GLOW = "#ffe2a0"


def plain_hood(color):
    """A funnel with a flue."""
    return (k.rect(-26, 3, 52, 40, color, 6) + k.polygon([(-42, 34), (42, 34), (92, 80), (-92, 80)], color, 6)
            + k.rect(-98, 76, 196, 18, k.lighter(color), 8))


def dome_hood(color):
    """A bell with a frill and a heart."""
    return (k.rect(-20, 3, 40, 30, color, 6) + k.path("M-92 78C-88 2 88 2 92 78Z", color)
            + k.frill(-98, 72, 196, 14, k.WHITE, 8) + k.heart(0, 48, 17, k.WHITE))


def cottage_hood(color):
    """A tiled roof with a chimney."""
    rows = k.group(k.frill(-half, y, 2 * half, 16, color, half // 14, line=3)
                   for half, y in ((100, 66), (72, 44), (44, 22)))
    return k.rect(44, 8, 26, 50, k.CREAM, 4) + rows + k.rect(-22, 8, 44, 16, k.CREAM, 8)


def cat_hood(color):
    """A kitten's head."""
    ears = k.mirror(k.polygon([(24, 34), (72, -1), (82, 60)], color, 9)
                    + k.polygon([(46, 32), (67, 16), (71, 42)], k.PINK, 4, flat=True))
    whiskers = k.mirror(k.stroke("M62 62l22-5M62 72l22 3", k.outline_of(color), 3))
    return ears + k.path("M-88 94Q-100 94-96 76C-82 4 82 4 96 76Q100 94 88 94Z", color) + whiskers + k.face(0, 64, 46)


def castle_hood(color):
    """Battlements between two towers."""
    tower = k.rect(58, 40, 38, 54, k.lighter(color), 4) + k.polygon([(50, 44), (77, 0), (104, 44)], k.PINK, 5)
    wall = k.path("M-60 94V30h24v14h24V30h24v14h24V30h24V94Z", color)
    return wall + k.mirror(tower + k.rect(71, 58, 12, 22, k.YELLOW, 6, line=2.5)) + k.star(0, 69, 16)


def cloud_hood(color):
    """A cloud under a rainbow."""
    puffs = [(-70, 72, 24, 20), (-32, 68, 30, 26), (16, 72, 30, 22), (62, 70, 34, 22)]
    return k.rainbow(0, 76, 74) + k.merged(puffs, k.lighter(color, 0.8), stroke=k.outline_of(color))


def saucepan(color):
    """A pot with a lid, standing on the origin."""
    return (k.rect(-42, -28, 84, 9, k.GREY, 4, line=3) + k.rect(-32, -36, 64, 36, color, 10)
            + k.circle(0, -49, 6, k.CREAM, line=3) + k.path("M-35-35Q0-58 35-35Z", k.lighter(color)))


def kettle(color):
    """A round kettle, standing on the origin."""
    return (k.tube("M-16-34C-18-62 18-62 16-34", k.GREY, 4, 2.5) + k.tube("M22-14L38-32", color, 8, 3)
            + k.path("M-24 0C-42-52 42-52 24 0Z", color) + k.gleam(0, -16, 24))


def cooker(hood, color, window, pot):
    """A stove under its `hood`; `window` is the oven's, drawn about the origin."""
    knobs = k.group(k.circle(x, 197, 8, k.WHITE, line=3) + k.stroke(f"M{x} 192v5", k.INK, 2.5)
                    for x in (-63, -21, 21, 63))
    splash = k.tiles((-90, 84, 180, 90), k.lighter(color, 0.7), 30, gap=3)
    stove = (k.mirror(k.rect(58, 304, 24, 18, k.darker(color, 0.2), 6)) + k.rect(-96, 174, 192, 138, color, 16)
             + k.rect(-80, 214, 160, 88, k.lighter(color, 0.55), 14, line=3) + k.place(window, 0, 258) + knobs
             + k.mirror(k.rect(18, 160, 60, 12, k.INK, 5, line=0)) + k.rect(-103, 168, 206, 15, k.CREAM, 7))
    return k.place(k.shadow(0, 318, 120, 11) + splash + stove + k.place(pot, -48, 160) + hood(color), 0, -165)


def _baking(window, food):
    return window + k.place(food, 0, 22, 0.4)


COOKERS = [
    cooker(plain_hood, "#dfe2ee", k.rect(-58, -28, 116, 56, OVEN_GLOW, 10), saucepan(k.CORAL)),
    cooker(dome_hood, k.PINK, k.heart(0, 0, 39, OVEN_GLOW), kettle(k.MINT)),
    cooker(cottage_hood, k.CORAL, _baking(k.path("M-52 30V10C-52-48 52-48 52 10V30Z", k.BROWN), foods.cookie()),
           saucepan(k.YELLOW)),
    cooker(cat_hood, k.YELLOW, k.circle(0, 0, 35, k.CREAM) + k.paw(0, 0, 22), kettle(k.CORAL)),
    cooker(castle_hood, k.LILAC, _baking(k.scallop(0, 0, 52, 27, OVEN_GLOW, 12), foods.cake()), saucepan(k.PINK)),
    cooker(cloud_hood, k.SKY, k.cloud(0, 0, 56, OVEN_GLOW) + k.face(0, 6, 26, "sleep"), kettle(k.LILAC)),
]


def framed(shape, color, subject, inner=0.78):
    """`subject` in a frame that hangs from a nail; `shape` draws the frame about the origin in a given fill."""
    cord = k.stroke("M-34-50L0-96L34-50", k.outline_of(k.WOOD), 3) + k.circle(0, -96, 5, k.YELLOW, line=2.5)
    mount = k.place(shape(k.lighter(color, 0.85)), scale=inner)
    return k.place(cord + shape(color) + mount + subject, 0, 7)


def _dish(food, scale=0.72):
    return k.place(food, 0, 58 * scale, scale)


def _lively(fruit, scale, y=0):
    return k.place(fruit + k.face(0, 10, 26), 0, y, scale)


FRAMES = [
    framed(lambda fill: k.rect(-72, -72, 144, 152, fill, 8), k.WOOD, k.place(fruits.pear(), 0, 2, 0.85)),
    framed(lambda fill: k.circle(0, 2, 82, fill), k.MINT, _lively(fruits.apple(), 0.9)),
    framed(lambda fill: k.heart(0, 6, 90, fill), k.PINK, _lively(fruits.strawberry(), 0.72, 8)),
    framed(lambda fill: k.scallop(0, 2, 72, 72, fill, 10), k.LILAC, _dish(foods.cupcake())),
    framed(lambda fill: k.star(0, 6, 92, fill, waist=0.66), k.YELLOW, _dish(foods.cookie(), 0.6)),
    framed(lambda fill: k.polygon([(0, -90), (86, -24), (70, -24), (70, 82), (-70, 82), (-70, -24), (-86, -24)],
                                  fill, 7), k.CORAL, k.place(kettle(k.TEAL), -4, 42, 1.3)),
    framed(lambda fill: k.merged([(-50, 16, 38), (50, 16, 38), (-22, -30, 42), (28, -26, 40), (0, 36, 52, 38)], fill),
           k.SKY, _dish(foods.ice_cream())),
    framed(lambda fill: k.merged([(-54, -54, 27), (54, -54, 27), (0, 8, 80, 74)], fill), "#d59a68",
           _dish(foods.pudding(), 0.8)),
    framed(lambda fill: k.polygon([k.polar(90, 30 + 60 * i) for i in range(6)], fill, 12), k.GRASS,
           _dish(foods.carrot(), 0.78)),
    framed(lambda fill: k.ellipse(0, 4, 68, 82, fill), k.TEAL,
           _lively(fruits.pineapple(), 0.95, 6) + k.bow(0, -72, 30, k.PINK, tails=False)),
]


def window():
    """A window with a blind and a view of the garden."""
    pane = (312, 178, 176, 190)
    view = (k.wash(pane, k.SKY) + k.sun(452, 258, 26, mood=None) + k.cloud(356, 268, 30, line=0)
            + k.ellipse(350, 380, 90, 56, k.GRASS, line=0) + k.ellipse(470, 384, 80, 48, k.LEAF, line=0))
    bars = k.stroke("M400 180V368M314 296H486", k.WHITE, 8)
    return (k.rect(298, 164, 204, 216, k.WHITE, 14) + k.crop(view, pane) + bars
            + k.frill(292, 162, 216, 40, k.lighter(k.CORAL, 0.3), 6) + k.dots((296, 168, 208, 34), radius=4, step=36)
            + k.rect(282, 152, 236, 16, k.WOOD, 8) + k.rect(286, 372, 228, 18, k.WHITE, 9))


def jar(x, color, fruit):
    """A jar of jam on the shelf."""
    return (k.rect(x - 22, 282, 44, 52, color, 12, line=3) + k.frill(x - 24, 272, 48, 10, k.WHITE, 4, line=3)
            + k.dot(x, 311, 15, k.CREAM) + k.place(fruit, x, 311, 0.24))


def fridge():
    """A round-shouldered fridge with magnets."""
    color = k.lighter(k.MINT, 0.35)
    return (k.shadow(690, 716, 100, 14) + k.mirror(k.rect(628, 700, 24, 18, k.GREY, 6), 690)
            + k.rect(610, 410, 160, 298, color, 30) + k.stroke("M611 512H769", k.outline_of(color))
            + k.rect(626, 456, 12, 40, k.WHITE, 6, line=3) + k.rect(626, 530, 12, 62, k.WHITE, 6, line=3)
            + k.star(724, 462, 15) + k.heart(680, 476, 11, k.PINK)
            + k.turn(k.rect(672, 546, 62, 68, k.WHITE, 4, line=3) + k.rainbow(703, 596, 23)
                     + k.circle(703, 547, 6, k.CORAL, line=2), 7, 703, 580))


def fixtures():
    """The ceiling trim, bunting, window, shelf and fridge, 768 by 1280."""
    flags = k.group(k.place(k.polygon([(-20, 0), (20, 0), (0, 44)], k.RAINBOW[index % 5], 4, line=3), 384 + 56 * step,
                            84 - 2.6 * step * step, 1, -5.2 * step) for index, step in enumerate(range(-4, 5)))
    bunting = k.stroke("M124 28Q384 140 644 28", k.outline_of(k.WOOD), 3) + flags
    shelf = (jar(598, k.CORAL, fruits.strawberry()) + jar(654, k.YELLOW, fruits.lemon())
             + jar(710, k.LILAC, fruits.grapes()) + k.mirror(k.path("M586 346h26l-26 26Z", k.WOOD, line=3), 654)
             + k.rect(560, 334, 188, 15, k.WOOD, 7))
    return bunting + k.rect(-9, -9, 786, 39, k.WHITE) + window() + shelf + fridge()
