"""Drawings as values. A drawing is a string of SVG elements: join drawings with `+`, later ones lie on top.

Gradients, clips and filters are named after their content, and `document` collects those that a drawing uses.
"""

import base64
import hashlib
import math
import re
import struct
import subprocess
from pathlib import Path

from .colors import INK, darker, lighter

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")


def num(value):
    """A number as short SVG text."""
    return f"{round(value, 3) + 0:g}"


def element(tag, content="", **attributes):
    """Any SVG element. Write `stroke_width` for `stroke-width`; attributes that are None are left out."""
    written = "".join(f' {name.replace("_", "-")}="{value if isinstance(value, str) else num(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>"


def define(tag, content="", **attributes):
    """Registers a gradient, clip path, mask or filter and returns the "url(#...)" that refers to it."""
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    if name not in _definitions:
        _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def document(drawing, width, height, view=None):
    """The SVG file of `width` by `height` pixels that shows the box `view` (x, y, width, height), stretched to fit."""
    used, pending = set(), [drawing]
    while pending:
        found = set(_REFERENCE.findall(pending.pop())) - used
        used |= found
        pending += [_definitions[name] for name in found]
    definitions = element("defs", "".join(_definitions[name] for name in sorted(used)))
    return element("svg", definitions + drawing, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=" ".join(map(num, view or (0, 0, width, height))), preserveAspectRatio="none")


def render(svg, file):
    """Writes the SVG document `svg` to `file` as a PNG."""
    subprocess.run(["rsvg-convert", "--unlimited", "-o", str(file)], input=svg.encode(), check=True,
                   capture_output=True)


def png_size(file):
    """The width and height of a PNG file."""
    with open(file, "rb") as stream:
        return struct.unpack(">II", stream.read(24)[16:])


def image(file):
    """A PNG file as a drawing with its top left corner at the origin."""
    width, height = png_size(file)
    data = base64.b64encode(Path(file).read_bytes()).decode()
    return element("image", width=width, height=height, href=f"data:image/png;base64,{data}")


def _stops(stops):
    written = ""
    for index, stop in enumerate(stops):
        offset, color, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        written += element("stop", offset=offset, stop_color=color, stop_opacity=opacity[0] if opacity else None)
    return written


def linear(*stops, across=False):
    """A paint from top to bottom, or left to right. A stop is a colour or (offset, colour[, opacity])."""
    return define("linearGradient", _stops(stops), x1=0, y1=0, x2=int(across), y2=int(not across))


def radial(*stops):
    """A paint from the centre outwards, with stops as for `linear`."""
    return define("radialGradient", _stops(stops))


def soft(color):
    """The house paint: `color`, gently lit from the top."""
    return linear(lighter(color, 0.22), darker(color, 0.07))


def group(*drawings, **attributes):
    """Joins drawings, or iterables of them, into one."""
    content = "".join(part if isinstance(part, str) else "".join(part) for part in drawings)
    return element("g", content, **attributes) if attributes else content


def place(drawing, x=0, y=0, scale=1, rotate=0):
    """`drawing` scaled (by a number or a pair), turned clockwise about its origin, and moved to (x, y)."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return group(drawing, transform=f"translate({num(x)} {num(y)}) rotate({num(rotate)}) scale({across:g} {down:g})")


def turn(drawing, degrees, x=0, y=0):
    """`drawing` turned clockwise about (x, y)."""
    return group(drawing, transform=f"rotate({num(degrees)} {num(x)} {num(y)})")


def flip(drawing, x=0):
    """The mirror image of `drawing` about the upright line at `x`."""
    return place(drawing, 2 * x, 0, (-1, 1))


def mirror(drawing, x=0):
    """`drawing` together with its mirror image."""
    return drawing + flip(drawing, x)


def around(drawing, count, x=0, y=0):
    """`count` copies of `drawing`, turned evenly about (x, y)."""
    return group(turn(drawing, 360 * index / count, x, y) for index in range(count))


def polar(radius, degrees, x=0, y=0):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def fade(drawing, opacity):
    """`drawing`, translucent as a whole."""
    return group(drawing, opacity=opacity)


_EVERYWHERE = {"x": -3000, "y": -3000, "width": 6000, "height": 6000}


def _recolor(color):
    red, green, blue = (num(channel / 255) for channel in bytes.fromhex(color[1:]))
    matrix = element("feColorMatrix", values=f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 1 0")
    return define("filter", matrix, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB", **_EVERYWHERE)


def silhouette(drawing, color=INK):
    """The shape of `drawing` in one colour."""
    return group(drawing, filter=_recolor(color))


def blur(drawing, radius):
    """`drawing`, out of focus."""
    effect = define("filter", element("feGaussianBlur", stdDeviation=radius), filterUnits="userSpaceOnUse",
                    color_interpolation_filters="sRGB", **_EVERYWHERE)
    return group(drawing, filter=effect)


def clip(drawing, window):
    """The part of `drawing` inside `window`: path data, or a drawing of plain shapes (no groups or motifs)."""
    return group(drawing, clip_path=define("clipPath", window if window[0] == "<" else element("path", d=window)))


def inside(drawing, stencil):
    """The part of `drawing` that `stencil`, any drawing, covers. Slower than `clip`."""
    mask = define("mask", silhouette(stencil, "#ffffff"), maskUnits="userSpaceOnUse", **_EVERYWHERE)
    return group(drawing, mask=mask)


def cut_out(drawing, hole):
    """`drawing` without the part that `hole`, any drawing, covers."""
    content = element("rect", fill="#ffffff", **_EVERYWHERE) + silhouette(hole, "#000000")
    return group(drawing, mask=define("mask", content, maskUnits="userSpaceOnUse", **_EVERYWHERE))
