"""Animal heads for toys, furniture and paintings. Each is drawn 100 units wide about the origin, ears not counted."""

from .colors import BLUSH, BROWN, CREAM, GRASS, INK, LILAC, MINT, ORANGE, PEACH, PINK, ROSE, SKY, WHITE, WOOD, YELLOW
from .colors import darker, lighter, mix, outline_of
from .motifs import scallop
from .shapes import circle, dot, ellipse, merged, path, stroke, tube
from .svg import group, mirror, place, turn

_LINE = 3.5
_EAR_PINK = lighter(PINK, 0.3)
_CHARCOAL = mix(INK, LILAC, 0.25)


def _skull(color):
    return ellipse(0, 0, 50, 43, color, line=_LINE)


def _eyes(asleep, y=-4, apart=21):
    if asleep:
        return mirror(stroke(f"M{apart - 7} {y}q7 8 14 0", INK, 3.2))
    return group(ellipse(x, y, 5.5, 7, INK, flat=True) + dot(x - 1.6, y - 2.6, 2.2, WHITE) for x in (-apart, apart))


def _cheeks():
    return mirror(ellipse(33, 13, 9, 6, BLUSH, flat=True, opacity=0.6))


def _snout(nose=INK):
    return stroke("M0 10V15M-8 17Q-4 22 0 15Q4 22 8 17", INK, 2.4) + ellipse(0, 8, 6, 4.4, nose, flat=True)


def _round_ears(color, inner):
    return mirror(circle(36, -33, 17, color, line=_LINE) + dot(37, -34, 9, inner))


def _pointed_ears(color):
    return mirror(path("M12-38Q28-58 42-58Q50-40 45-16Z", color, line=_LINE)
                  + path("M24-38Q32-48 38-49Q42-40 40-28Z", _EAR_PINK, flat=True))


def _bear(color, asleep):
    muzzle = ellipse(0, 14, 19, 15, lighter(color, 0.6), flat=True)
    return _round_ears(color, lighter(color, 0.5)) + _skull(color) + muzzle + _cheeks() + _eyes(asleep) + _snout()


def _panda(color, asleep):
    patches = mirror(turn(ellipse(22, -3, 12, 15, _CHARCOAL, flat=True), -22, 22, -3) + dot(21, -4, 8, WHITE))
    return _round_ears(_CHARCOAL, _CHARCOAL) + _skull(color) + patches + _cheeks() + _eyes(asleep) + _snout()


def _bunny(color, asleep):
    ear = turn(ellipse(20, -58, 13, 30, color, line=_LINE) + ellipse(20, -58, 6, 20, _EAR_PINK, flat=True), 10, 20, -30)
    return mirror(ear) + _skull(color) + _cheeks() + _eyes(asleep) + _snout(ROSE)


def _cat(color, asleep):
    marks = stroke("M0-40V-28M-12-38L-10-29M12-38L10-29", darker(color, 0.18), 4)
    whiskers = mirror(stroke("M40 6L57 2M40 14L57 17", outline_of(color), 2))
    return _pointed_ears(color) + _skull(color) + marks + _cheeks() + whiskers + _eyes(asleep) + _snout(ROSE)


def _pig(color, asleep):
    snout = ellipse(0, 13, 17, 12, PINK, line=2.5) + mirror(ellipse(6, 13, 2.6, 4, outline_of(PINK), flat=True))
    return _pointed_ears(color) + _skull(color) + _cheeks() + _eyes(asleep, -7) + snout


def _frog(color, asleep):
    head = merged([(0, 4, 52, 38), (-25, -30, 19), (25, -30, 19)], color, _LINE)
    smile = stroke("M-20 10Q0 28 20 10", INK, 3)
    return head + mirror(dot(25, -30, 12, WHITE)) + _eyes(asleep, -30, 25) + _cheeks() + smile


def _lion(color, asleep):
    return scallop(0, -2, 55, 51, ORANGE, 12, line=_LINE) + place(_bear(color, asleep), scale=0.86)


def _elephant(color, asleep):
    ears = mirror(ellipse(46, -4, 25, 32, color, line=_LINE) + ellipse(49, -4, 15, 21, _EAR_PINK, flat=True))
    trunk = tube("M0 12V32Q2 48 18 43", color, 14, 3) + ellipse(0, 7, 13, 10, color, flat=True)
    return ears + ellipse(0, 0, 43, 41, color, line=_LINE) + place(_cheeks(), scale=0.85) + _eyes(asleep, -7) + trunk


def _penguin(color, asleep):
    mask = merged([(-18, 2, 23, 28), (18, 2, 23, 28), (0, 18, 30, 20)], WHITE, 0)
    beak = path("M-9 9Q0 3 9 9Q4 20 0 20T-9 9Z", ORANGE, line=2)
    return _skull(color) + mask + place(_cheeks(), scale=0.88) + _eyes(asleep, -2, 18) + beak


def _unicorn(color, asleep):
    horn = path("M-10-38L0-78L10-38Z", YELLOW, line=3) + stroke("M-6-50L6-55M-4-61L4-64", outline_of(YELLOW), 2)
    mane = group(circle(x, y, 12, tint, line=2.5)
                 for x, y, tint in ((-19, -34, LILAC), (17, -35, MINT), (-1, -34, PINK)))
    muzzle = ellipse(0, 23, 25, 16, lighter(PINK, 0.55), flat=True) + mirror(dot(9, 19, 2.4, outline_of(PINK)))
    smile = stroke("M-7 28Q0 33 7 28", INK, 2.4)
    return _pointed_ears(color) + _skull(color) + horn + mane + muzzle + smile + _eyes(asleep)


_ANIMALS = {
    "bear": (_bear, mix(WOOD, BROWN, 0.15)),
    "panda": (_panda, WHITE),
    "bunny": (_bunny, CREAM),
    "cat": (_cat, PEACH),
    "pig": (_pig, lighter(PINK, 0.45)),
    "frog": (_frog, GRASS),
    "lion": (_lion, YELLOW),
    "elephant": (_elephant, mix(SKY, LILAC, 0.3)),
    "penguin": (_penguin, mix(_CHARCOAL, SKY, 0.35)),
    "unicorn": (_unicorn, WHITE),
}


def animal_color(animal):
    """The colour of an animal's coat."""
    return _ANIMALS[animal][1]


def animal_head(animal, x, y, size, color=None, asleep=False):
    """The head of a bear, panda, bunny, cat, pig, frog, lion, elephant, penguin or unicorn, 2 * `size` wide."""
    draw, coat = _ANIMALS[animal]
    return place(draw(color or coat, asleep), x, y, size / 50)
