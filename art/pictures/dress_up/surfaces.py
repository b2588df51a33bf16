"""Wallpapers and floors."""

import kit as k

WALL = (0, 0, 768, 1280)
FLOOR_SHOWN = (768, 594)
FLOOR = (0, 70, 768, 524)  # begins behind the skirting board
FAINT = 0.55


def pale(color):
    """The ground of a wallpaper."""
    return k.wash(WALL, k.lighter(color, 0.7))


def button(color):
    """A shirt button with four holes."""
    holes = k.around(k.dot(5, 5, 2.6, k.outline_of(color)), 4)
    return k.circle(0, 0, 22, color, line=2.5) + k.circle(0, 0, 15, None, stroke=k.WHITE, line=2.5) + holes


def gem(color):
    """A cut jewel."""
    stone = k.polygon([(-14, -18), (14, -18), (26, -4), (0, 24), (-26, -4)], color, 3, line=2.5)
    return stone + k.highlight("M-22-4H22M-6-16L-10-4L0 20L10-4L6-16", 2, 0.8)


def shell(color):
    """A scallop shell."""
    fan = k.merged([(-17, -2, 10), (-9, -13, 10), (9, -13, 10), (17, -2, 10), "M-22 6L0-18L22 6L0 20Z"], color, 2)
    return fan + k.stroke("M0 16V-12M-3 15L-14-4M3 15L14-4", k.outline_of(color), 2, 0.5)


def quilting():
    """Seams that cross like those of a padded cushion."""
    return k.group(k.stripes(WALL, k.WHITE, 5, 94, angle, 0.8) for angle in (45, -45))


def scales():
    """Rows of a mermaid's scales."""
    shades = [k.lighter(color, 0.62) for color in (k.MINT, k.SKY, k.LILAC, k.SKY)]
    return k.group(k.frill(-96 + row % 2 * 48, row * 48 - 48, 960, 48, shades[row % 4], 10, 46, stroke=k.WHITE)
                   for row in range(17, -1, -1))


def walls():
    """The ten wallpapers, the plainest first."""
    little_rainbow = k.rainbow(0, 14, 42) + k.mirror(k.cloud(30, 16, 20, line=0))
    return [
        pale(k.PINK) + k.stripes(WALL, width=40, opacity=0.4),
        pale(k.SKY) + k.dots(WALL, radius=5, step=64) + k.scatter(WALL, k.bow(0, 0, 30), 128, tilt=12, opacity=FAINT),
        pale(k.LILAC) + quilting() + k.scatter(WALL, k.crown(0, 0, 24), 140, 140, opacity=0.5),
        pale(k.YELLOW) + k.scatter(WALL, [k.butterfly(0, 0, 30, color) for color in (k.PINK, k.SKY, k.LILAC)], 128,
                                   tilt=20, opacity=FAINT),
        pale(k.PEACH) + k.waves(WALL, step=100, width=4, opacity=0.8)
        + k.scatter(WALL, [button(color) for color in (k.TEAL, k.PINK, k.YELLOW)], 110, 100, opacity=FAINT),
        k.wash(WALL, k.lighter(k.SKY, 0.5)) + k.scatter(WALL, little_rainbow, 170, 124, opacity=0.65),
        pale(k.GRASS) + k.gingham(WALL, k.WHITE, 32)
        + k.scatter(WALL, [k.flower(0, 0, 28, color) for color in (k.PINK, k.WHITE)], 128, 128, opacity=FAINT),
        k.wash(WALL, k.mix(k.LILAC, k.SKY, 0.35))
        + k.scatter(WALL, [k.moon(0, 0, 24, k.BUTTER, flat=True), k.star(0, 0, 18, k.WHITE, flat=True),
                           k.sparkle(0, 0, 14, k.BUTTER)], 96, tilt=15, opacity=0.85),
        pale(k.ROSE) + k.stripes(WALL, width=60, angle=30, opacity=0.4)
        + k.scatter(WALL, [gem(k.SKY), gem(k.LILAC), gem(k.MINT)], 120, tilt=12, opacity=0.8),
        pale(k.MINT) + scales(),
    ]


def strewn(color, marks, step=120):
    """A floor of one colour with `marks` lying on it."""
    return k.wash(FLOOR, color) + k.floor_scatter(FLOOR, marks, step, rows=9, squash=0.62, opacity=0.85)


def rainbow_boards():
    """Painted boards that run towards the viewer."""
    def board(index):
        corners = [k.floor_point(FLOOR, (index + side - 0.5) * 44, depth)[:2]
                   for side, depth in ((0, 0), (1, 0), (1, 1), (0, 1))]
        return k.polygon(corners, k.lighter(k.RAINBOW[(index + 2) % 5], 0.4), stroke=k.WHITE, line=3)

    return k.group(map(board, range(-9, 10)))


def floors():
    """The ten floors, the plainest first."""
    tuft = k.stroke("M-10 8L-15-8M0 8V-14M10 8L15-8", k.LEAF, 4)
    ripple = k.stroke("M-30 0q10-14 20 0t20 0t20 0", k.WHITE, 5)
    return [
        k.planks(FLOOR, k.lighter(k.WOOD, 0.35)),
        k.checks(FLOOR, k.lighter(k.PINK, 0.3), k.CREAM, 72, rows=11),
        strewn(k.lighter(k.GRASS, 0.2), [k.flower(0, 0, 25, k.WHITE, line=2), tuft], 84),
        strewn(k.mix(k.BLUE, k.LILAC), k.star(0, 0, 23, k.BUTTER, flat=True), 96),
        strewn(k.lighter(k.CORAL, 0.55), k.heart(0, 0, 22, k.WHITE, flat=True), 96),
        rainbow_boards(),
        strewn(k.lighter(k.TEAL, 0.45), [shell(k.PEACH), ripple], 92),
        strewn(k.CREAM, [k.dot(0, 0, 17, color) for color in k.RAINBOW], 66),
        strewn(k.lighter(k.YELLOW, 0.35), k.paw(0, 0, 24, k.WOOD), 96),
        strewn(k.lighter(k.SKY, 0.15), k.cloud(0, 0, 38, flat=True), 124),
    ]
