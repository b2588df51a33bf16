"""Find the happy face: five animals in five moods, drawn about the origin.

The cards get turned, so no unhappy mouth is a plain arc: upside down it would smile.
"""

import kit as k

from . import parts

COLOR = k.YELLOW


def head(color):
    """The round head that all the animals share."""
    return k.ellipse(0, 18, 78, 68, color) + k.highlight("M-60-6Q-52-28-30-37", 5, 0.5)


def muzzle(color, nose=k.INK):
    """A pale patch about the mouth, and the nose."""
    return k.ellipse(0, 48, 42, 33, color, flat=True) + k.polygon([(-11, 17), (11, 17), (0, 31)], nose, 6, flat=True)


def bear():
    """A honey bear."""
    ear = k.circle(54, -42, 27, k.WOOD) + k.dot(55, -43, 14, k.CREAM)
    return k.mirror(ear) + head(k.WOOD) + muzzle(k.CREAM)


def bunny():
    """A white rabbit."""
    ear = k.turn(k.ellipse(32, -52, 19, 39, k.WHITE) + k.ellipse(32, -55, 9, 26, k.PINK, flat=True), 16, 32, -40)
    return k.mirror(ear) + head(k.WHITE) + muzzle(k.WHITE, k.ROSE)


def cat():
    """A lilac tabby."""
    ear = (k.polygon([(14, -40), (68, -84), (74, -4)], k.LILAC, 12)
           + k.polygon([(36, -42), (61, -63), (64, -26)], k.PINK, 6, flat=True))
    marks = k.stroke("M0-46V-31M15-44L13-33M68 30L90 25M68 42L89 46", k.outline_of(k.LILAC), 4)
    return k.mirror(ear) + head(k.LILAC) + muzzle(k.lighter(k.LILAC, 0.7), k.ROSE) + k.mirror(marks)


def pig():
    """A piglet."""
    skin = k.lighter(k.PINK, 0.35)
    ear = k.path("M24-44C36-78 70-78 84-66C88-48 80-24 62-18Z", k.PINK)
    snout = k.ellipse(0, 21, 20, 13, k.PINK, line=3) + k.mirror(k.ellipse(7, 21, 3, 5, k.BERRY, flat=True))
    return k.mirror(ear) + head(skin) + snout


def lion():
    """A lion cub with its first mane."""
    ear = k.circle(50, -42, 18, k.YELLOW) + k.dot(51, -43, 9, k.PEACH)
    mane = k.scallop(0, 3, 80, 77, k.ORANGE, 13)
    return mane + k.mirror(ear) + k.place(head(k.YELLOW), 0, -3, 0.95) + muzzle(k.CREAM)


def open_eye(radius=11):
    """The right eye, wide awake."""
    return k.ellipse(33, 4, radius, radius * 1.2, k.INK, flat=True) + k.dot(30, -1, radius * 0.42, k.WHITE)


def happy():
    """A wide laugh, shining eyes and rosy cheeks."""
    grin = "M-29 36Q0 45 29 36C28 60 14 71 0 71S-28 60-29 36Z"
    tongue = k.ellipse(0, 70, 20, 15, k.BLUSH, flat=True)
    mouth = k.path(grin, k.BERRY, line=0) + k.clip(tongue, grin) + k.stroke(grin, k.INK, 3.5)
    side = (open_eye() + k.dot(37, 10, 2.4, k.WHITE) + k.stroke("M23-19Q33-27 44-19M25 32Q31 32 34 38", k.INK, 3.5)
            + k.ellipse(55, 30, 13, 10, k.ROSE, flat=True, opacity=0.55))
    return k.mirror(side) + mouth


def crying():
    """Tears and a trembling lip."""
    side = (k.ellipse(34, 15, 15, 7, k.SKY, line=2) + open_eye(10) + k.stroke("M19-25L47-12", k.INK, 4.5)
            + k.drop(47, 39, 17, k.SKY))
    return k.mirror(side) + k.stroke("M-21 60q3-11 10-8t11-2q4 5 11 2t10 8", k.INK, 4.5)


def cross():
    """Knitted brows and a sulky pout."""
    side = k.place(open_eye(9), 0, 4) + k.stroke("M19-4L47-15", k.INK, 6)
    pout = k.stroke("M-20 58L-10 50L0 57L10 50L20 58", k.INK, 4.5)
    temper = k.place(k.around(k.stroke("M4-13Q4-4 13-4", k.RED, 4), 4), 0, -30)
    return k.mirror(side) + pout + temper


def startled():
    """Round eyes and a round mouth."""
    side = (k.circle(33, 0, 17, k.WHITE, stroke=k.INK, line=3) + k.dot(32, 1, 9, k.INK)
            + k.dot(29, -2, 3, k.WHITE) + k.stroke("M21-31L44-25", k.INK, 4))
    return k.mirror(side) + k.ellipse(0, 56, 11, 14, k.INK, flat=True)


def sleepy():
    """Heavy lids and a slack mouth."""
    side = k.path("M23 5H45A11 9 0 0 1 23 5Z", k.INK, flat=True) + k.stroke("M18 3L50 6", k.INK, 4.5)
    letters = "M44-42h15l-15 17h15M64-72h22l-22 25h22"
    snore = k.stroke(letters, k.WHITE, 11) + k.stroke(letters, k.BLUE, 5)
    return k.mirror(side) + k.stroke("M-12 55L12 53", k.INK, 4.5) + snore


ANIMALS = (bunny, cat, bear, pig, lion)
MOODS = (happy, crying, cross, startled, sleepy)


def emblem():
    """The game in one picture, reaching 100 units."""
    return k.place(bear() + happy(), 0, -8, 1.08)


def demonstration():
    """Four bears, and a finger on the one that laughs."""
    def card(mood, x, y):
        return k.place(parts.card_face() + k.place(bear() + mood(), 0, -10), x, y, 1.12)

    return (card(crying, 240, 760) + card(sleepy, 528, 760) + card(cross, 240, 1044)
            + k.glow(528, 1044, 186, k.YELLOW, 1, 0.7) + card(happy, 528, 1044) + parts.approved(636, 936)
            + parts.pointing_hand(606, 1112))


def wallpaper():
    """Sunshine and balloons."""
    def balloon(x, y, color):
        return (k.stroke(f"M{x} {y + 56}q-14 30 0 56t0 56", k.WHITE, 4)
                + k.heart(x, y + 58, 8, color, rotate=180, line=0)
                + k.ellipse(x, y, 44, 54, color, line=0) + k.gleam(x, y - 6, 44))

    ground = k.rect(*parts.OVERSCAN, k.linear(k.lighter(k.YELLOW, 0.5), k.lighter(k.PEACH, 0.4)))
    balloons = k.group(balloon(*spot) for spot in ((70, 1100, k.PINK), (160, 1150, k.SKY), (700, 1090, k.MINT),
                                                   (612, 1156, k.LILAC), (66, 150, k.LILAC)))
    bank = k.group(k.cloud(x, 1270, 130, flat=True) for x in range(0, 800, 192))
    return ground + parts.rays(384, 630, 900, opacity=0.45) + k.fade(balloons, 0.75) + k.fade(bank, 0.85)


def assets():
    for number, animal in enumerate(ANIMALS, 1):
        for expression, mood in enumerate(MOODS, 1):
            yield k.picture(f"character_{number}_{expression}.png", 190, 190, animal() + mood(), centered=True)
    yield parts.backdrop("findHappy_background.png", wallpaper())
    yield from parts.instructions("findHappy_StartHint_i5.png", "findHappy_StartHint.png", COLOR, demonstration())
    title = parts.headline("Find the", -26, 62, k.PURPLE) + parts.headline("Happy Face", 50, 86, k.ROSE)
    yield k.picture("Find The Happy Face_helpimg.png", 560, 170, title, centered=True)
