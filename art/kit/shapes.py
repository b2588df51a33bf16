"""Plain shapes, light, shadow and lettering.

A filled shape gets the house style: a soft gradient from the top and an outline in a darker shade. Its options:
`line` (outline width, 0 for none), `stroke` (outline colour), `flat` (no gradient and, unless asked for, no outline)
and `opacity`. The fill is a colour, a paint from `linear` or `radial`, or None.
"""

from xml.sax.saxutils import escape

from .colors import INK, WHITE, outline_of
from .svg import element, group, num, radial, soft

LINE = 4


def styled(fill, line=None, stroke=None, flat=False, opacity=None):
    """The SVG attributes of a shape in the house style."""
    is_color = fill is not None and fill.startswith("#")
    if line is None:
        line = LINE if stroke or (is_color and not flat) else 0
    attributes = {"fill": soft(fill) if is_color and not flat else fill or "none", "opacity": opacity}
    if line:
        attributes |= {"stroke": stroke or (outline_of(fill) if is_color else INK), "stroke_width": line,
                       "stroke_linejoin": "round"}
    return attributes


def path(data, fill, **style):
    """A filled shape from SVG path data."""
    return element("path", d=data, **styled(fill, **style))


def rect(x, y, width, height, fill, radius=0, **style):
    """A rectangle from its top left corner, with corners rounded by `radius`."""
    radius = min(radius, width / 2, height / 2)
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, **styled(fill, **style))


def ellipse(x, y, rx, ry, fill, **style):
    """An ellipse about (x, y)."""
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **styled(fill, **style))


def circle(x, y, radius, fill, **style):
    """A disc about (x, y)."""
    return ellipse(x, y, radius, radius, fill, **style)


def dot(x, y, radius, color, opacity=None):
    """A flat disc without an outline."""
    return circle(x, y, radius, color, flat=True, opacity=opacity)


def pair(point):
    """A point as path text."""
    return f"{num(point[0])} {num(point[1])}"


def polygon_data(points, rounding=0):
    """Path data through `points`; each corner is rounded over `rounding` units of its two sides."""
    if not rounding:
        return "M" + "L".join(map(pair, points)) + "Z"

    def towards(start, end):
        share = min(0.5, rounding / abs(complex(*end) - complex(*start)))
        return pair([a + (b - a) * share for a, b in zip(start, end)])

    points = list(points)
    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, last)}Q{pair(at)} {towards(at, after)}" for last, at, after in corners) + "Z"


def polygon(points, fill, rounding=0, **style):
    """A shape with straight sides and, if wanted, rounded corners."""
    return path(polygon_data(points, rounding), fill, **style)


def smooth_data(points, closed=True):
    """Path data of a smooth curve through `points`."""
    points = [complex(*point) for point in points]
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    data = "M" + pair((points[0].real, points[0].imag))
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        data += "C" + " ".join(pair((p.real, p.imag)) for p in (b + (c - a) / 6, c - (d - b) / 6, c))
    return data + "Z" * closed


def blob(points, fill, **style):
    """A rounded shape through `points`."""
    return path(smooth_data(points), fill, **style)


def stroke(data, color, width=LINE, opacity=None, dash=None):
    """A line with round ends along path data; `dash` is a pattern such as "1 14"."""
    return element("path", d=data, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                   stroke_linejoin="round", stroke_dasharray=dash, opacity=opacity)


def tube(data, color, width, line=LINE):
    """A thick outlined line: a handle, a hose, a stalk."""
    return stroke(data, outline_of(color), width + 2 * line) + stroke(data, color, width)


def merged(shapes, color, line=LINE, stroke=None):
    """Overlapping discs (x, y, r), ellipses (x, y, rx, ry) and path data as one shape with one outline.

    Path data should run clockwise, as the discs do.
    """
    def data_of(shape):
        if isinstance(shape, str):
            return shape
        x, y, rx, ry = (*shape, shape[2])[:4]
        arc = f"A{pair((rx, ry))} 0 0 1 "
        return f"M{pair((x - rx, y))}{arc}{pair((x + rx, y))}{arc}{pair((x - rx, y))}Z"

    data = "".join(map(data_of, shapes))
    return (path(data, None, line=2 * line, stroke=stroke or outline_of(color)) if line else "") + path(
        data, color, line=0)


def highlight(data, width=6, opacity=0.6):
    """A streak of light along path data."""
    return stroke(data, WHITE, width, opacity)


def gleam(x, y, radius, width=None, opacity=0.6):
    """The highlight at the upper left of a round thing of `radius` about (x, y)."""
    start, end = (x - 0.72 * radius, y - 0.3 * radius), (x - 0.3 * radius, y - 0.72 * radius)
    arc = f"M{pair(start)}A{pair((0.78 * radius,) * 2)} 0 0 1 {pair(end)}"
    return highlight(arc, width or max(2, radius * 0.12), opacity)


def shadow(x, y, rx, ry=None, opacity=0.2):
    """The soft shadow where a thing stands."""
    return ellipse(x, y, rx, ry or rx / 5, radial((0.6, INK, opacity), (1, INK, 0)))


def glow(x, y, radius, color=WHITE, opacity=0.9, core=0.2):
    """Light that is even up to `core` of its radius and then fades away."""
    return circle(x, y, radius, radial((core, color, opacity), ((1 + core) / 2, color, opacity * 0.35), (1, color, 0)))


def text(words, x, y, size, color=INK, line=0, stroke=None, anchor="middle", font="Quicksand", spacing=None):
    """Bold lettering with its baseline at `y`; an outline `line` wide grows outwards."""
    def lettering(**paint):
        return element("text", escape(words), x=x, y=y, font_family=font, font_weight="bold", font_size=size,
                       text_anchor=anchor, letter_spacing=spacing, **paint)

    edge = lettering(**styled(None, line=2 * line, stroke=stroke or outline_of(color))) if line else ""
    return group(edge, lettering(fill=color))
