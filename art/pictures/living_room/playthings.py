"""The feathers that tickle the baby and the consoles that lead to the mini-games."""

import kit as k

from ..furnishing.category import Category

# Feathers are drawn along the x axis from the tip of the quill.
NOTCHED = "M28 0C44-26 96-30 124-22L118-12L136-19Q158-12 170 0Q150 17 112 22L102 11L98 23C66 24 40 16 28 0Z"
ROUNDED = "M30 0C52-22 110-28 142-22C176-14 176 14 142 22C110 28 52 22 30 0Z"
POINTED = "M28 0L46-19L54-13L72-25L82-17L104-26L112-17L134-19L171 0L134 19L112 17L104 26L82 17L72 25L54 13L46 19Z"


def _feather(vane, color, pattern="", shaft=150):
    edge = k.outline_of(color)
    barbs = "" if pattern else k.stroke("".join(f"M{x + 15}-14L{x} 0L{x + 15} 14" for x in (50, 72)), edge, 2, 0.4)
    return (k.path(vane, color, line=0) + k.clip(pattern, vane) + barbs + k.path(vane, None, line=3.5, stroke=edge)
            + k.stroke(f"M2 0H{shaft}", edge, 4))


def _plume():
    puffs = [(x, side * y, radius) for x, y, radius in ((46, 4, 10), (64, 9, 13), (86, 12, 14), (110, 12, 15),
                                                        (134, 9, 14)) for side in (-1, 1)]
    curls = k.group(k.stroke(f"M{x + 18}-14Q{x + 4}-12 {x} 0Q{x + 4} 12 {x + 18} 14", k.WHITE, 3)
                    for x in (68, 94, 118))
    return k.merged([*puffs, (152, 0, 15)], k.PINK, 3.5) + curls + k.stroke("M2 0H146", k.outline_of(k.PINK), 4)


def _peacock():
    eye = k.group(k.ellipse(x, 0, rx, ry, color, flat=True) for x, rx, ry, color in
                  ((136, 27, 18, k.YELLOW), (134, 19, 13, k.SKY), (131, 10, 8, k.NAVY)))
    barbs = k.stroke("".join(f"M{x + 20}-22L{x} 0L{x + 20} 22" for x in range(40, 100, 14)), k.MINT, 3)
    return _feather(ROUNDED, k.TEAL, barbs + eye, 108)


def _fern():
    fronds = k.group(k.leaf(x, side * size * 0.62, size, k.GRASS, 90 + side * 42, line=2.5)
                     for x, size in ((52, 15), (76, 19), (102, 20), (128, 17)) for side in (-1, 1))
    return fronds + k.leaf(152, 0, 17, k.GRASS, 90, line=2.5) + k.stroke("M2 0H140", k.outline_of(k.GRASS), 4)


def feathers():
    """Eight feathers, the quill in the picture's bottom left corner."""
    chevrons = k.group(k.path(f"M{x + 16}-30L{x} 0L{x + 16} 30H190V-30Z", color, flat=True)
                       for x, color in zip(range(20, 150, 27), k.RAINBOW))
    hearts = k.group(k.heart(x, y, 7, k.ROSE, rotate=90, flat=True)
                     for x, y in ((70, -10), (88, 12), (106, -13), (124, 12), (142, -10), (160, 2)))
    stars = k.group(k.star(x, y, 8, k.BUTTER, flat=True) for x, y in ((74, -12), (74, 12), (104, -13), (104, 13)))
    flame = k.place(k.path(POINTED, k.YELLOW, flat=True), 14, 0, (0.72, 0.55))
    designs = [
        _feather(NOTCHED, k.SKY),
        _plume(),
        _peacock(),
        _feather(NOTCHED, k.LILAC, chevrons),
        _feather(ROUNDED, k.WHITE, hearts, 140) + k.bow(38, 0, 14, k.ROSE, False, 90),
        _feather(POINTED, k.ORANGE, flame),
        _fern(),
        _feather(ROUNDED, k.PURPLE, stars + k.moon(144, 0, 14, flat=True), 122),
    ]
    return Category((170, 80), [k.place(design, -82, 35, 0.99, -17) for design in designs], (-68, -68, 136, 136),
                    [k.place(design, -60, 60, rotate=-45) for design in designs])


def _screen(x, y, width, height, show):
    """A screen about (x, y) that shows a drawing made about the origin."""
    return k.place(k.rect(-width / 2, -height / 2, width, height, k.lighter(k.SKY, 0.75), 11, line=3) + show, x, y)


def _controls(y, reach=26):
    cross = k.stroke(f"M{-reach - 9} {y}h18M{-reach} {y - 9}v18", k.INK, 5)
    return cross + k.circle(reach - 7, y + 4, 6, k.CORAL, line=2) + k.circle(reach + 7, y - 4, 6, k.MINT, line=2)


def _television():
    aerial = k.mirror(k.stroke("M0-52L18-70", k.outline_of(k.CORAL), 4) + k.circle(19, -70, 5, k.YELLOW, line=2.5))
    pad = k.merged([(-36, 54, 19), (36, 54, 19), "M-36 35H36V67H-36Z"], k.WHITE) + _controls(53, 32)
    return aerial + k.rect(-66, -54, 132, 100, k.CORAL, 20) + _screen(0, -8, 104, 68, k.star(0, 1, 24)) + pad


def _handheld():
    ears = k.mirror(k.ellipse(24, -54, 13, 22, k.PINK) + k.ellipse(24, -57, 6, 13, k.CREAM, flat=True))
    return ears + k.rect(-52, -46, 104, 118, k.PINK, 22) + _screen(0, -6, 78, 56, k.heart(0, 1, 19)) + _controls(47, 24)


def _arcade():
    cabinet = k.rect(-48, -56, 96, 128, k.PURPLE, 10) + _screen(0, -12, 74, 54, k.sun(0, 0, 22))
    sign = k.rect(-56, -75, 112, 28, k.YELLOW, 11)
    stars = k.group(k.star(x, -61, 8, k.CORAL, flat=True) for x in (-28, 0, 28))
    desk = k.polygon([(-50, 22), (50, 22), (64, 50), (-64, 50)], k.LILAC, 6)
    stick = k.stroke("M-28 38V20", k.INK, 5) + k.circle(-28, 16, 9, k.RED, line=3)
    keys = k.ellipse(10, 37, 9, 6, k.MINT, line=2.5) + k.ellipse(35, 37, 9, 6, k.YELLOW, line=2.5)
    return cabinet + sign + stars + desk + stick + keys


def _robot():
    aerial = k.stroke("M0-50V-66", k.outline_of(k.MINT), 4) + k.circle(0, -68, 7, k.CORAL, line=3)
    limbs = k.mirror(k.rect(50, -30, 17, 34, k.YELLOW, 7) + k.rect(12, 56, 32, 17, k.YELLOW, 8))
    body = k.rect(-48, 20, 96, 42, k.WHITE, 16) + _controls(43, 24)
    head = k.rect(-56, -52, 112, 78, k.MINT, 24) + _screen(0, -13, 86, 54, k.face(0, -2, 38, "happy"))
    return aerial + limbs + body + head


def consoles():
    """Four consoles. They stand right of and above the picture's middle, where the room takes a tap on them."""
    designs = [k.shadow(0, 70, 76, 10) + draw() for draw in (_television, _handheld, _arcade, _robot)]
    return Category((200, 220), [k.place(design, 16, -28) for design in designs], (-62, -106, 156, 156))
