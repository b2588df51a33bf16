"""Mud and soap foam."""

import kit as k

_MUD = "#a97a55"
_FOAM_LINE = "#a5d3f0"


def mud(x, y, size, rotate=0):
    """A splash of mud with a few specks."""
    splash = k.blob([(-44, -6), (-28, -30), (-4, -22), (20, -36), (42, -14), (32, 8), (36, 28), (8, 26), (-16, 36),
                     (-26, 16)], _MUD, flat=True)
    specks = k.dot(58, 10, 7, _MUD) + k.dot(-48, 32, 6, _MUD) + k.dot(-8, -44, 5, _MUD)
    return k.place(k.fade(splash + specks + k.dot(6, -2, 9, k.darker(_MUD, 0.2)), 0.8), x, y, size / 50, rotate)


def foam(x, y, size, variant):
    """A dab of lather with a bubble rising from it; each `variant` is turned differently."""
    puffs = [(*k.polar(27, 60 * index + 47 * variant), 13 + 5 * ((index + variant) % 3)) for index in range(6)]
    lather = k.merged([(0, 0, 26), *puffs], k.WHITE, line=3.5, stroke=_FOAM_LINE)
    glints = k.bubble(*k.polar(26, 130 + 100 * variant), 17) + k.bubble(*k.polar(46, 50 - 100 * (variant % 2)), 12)
    return k.place(lather + glints, x, y, size / 50)
