"""Blankets and pillows."""

import kit as k

from ..furnishing.category import Category

BLANKET = ("M-206-128Q0-154 206-128Q224-124 226-96L236 120Q236 146 210 146"
           "H-210Q-236 146-236 120L-226-96Q-224-124-206-128Z")
CLOTH = (-240, -150, 480, 300)
# The pillow lies in the upper part of its picture, so that it is behind the head of the newborn and of the girl alike.
PILLOW_Y = -44


def _blanket(color, pattern, cuff=k.WHITE, frilled=False):
    """A plump blanket with its top edge turned down."""
    rounding = k.linear((0, k.INK, 0.16), (0.16, k.INK, 0), (0.84, k.INK, 0), (1, k.INK, 0.16), across=True)
    cloth = k.clip(k.wash(CLOTH, color) + pattern + k.rect(*CLOTH, rounding), BLANKET)
    hem = k.scallop_edge(-448, 14, 13) if frilled else "Q0-102-224-82"
    fold = k.path(f"M-206-130Q0-158 206-130Q228-126 224-{92 if frilled else 82}{hem}Q-228-126-206-130Z", cuff)
    seam = k.stroke("M-200-110Q0-134 200-110", k.darker(cuff, 0.16), 3, dash="8 10")
    return cloth + k.path(BLANKET, None, stroke=k.outline_of(color)) + fold + seam


def _patchwork():
    emblems = (k.heart(0, 0, 17, k.WHITE, flat=True), "", k.flower(0, 0, 19, k.WHITE, flat=True), "")
    return k.group(k.place(k.rect(-40, -38, 80, 76, k.RAINBOW[(column + 2 * row) % 5], line=0)
                           + k.stroke("M-40 38V-38H40", k.WHITE, 3, dash="6 7") + emblems[(column + row) % 4],
                           80 * column - 200, 76 * row - 128)
                   for row in range(5) for column in range(6))


def _sheep():
    legs = k.stroke("M-10 14V27M10 14V27", k.INK, 4)
    head = k.ellipse(25, -5, 11, 13, k.SKIN, line=2) + k.dot(28, -7, 2, k.INK)
    return legs + k.scallop(0, 0, 22, 15, k.WHITE, 9, line=2) + head


def blankets():
    """Six blankets."""
    berry = (k.path("M0 22C-26 6-22-16 0-14C22-16 26 6 0 22Z", k.RED, line=2.5) + k.star(0, -15, 10, k.LEAF, line=2)
             + k.group(k.dot(x, y, 1.7, k.BUTTER) for x, y in ((-8, 0), (8, 0), (0, 10))))
    bands = k.group(k.stroke(f"M-260 {36 * index - 76}q65-26 130 0" + "t130 0" * 3, color, 40)
                    for index, color in enumerate(k.RAINBOW + k.RAINBOW[:2]))
    night_sky = [k.star(0, 0, 19), k.moon(0, 0, 21, k.BUTTER)]
    designs = [
        _blanket(k.PINK, k.dots(CLOTH, radius=9, step=76)),
        _blanket(k.mix(k.BLUE, k.NAVY, 0.3), k.scatter(CLOTH, night_sky, 92, 62, 14), k.BUTTER),
        _blanket(k.LILAC, _patchwork(), frilled=True),
        _blanket(k.MINT, k.scatter(CLOTH, _sheep(), 116, 68)),
        _blanket(k.CREAM, k.gingham(CLOTH, k.CORAL, 30, 0.22) + k.scatter(CLOTH, berry, 104, 62, 16), frilled=True),
        _blanket(k.CORAL, bands, k.CREAM),
    ]
    return Category((480, 300), designs, (-224, -180, 448, 360))


def _cushion(color, pattern=""):
    shape = ("M-134-84Q0-104 134-84Q148-82 144-62Q132 0 144 62Q148 82 134 84Q0 100-134 84Q-148 82-144 62"
             "Q-132 0-144-62Q-148-82-134-84Z")
    creases = k.mirror(k.stroke("M130-70L110-56M130 70L110 56", k.darker(color, 0.16), 3.5))
    return k.path(shape, color) + k.clip(pattern, shape) + creases


def _heart_pillow():
    shape = "M0-66C40-116 144-100 144-22C144 46 60 80 0 100C-60 80-144 46-144-22C-144-100-40-116 0-66Z"
    return k.path(shape, k.ROSE) + k.place(k.stroke(shape, k.WHITE, 5, 0.8, "1 12"), scale=0.88)


def _cloud_pillow():
    puffs = [(-98, 34, 48), (-88, -34, 48), (-24, -52, 48), (48, -50, 46), (100, -20, 44), (98, 38, 46),
             (0, 24, 110, 66)]
    return k.merged(puffs, k.SKY) + k.star(-106, -16, 15, k.BUTTER, line=2) + k.star(112, 12, 12, k.BUTTER, line=2)


def _cat_pillow():
    ears = k.mirror(k.polygon([(62, -70), (132, -102), (130, -20)], k.GREY, 14)
                    + k.polygon([(92, -70), (121, -84), (120, -48)], k.PINK, 6, flat=True))
    whiskers = k.mirror(k.stroke("M100 4L132-4M100 20L132 24", k.outline_of(k.GREY), 3.5))
    return ears + k.ellipse(0, 4, 144, 88, k.GREY) + whiskers + k.face(0, 6, 88, "sleep")


def _frilled_pillow():
    frill = k.scallop(0, 0, 132, 86, k.WHITE, 20)
    return frill + k.ellipse(0, 0, 122, 76, k.LILAC) + k.mirror(k.bow(106, -44, 28, k.PINK, rotate=24))


def pillows():
    """Six pillows."""
    ticking = k.stripes((-150, -100, 300, 200), k.SKY, 14, 26, opacity=0.3)
    tassels = k.mirror(k.group(k.circle(135, y, 12, k.CORAL, line=3) for y in (-82, 82)))
    daisies = k.scatter((-150, -100, 300, 200), k.flower(0, 0, 19, k.WHITE, k.ORANGE, flat=True), 72, 56)
    designs = [_cushion(k.WHITE, ticking), _heart_pillow(), _cloud_pillow(), _cat_pillow(), _frilled_pillow(),
               _cushion(k.YELLOW, daisies) + tassels]
    return Category((300, 290), [k.place(design, -3, PILLOW_Y, 0.98) for design in designs],
                    (-153, PILLOW_Y - 105, 300, 210))
