"""The nine crowns, standing on the origin. Each of the others hides the first one, which may be left on beneath it."""

import kit as k

_LINE = 5.5
_SILVER = "#e9e6fa"


def _band(color, height=24, half=90):
    """A band that follows the curve of her head."""
    return k.path(f"M{-half} 31Q0-1 {half} 31Q{half + 10} {34 - height / 2} {half + 2} {31 - height}"
                  f"Q0 {-3 - height} {-half - 2} {31 - height}Q{-half - 10} {34 - height / 2} {-half} 31Z",
                  color, line=_LINE)


def _along_band(motif, places=(-64, -32, 0, 32, 64)):
    return k.group(k.place(motif, x, 2 + x * x / 500) for x in places)


def _pearl(x, y, size, color=k.WHITE):
    return k.circle(x, y, size, color, line=4) + k.dot(x - size * 0.3, y - size * 0.3, size * 0.28, k.WHITE, 0.8)


def little_gold():
    points = k.path("M-52 16L-62-40L-30-15L0-54L30-15L62-40L52 16Q0 4-52 16Z", k.YELLOW, line=_LINE)
    return (points + k.mirror(_pearl(62, -44, 10, k.PINK)) + _pearl(0, -58, 11, k.SKY) + k.heart(0, -11, 12, line=3)
            + k.highlight("M-49-18L-45 2", 5))


def royal():
    velvet = k.path("M-82 14C-128-70-60-112 0-88C60-112 128-70 82 14Z", k.RED, line=_LINE)
    arches = k.tube("M0-90V0M-4-88C-50-92-66-50-48 4M4-88C50-92 66-50 48 4", k.YELLOW, 12, 4)
    ermine = _band(k.WHITE, 30) + _along_band(k.drop(0, -2, 8, k.INK, flat=True))
    return velvet + k.highlight("M-84-36Q-86-60-70-72") + arches + k.star(0, -110, 24) + ermine


def heart_tiara():
    lace = k.path("M-86 16C-116-20-100-74-62-68C-52-104-16-100 0-122C16-100 52-104 62-68C100-74 116-20 86 16Z",
                  _SILVER, line=_LINE)
    gems = k.heart(0, -50, 36) + k.gleam(-6, -56, 22) + k.mirror(k.heart(67, -30, 16, k.PINK, rotate=20))
    return lace + gems + _pearl(0, -124, 11, k.PINK) + _band(k.PINK, 20) + _along_band(k.dot(0, 3, 5, k.WHITE))


def blossoms():
    leaves = k.mirror(k.group(k.leaf(*k.polar(78, angle, 0, 4), 34, rotate=angle) for angle in (24, 56, 92)))
    bed = k.path("M-84 26C-100-110 100-110 84 26Q0 4-84 26Z", k.GRASS, line=_LINE)
    return (leaves + bed + k.mirror(k.flower(64, -10, 44, k.LILAC, rotate=20)) + k.flower(0, -42, 58, k.PINK)
            + k.mirror(k.flower(26, 8, 20, k.WHITE)))


def rainbow():
    arch = "M-94 12V0A94 94 0 0 1 94 0V12Z"
    edge = k.path(arch, None, line=_LINE, stroke=k.outline_of(k.CORAL))
    return (k.path(arch, k.CREAM, line=0) + k.rainbow(0, 0, 94, band=13) + edge + _band(k.SKY, 20, 80)
            + k.star(0, -8, 23) + k.mirror(k.cloud(72, 10, 40, rotate=12)))


def seashell():
    tips = [k.polar(92, angle, 0, -4) for angle in range(-98, 99, 28)]
    fan = "M-60 20L" + "A25 25 0 0 1 ".join(map(k.pair, tips)) + "L60 20Z"
    ribs = k.stroke("".join(f"M0 14L{k.pair(tip)}" for tip in tips[1:-1]), k.outline_of(k.MINT), 4, 0.55)
    pearls = _along_band(_pearl(0, 4, 14), (-78, 78, -54, 54, -28, 28))
    return k.path(fan, k.MINT, line=_LINE) + ribs + pearls + _pearl(0, -4, 23, k.lighter(k.PINK))


def starry():
    points = k.polygon([(-82, 20), (-100, -84), (-46, -62), (0, -116), (46, -62), (100, -84), (82, 20), (0, 4)],
                       k.PURPLE, 6, line=_LINE)
    stars = k.star(0, -120, 22) + k.mirror(k.star(94, -88, 17, rotate=20) + k.sparkle(58, -28, 14))
    return points + stars + k.moon(2, -46, 26) + _band(k.YELLOW, 18, 84)


def bunny_hat():
    ear = k.place(k.ellipse(0, 0, 24, 48, k.WHITE, line=_LINE) + k.ellipse(0, 0, 11, 32, k.PINK, line=0), 44, -108,
                  rotate=14)
    dome = k.path("M-92 18C-108-122 108-122 92 18Z", k.WHITE, line=_LINE)
    return k.mirror(ear) + dome + k.face(0, -42, 66) + _band(k.PINK, 22)


def strawberry_hat():
    dome = k.path("M-92 18C-124-120 124-120 92 18Z", k.CORAL, line=_LINE)
    seeds = k.group(k.drop(x, y, 9, k.BUTTER, flat=True)
                    for x, y in ((0, -30), (-38, -24), (38, -24), (-72, -16), (72, -16), (-62, -48), (62, -48)))
    leaves = k.group(k.leaf(*k.polar(26, angle, 0, -88), 26, rotate=angle) for angle in (-100, 100, -145, 145))
    return dome + seeds + k.tube("M0-88Q0-110 14-118", k.LEAF, 9) + leaves + _band(k.CREAM, 20) + k.flower(
        66, 4, 24, k.WHITE)


CROWNS = (little_gold, royal, heart_tiara, blossoms, rainbow, seashell, starry, bunny_hat, strawberry_hat)
