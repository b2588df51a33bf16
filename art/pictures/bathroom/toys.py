"""Bath toys, each about the origin on a square of 110. The water covers what lies more than 40 below it."""

import kit as k

from ..interface.symbols import duck


def eye(x, y):
    """The eye and cheek of an animal seen from the side."""
    return (k.ellipse(x, y, 4, 5, k.INK, flat=True) + k.dot(x - 1.3, y - 2, 1.6, k.WHITE)
            + k.dot(x + 7, y + 10, 5, k.BLUSH, 0.6))


def whale():
    """A whale with its spout."""
    spout = k.stroke("M-14-18V-36q-2-12-13-7M-14-36q2-12 13-7", k.SKY, 6)
    body = "M-50 14C-50-30 14-30 22 6Q34 8 34-8Q22-14 24-26Q34-26 38-18Q44-26 52-24Q54-12 45-7C48 56-50 62-50 14Z"
    belly = k.clip(k.ellipse(-20, 48, 44, 20, k.WHITE, flat=True, opacity=0.7), body)
    return (spout + k.path(body, k.BLUE) + belly + eye(-26, 6) + k.stroke("M-46 20q8 6 15 2", k.INK, 2.5)
            + k.highlight("M-38-4Q-32-12-22-13", 4))


def boat():
    """A little steamer."""
    portholes = k.group(k.circle(x, 26, 5.5, k.WHITE, line=2) for x in (-20, 0, 20))
    return (k.cloud(24, -43, 13, line=2) + k.rect(-6, -38, 20, 26, k.YELLOW, 4) + k.rect(-28, -18, 54, 34, k.WHITE, 8)
            + k.mirror(k.rect(3, -9, 14, 13, k.SKY, 3, line=2), -1)
            + k.path("M-51 10H51Q46 48 24 48H-24Q-46 48-51 10Z", k.CORAL) + portholes)


def frog():
    """A frog in a rubber ring."""
    head = k.merged([(-22, -31, 15), (22, -31, 15), (0, -4, 41, 29)], k.GRASS)
    eyes = k.mirror(k.dot(22, -31, 10, k.WHITE) + k.dot(21, -30, 5.5, k.INK) + k.dot(28, 0, 6, k.BLUSH, 0.6))
    return (head + eyes + k.stroke("M-15-5Q0 10 15-5", k.INK, 3) + k.rect(-51, 17, 102, 31, k.PINK, 16)
            + k.stroke("M-26 25v15M0 26v15M26 25v15", k.WHITE, 9))


def fish(color=k.ORANGE):
    """A plump fish."""
    fins = (k.path("M22 10L48-14Q54 10 48 34Z", k.darker(color, 0.06))
            + k.path("M-22-18Q-4-46 16-14Z", k.darker(color, 0.06)))
    return (fins + k.ellipse(-10, 11, 41, 34, color) + k.stroke("M-4-15Q8 11-4 37M14-7Q22 11 14 29", k.WHITE, 6, 0.85)
            + eye(-31, 3) + k.stroke("M-47 19q5 4 9 1", k.INK, 2.5))


def turtle():
    """A turtle with a spotted shell."""
    spots = k.group(k.dot(x, y, 7, k.lighter(k.TEAL, 0.6)) for x, y in ((14, -6), (-1, 12), (31, 13)))
    return (k.ellipse(-6, 39, 12, 10, k.GRASS) + k.ellipse(34, 39, 12, 10, k.GRASS)
            + k.path("M-22 30C-24-40 52-40 50 30Z", k.TEAL) + spots + k.rect(-24, 24, 76, 11, k.YELLOW, 6, line=3)
            + k.circle(-30, 2, 21, k.GRASS) + eye(-35, -3) + k.stroke("M-46 9q5 4 9 2", k.INK, 2.5))


def octopus():
    """An octopus with a bow."""
    arms = k.mirror(k.tube("M22 14Q40 38 45 16", k.LILAC, 10, 3.5) + k.tube("M10 18Q10 44 24 40", k.LILAC, 10, 3.5))
    return arms + k.ellipse(0, -8, 36, 35, k.LILAC) + k.face(0, -2, 28) + k.bow(20, -38, 15, tails=False, rotate=25)


def crab():
    """A crab that waves its claws."""
    claw = k.tube("M28 16Q42 10 39-10", k.RED, 5, 3) + k.path("M38-22L31-37A15 15 0 1 0 45-37Z", k.RED, line=3.5)
    legs = k.tube("M28 28L46 34M22 36L36 46", k.RED, 4, 3)
    return k.mirror(claw + legs) + k.ellipse(0, 18, 37, 28, k.CORAL) + k.face(0, 16, 29, "happy")


def starfish():
    """A laughing starfish."""
    return (k.star(0, 3, 51, k.PINK) + k.place(k.around(k.dot(0, -34, 3, k.WHITE, 0.8), 5), 0, 3)
            + k.face(0, 4, 22, "laugh"))


def submarine():
    """A submarine with its periscope up."""
    portholes = k.group(k.circle(x, 17, 9, k.SKY, line=3) for x in (-26, -2, 22))
    return (k.tube("M-4-20V-42H-18", k.GREY, 6, 3) + k.rect(-20, -24, 36, 24, k.CORAL, 7)
            + k.path("M34 18L51 0V36Z", k.CORAL, line=3) + k.ellipse(-4, 18, 47, 29, k.MINT) + portholes)


TOYS = [k.place(duck(), 0, 5, 1.24), whale(), boat(), frog(), fish(), turtle(), octopus(), crab(), starfish(),
        submarine()]
