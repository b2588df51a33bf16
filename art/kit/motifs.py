"""Small things that decorate every room. Each is centred on (x, y) and reaches about `size` from there.

`rotate` turns a motif clockwise; other options are those of the plain shapes. Outlines suit the size.
"""

from .colors import BERRY, BLUSH, INK, LEAF, ORANGE, PINK, RAINBOW, ROSE, SKY, WHITE, YELLOW, darker, outline_of
from .shapes import LINE, circle, dot, ellipse, gleam, merged, pair, path, polygon_data, stroke
from .svg import around, group, mirror, num, place, polar

# Outlines that reach 50 units from the origin.
HEART = ("M0 46C-14 36-50 12-50-16C-50-35-37-45-24-45C-12-45-4-38 0-29"
         "C4-38 12-45 24-45C37-45 50-35 50-16C50 12 14 36 0 46Z")
MOON = "M8-49A50 50 0 1 0 46 21A41 41 0 0 1 8-49Z"
DROP = "M0-50C10-30 34-8 34 16A34 34 0 0 1-34 16C-34-8-10-30 0-50Z"
SPARKLE = "M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50Z"
LEAF_BLADE = "M0 50C-38 28-34-22 0-50C34-22 38 28 0 50Z"


def _line_for(size, style):
    """The outline width, in a motif's own units, that comes out right once it is scaled to `size`."""
    line = style.pop("line", None)
    if line is None:
        line = 0 if style.get("flat") and not style.get("stroke") else min(LINE, 1 + size / 9)
    return line * 50 / size


def motif(data, x, y, size, color, rotate=0, **style):
    """Path data that reaches 50 units from its origin, brought to `size` without scaling its outline."""
    line = _line_for(size, style)
    return place(path(data, color, line=line, **style), x, y, size / 50, rotate)


def heart(x, y, size, color=ROSE, **options):
    """A plump heart."""
    return motif(HEART, x, y, size, color, **options)


def star(x, y, size, color=YELLOW, points=5, waist=0.54, **options):
    """A chubby star with rounded tips."""
    corners = [polar(54 * (waist if index % 2 else 1), 180 * index / points) for index in range(2 * points)]
    return motif(polygon_data(corners, 8), x, y, size, color, **options)


def moon(x, y, size, color=YELLOW, **options):
    """A crescent, open to the upper right."""
    return motif(MOON, x, y, size, color, **options)


def drop(x, y, size, color=SKY, **options):
    """A drop of water."""
    return motif(DROP, x, y, size, color, **options)


def sparkle(x, y, size, color=WHITE, **options):
    """A four-pointed twinkle."""
    return motif(SPARKLE, x, y, size, color, **{"flat": True} | options)


def leaf(x, y, size, color=LEAF, rotate=0, **style):
    """A leaf that points up."""
    vein = stroke("M0 40V-22", outline_of(color), 5, 0.5)
    return motif(LEAF_BLADE, x, y, size, color, rotate, **style) + place(vein, x, y, size / 50, rotate)


def cloud(x, y, size, color=WHITE, rotate=0, **style):
    """A cloud, 2 * `size` wide and 1.2 * `size` high."""
    data = "M-31 29A19 19 0 0 1-33-9A23 23 0 0 1 9-19A16 16 0 0 1 33-6A17.5 17.5 0 0 1 32 29Z"
    return motif(data, x, y, size, color, rotate, **style)


def scallop_data(x, y, rx, ry, count, bulge=0.6):
    """Path data of an ellipse with `count` round lobes outside it; `bulge` 0.5 gives half circles, more is flatter."""
    points = [complex(x + rx * u, y + ry * v) for u, v in (polar(1, 360 * (i + 0.5) / count) for i in range(count + 1))]
    lobes = (f"A{pair((abs(b - a) * bulge,) * 2)} 0 0 1 {pair((b.real, b.imag))}" for a, b in zip(points, points[1:]))
    return f"M{pair((points[0].real, points[0].imag))}{''.join(lobes)}Z"


def scallop(x, y, rx, ry, color, count=14, bulge=0.6, **style):
    """A doily: an ellipse with a frilled rim."""
    return path(scallop_data(x, y, rx, ry, count, bulge), color, **style)


def scallop_edge(width, count, depth):
    """Path data that continues a path by `width` (leftwards if negative) in `count` lobes hanging `depth` down."""
    sweep = int((width < 0) == (depth > 0))
    return f"a{num(abs(width) / count / 2)} {num(abs(depth))} 0 0 {sweep} {num(width / count)} 0" * count


def frill(x, y, width, height, color, count=8, depth=None, **style):
    """A band from its top left corner, with lobes hanging from its lower edge."""
    edge = scallop_edge(-width, count, depth or width / count * 0.4)
    return path(f"M{pair((x, y))}h{num(width)}v{num(height)}{edge}Z", color, **style)


def flower(x, y, size, color=PINK, middle=YELLOW, petals=5, rotate=0, **style):
    """A blossom with round petals."""
    line = _line_for(size, style)
    petal = f"M0 0C{pair((-210 / petals, -24))} {pair((-120 / petals, -50))} 0-50" \
            f"C{pair((120 / petals, -50))} {pair((210 / petals, -24))} 0 0Z"
    blossom = around(path(petal, color, line=line, **style), petals) + circle(0, 0, 15, middle, line=line, **style)
    return place(blossom, x, y, size / 50, rotate)


def bow(x, y, size, color=PINK, tails=True, rotate=0, **style):
    """A ribbon tied in a bow."""
    line = _line_for(size, style)
    tail = path("M2 2L30 40L17 39L11 50L-4 8Z", darker(color, 0.08), line=line, **style) if tails else ""
    loop = path("M0 0C14-24 40-36 47-22Q53 0 47 20C40 33 14 22 0 0Z", color, line=line, **style)
    crease = stroke("M12-3L27-9M12 4L27 8", outline_of(color), 3.5, 0.5)
    knot = ellipse(0, 0, 11, 13, color, line=line, **style)
    return place(mirror(tail) + mirror(loop + crease) + knot, x, y, size / 50, rotate)


def rainbow(x, y, size, colors=RAINBOW, band=None):
    """A rainbow of radius `size` that stands on (x, y)."""
    band = band or size * 0.6 / len(colors)
    radii = (size - band * (index + 0.5) for index in range(len(colors)))
    return group(path(f"M{pair((x - r, y))}a{pair((r, r))} 0 0 1 {num(2 * r)} 0", None, line=band + 0.5, stroke=color)
                 for r, color in zip(radii, colors))


def sun(x, y, size, color=YELLOW, mood="smile"):
    """A sun with a face, or without one if `mood` is None."""
    body = star(x, y, size, ORANGE, points=12, waist=0.72) + circle(x, y, size * 0.68, color, line=min(LINE, size / 12))
    return body + (face(x, y + size * 0.05, size * 0.5, mood) if mood else "")


def bubble(x, y, size, color=SKY):
    """A soap bubble."""
    skin = circle(x, y, size, WHITE, flat=True, opacity=0.45)
    return skin + circle(x, y, size, None, stroke=color, line=min(3, 1 + size / 12)) + gleam(x, y, size, opacity=0.95)


def paw(x, y, size, color=PINK, rotate=0):
    """A paw print."""
    pads = [(0, 20, 29, 23), (-37, -8, 12, 15), (-14, -31, 12, 16), (14, -31, 12, 16), (37, -8, 12, 15)]
    return place(merged(pads, color, line=0), x, y, size / 50, rotate)


def crown(x, y, size, color=YELLOW, rotate=0, **style):
    """A little crown with three pearls."""
    line = _line_for(size, style)
    band = path("M-36 34L-44-20L-20 2L0-32L20 2L44-20L36 34Q0 41-36 34Z", color, line=line, **style)
    pearls = group(circle(px, py, 7, tint, line=line * 0.7, **style)
                   for px, py, tint in ((-44, -23, PINK), (0, -35, SKY), (44, -23, PINK)))
    return place(band + pearls + heart(0, 18, 10, flat=True), x, y, size / 50, rotate)


def butterfly(x, y, size, color=PINK, spots=WHITE, rotate=0, **style):
    """A butterfly seen from above."""
    line = _line_for(size, style)
    wings = (path("M0 2C26-2 44 14 36 32C26 48 4 34 0 2Z", color, line=line, **style)
             + path("M0 2C4-34 36-50 47-32C56-12 32 6 0 2Z", color, line=line, **style)
             + dot(30, -21, 8, spots, 0.8) + dot(22, 22, 5, spots, 0.8) + stroke("M1-18Q4-34 11-39", INK, 3))
    return place(mirror(wings) + ellipse(0, 3, 6, 24, INK, line=0), x, y, size / 50, rotate)


def note(x, y, size, color=SKY, **options):
    """Two quavers on a beam."""
    data = "M-22-34L42-48V22A17 15 0 1 1 31 8V-22L-11-13V34A17 15 0 1 1-22 20Z"
    return motif(data, x, y, size, color, **options)


def face(x, y, size, mood="smile", color=INK):
    """A little face, 2 * `size` from cheek to cheek: "smile", "happy", "laugh", "sleep", "wink", "wow" or "sad"."""
    open_eye = ellipse(22, -8, 6.5, 8, color, flat=True) + dot(20, -11, 2.6, WHITE)
    glad_eye = stroke("M13-5Q22-17 31-5", color, 4.5)
    other = place(open_eye, -44)
    smile = stroke("M-9 8Q0 18 9 8", color, 4)
    grin = path("M-11 6H11Q11 22 0 22T-11 6Z", BERRY, line=2.5) + ellipse(0, 17.5, 6, 3.5, BLUSH, flat=True)
    features = {
        "smile": other + open_eye + smile,
        "happy": other + open_eye + grin,
        "laugh": mirror(glad_eye) + grin,
        "sleep": mirror(stroke("M13-8Q22 2 31-8", color, 4.5)) + stroke("M-5 11Q0 16 5 11", color, 4),
        "wink": other + glad_eye + smile,
        "wow": other + open_eye + ellipse(0, 14, 6, 8, BERRY, line=2.5),
        "sad": other + open_eye + stroke("M-9 17Q0 8 9 17", color, 4),
    }[mood]
    return place(mirror(ellipse(38, 9, 11, 7, BLUSH, flat=True, opacity=0.6)) + features, x, y, size / 50)
