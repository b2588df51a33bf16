"""The things on the shelf. Each stands on the origin."""

import kit as k

SIZE = (130, 150)
BOX = (-65, -146, 130, 148)


def on_shelf(thing):
    """`thing` on its canvas, whose lower edge rests on the shelf."""
    return k.shadow(65, 145, 48, 5) + k.place(thing, 65, 146)


def vase():
    """One flower in a vase."""
    stalk = k.tube("M0-50V-104", k.LEAF, 4, 2) + k.leaf(16, -78, 15, rotate=55)
    jar = k.path("M-17-64H17Q9-54 20-44C38-26 30-2 16-2H-16C-30-2-38-26-20-44Q-9-54-17-64Z", k.SKY)
    return stalk + k.flower(0, -112, 29) + jar + k.highlight("M-15-36Q-22-28-20-18", 4)


def chick(flapping=False):
    """A toy chick, which flaps and cheeps when it is touched."""
    wing = k.turn(k.ellipse(42, -40, 12, 23, k.YELLOW), -140 if flapping else -12, 33, -52)
    foot = k.ellipse(19, -7, 15, 6, k.ORANGE, line=3)
    tuft = k.group(k.turn(k.ellipse(0, -121, 5, 13, k.YELLOW, line=3), angle, 0, -104) for angle in (-35, 35, 0))
    body = k.merged([(0, -46, 42, 38), (0, -80, 35, 33)], k.YELLOW) + k.ellipse(0, -34, 24, 19, k.BUTTER, flat=True)
    gape = 7 if flapping else 3
    beak = k.polygon([(-11, -73), (0, -78 - gape), (11, -73), (0, -66 + gape)], k.ORANGE, 3, line=2.5)
    features = k.face(0, -80, 30, "laugh" if flapping else "smile") + beak
    return tuft + k.mirror(wing) + body + k.mirror(foot) + features + k.gleam(0, -80, 35)


def handbag():
    """A handbag with a string of pearls for a handle."""
    pearls = k.group(k.circle(*k.polar(36, angle, 0, -90), 7.5, k.WHITE, line=2.5) for angle in range(-100, 101, 25))
    bag = k.polygon([(-46, -86), (46, -86), (60, -2), (-60, -2)], k.PINK, 18)
    flap = k.path("M-34-86H34Q46-86 48-72Q44-42 0-40Q-44-42-48-72Q-46-86-34-86Z", k.ROSE)
    return pearls + bag + flap + k.heart(0, -41, 13, k.YELLOW) + k.highlight("M-38-68Q-37-77-26-77", 4)


def perfume():
    """A scent bottle with a puffer."""
    puffer = k.tube("M-8-108Q22-122 36-104", k.YELLOW, 4, 2) + k.circle(42, -94, 17, k.PINK) + k.gleam(42, -94, 17)
    neck = k.rect(-24, -118, 22, 22, k.YELLOW, 6, line=3) + k.rect(-31, -100, 36, 18, k.YELLOW, 6, line=3)
    flask = k.rect(-38, -14, 50, 12, k.PURPLE, 6, line=3) + k.ellipse(-13, -48, 44, 39, k.LILAC)
    mist = k.sparkle(-42, -122, 11, k.SKY) + k.sparkle(-52, -102, 7, k.PINK)
    return puffer + neck + flask + k.flower(-13, -46, 20, k.WHITE) + k.gleam(-13, -46, 43) + mist


def snow_globe():
    """A castle in a snow globe."""
    def tower(x, top):
        return (k.rect(x - 9, top, 18, -44 - top, k.CREAM, line=2)
                + k.polygon([(x - 13, top), (x, top - 24), (x + 13, top)], k.PINK, 3, line=2))

    flakes = k.group(k.dot(x, y, 3, k.WHITE) for x, y in ((-38, -84), (22, -118), (36, -98), (-16, -116), (41, -72)))
    castle = tower(-19, -76) + tower(19, -76) + tower(0, -96) + k.rect(-5, -64, 10, 18, k.PURPLE, 5, flat=True)
    snow = k.clip(k.ellipse(0, -30, 60, 22, k.WHITE, flat=True), k.circle(0, -82, 52, None))
    foot = k.polygon([(-38, -36), (38, -36), (50, -2), (-50, -2)], k.PURPLE, 8) + k.star(0, -18, 10, flat=True)
    return k.circle(0, -82, 54, k.SKY) + castle + snow + flakes + k.gleam(0, -82, 54) + foot


def rocking_unicorn():
    """A unicorn on rockers."""
    legs = k.tube("M-18-50L-28-16M24-50L34-17", k.WHITE, 12, 3)
    tail = k.path("M32-64C56-84 68-56 56-34C50-46 46-52 34-52Z", k.LILAC, line=3)
    mane = k.group(k.circle(x, y, 11, color, line=2.5) for x, y, color in
                   ((6, -78, k.SKY), (4, -94, k.LILAC), (-3, -109, k.PINK)))
    horn = k.polygon([(-35, -112), (-36, -145), (-21, -116)], k.YELLOW, 3, line=2.5)
    body = k.merged([(4, -55, 36, 20), (-15, -76, 15, 26), (-24, -98, 22, 20), (-42, -90, 17, 14)], k.WHITE, 3)
    ear = k.leaf(-12, -120, 10, k.WHITE, 20)
    features = k.dot(-28, -100, 3.6, k.INK) + k.dot(-22, -89, 5, k.BLUSH, 0.6) + k.dot(-51, -91, 1.8, k.INK)
    saddle = k.path("M-2-74H26C26-48-2-48-2-74Z", k.PINK, line=3)
    return tail + legs + mane + horn + ear + body + features + saddle + k.tube("M-54-24Q2 8 58-24", k.PINK, 8, 3)


def jewel_box():
    """An open casket with a ring and a necklace."""
    lid = k.path("M-48-56V-98Q-48-130 0-130T48-98V-56Z", k.TEAL)
    lining = k.path("M-37-56V-97Q-37-119 0-119T37-97V-56Z", k.lighter(k.PINK, 0.6), flat=True)
    ring = k.tube("M0-86a14 14 0 1 0 .1 0", k.YELLOW, 5, 2) + k.heart(0, -94, 13)
    casket = k.rect(-56, -58, 112, 52, k.TEAL, 10) + k.rect(-58, -62, 116, 13, k.YELLOW, 6, line=3)
    pearls = k.group(k.circle(*k.polar(31, angle, 0, -56), 6.5, k.WHITE, line=2) for angle in range(84, 277, 24))
    return lid + lining + ring + k.mirror(k.circle(40, -7, 6, k.YELLOW, line=2.5)) + casket + pearls


def alarm_clock():
    """A smiling clock with two bells."""
    bell = k.dot(0, -137, 5, k.outline_of(k.YELLOW)) + k.path("M-22-114a22 21 0 0 1 44 0Z", k.YELLOW)
    leg = k.tube("M26-24L36-7", k.YELLOW, 7, 3)
    hours = k.around(k.dot(0, -93, 2.2, k.CORAL), 12, 0, -60)
    dial = k.circle(0, -60, 51, k.CORAL) + k.circle(0, -60, 39, k.WHITE, line=3) + hours
    hands = k.stroke("M0-86V-64L16-73", k.INK, 4) + k.stroke("M-11-45Q0-35 11-45", k.INK, 3)
    return k.mirror(k.turn(bell, 33, 0, -60) + leg) + dial + hands + k.mirror(k.dot(21, -51, 5, k.BLUSH, 0.6))


KEEPSAKES = (vase, chick, handbag, perfume, snow_globe, rocking_unicorn, jewel_box, alarm_clock)
