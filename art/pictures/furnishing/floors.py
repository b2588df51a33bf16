"""Floors in perspective, beyond the kit's boards and checks. Each fills a `box` (x, y, width, height)."""

import kit as k

DEPTH = 640  # from the far edge of a floor to the near one, in the units of its far edge


def _laid(box, ground, cells, joint=None):
    """A floor of `cells`, each a colour and the corners (across, away from the far edge) of a polygon."""
    def seen(corners):
        return [k.floor_point(box, across, down / DEPTH)[:2] for across, down in corners]

    pieces = k.group(k.polygon(seen(corners), color, flat=True, line=3 if joint else 0, stroke=joint)
                     for color, corners in cells)
    return k.crop(k.wash(box, ground) + pieces, box)


def runners(box, colors, width=64, joint=None):
    """Stripes that run towards the viewer."""
    lefts = range(-7 * width - width // 2, 8 * width, width)
    cells = ((colors[index % len(colors)], [(left, 0), (left + width, 0), (left + width, DEPTH), (left, DEPTH)])
             for index, left in enumerate(lefts))
    return _laid(box, colors[0], cells, joint)


def chevrons(box, colors, width=70, step=54, joint=None):
    """Zigzag parquet."""
    def cell(column, row):
        left, right = (row * step + (column + side) % 2 * step for side in (0, 1))
        x = column * width
        return colors[row % len(colors)], [(x, left), (x + width, right), (x + width, right + step), (x, left + step)]

    cells = (cell(column, row) for row in range(-1, DEPTH // step + 1) for column in range(-6, 6))
    return _laid(box, colors[0], cells, joint)


def honeycomb(box, colors, radius=46, joint=k.WHITE):
    """Six-sided tiles."""
    def cell(column, row):
        centre = (column + row % 2 / 2) * radius * 1.732, row * radius * 1.5
        return colors[(column + row % 2 * 2) % len(colors)], [k.polar(radius, 60 * i, *centre) for i in range(6)]

    rows = range(int(DEPTH / radius / 1.5) + 2)
    return _laid(box, colors[0], (cell(column, row) for row in rows for column in range(-6, 6)), joint)


def diamonds(box, color, other, size=54):
    """Checks laid on the diagonal."""
    cells = ((color, [k.polar(size, 90 * corner, 2 * size * column, 2 * size * row) for corner in range(4)])
             for row in range(DEPTH // size // 2 + 2) for column in range(-5, 6))
    return _laid(box, other, cells)


def play_mats(box, colors, size=128):
    """Foam mats that lock together like a jigsaw."""
    def cell(column, row):
        def tab(x, y, direction):
            return [k.polar(15, direction + angle, *k.polar(9, direction, x, y)) for angle in range(-125, 126, 25)]

        x, y = column * size, row * size
        corners = [(x, y), *tab(x + size / 2, y, 0), (x + size, y), (x + size, y + size), (x, y + size),
                   *tab(x, y + size / 2, 270)]
        return colors[(column + 2 * row) % len(colors)], corners

    cells = (cell(column, row) for row in range(DEPTH // size + 1) for column in range(-4, 4))
    return _laid(box, colors[0], cells, k.WHITE)


def carpeted(box, color, motifs, step=110):
    """A fitted carpet with a woven motif."""
    return k.wash(box, color) + k.floor_scatter(box, motifs, step, rows=8, opacity=0.8)


def meadow(box):
    """Grass with daisies."""
    tuft = k.stroke("M-12 10L-17-8M0 10V-16M12 10L17-8", k.LEAF, 4, 0.6)
    return carpeted(box, k.lighter(k.GRASS, 0.2), [k.flower(0, 0, 22, k.WHITE, flat=True), tuft], 92)


def cobbles(box, color):
    """Round paving stones."""
    stones = [k.blob([(-38, -6), (-20, -34), (22, -32), (40, 2), (20, 34), (-22, 30)], k.lighter(color, amount), line=0)
              for amount in (0.3, 0.55, 0.42)]
    return k.wash(box, color) + k.floor_scatter(box, stones, 86, rows=11, squash=0.72)
