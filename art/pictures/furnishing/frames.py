"""Picture frames of many shapes, about 160 by 180 around the origin, and the little paintings that go in them."""

import kit as k

CANVAS = (-80, -90, 160, 180)


def _ground(color):
    return k.wash(CANVAS, k.lighter(color, 0.6))


def _meadow():
    return _ground(k.SKY) + k.ellipse(0, 84, 110, 50, k.GRASS, line=0)


def rainbow():
    """A rainbow between two clouds."""
    clouds = k.mirror(k.cloud(35, 28, 22, line=2, stroke=k.SKY))
    return _ground(k.SKY) + k.rainbow(0, 26, 50, k.RAINBOW[:4], 9) + clouds + k.dot(32, -46, 12, k.YELLOW)


def flower():
    """A smiling flower."""
    stalk = k.stroke("M0 0V60", k.LEAF, 6) + k.mirror(k.leaf(15, 34, 14, rotate=55))
    return _meadow() + stalk + k.flower(0, -14, 36, k.PINK, petals=6) + k.dot(0, -14, 16, k.YELLOW) + k.face(0, -15, 14)


def boat():
    """A sailing boat."""
    sails = k.path("M3-42Q30-18 34 12H3Z", k.WHITE, line=2.5) + k.path("M-4-30V12H-28Z", k.YELLOW, line=2.5)
    hull = k.path("M-38 18H40Q32 42 18 42H-18Q-32 42-38 18Z", k.CORAL, line=3)
    water = k.path("M-80 38q10-9 20 0" + "t20 0" * 7 + "V90H-80Z", k.BLUE, line=0)
    return _ground(k.SKY) + sails + hull + water


def night():
    """The moon among stars."""
    stars = k.group(k.star(x, y, size, k.BUTTER, flat=True)
                    for x, y, size in ((22, -20, 11), (-36, -40, 6), (38, 34, 6)))
    return k.wash(CANVAS, k.mix(k.NAVY, k.LILAC, 0.35)) + k.moon(-4, 4, 32) + stars


def butterfly():
    """A butterfly."""
    return _ground(k.YELLOW) + k.butterfly(0, 0, 36, k.LILAC, rotate=-12)


def sunshine():
    """The sun over a meadow."""
    return _meadow() + k.sun(0, -4, 38)


def fish():
    """A goldfish blowing bubbles."""
    body = k.path("M16 4L42-16Q36 4 42 24Z", k.ORANGE, line=3) + k.ellipse(-6, 4, 30, 22, k.ORANGE, line=3)
    marks = k.dot(-21, -1, 4, k.INK) + k.stroke("M-2-8Q6 4-2 16M9-5Q15 4 9 13", k.CREAM, 3)
    return _ground(k.TEAL) + body + marks + k.bubble(-28, -30, 7) + k.bubble(-14, -44, 5)


def portrait(animal, color):
    """An animal's head on a ground of `color`."""
    return _ground(color) + k.animal_head(animal, 0, 6, 34)


# name: the outer edge, and the scale and the height of the window in it
SHAPES = {
    "oblong": (k.polygon_data([(-75, -85), (75, -85), (75, 85), (-75, 85)], 22), 0.79, 0),
    "oval": (k.scallop_data(0, 0, 69, 80, 16), 0.74, 0),
    "heart": ("M0 84C-24 66-80 26-80-24C-80-58-60-76-38-76C-20-76-7-66 0-54"
              "C7-66 20-76 38-76C60-76 80-58 80-24C80 26 24 66 0 84Z", 0.78, -1),
    "house": (k.polygon_data([(0, -94), (84, -26), (68, -26), (68, 86), (-68, 86), (-68, -26), (-84, -26)], 8),
              0.76, 3),
    "star": (k.polygon_data([k.polar(62 if i % 2 else 92, 36 * i, 0, 4) for i in range(10)], 14), 0.78, 1),
    "blossom": (k.scallop_data(0, 0, 62, 62, 8, 0.54), 0.76, 0),
    "arch": ("M-68 74V-18A68 68 0 0 1 68-18V74Q68 86 56 86H-56Q-68 86-68 74Z", 0.79, 1),
    "hexagon": (k.polygon_data([k.polar(90, 60 * i) for i in range(6)], 12), 0.78, 0),
    "bear": ("M-66-26A26 26 0 1 1-28-62Q0-72 28-62A26 26 0 1 1 66-26A73 73 0 1 1-66-26Z", 0.78, 2),
    "stamp": ("M-70-80" + k.scallop_edge(140, 5, -10) + "a10 16 0 0 1 0 32" * 5 + k.scallop_edge(-140, 5, 10)
              + "a10 16 0 0 1 0-32" * 5 + "Z", 0.76, 0),
}


def framed(shape, color, painting):
    """`painting` in a frame of one of the `SHAPES`."""
    edge, scale, y = SHAPES[shape]
    window = k.clip(k.place(painting, scale=1 / scale), edge) + k.path(edge, None, stroke=k.outline_of(color))
    on_wall = k.place(k.path(edge, k.INK, flat=True, opacity=0.1), 1, 5)
    sheen = k.place(k.stroke(edge, k.WHITE, 3.5, 0.55, "1 11"), 0, y / 2, (1 + scale) / 2)
    return on_wall + k.path(edge, color) + sheen + k.place(window, 0, y, scale)
