"""Patterns for walls, floors and cloth. Each fills a `box` (x, y, width, height) and stays inside it.

The first group is clear between its marks: lay it over a `wash`, or `clip` it to a shape.
"""

import math

from .colors import WHITE, darker, lighter, outline_of
from .shapes import dot, path, polygon_data, rect, stroke
from .svg import clip, fade, group, num, place, turn


def crop(drawing, box):
    """The part of `drawing` inside `box`."""
    return clip(drawing, rect(*box, None))


def wash(box, color):
    """A softly lit ground of one colour."""
    return rect(*box, color, line=0)


def _steps(start, length, step):
    """Positions `step` apart that cover a stretch, one of them at its middle, each with its number."""
    reach = math.ceil(length / 2 / step) + 1
    return [(index, start + length / 2 + index * step) for index in range(-reach, reach + 1)]


def stripes(box, color=WHITE, width=48, gap=None, angle=0, opacity=0.3):
    """Upright stripes, or turned clockwise by `angle`."""
    x, y, w, h = box
    reach = math.hypot(w, h)
    bands = group(rect(at - width / 2, y + (h - reach) / 2, width, reach, color, flat=True)
                  for _, at in _steps(x + (w - reach) / 2, reach, width + (gap or width)))
    return crop(fade(turn(bands, angle, x + w / 2, y + h / 2), opacity), box)


def scatter(box, motifs, step=96, row=None, tilt=0, opacity=1):
    """A drawing made about the origin, or a list of them in turn, in staggered rows; `tilt` rocks them to and fro."""
    x, y, w, h = box
    motifs = [motifs] if isinstance(motifs, str) else motifs
    marks = group(place(motifs[(i + j // 2 + j % 2) % len(motifs)], px + j % 2 * step / 2, py,
                        rotate=tilt * ((i + 2 * j) % 3 - 1))
                  for j, py in _steps(y, h, row or step * 0.9) for i, px in _steps(x, w, step))
    return crop(fade(marks, opacity), box)


def dots(box, color=WHITE, radius=9, step=64, opacity=0.6):
    """Polka dots."""
    return scatter(box, dot(0, 0, radius, color), step, step / 2, opacity=opacity)


def gingham(box, color, width=36, opacity=0.35):
    """Crossed translucent stripes."""
    return stripes(box, color, width, opacity=opacity) + stripes(box, color, width, angle=90, opacity=opacity)


def waves(box, color=WHITE, length=96, height=14, step=70, width=6, opacity=0.5):
    """Wavy lines across."""
    x, y, w, h = box
    half = num(length / 2)
    swings = f"q{num(length / 4)} {num(-height)} {half} 0" + f"t{half} 0" * int(2 * w / length + 1)
    return crop(stroke("".join(f"M{num(x)} {num(at)}{swings}" for _, at in _steps(y, h, step)), color, width, opacity),
                box)


def tiles(box, colors, size=96, height=None, grout=WHITE, gap=5, stagger=False):
    """Wall tiles in one colour or several in turn; bricks if given a `height` and `stagger`."""
    x, y, w, h = box
    colors = [colors] if isinstance(colors, str) else colors
    height = height or size
    laid = group(rect(px + gap / 2 + stagger * (j % 2) * size / 2, py + gap / 2, size - gap, height - gap,
                      colors[(i + j) % len(colors)], radius=7, line=0)
                 for j, py in _steps(y, h, height) for i, px in _steps(x, w, size))
    return crop(rect(*box, grout, flat=True) + laid, box)


def floor_point(box, across, depth, spread=1.9):
    """Where a point of a floor in perspective lies, and its scale there: (x, y, scale).

    `across` is measured from the middle at the far edge, `depth` runs from 0 (far) to 1 (near), and things at the
    near edge are `spread` times as large as at the far one.
    """
    x, y, w, h = box
    scale = 1 / (1 + depth * (1 / spread - 1))
    return x + w / 2 + across * scale, y + h * (scale - 1) / (spread - 1), scale


def _floor_cells(box, width, rows, spread, stagger=0):
    """The column, row and path data of each cell of a floor in perspective."""
    for row in range(rows):
        for column, left in _steps(-box[2] / 2, box[2], width):
            left += stagger * (row % 2) * width
            corners = ((left, row), (left + width, row), (left + width, row + 1), (left, row + 1))
            yield column, row, polygon_data([floor_point(box, u, v / rows, spread)[:2] for u, v in corners])


def planks(box, color, length=230, rows=8, spread=1.9):
    """Floor boards that run across and widen towards the viewer."""
    shades = (color, lighter(color, 0.12), darker(color, 0.04))
    cells = list(_floor_cells(box, length, rows, spread, stagger=0.5))
    boards = group(path(data, shades[(column + 2 * row) % 3], flat=True) for column, row, data in cells)
    joints = stroke("".join(data for _, _, data in cells), outline_of(color), 3, 0.3)
    return crop(wash(box, color) + boards + joints, box)


def checks(box, color, other=WHITE, size=96, rows=7, spread=1.9, grout=None):
    """A chequered floor in perspective, with joints if `grout` is a colour."""
    cells = list(_floor_cells(box, size, rows, spread))
    squares = path("".join(data for column, row, data in cells if (column + row) % 2), color, line=0)
    joints = stroke("".join(data for _, _, data in cells), grout, 3) if grout else ""
    return crop(wash(box, other) + squares + joints, box)


def floor_scatter(box, motifs, step=110, rows=6, spread=1.9, squash=0.55, opacity=1):
    """Like `scatter`, for drawings that lie flat on a floor in perspective."""
    motifs = [motifs] if isinstance(motifs, str) else motifs
    marks = ""
    for row in range(rows):
        for column, across in _steps(-box[2] / 2, box[2], step):
            x, y, scale = floor_point(box, across + row % 2 * step / 2, (row + 0.5) / rows, spread)
            marks += place(motifs[(column + row) % len(motifs)], x, y, (scale, scale * squash))
    return crop(fade(marks, opacity), box)
