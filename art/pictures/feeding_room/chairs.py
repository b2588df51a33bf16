"""High chairs. The table hides all below the seat and the baby all but the rim, so each has a back of its own shape.

Backs and whole chairs are drawn about the origin.
"""

import kit as k


def cushion(color, top=-105, half_width=112):
    """The buttoned padding of a back."""
    pad = k.rect(-half_width, top, 2 * half_width, 150 - top, k.lighter(color, 0.55), 60, line=3,
                 stroke=k.darker(color, 0.1))
    return pad + k.group(k.dot(x, y, 6, color) for x, y in ((-50, -30), (50, -30), (0, 15), (-50, 60), (50, 60)))


def plain():
    """Wooden spindles under a bent rail."""
    spindles = k.group(k.rect(x - 10, -120, 20, 270, k.lighter(k.WOOD, 0.25), 8) for x in range(-100, 101, 50))
    return spindles + k.tube("M-146 150V-70Q-146-130-86-130H86Q146-130 146-70V150", k.WOOD, 28)


def bear():
    """A teddy with round ears."""
    fur = "#d59a68"
    ears = k.mirror(k.circle(122, -128, 52, fur) + k.dot(124, -130, 30, k.lighter(k.PINK)))
    muzzle = k.ellipse(0, -4, 52, 40, k.CREAM, flat=True)
    return (ears + k.rect(-160, -145, 320, 310, fur, 125) + muzzle + k.face(0, -24, 105)
            + k.ellipse(0, -24, 15, 10, k.INK, flat=True) + k.gleam(-20, 0, 150, 9))


def sweetheart():
    """A quilted heart."""
    seam = k.place(k.stroke(k.HEART, k.WHITE, 1.7, dash="0.1 4.5"), 0, 4, 3.35)
    return k.heart(0, 8, 188, k.PINK) + seam + k.heart(0, 2, 140, k.lighter(k.PINK, 0.5), flat=True)


def daisy():
    """A sunny flower."""
    petals = k.around(k.ellipse(0, -132, 42, 54, k.YELLOW), 12)
    return petals + k.circle(0, 0, 118, k.PEACH) + k.face(0, -10, 80, "laugh")


def throne():
    """A golden throne."""
    points = [(-150, 160), (-168, -140), (-84, -92), (0, -172), (84, -92), (168, -140), (150, 160)]
    jewels = k.mirror(k.circle(166, -146, 19, k.ROSE) + k.group(k.circle(139, y, 9, k.SKY, line=3) for y in (-60, 20)))
    return k.polygon(points, k.YELLOW, 12) + cushion(k.PURPLE, -78) + jewels + k.circle(0, -178, 20, k.SKY)


def bunny():
    """A rabbit whose long ears stand out to the sides."""
    fur = k.lighter(k.LILAC, 0.6)
    ear = k.ellipse(0, -62, 34, 78, fur, stroke=k.outline_of(k.LILAC)) + k.ellipse(0, -66, 16, 54, k.PINK, line=0)
    return (k.mirror(k.place(ear, 102, -78, 1, 32)) + k.ellipse(0, 20, 164, 145, fur, stroke=k.outline_of(k.LILAC))
            + k.face(0, -10, 105) + k.heart(0, -12, 11, k.PINK) + k.bow(-118, -82, 36, k.MINT, rotate=-35))


def butterfly():
    """A pair of spotted wings."""
    return k.butterfly(0, 0, 196, k.SKY, k.WHITE) + cushion(k.BLUE, -90, 76)


def shell():
    """A scallop shell with pearls."""
    rib = "M0 130L-40-130C-44-184 44-184 40-130Z"
    ribs = k.group(k.turn(k.place(k.path(rib, k.lighter(k.MINT, 0.35 * (index % 2)), stroke=k.outline_of(k.MINT))
                                  + k.circle(0, -132, 13, k.WHITE, line=3), 0, 130 * (1 - size), size), angle, 0, 130)
                   for index, (angle, size) in enumerate(((52, 0.72), (35, 0.88), (18, 0.98), (0, 1.02))))
    return k.mirror(ribs)


def chair(back, color):
    """A high chair with `back`, its seat and arms in `color`."""
    legs = k.rect(-116, 170, 232, 20, k.WOOD, 8) + k.mirror(k.tube("M100 70L136 260", k.WOOD, 22))
    arms = k.mirror(k.rect(-174, -18, 50, 90, color, 25) + k.highlight("M-160 12Q-160-2-150-5"))
    return k.place(back, 0, -90) + legs + k.rect(-156, 36, 312, 54, color, 26) + arms


CHAIRS = [chair(back(), color) for back, color in (
    (plain, k.WOOD), (bear, k.CORAL), (sweetheart, k.ROSE), (daisy, k.GRASS), (throne, k.PURPLE), (bunny, k.MINT),
    (butterfly, k.BLUE), (shell, k.PEACH))]
