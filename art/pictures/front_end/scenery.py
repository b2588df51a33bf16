"""Trees, clouds, flowers and the bird: the outdoors of the title screen and the map."""

import kit as k

FOLIAGE = "#7fd183"
BARK = "#c08a5c"
WING_BEAT = (1, 0.55, -0.45, -0.85, 0.3)  # how far the wing is raised in each frame


def _trunk():
    return k.path("M56 100H74Q73 146 82 163Q65 170 48 163Q57 146 56 100Z", BARK)


def _leafy_top(color):
    lobes = [(65, 38, 34), (34, 64, 30), (96, 64, 30), (44, 96, 28), (86, 96, 28), (65, 75, 40)]
    return k.merged(lobes, color) + k.highlight("M42 34Q46 17 62 14", 6, 0.5)


def apple_tree():
    """130 by 170, like the other trees, with the foot of its trunk at the bottom."""
    apples = k.group(k.circle(x, y, 8.5, k.CORAL, line=2.5) + k.dot(x - 3, y - 3, 2.2, k.WHITE, 0.7)
                     for x, y in ((74, 36), (32, 68), (66, 72), (102, 68), (46, 102), (88, 102)))
    return _trunk() + _leafy_top(FOLIAGE) + apples


def blossom_tree():
    blossoms = k.group(k.flower(x, y, 11, k.WHITE, flat=True)
                       for x, y in ((74, 36), (30, 66), (62, 70), (100, 66), (46, 102), (88, 100)))
    return _trunk() + _leafy_top(k.lighter(k.PINK, 0.25)) + blossoms


def fir_tree():
    tiers = (k.path(f"M65 {top}Q{65 + half * 0.5} {top + 38} {65 + half} {top + 56}"
                    f"{k.scallop_edge(-2 * half, lobes, 11)}Q{65 - half * 0.5} {top + 38} 65 {top}Z", "#66c9a2")
             for top, half, lobes in ((70, 59, 5), (36, 48, 4), (5, 35, 3)))
    return k.group(_trunk(), tiers, k.highlight("M58 26L47 46", 5, 0.5))


def bush():
    """90 by 110."""
    leaves = k.merged([(45, 48, 26), (24, 76, 20), (66, 76, 20), (45, 76, 24)], FOLIAGE)
    blossoms = k.group(k.flower(x, y, 10, color) for x, y, color in ((47, 46, k.PINK), (25, 76, k.WHITE),
                                                                     (61, 78, k.YELLOW)))
    return k.shadow(45, 98, 45, 11) + leaves + blossoms


def cloud(number):
    """One of three clouds, 220 by 120; the second has a face."""
    puffs = {
        1: [(48, 80, 34, 28), (92, 52, 42), (144, 62, 34), (178, 84, 32, 24), (112, 86, 66, 26)],
        2: [(42, 76, 34, 30), (82, 50, 36), (132, 50, 42), (180, 76, 34, 30), (84, 84, 42, 28), (138, 84, 42, 28)],
        3: [(36, 84, 28, 20), (76, 70, 30), (130, 56, 38), (178, 80, 34, 24), (108, 86, 72, 20)],
    }[number]
    return k.merged(puffs, k.WHITE, 3, k.lighter(k.BLUE, 0.55)) + (k.face(110, 72, 36) if number == 2 else "")


def bird(lift):
    """A bluebird, 120 by 100, that flies to the left."""
    def wing(x, color):
        feathers = "M-12 0C-20-22-4-46 22-48Q30-42 23-34Q35-30 27-20Q35-12 20-2Q4 8-12 0Z"
        return k.place(k.path(feathers, color, line=3.5), x, 55, (1, lift))

    blue = "#6fbcf7"
    tail = k.path("M80 54L108 38Q116 44 109 52Q118 58 110 66L82 72Z", blue, line=3.5)
    body = k.merged([(38, 50, 23), (58, 62, 33, 23)], blue, 3.5)
    breast = k.path("M22 64Q42 56 56 66T76 80Q44 92 22 64Z", k.CREAM, flat=True)
    beak = k.polygon([(18, 44), (1, 52), (18, 59)], k.YELLOW, 3, line=3)
    features = (k.ellipse(30, 46, 4, 5, k.INK, flat=True) + k.dot(29, 44, 1.6, k.WHITE)
                + k.dot(37, 57, 5.5, k.BLUSH, 0.7))
    return wing(58, k.darker(blue)) + tail + beak + body + breast + features + wing(68, k.lighter(blue, 0.35))


def wild_flower(x, y, size, color):
    """A flower on its stalk, which is rooted at (x, y)."""
    stalk = k.stroke("M0 0Q4-24 0-50", k.LEAF, 5) + k.leaf(13, -18, 14, rotate=55) + k.leaf(-11, -13, 12, rotate=-55)
    return k.place(stalk + k.flower(0, -56, 22, color), x, y, size / 22)


def tuft(x, y):
    """A few blades of grass."""
    return k.place(k.stroke("M-6 0L-11-10M0 0V-14M6 0L11-10", k.LEAF, 3.5, 0.5), x, y)


def fence(x, y, pickets):
    """A white fence that stands on the line `y`, from `x` to the right."""
    edge = k.outline_of(k.lighter(k.SKY, 0.6))
    rails = k.group(k.rect(x - 10, y - rise, pickets * 40 + 4, 11, k.WHITE, 4, line=3, stroke=edge)
                    for rise in (54, 26))
    return rails + k.group(k.path(f"M{x + 40 * index} {y}v-64q12-26 24 0v64Z", k.WHITE, line=3, stroke=edge)
                           for index in range(pickets))


def toadstool(x, y, size=1):
    cap = k.path("M-22-16C-22-44 22-44 22-16Q0-10-22-16Z", k.CORAL, line=3)
    spots = k.dot(-9, -24, 4, k.WHITE) + k.dot(4, -30, 3, k.WHITE) + k.dot(12, -21, 3, k.WHITE)
    return k.place(k.rect(-7, -18, 14, 20, k.CREAM, 6, line=3) + cap + spots, x, y, size)


def assets():
    for number, tree in enumerate((apple_tree, blossom_tree, fir_tree), 1):
        yield k.picture(f"lvl_tree{number}.png", 130, 170, tree())
        yield k.picture(f"lvl_cloude{number}.png", 220, 120, cloud(number))
    yield k.picture("lvl_tree4.png", 90, 110, bush())
    for number, lift in enumerate(WING_BEAT, 1):
        yield k.picture(f"Bird_{number}.png", 120, 100, bird(lift))
