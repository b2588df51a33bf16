"""Twelve fruits, whole and cut open. Each is drawn about the origin and reaches at most 50 units from it, each way.

`from kit import fruits`, then `fruits.apple()` or `fruits.FRUITS["apple"].cut`.
"""

from typing import NamedTuple

from .colors import BROWN, BUTTER, CREAM, GRASS, INK, LEAF, ORANGE, PEACH, PURPLE, RED, WHITE, YELLOW
from .colors import darker, lighter, outline_of
from .motifs import drop, leaf, star
from .patterns import gingham
from .shapes import circle, dot, ellipse, gleam, highlight, path, stroke, tube
from .svg import around, clip, group, mirror, place, turn

EDGE = 3
PEAR_GREEN = "#c3df62"
LEMON_YELLOW = "#ffe552"
KIWI_BROWN = "#b98a58"
PLUM_BLUE = "#7d6ad0"
GOLD = "#ffc247"
MELON_RED = "#ff6f7d"

APPLE = "M0-25C16-39 45-32 45 1C45 28 26 52 8 46Q0 43-8 46C-26 52-45 28-45 1C-45-32-16-39 0-25Z"
BALL = "M-43 5A43 43 0 0 1 43 5A43 43 0 0 1-43 5Z"
BANANA = "M22-36C52-14 50 46-10 47C-28 47-42 39-47 25C-44 18-36 20-26 19C4 17 17-4 14-32Z"
STRAWBERRY = "M0-31C22-38 42-28 41-7C40 17 16 48 0 48C-16 48-40 17-41-7C-42-28-22-38 0-31Z"
MELON = "M-48 4A48 43 0 0 1 48 4A48 43 0 0 1-48 4Z"
PEAR = "M0-36C20-36 17-13 28 0C48 24 31 48 0 48C-31 48-48 24-28 0C-17-13-20-36 0-36Z"
LEMON = "M0-48C8-48 8-42 14-38C43-20 43 20 14 38C8 42 8 48 0 48C-8 48-8 42-14 38C-43 20-43-20-14-38C-8-42-8-48 0-48Z"
OVAL = "M-38 2A38 45 0 0 1 38 2A38 45 0 0 1-38 2Z"
PEACH_BODY = "M0-28C20-42 46-26 46 3C46 30 20 43 0 48C-20 43-46 30-46 3C-46-26-20-42 0-28Z"
PLUM = "M0-31C22-40 40-18 40 7C40 32 22 48 0 48C-22 48-40 32-40 7C-40-18-22-40 0-31Z"
PINEAPPLE = "M0-20C24-20 32-2 32 16C32 38 20 48 0 48C-20 48-32 38-32 16C-32-2-24-20 0-20Z"
BUNCH = ((0, 35), (-13, 18), (13, 18), (-25, 0), (25, 0), (0, 1), (-30, -19), (30, -19), (-11, -20), (11, -20))


def _stalk(y, leafy=True):
    """A stalk that rises from (0, `y`)."""
    blade = leaf(17, y - 11, 13, rotate=65, line=2.5) if leafy else ""
    return blade + tube(f"M0 {y}q0-8-4-{min(15, y + 45)}", BROWN, 3.5, 2)


def _opened(body, skin, flesh, centre=6, share=0.87):
    """The cut face of a fruit: its flesh inside a rim of skin."""
    return path(body, skin, line=EDGE) + place(path(body, flesh, line=0), 0, centre * (1 - share), share)


def _core(y):
    """The core and pips of an apple or a pear."""
    return ellipse(0, y, 17, 17, BUTTER, flat=True) + mirror(drop(8, y, 7, BROWN, flat=True, rotate=-15))


def _segments(color, radius):
    """The wheel of a citrus fruit."""
    spokes = around(stroke(f"M0 0V{-radius}", CREAM, 3), 9)
    return circle(0, 0, radius, color, line=0) + spokes + dot(0, 0, 5, CREAM)


def _stone(y):
    """The stone of a peach or a plum."""
    return ellipse(0, y, 13, 18, BROWN, line=2.5) + stroke(f"M-4 {y - 9}q-4 9 0 18M4 {y - 8}q4 8 0 16", INK, 2, 0.3)


def apple(cut=False):
    """A red apple."""
    if cut:
        return _stalk(-26) + _opened(APPLE, RED, CREAM) + _core(8)
    return _stalk(-26) + path(APPLE, RED, line=EDGE) + gleam(-2, 8, 42)


def orange(cut=False):
    """An orange with one leaf."""
    if cut:
        return _opened(BALL, ORANGE, CREAM, 5) + place(_segments("#ffab4a", 34), 0, 5)
    pores = group(dot(x, y, 1.7, darker(ORANGE, 0.2)) for x, y in ((24, 18), (16, 28), (29, 7), (26, 28), (6, 35)))
    return (path(BALL, ORANGE, line=EDGE) + pores + gleam(0, 5, 43) + leaf(16, -37, 15, rotate=72, line=2.5)
            + circle(0, -33, 4, LEAF, line=2))


def banana(cut=False):
    """A banana."""
    stalk = tube("M18-32L16-44", darker(GRASS, 0.2), 6, 2.5) + dot(-45, 24, 4.5, BROWN)
    if cut:
        flesh = clip(path(BANANA, CREAM, line=9, stroke=YELLOW), BANANA) + path(BANANA, None, line=EDGE,
                                                                                stroke=outline_of(YELLOW))
        return stalk + flesh + stroke("M27-14C30 18 6 37-28 31", BROWN, 2.5, 0.6, "0.1 7")
    return (stalk + path(BANANA, YELLOW, line=EDGE) + stroke("M22-28C42 10 14 46-38 29", darker(YELLOW, 0.2), 2.5)
            + highlight("M21-5Q15 14-3 22", 4))


def strawberry(cut=False):
    """A strawberry."""
    cap = tube("M0-33L2-45", LEAF, 4, 2) + place(star(0, 0, 29, LEAF, points=7, waist=0.45), 0, -29, (1, 0.5))
    if cut:
        veins = mirror(stroke("M10-12L27-15M11 0L27 1M9 12L20 18M5 22L10 32", WHITE, 2.5, 0.7))
        return _opened(STRAWBERRY, RED, "#ff9aa2") + ellipse(0, 4, 10, 23, CREAM, flat=True) + veins + cap
    spots = ((0, -6), (19, -8), (31, -4), (10, 7), (24, 11), (0, 19), (14, 25), (0, 36))
    seeds = mirror(group(ellipse(x, y, 1.8, 3, BUTTER, flat=True) for x, y in spots))
    return path(STRAWBERRY, RED, line=EDGE) + seeds + highlight("M-33-12Q-32-21-25-24", 4) + cap


def watermelon(cut=False):
    """A striped watermelon."""
    if cut:
        pips = around(drop(0, -23, 4.5, INK, flat=True, rotate=180), 10) + around(drop(0, -10, 4, INK, flat=True), 4)
        return (_opened(MELON, LEAF, lighter(GRASS, 0.6), 4, 0.9) + ellipse(0, 4, 39, 34, MELON_RED, line=0)
                + place(pips, 0, 4))
    bands = stroke("M0-40V48M-4-40C-30-22-30 30-4 48M4-40C30-22 30 30 4 48M-14-40C-52-22-52 30-14 48"
                   "M14-40C52-22 52 30 14 48", darker(LEAF, 0.15), 8)
    return (stroke("M0-38q0-10 9-9", darker(LEAF, 0.3), 4) + path(MELON, GRASS, line=0) + clip(bands, MELON)
            + path(MELON, None, line=EDGE, stroke=outline_of(LEAF)) + gleam(0, 4, 44))


def pear(cut=False):
    """A green pear."""
    if cut:
        return _stalk(-30, False) + _opened(PEAR, PEAR_GREEN, CREAM, 12) + _core(20)
    return (_stalk(-29) + path(PEAR, PEAR_GREEN, line=EDGE) + ellipse(16, 25, 12, 13, PEACH, flat=True, opacity=0.6)
            + highlight("M-27 22Q-27 11-19 3", 5))


def lemon(cut=False):
    """A lemon."""
    if cut:
        return _opened(LEMON, LEMON_YELLOW, CREAM, 0) + place(_segments(LEMON_YELLOW, 27), scale=(1, 1.2))
    pores = group(dot(x, y, 1.6, darker(LEMON_YELLOW, 0.2)) for x, y in ((20, 8), (14, 20), (23, -4), (8, 29)))
    return path(LEMON, LEMON_YELLOW, line=EDGE) + pores + highlight("M-26-4Q-25-20-13-29", 5, 0.8)


def kiwi(cut=False):
    """A fuzzy kiwi fruit."""
    if cut:
        pips = around(stroke("M0-12V-28", BUTTER, 2, 0.6) + turn(ellipse(0, -18, 1.6, 3, INK, flat=True), 13), 14)
        return _opened(OVAL, KIWI_BROWN, "#96d455", 2, 0.92) + place(pips + dot(0, 0, 10, BUTTER), 0, 2, (1, 1.2))
    spots = ((0, -22), (18, -14), (-6, -2), (12, 6), (26, 8), (-22, 12), (-6, 22), (12, 28), (-16, 30))
    fuzz = stroke("".join(f"M{x} {y}l2 5" for x, y in spots), outline_of(KIWI_BROWN), 2, 0.6)
    return path(OVAL, KIWI_BROWN, line=EDGE) + fuzz + gleam(2, -2, 38) + ellipse(0, -42, 6, 3.5, BROWN, line=2)


def peach(cut=False):
    """A blushing peach."""
    skin = "#ffa58a"
    if cut:
        return _opened(PEACH_BODY, skin, "#ffd27a") + ellipse(0, 7, 18, 23, skin, flat=True) + _stone(7)
    leaves = mirror(leaf(14, -37, 14, rotate=62, line=2.5))
    return (leaves + path(PEACH_BODY, skin, line=EDGE) + ellipse(26, 8, 13, 17, RED, flat=True, opacity=0.25)
            + stroke("M0-28C14-8 14 22 2 42", outline_of(skin), 2.5, 0.7) + gleam(-2, 6, 42))


def plum(cut=False):
    """A blue plum."""
    if cut:
        return _stalk(-30, False) + _opened(PLUM, PLUM_BLUE, YELLOW, 8) + _stone(8)
    return (_stalk(-29) + path(PLUM, PLUM_BLUE, line=EDGE) + gleam(1, 6, 39)
            + stroke("M0-31C20-12 22 22 10 40", outline_of(PLUM_BLUE), 2.5, 0.7))


def pineapple(cut=False):
    """A pineapple with its tuft."""
    tuft = mirror(leaf(17, -26, 15, rotate=58, line=2.5) + leaf(9, -32, 16, rotate=26, line=2.5))
    tuft += leaf(0, -32, 16, line=2.5)
    if cut:
        fibres = mirror(stroke("M9-2H20M9 9H23M9 20H23M9 31H20", GOLD, 2.5))
        return (tuft + _opened(PINEAPPLE, GOLD, "#ffec8a", 14, 0.85) + ellipse(0, 14, 6, 25, CREAM, flat=True)
                + fibres)
    lattice = turn(gingham((-60, -46, 120, 120), darker(ORANGE, 0.1), 8, 0.4), 45, 0, 14)
    return (tuft + path(PINEAPPLE, GOLD, line=0) + clip(lattice, PINEAPPLE)
            + path(PINEAPPLE, None, line=EDGE, stroke=outline_of(GOLD)) + highlight("M-24 8Q-23-5-14-11", 4))


def grapes(cut=False):
    """A bunch of purple grapes."""
    def grape(x, y):
        flesh = dot(x, y, 10, "#d9ec9e") + stroke(f"M{x} {y - 5}v10", CREAM, 3)
        return circle(x, y, 13.5, PURPLE, line=2.5) + (flesh if cut else gleam(x, y, 13, 3))

    return _stalk(-29) + group(grape(x, y) for x, y in BUNCH)


class Fruit(NamedTuple):
    """A fruit's drawings: from outside, and the face that a cut down its middle lays open."""

    whole: str
    cut: str


FRUITS = {draw.__name__: Fruit(draw(), draw(cut=True))
          for draw in (apple, orange, banana, strawberry, watermelon, pear,
                       lemon, kiwi, peach, plum, pineapple, grapes)}
