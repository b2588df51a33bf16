"""The wall lamps that switch between day and night, and the night itself."""

import kit as k

from ..furnishing.category import Category


def _lamp(body, color, cord_from=40):
    """A lamp with the pull cord that says: this is a switch."""
    cord = k.stroke(f"M0 {cord_from}V92", k.outline_of(color), 4, dash="1 6") + k.circle(0, 100, 11, color, line=3.5)
    return cord + body


def _plain():
    mount = k.circle(0, 40, 27, k.WOOD) + k.tube("M0 40V0", k.CREAM, 11, 3) + k.circle(0, 40, 12, k.CREAM, line=3)
    shade = k.path(f"M-36-100H36Q62-66 72-18{k.scallop_edge(-144, 6, 9)}Q-62-66-36-100Z", k.CORAL)
    trim = k.stroke("M-62-34H62", k.WHITE, 5, 0.8, "1 12") + k.highlight("M-30-86Q-42-70-48-52")
    return _lamp(mount + k.circle(0, -10, 22, k.BUTTER) + shade + trim, k.YELLOW)


def _moon():
    features = (k.stroke("M-50-6q8 8 16 0M-30 22q8 7 16 2", k.INK, 3.5)
                + k.ellipse(-50, 14, 9, 6, k.BLUSH, flat=True, opacity=0.7))
    return _lamp(k.moon(2, -24, 76) + features + k.star(38, -52, 25, k.PINK, rotate=12), k.YELLOW)


def _star():
    return _lamp(k.star(0, -22, 81) + k.face(0, -18, 42, "happy"), k.SKY, 20)


def _cloud():
    drops = k.mirror(k.stroke("M46 10V44", k.outline_of(k.SKY), 3) + k.drop(46, 56, 17))
    return _lamp(drops + k.cloud(0, -30, 78, k.lighter(k.SKY, 0.6)) + k.face(0, -22, 44, "sleep"), k.SKY, 10)


def _tulip():
    cup = k.path("M-56-96L-26-72L0-104L26-72L56-96C74-30 40-4 0-4S-74-30-56-96Z", k.PINK)
    leaves = k.mirror(k.leaf(34, 36, 34, rotate=52))
    return _lamp(leaves + k.tube("M0-6V60", k.LEAF, 9, 3) + cup + k.glow(0, -42, 38, k.BUTTER)
                 + k.highlight("M-46-68Q-48-42-34-28"), k.LEAF)


def _toadstool():
    cap = "M-78-24C-76-122 76-122 78-24Q78-12 60-12H-60Q-78-12-78-24Z"
    spots = k.group(k.dot(x, y, radius, k.CREAM) for x, y, radius in ((-44, -44, 13), (-6, -74, 14), (42, -50, 15),
                                                                     (2, -32, 8)))
    stem = k.path("M-26-16Q-46 54-22 56H22Q46 54 26-16Z", k.BUTTER) + k.face(0, 20, 27)
    return _lamp(stem + k.path(cap, k.CORAL) + spots, k.CORAL)


def _lantern():
    glass = k.polygon([(-50, -50), (50, -50), (38, 40), (-38, 40)], k.BUTTER, 6, line=6, stroke=k.darker(k.TEAL))
    candle = k.rect(-10, 4, 20, 34, k.WHITE, 4, line=3) + k.drop(0, -16, 19, k.ORANGE, line=2.5)
    ring = k.circle(0, -98, 11, None, line=5, stroke=k.darker(k.TEAL))
    roof = k.path("M-62-48Q-24-62-12-88H12Q24-62 62-48Z", k.TEAL)
    return _lamp(glass + candle + ring + roof + k.rect(-46, 36, 92, 16, k.TEAL, 8), k.TEAL)


def _owl():
    body = k.path("M-56-98Q-34-84-22-84H22Q34-84 56-98Q60-70 58-56C84 30 40 56 0 56S-84 30-58-56Q-60-70-56-98Z",
                  k.LILAC)
    eye = k.circle(26, -46, 23, k.WHITE, line=3) + k.dot(23, -45, 10, k.INK) + k.dot(20, -49, 3.5, k.WHITE)
    wing = k.path("M60-20Q84 10 60 38Q42 14 60-20Z", k.PURPLE, line=3) + k.ellipse(20, 56, 12, 7, k.ORANGE, line=3)
    tummy = k.ellipse(0, 16, 38, 32, k.BUTTER, line=0)
    down = k.stroke("M-21 8q7 9 14 0M7 8q7 9 14 0M-7 24q7 9 14 0", k.WOOD, 3)
    beak = k.polygon([(-10, -30), (10, -30), (0, -10)], k.ORANGE, 3, line=2.5)
    return _lamp(body + tummy + down + k.mirror(eye + wing) + beak, k.LILAC)


def _rocket():
    hull = "M0-110C44-76 46-10 30 30H-30C-46-10-44-76 0-110Z"
    fins = k.mirror(k.path("M34-20Q68 4 64 50Q48 32 28 28Z", k.CORAL))
    nose = k.clip(k.rect(-50, -112, 100, 42, k.CORAL), hull) + k.path(hull, None, stroke=k.outline_of(k.SKY))
    porthole = k.circle(0, -28, 24, k.WHITE) + k.circle(0, -28, 16, k.YELLOW, line=2.5)
    return _lamp(k.drop(0, 44, 28, k.YELLOW, rotate=180) + fins + k.path(hull, k.SKY) + nose + porthole, k.CORAL)


def _butterfly():
    return _lamp(k.butterfly(0, -20, 80, k.MINT, k.BUTTER) + k.circle(0, -50, 16, k.BUTTER) + k.face(0, -50, 14),
                 k.MINT, 10)


def lamps():
    """Ten wall lamps."""
    designs = (_plain, _moon, _star, _cloud, _tulip, _toadstool, _lantern, _owl, _rocket, _butterfly)
    return Category((170, 230), [draw() for draw in designs], (-85, -112, 170, 190))


def night():
    """The blue that covers the dark room: thinnest over the sleeper's face, with glow stars above the bed."""
    blue = k.darker(k.NAVY, 0.1)
    veil = k.rect(0, 0, 768, 1024, k.radial((0.12, blue, 0.24), (0.7, k.mix(blue, "#1c2060", 0.7), 0.66)))
    spots = ((150, 96, 6), (232, 58, 4), (300, 110, 8), (384, 62, 6), (462, 104, 5), (540, 56, 8), (622, 108, 5),
             (660, 230, 6), (112, 350, 5), (650, 350, 7))
    return veil + k.group(k.glow(x, y, 17, k.BUTTER, 0.35) + k.star(x, y, size, k.BUTTER, flat=True, rotate=x)
                          for x, y, size in spots)
