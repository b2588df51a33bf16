"""Fireplaces, wood baskets and the log that the player carries from one to the other."""

import kit as k

from ..furnishing.category import Category

HEARTH_X = -43  # the fire's place in the picture; the room shows only the picture's left half
BODY = (-146, -96, 292, 206)
ARCH = "M-70 72V4Q-70-58 0-58T70 4V72Z"
SOOT = k.mix(k.INK, k.LILAC, 0.12)
BARK = k.mix(k.BROWN, k.WOOD, 0.25)
SAPWOOD = k.lighter(k.WOOD, 0.4)


def _log_end(x, y, radius):
    rings = k.stroke(f"M{x - 5} {y}a5 5 0 1 1 5 5", k.darker(k.WOOD, 0.2), 2.2)
    return k.circle(x, y, radius, BARK, line=3) + k.dot(x, y, radius - 4, SAPWOOD) + rings


def log():
    """A log with a twig, lying across 170 by 70."""
    twig = k.tube("M-14-12L-28-25", BARK, 11)
    grain = k.stroke("M-58-4H-14M-40 12H20M4-8H34", k.darker(BARK, 0.25), 3.5)
    end = k.ellipse(60, 4, 20, 27, SAPWOOD, stroke=k.outline_of(BARK)) + k.ellipse(
        60, 4, 9, 14, None, line=3, stroke=k.WOOD)
    return twig + k.path("M60-23H-62A19 27 0 0 0-62 31H60Z", BARK) + grain + k.highlight("M-60-14H-36", 4, 0.4) + end


def _fire():
    flame = (k.path("M0-92C14-60 46-48 42-10Q36 22 0 22T-42-10Q-42-34-26-48Q-24-34-14-32Q-18-64 0-92Z", k.ORANGE)
             + k.path("M0-44Q24-18 20 2Q14 18 0 18T-20 2Q-20-20 0-44Z", k.YELLOW, flat=True))
    logs = k.place(log(), -6, 52, 0.56, 8) + k.flip(k.place(log(), -6, 54, 0.56, 8))
    return k.glow(0, 20, 74, k.ORANGE, 0.55) + k.place(flame, 0, 32, 0.78) + logs


def _fireplace(color, masonry, surround, opening=ARCH, mantel=k.CREAM, trim=""):
    """A chimney breast with its fire, under a flat mantel for the feather to lie on."""
    breast = k.rect(*BODY, color, 8) + k.crop(masonry, (-144, -94, 288, 202))
    hearth = k.tube(opening, surround, 16, 3.5) + k.path(opening, SOOT, line=3) + k.clip(_fire(), opening)
    step = k.rect(-158, 96, 316, 22, mantel, 9)
    shelf = k.rect(-164, -116, 328, 26, mantel, 10) + k.highlight("M-148-108H-96", 4)
    return k.place(k.shadow(0, 116, 168, 9) + breast + hearth + step + trim + shelf, HEARTH_X)


def _brick():
    clay = k.mix(k.CORAL, k.PEACH, 0.6)
    return _fireplace(clay, k.tiles(BODY, k.lighter(clay, 0.2), 50, 28, clay, 7, stagger=True), k.CREAM)


def _fieldstone():
    stones = [k.ellipse(0, 0, 25, 17, k.lighter(color, 0.35), line=2.5) for color in (k.GREY, k.WOOD, k.GREY, k.SKY)]
    ivy = k.mirror(k.group(k.leaf(x, y, 14, rotate=angle) for x, y, angle in
                           ((140, -78, 150), (118, -80, 200), (144, -54, 170), (94, -82, 160))))
    return _fireplace(k.GREY, k.scatter(BODY, stones, 54, 35, 10), k.WOOD, mantel=k.WOOD, trim=ivy)


def _castle():
    stone = k.lighter(k.LILAC, 0.25)
    tower = (k.rect(98, -34, 54, 134, k.lighter(k.LILAC, 0.55), 5)
             + k.path("M116 30V8a9 9 0 0 1 18 0V30Z", k.YELLOW, line=3)
             + k.polygon([(88, -28), (125, -92), (162, -28)], k.PINK, 7))
    gate = "M-68 72V0Q-66-44 0-66Q66-44 68 0V72Z"
    return _fireplace(stone, k.tiles(BODY, k.lighter(stone, 0.2), 58, 38, stone, 6, True), k.WHITE, gate, k.LILAC,
                      k.mirror(tower))


def _gingerbread():
    dough = k.mix(k.WOOD, k.BROWN, 0.4)
    cane = "M126 96V-26A16 16 0 0 0 94-26"
    stripes = k.element("path", d=cane, fill="none", stroke=k.RED, stroke_width=15, stroke_dasharray="11 11")
    sweets = k.group(k.circle(*k.polar(70, angle, 0, 8), 9, color, line=2.5)
                     for angle, color in zip(range(-80, 81, 40), k.RAINBOW))
    icing = k.frill(-150, -94, 300, 10, k.WHITE, 10, line=3)
    return _fireplace(dough, k.dots(BODY, k.CREAM, 3, 36), k.WHITE, mantel=k.PINK,
                      trim=k.mirror(k.tube(cane, k.WHITE, 15, 3) + stripes) + icing + sweets)


def _marble():
    heart = "M-30 72Q-80 30-80-14C-80-64-20-70 0-36C20-70 80-64 80-14Q80 30 30 72Z"
    column = (k.rect(106, -80, 36, 170, k.WHITE) + k.stroke("M118-62V72M130-62V72", k.darker(k.WHITE, 0.16), 3)
              + k.rect(98, -92, 52, 20, k.YELLOW, 9) + k.rect(98, 80, 52, 18, k.YELLOW, 7))
    return _fireplace(k.lighter(k.PINK, 0.55), k.dots(BODY, radius=4, step=34), k.YELLOW, heart, k.WHITE,
                      k.mirror(column))


def _tiled():
    porthole = "M-44 72A72 72 0 1 1 44 72Z"
    stocking = (k.path("M-13 0H13V36Q13 54-6 56Q-30 58-28 44Q-26 36-13 32Z", k.CORAL, line=3)
                + k.rect(-17, -6, 34, 16, k.WHITE, 6, line=3) + k.star(-1, 27, 8, k.BUTTER, flat=True))
    tiles = k.tiles(BODY, [k.SKY, k.lighter(k.SKY, 0.6)], 41, gap=4)
    return _fireplace(k.SKY, tiles, k.BLUE, porthole, k.BLUE, k.mirror(k.place(stocking, 120, -80)))


def fireplaces():
    """Six fireplaces."""
    designs = (_brick, _fieldstone, _castle, _gingerbread, _marble, _tiled)
    return Category((420, 250), [draw() for draw in designs], (HEARTH_X - 164, -122, 328, 244))


def _filled(front, behind=""):
    """A pile of logs between the back and the `front` of a container."""
    pile = k.group(_log_end(x, y, 17) for x, y in ((-15, -33), (16, -32), (-30, -9), (30, -9), (0, -8)))
    return k.shadow(0, 48, 54, 7) + behind + pile + front


def _wicker():
    shape = "M-49 0H49L41 42Q40 48 33 48H-33Q-40 48-41 42Z"
    weave = k.stroke("M-46 18H46M-43 33H43M-24 4L-21 46M0 4V46M24 4L21 46", k.darker(k.WOOD, 0.22), 2.5)
    return _filled(k.path(shape, k.WOOD) + weave + k.rect(-52, -4, 104, 12, k.WOOD, 6, line=3.5))


def _pail():
    body = k.path("M-45 0H45L36 44Q0 53-36 44Z", k.SKY) + k.rect(-49, -4, 98, 11, k.BLUE, 5, line=3.5)
    return _filled(body + k.star(0, 27, 15), k.stroke("M-47 0C-58-68 58-68 47 0", k.outline_of(k.SKY), 4))


def _wagon():
    wheels = k.mirror(k.circle(28, 37, 14, k.YELLOW, line=3.5) + k.dot(28, 37, 4, k.outline_of(k.YELLOW)))
    return _filled(k.rect(-51, -2, 102, 36, k.CORAL, 10) + k.stroke("M-38 11H38", k.CREAM, 5) + wheels)


def _crate():
    slats = k.group(k.rect(-49, y, 98, 16, k.MINT, 4, line=3) for y in (0, 16, 32))
    return _filled(slats + k.mirror(k.rect(36, -4, 14, 53, k.MINT, 4, line=3)) + k.heart(0, 24, 16))


def _sack():
    bag = k.path("M-44 2Q-60 48-28 49H28Q60 48 44 2Z", k.LILAC) + k.frill(-49, -4, 98, 8, k.CREAM, 6, line=3)
    return _filled(bag + k.bow(0, 25, 22))


def _cat_tub():
    ears = k.mirror(k.polygon([(22, 4), (46, -20), (50, 10)], k.YELLOW, 5, line=3.5))
    whiskers = k.mirror(k.stroke("M36 20L47 17M35 27L44 28", k.outline_of(k.YELLOW), 2))
    return _filled(ears + k.path("M-50 0H50C54 62-54 62-50 0Z", k.YELLOW) + k.face(0, 21, 32) + whiskers)


def baskets():
    """Six ways to keep firewood."""
    return Category((110, 110), [draw() for draw in (_wicker, _pail, _wagon, _crate, _sack, _cat_tub)])
