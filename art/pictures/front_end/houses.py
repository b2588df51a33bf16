"""The six places of the map, each 230 by 230 and standing on y 218.

The map lays need meters over four of them, so each keeps its emblem clear of that band.
"""

import kit as k

from ..interface import symbols


def _ground():
    return k.shadow(115, 216, 114, 14)


def _door(x, width, height, color):
    radius = width / 2
    leaf = k.path(f"M{x - radius} 218v{radius - height}a{radius} {radius} 0 0 1 {width} 0V218Z", color, line=3.5)
    return leaf + k.dot(x + radius - 8, 222 - height / 2, 3.2, k.WHITE)


def _emblem(x, y, radius, frame, drawing):
    """A round window that shows what the place is for; `drawing` reaches 44 from the origin."""
    return (k.circle(x, y, radius, frame, line=3.5) + k.dot(x, y, radius - 6, k.WHITE)
            + k.place(drawing, x, y, (radius - 8) / 44))


def bath_house():
    """A tub full of foam under a shower, with a duck on board."""
    shower = (k.tube("M196 120V40Q196 14 170 14Q152 14 148 28", k.GREY, 6, 3)
              + k.turn(k.path("M126 44A22 20 0 0 1 170 44Z", k.YELLOW, line=3.5), 20, 148, 34)
              + k.group(k.drop(x, y, 7, k.BLUE, rotate=15, flat=True) for x, y in ((128, 54), (143, 62), (159, 63))))
    foam = k.merged([(36, 112, 22), (66, 108, 22), (108, 112, 24), (146, 102, 26), (188, 110, 24)], k.WHITE, 3, k.BLUE)
    tub = k.path("M18 128H212C212 184 194 208 156 208H74C36 208 18 184 18 128Z", k.SKY)
    feet = k.mirror(k.path("M58 196Q56 212 44 214Q46 222 62 220Q76 216 80 200Z", k.YELLOW, line=3.5), 115)
    portholes = k.group(k.circle(x, 155, 11, k.BUTTER, line=4, stroke=k.WHITE) for x in (72, 115, 158))
    bubbles = k.bubble(22, 66, 13, k.BLUE) + k.bubble(34, 30, 9, k.BLUE) + k.bubble(216, 76, 9, k.BLUE)
    return (_ground() + shower + k.place(symbols.duck(), 82, 66, 1.05) + foam + feet + tub + portholes
            + k.highlight("M34 148Q36 168 46 182") + k.rect(7, 117, 216, 20, k.WHITE, 10, stroke=k.outline_of(k.SKY))
            + bubbles)


def boutique():
    """A shop with a crown on its roof and a dress in its window."""
    roof = k.path("M24 84C24 52 70 58 80 44H150C160 58 206 52 206 84Z", k.LILAC)
    walls = k.rect(26, 80, 178, 138, k.lighter(k.PINK, 0.4), 6)
    window = k.rect(38, 112, 100, 96, k.WHITE, 12, stroke=k.outline_of(k.PINK), line=3.5)
    awning = k.path("M24 76H206L220 100" + k.scallop_edge(-210, 7, 13) + "Z", k.WHITE, line=0)
    stripes = k.group(k.polygon([(24 + 26 * i, 76), (50 + 26 * i, 76), (40 + 30 * i, 100), (40 + 30 * i, 120),
                                 (10 + 30 * i, 120), (10 + 30 * i, 100)], k.ROSE, line=0) for i in range(0, 7, 2))
    hem = k.path("M24 76H206L220 100" + k.scallop_edge(-210, 7, 13) + "Z", None, stroke=k.outline_of(k.ROSE), line=3.5)
    return (_ground() + walls + roof + k.crown(115, 32, 35) + window + k.place(symbols.dress(), 88, 161, 1.08)
            + _door(170, 44, 84, k.PURPLE) + k.heart(170, 158, 10, k.WHITE, flat=True)
            + awning + k.clip(stripes, awning) + hem)


def cupcake_house():
    """A cupcake with a cherry, and a bottle and an apple in its window."""
    case = k.path("M22 106H208L190 210Q188 218 180 218H50Q42 218 40 210Z", k.YELLOW)
    pleats = k.stroke("M46 120L58 210M184 120L172 210M78 120L84 210M152 120L146 210", k.outline_of(k.YELLOW), 3, 0.35)
    icing = k.path("M12 102C6 74 34 64 48 62C50 36 84 30 115 30S180 36 182 62C196 64 224 74 218 102"
                   + k.scallop_edge(-206, 6, 15) + "Z", k.lighter(k.PINK, 0.3))
    sprinkles = k.group(k.place(k.stroke("M-4 0H4", color, 5), x, y, rotate=x * 5) for x, y, color in (
        (34, 94, k.WHITE), (62, 100, k.BLUE), (90, 90, k.BUTTER), (140, 92, k.WHITE), (168, 100, k.MINT),
        (196, 90, k.BUTTER), (80, 50, k.WHITE), (150, 50, k.BLUE), (116, 66, k.MINT)))
    cherry = (k.stroke("M116 12Q119 4 129 3", k.LEAF, 4) + k.circle(115, 26, 16, k.RED, line=3.5)
              + k.gleam(115, 26, 16, 3))
    apple = (k.merged([(-8, 2, 14, 17), (8, 2, 14, 17)], k.RED, 3) + k.leaf(7, -19, 9, rotate=50)
             + k.highlight("M-16 0Q-15-7-10-9", 3))
    meal = k.place(symbols.bottle(), -13, 0, 0.92, -30) + k.place(apple, 18, 14)
    return _ground() + case + pleats + icing + sprinkles + cherry + _emblem(108, 141, 48, k.CORAL, meal)


def night_house():
    """A house in a nightcap, with a bed in its window."""
    walls = k.rect(30, 96, 170, 122, k.lighter(k.LILAC, 0.3), 8)
    cap = k.path("M24 100C44 50 84 8 136 8C176 8 200 30 206 58C190 48 178 44 170 46C188 62 200 80 206 100Z", "#6f74cf")
    stars = k.group(k.star(x, y, size, flat=True)
                    for x, y, size in ((98, 36, 8), (170, 28, 7), (174, 78, 8), (64, 76, 7)))
    window = k.rect(42, 122, 104, 84, k.NAVY, 16, stroke=k.WHITE)
    bed = (k.rect(52, 148, 10, 52, k.WOOD, 5, line=2.5) + k.rect(60, 174, 68, 17, k.WHITE, 4, line=2.5)
           + k.ellipse(74, 168, 13, 9, k.WHITE, line=2.5) + k.rect(84, 163, 46, 29, k.PINK, 9, line=2.5)
           + k.heart(105, 178, 7, k.WHITE, flat=True) + k.rect(126, 164, 10, 36, k.WOOD, 5, line=2.5)
           + k.stroke("M86 144h8l-8 9h8M104 133h12l-12 14h12", k.BUTTER, 3.2))
    return (_ground() + walls + window + bed + _door(173, 38, 78, k.YELLOW) + cap + stars + k.moon(138, 54, 27)
            + k.rect(16, 92, 198, 22, k.WHITE, 11) + k.scallop(208, 64, 12, 12, k.WHITE, 7, line=3))


def cottage():
    """The family's home, with a sofa and a ball in its window."""
    chimney = k.rect(160, 32, 28, 56, k.PEACH, 3) + k.rect(155, 24, 38, 14, k.CREAM, 5, line=3.5)
    walls = k.rect(28, 100, 174, 118, k.BUTTER, 6)
    roof = k.path("M104 14Q115 4 126 14L218 92Q226 102 220 104"
                  + k.scallop_edge(-210, 7, 12) + "Q4 102 12 92Z", k.CORAL)
    shingles = k.stroke(f"M40 84{k.scallop_edge(150, 5, 10)}M70 58{k.scallop_edge(90, 3, 10)}", k.WHITE, 3, 0.4)
    window = k.rect(92, 126, 100, 80, k.lighter(k.MINT, 0.6), 12, stroke=k.outline_of(k.WOOD), line=3.5)
    sofa = (k.rect(108, 146, 68, 40, k.BLUE, 14, line=3) + k.rect(108, 174, 68, 22, k.SKY, 6, line=3)
            + k.mirror(k.rect(99, 164, 17, 33, k.BLUE, 8, line=3), 142) + k.star(142, 162, 13))
    return (_ground() + chimney + k.heart(196, 11, 10, k.WHITE, line=2) + walls + roof + shingles
            + k.circle(115, 72, 18, k.WHITE, line=3.5) + k.heart(115, 73, 11, flat=True) + window + sofa
            + _door(61, 44, 82, k.TEAL) + k.place(symbols.ball(), 204, 202, 0.58))


def fair_tent():
    """A striped tent with balloons and building blocks."""
    def striped(data, stripes):
        cloth = k.path(data, k.WHITE, line=0)
        return (cloth + k.clip(k.path(stripes, k.CORAL, line=0), cloth)
                + k.path(data, None, stroke=k.outline_of(k.CORAL)))

    walls = striped("M34 110H196L206 218H24Z", "".join(f"M{34 + 23.1 * i:.0f} 110h23L{50 + 26 * i} 218h-26Z"
                                                      for i in range(0, 7, 2)))
    roof = striped("M115 34Q150 84 213 110" + k.scallop_edge(-196, 7, 14) + "Q80 84 115 34Z",
                   "".join(f"M115 30L{45 + 28 * i} 110v20h-28v-20Z" for i in range(0, 7, 2)))
    flag = (k.stroke("M115 36V6", k.outline_of(k.YELLOW), 4)
            + k.polygon([(117, 3), (150, 14), (117, 25)], k.YELLOW, 3, line=3))
    doorway = k.path("M115 132Q124 186 152 218H78Q106 186 115 132Z", k.NAVY, stroke=k.YELLOW) + k.star(115, 196, 14)
    balloons = k.group(k.stroke(f"M{x} {y}Q{x - 6} 90 26 112", k.WHITE, 2.5) + k.ellipse(x, y, 17, 20, color, line=3)
                       + k.gleam(x, y - 2, 16, 3) for x, y, color in ((50, 36, k.YELLOW), (21, 54, k.SKY)))
    blocks = k.group(k.rect(x - 15, y - 15, 30, 30, color, 6, line=3) + mark(x, y, 9, k.WHITE, flat=True)
                     for x, y, color, mark in ((20, 205, k.BLUE, k.star), (52, 205, k.MINT, k.moon),
                                               (35, 174, k.LILAC, k.heart)))
    return _ground() + balloons + walls + doorway + flag + roof + k.circle(115, 36, 7, k.YELLOW, line=3) + blocks


PLACES = (bath_house, boutique, cupcake_house, night_house, cottage, fair_tent)


def assets():
    for number, place in enumerate(PLACES, 1):
        yield k.picture(f"Levelscreen_level{number}.png", 230, 230, place())
