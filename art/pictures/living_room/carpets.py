"""Carpets. Each is drawn from above, reaching 300 units from the origin, and then laid flat."""

import kit as k

from ..furnishing.category import Category, icon

EDGE = 9
FORESHORTENING = 0.39


def _rug(data, color, pattern=""):
    """A carpet of any outline, with a woven pattern and a stitched hem."""
    hem = k.place(k.stroke(data, k.WHITE, 13, 0.85, "2 30"), scale=0.88)
    return k.path(data, color, line=0) + k.clip(pattern, data) + hem + k.path(
        data, None, line=EDGE, stroke=k.outline_of(color))


def _disc(radius):
    return f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0A{radius} {radius} 0 0 1 {-radius} 0Z"


def _plain():
    return _rug(_disc(300), k.LILAC, k.dot(0, 0, 212, k.lighter(k.LILAC)))


def _heart():
    shape = ("M0 296C-90 240-300 110-300-90C-300-214-222-280-140-280C-72-280-24-246 0-196"
             "C24-246 72-280 140-280C222-280 300-214 300-90C300 110 90 240 0 296Z")
    return _rug(shape, k.PINK, k.place(k.path(shape, k.lighter(k.PINK), flat=True), scale=0.7))


def _cloud():
    stars = k.around(k.star(0, -188, 32, k.WHITE, flat=True), 9)
    return _rug(k.scallop_data(0, 0, 254, 244, 9), k.SKY, stars)


def _sunflower():
    petals = k.around(k.ellipse(0, -208, 62, 90, k.YELLOW, line=EDGE), 12)
    heart = k.circle(0, 0, 190, k.PEACH, line=EDGE)
    return petals + heart + k.around(k.dot(0, -150, 11, k.CREAM), 16) + k.around(k.dot(0, -90, 11, k.CREAM), 9)


def _rainbow():
    rings = k.group(k.dot(0, 0, 300 - 46 * index, color) for index, color in enumerate((*k.RAINBOW, k.CREAM)))
    return _rug(_disc(300), k.CORAL, rings)


def _fringed():
    shape = k.polygon_data([(-226, -250), (226, -250), (272, 250), (-272, 250)], 24)
    fringe = k.mirror(k.group(k.tube(f"M{224 + row * 5} {row * 56 - 224}h32", k.CREAM, 18, 5) for row in range(9)))
    zigzag = "l40-50l40 50" * 8
    weave = k.group(k.stroke(f"M-320 {y}{zigzag}", color, 30)
                    for y, color in ((-120, k.CREAM), (25, k.YELLOW), (170, k.CREAM)))
    return fringe + _rug(shape, k.TEAL, weave)


def _star():
    shape = k.polygon_data([k.polar(206 if index % 2 else 336, 36 * index, 0, 22) for index in range(10)], 50)
    return _rug(shape, k.BLUE, k.place(k.path(shape, k.BUTTER, flat=True), scale=0.66))


def _watermelon():
    seeds = k.around(k.drop(0, -172, 26, k.INK, rotate=180, flat=True), 12)
    return _rug(_disc(300), k.LEAF, k.dot(0, 0, 246, k.CREAM) + k.circle(0, 0, 228, k.BLUSH, line=0) + seeds)


def _ladybird():
    shell = k.mix(k.INK, k.LILAC, 0.25)
    head = k.circle(0, 176, 122, shell, line=EDGE) + k.mirror(k.dot(50, 234, 26, k.WHITE) + k.dot(47, 238, 13, k.INK))
    spots = k.mirror(k.group(k.dot(x, y, 42, shell) for x, y in ((90, -190), (206, -70), (84, -30), (150, 86))))
    return head + k.ellipse(0, -50, 296, 246, k.CORAL, line=EDGE) + spots + k.stroke("M0-292V192", shell, 12)


def _lily_pad():
    shape = "M0 130L-70 290A298 298 0 1 1 70 290Z"
    veins = k.turn(k.around(k.stroke("M0-40V-236", k.lighter(k.GRASS, 0.5), 12), 8), 22.5)
    blossom = k.place(k.flower(0, 0, 40, k.PINK, petals=7), -176, 170, 2.3)
    return _rug(shape, k.GRASS, veins) + blossom


def _laid_flat(carpet):
    flat = k.place(carpet, 0, -3, (1, FORESHORTENING))
    return k.place(k.fade(k.silhouette(flat), 0.2), 0, 7) + flat


def carpets():
    """Ten carpets; their thumbnails show them from above."""
    designs = [draw() for draw in (_plain, _heart, _cloud, _sunflower, _rainbow, _fringed, _star, _watermelon,
                                   _ladybird, _lily_pad)]
    view = (-310, -310, 620, 620)
    return Category((620, 250), [_laid_flat(design) for design in designs], view, designs,
                    icon=icon(k.place(_fringed(), scale=(1.05, 0.75)), view))
