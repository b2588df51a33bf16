"""Wallpapers, and the panelling and painted scenes along the foot of a wall, all in screen coordinates.

A `box` is the (x, y, width, height) to fill; the scenes stand on its lower edge.
"""

import kit as k


def pale(color, amount=0.62):
    """`color`, calm enough for a backdrop."""
    return k.lighter(color, amount)


def paper(box, color, motifs=None, step=110, stripes=0, opacity=0.75, tilt=14):
    """Pale wallpaper with stripes of the given width, scattered motifs, or both."""
    bands = k.stripes(box, width=stripes) if stripes else ""
    marks = k.scatter(box, motifs, step, tilt=tilt, opacity=opacity) if motifs else ""
    return k.wash(box, pale(color)) + bands + marks


def rail(box, color=k.WHITE):
    """A moulding along the top of `box`."""
    x, y, width, _ = box
    return k.rect(x - 10, y - 10, width + 20, 20, color)


def panelling(box, color=k.CREAM):
    """Wooden panels under a rail."""
    x, y, width, height = box
    panels = k.group(k.rect(left, y + 32, 84, height - 74, None, 10, line=3, stroke=k.darker(color, 0.12))
                     for left in range(x + 14, x + width, 110))
    return k.wash(box, color) + panels + rail(box)


def boards(box, color):
    """Upright boards under a rail."""
    return k.wash(box, pale(color, 0.3)) + k.stripes(box, k.darker(color), 3, 40, opacity=0.35) + rail(box)


def lace(box, color):
    """A dotted band under a frill."""
    x, y, width, _ = box
    frill = k.frill(x - 8, y - 10, width + 16, 20, k.WHITE, 18, line=3, stroke=k.darker(pale(color, 0.3)))
    return k.wash(box, pale(color, 0.3)) + k.dots(box, radius=6, step=48) + frill


def _ridge(box, rise, length, color, shift=0):
    """A band filling `box` whose top swings up and down."""
    x, y, width, height = box
    swings = f"q{length / 2} {-rise} {length} 0" + f"t{length} 0" * (width // length + 3)
    return k.crop(k.path(f"M{x - shift} {y}{swings}V{y + height}H{x - shift}Z", color, line=0),
                  (x, y - rise, width, height + rise))


def _lowered(box, by):
    x, y, width, height = box
    return x, y + by, width, height - by


def hills(box, color=k.GRASS):
    """Two ranges of rolling hills."""
    return _ridge(box, 70, 250, pale(color, 0.5), 40) + _ridge(_lowered(box, 45), 50, 200, pale(color, 0.2), 170)


def sea(box, color=k.SKY):
    """Three rows of waves."""
    return k.group(_ridge(_lowered(box, 42 * row), 26, 60, pale(color, 0.4 - 0.18 * row), 45 * row) for row in range(3))


def fence(box):
    """A picket fence before a hedge."""
    x, y, width, height = box
    style = {"line": 3, "stroke": k.darker(k.WHITE, 0.22)}
    picket = k.polygon([(-17, height), (-17, 10), (0, -14), (17, 10), (17, height)], k.WHITE, 6, **style)
    bars = k.group(k.rect(x - 5, y + down, width + 10, 15, k.WHITE, **style) for down in (34, height - 62))
    pickets = k.group(k.place(picket, left, y) for left in range(x + 20, x + width + 20, 52))
    return _ridge(_lowered(box, 10), 34, 70, pale(k.GRASS, 0.2)) + bars + pickets


def cloud_bank(box, color=k.WHITE):
    """Heaped clouds."""
    x, y, width, _ = box

    def row(down, shift, tint):
        puffs = k.group(k.dot(left + shift, y + down + 26 + index % 2 * 16, 60, tint)
                        for index, left in enumerate(range(x, x + width + 90, 86)))
        return puffs + k.rect(*_lowered(box, down + 30), tint, flat=True)

    return row(0, 0, pale(color, 0.6)) + row(56, -40, k.WHITE)


def _row(box, drawings, step):
    """`drawings` in turn, standing on the lower edge of `box`."""
    x, y, width, height = box
    return k.group(k.place(drawings[index % len(drawings)], left, y + height)
                   for index, left in enumerate(range(x + step // 3, x + width + step, step)))


def town(box):
    """A street of little houses."""
    def house(height, color):
        walls = k.rect(-44, -height, 88, height, pale(color, 0.4), line=0)
        roof = k.polygon([(-54, 4 - height), (0, -50 - height), (54, 4 - height)], pale(color, 0.05), 8, line=0)
        windows = k.group(k.mirror(k.rect(8, down - height, 22, 28, k.CREAM, 7, flat=True)) for down in (20, 64))
        return walls + roof + windows

    return _row(box, [house(box[3] + 30 * (index % 2) - 20, color) for index, color in enumerate(k.RAINBOW)], 96)


def orchard(box):
    """Round apple trees on a meadow."""
    def tree(height, color):
        crown = k.merged([(0, -height - 22, 40), (-30, 10 - height, 36), (30, 10 - height, 36)], color, line=0)
        apples = k.group(k.dot(x, y - height, 7, pale(k.CORAL, 0.2)) for x, y in ((-28, 12), (4, -26), (26, 16)))
        return k.rect(-9, -height, 18, height, pale(k.WOOD, 0.15), flat=True) + crown + apples

    trees = [tree(box[3] + 30, pale(k.LEAF, 0.45)), tree(box[3] - 20, pale(k.GRASS, 0.2))]
    return _ridge(_lowered(box, 70), 30, 200, pale(k.GRASS, 0.45)) + _row(box, trees, 140)


def mountains(box, color=k.LILAC):
    """Peaks with snow on top."""
    def peak(height, tint):
        shape = k.polygon_data([(-0.8 * height, 20), (0, -height), (0.8 * height, 20)], 22)
        snow = k.frill(-60, -height, 120, 56, k.WHITE, 4, flat=True)
        return k.path(shape, tint, line=0) + k.clip(snow, shape)

    far, near = peak(box[3] + 110, pale(color, 0.42)), peak(box[3] + 30, pale(color, 0.15))
    return _row(box, [far], 270) + k.place(_row(box, [near], 270), -135)


def bunting(y, width=768, swags=3):
    """Strings of pennants across a wall."""
    span = width / swags
    flags = k.group(k.place(k.polygon([(-19, 0), (19, 0), (0, 44)], pale(color, 0.15), 4, line=0),
                            span * share, 160 * share * (1 - share), rotate=(0.5 - share) * 62)
                    for color, share in zip(k.RAINBOW, (0.12, 0.31, 0.5, 0.69, 0.88)))
    swag = flags + k.stroke(f"M0 0Q{span / 2} 80 {span} 0", k.WHITE, 5)
    return k.group(k.place(swag, span * index, y) for index in range(swags))


def trims(foot, width=768):
    """The cornice under the ceiling and the skirting board whose lower edge is at `foot`."""
    shade = k.rect(0, foot, width, 22, k.linear((0, k.INK, 0.14), (1, k.INK, 0)))
    return shade + k.rect(-10, -10, width + 20, 40, k.WHITE) + k.rect(-10, foot - 24, width + 20, 24, k.WHITE)
