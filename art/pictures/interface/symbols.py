"""The signs on buttons, and the toys that stand for the baby's needs. Each is drawn about the origin."""

import kit as k

GREEN = "#6fd27c"


def button(size, color, symbol):
    """A round button; `symbol` makes its white sign, given the colour of the sign's outline."""
    return k.round_button(size, color, symbol(k.outline_of(color)))


def _bar(data, edge, width):
    return k.stroke(data, edge, width + 6) + k.stroke(data, k.WHITE, width)


def _plate(data, edge):
    return k.path(data, k.WHITE, line=3, stroke=edge)


def cross(edge):
    return _bar("M-15-15L15 15M15-15L-15 15", edge, 12)


def play(edge):
    return _plate(k.polygon_data([(-17, -29), (32, 0), (-17, 29)], 10), edge)


def forward(edge):
    return _plate(k.polygon_data([(-27, -11), (-2, -11), (-2, -28), (31, 0), (-2, 28), (-2, 11), (-27, 11)], 5), edge)


def back(edge):
    return k.flip(forward(edge))


def skip(edge):
    wedge = _plate(k.polygon_data([(-34, -21), (-2, 0), (-34, 21)], 6), edge)
    return wedge + k.place(wedge, 27) + k.rect(22, -18, 11, 36, k.WHITE, 4, line=3, stroke=edge)


def home(edge):
    corners = [(0, -31), (33, 0), (22, 0), (22, 25), (7, 25), (7, 7), (-7, 7), (-7, 25), (-22, 25), (-22, 0), (-33, 0)]
    return _plate(k.polygon_data(corners, 4), edge)


def music(edge):
    return k.note(-1, 0, 27, k.WHITE, line=3, stroke=edge)


def voice(edge):
    cone = k.polygon_data([(-29, -11), (-16, -11), (3, -27), (3, 27), (-16, 11), (-29, 11)], 5)
    return _plate(cone, edge) + _bar("M13-9Q19 0 13 9M22-18Q35 0 22 18", edge, 4.5)


def switched_off(symbol):
    """`symbol`, struck through."""
    return lambda edge: symbol(edge) + k.stroke("M-25-25L25 25", k.WHITE, 12) + k.stroke("M-25-25L25 25", k.RED, 7)


def share(edge):
    knots = k.group(k.circle(x, y, 10, k.WHITE, line=3, stroke=edge) for x, y in ((14, -18), (-19, 0), (14, 18)))
    return _bar("M14-18L-19 0L14 18", edge, 4.5) + knots


def globe(edge):
    lines = k.stroke("M0-28V28M-25-11H25M-25 11H25M0-28C-20-14-20 14 0 28C20 14 20-14 0-28", edge, 3)
    return k.circle(0, 0, 28, k.WHITE, line=3, stroke=edge) + lines


def lesson(edge):
    """An open picture book."""
    page = _plate("M0-14Q13-24 30-19V19Q13 15 0 24Z", edge)
    return k.mirror(page) + k.heart(-15, 0, 8.5, flat=True) + k.star(15, 0, 10, k.ORANGE, flat=True)


def hand():
    """A white glove that points up, its fingertip at the origin."""
    glove = ("M-11 11A11 11 0 0 1 11 11V38C14 30 28 31 29 42C34 35 45 38 45 49C51 44 59 48 59 57V72C59 88 52 96 46 102"
             "H2C-8 94-20 80-29 66C-36 54-22 46-11 63Z")
    creases = k.stroke("M11 38V54M29 42V56M45 49V59", k.outline_of(k.LILAC), 3)
    return (k.path(glove, k.WHITE, stroke=k.outline_of(k.LILAC)) + creases
            + k.rect(-3, 97, 54, 17, k.PINK, 8, line=3.5))


def roller():
    """A paint roller, for decorating."""
    arm = k.tube("M24-21H35V2H0V12", k.SKY, 2.5, 2)
    pad = k.rect(-33, -34, 60, 26, k.CORAL, 10) + k.highlight("M-24-27H-4", 4)
    return k.turn(arm + pad + k.rect(-8, 10, 16, 29, k.YELLOW, 7), -12)


def ball():
    """A beach ball, for playing."""
    gores = (k.path("M-8-30C-40-22-46 10-30 30C-34 4-26-18-8-30Z", k.CORAL, line=0)
             + k.path("M-8-30C-22-4-16 24-2 40L20 34C14 8 6-14-8-30Z", k.YELLOW, line=0)
             + k.path("M-8-30C14-22 30-4 34 22L44-6L20-40Z", k.BLUE, line=0)
             + k.path("M-8-30C-26-18-32 4-24 34L-48 10L-30-36Z", k.CORAL, line=0))
    disc = k.circle(0, 0, 35, k.WHITE, line=0)
    rim = k.circle(0, 0, 35, None, stroke=k.outline_of(k.SKY))
    return disc + k.clip(gores, disc) + rim + k.ellipse(-8, -25, 7, 5, k.WHITE, line=2)


def bottle():
    """A bottle of milk, for feeding."""
    teat = k.path("M-11-23Q-11-31-5-33Q-7-43 0-43T5-33Q11-31 11-23Z", k.YELLOW, line=3)
    glass = k.rect(-20, -18, 40, 57, k.WHITE, 12, stroke=k.outline_of(k.SKY))
    marks = k.stroke("M-12 0h10M-12 11h10M-12 22h10", k.SKY, 3.5)
    return k.turn(teat + glass + marks + k.rect(-22, -25, 44, 13, k.PINK, 5, line=3), 18)


def duck():
    """A rubber duck, for bathing."""
    body = k.path("M-37-4Q-22 8-2 2H28Q42 34 2 34Q-36 34-37-4Z", k.YELLOW)
    wing = k.stroke("M-16 14Q-6 28 10 16", k.outline_of(k.YELLOW), 3, 0.7)
    beak = k.path("M27-16Q38-16 42-13Q40-3 27-4Z", k.ORANGE, line=3)
    head = (k.circle(11, -13, 20, k.YELLOW) + k.ellipse(17, -17, 3.4, 4.2, k.INK, flat=True)
            + k.dot(16, -19, 1.3, k.WHITE))
    return k.place(body + wing + beak + head + k.dot(10, -6, 4.5, k.BLUSH, 0.6), -2)


def night():
    """A dozing moon, for sleeping."""
    features = k.stroke("M-25 4Q-19 10-13 5M-10 20Q-5 23 0 19", k.INK, 2.8) + k.dot(-21, 15, 4.5, k.BLUSH, 0.6)
    return k.moon(3, 0, 36) + features + k.star(21, -16, 15, k.LILAC)


def dress():
    """A party dress, for dressing up."""
    skirt = k.path("M-14-6H14Q30 10 36 29" + k.scallop_edge(-72, 5, 8) + "Q-30 10-14-6Z", k.LILAC, line=3.5)
    bodice = k.path("M-17-34H-9Q0-24 9-34H17L14-4H-14Z", k.LILAC, line=3.5)
    spots = k.group(k.dot(x, y, 3, k.WHITE) for x, y in ((-19, 23), (0, 25), (19, 23), (-9, 13), (9, 13)))
    return skirt + spots + bodice + k.mirror(k.circle(21, -26, 9, k.LILAC, line=3.5)) + k.bow(0, -5, 15, tails=False)
