"""Thumbnails and icons, made from the drawings they stand for."""

from .colors import INK, WHITE
from .shapes import circle, gleam, rect
from .svg import clip, place


def fit(drawing, source, target, cover=False):
    """The box `source` of `drawing`, scaled evenly to fit (or cover) the box `target` and centred in it.

    A box is (x, y, width, height), or (width, height) at the origin.
    """
    sx, sy, sw, sh = (0, 0, *source)[-4:]
    tx, ty, tw, th = (0, 0, *target)[-4:]
    scale = (max if cover else min)(tw / sw, th / sh)
    return place(drawing, tx + tw / 2 - (sx + sw / 2) * scale, ty + th / 2 - (sy + sh / 2) * scale, scale)


def thumbnail(drawing, source, size=96, tile="rounded", color=WHITE, margin=11, cover=False):
    """The box `source` of `drawing` on a square of `size`, on a "rounded" or "round" tile or on None.

    With `cover` it fills the tile like a swatch of cloth, which suits walls and floors.
    """
    def plate(inset, fill, **style):
        side = size - 2 * inset
        return rect(inset, inset, side, side, fill, side / 2 if tile == "round" else size * 0.25 - inset, **style)

    inset = 7 if cover else margin
    content = fit(drawing, source, (inset, inset, size - 2 * inset, size - 2 * inset), cover)
    if tile is None:
        return content
    return plate(2.5, color, line=3.5) + clip(content, plate(7 if cover else 4, None))


def round_button(size, color, symbol=""):
    """A glossy round button on a square of `size`. `symbol` is drawn about the origin for a button of size 100."""
    disc = circle(0, 3.5, 46, INK, flat=True, opacity=0.18) + circle(0, -1, 44, color, line=4) + gleam(0, -1, 45, 5)
    return place(disc + place(symbol, 0, -1), size / 2, size / 2, size / 100)
