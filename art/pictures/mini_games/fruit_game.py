"""The fruit game: whole fruits, their halves and quarters, the bomb and the orchard."""

import kit as k
from kit import fruits

from . import parts

COLOR = k.SKY
SCALE = 1.34
REACH = 70
SIDES = {"L": -1, "R": 1}


def thrown_fruits():
    """The twelve fruits at their size in the game. The banana lies flat, so that each quarter has some of it."""
    def posed(name, drawing):
        return k.place(k.place(drawing, 2, -14, 0.92, 47) if name == "banana" else drawing, scale=SCALE)

    return {name: fruits.Fruit(posed(name, fruit.whole), posed(name, fruit.cut))
            for name, fruit in fruits.FRUITS.items()}


def piece(fruit, side, level=0):
    """The left (-1) or right (1) half of an opened fruit, or that half's upper (-1) or lower (1) quarter, centred."""
    box = (min(side, 0) * REACH, 0 if level > 0 else -REACH, REACH, REACH * (1 if level else 2))
    cut_edges = k.inside(k.rect(*box, None, stroke=k.INK, line=6, opacity=0.3), fruit.cut)
    return k.place(k.crop(fruit.cut + cut_edges, box), -side * 30, -level * 30)


def bomb():
    """A grumpy bomb with a lit fuse, about the origin."""
    shell = k.mix(k.NAVY, k.INK, 0.6)
    fuse = k.tube("M18-34Q26-54 42-48", k.WOOD, 5, 2) + k.turn(k.rect(-20, -46, 28, 20, k.GREY, 5), 26, -6, 14)
    spark = k.star(48, -48, 19, k.ORANGE, points=8, waist=0.5) + k.star(48, -48, 10, k.BUTTER, flat=True)
    eye = k.dot(18, 2, 10, k.WHITE) + k.dot(16, 4, 5, k.INK) + k.stroke("M7-7L30-15", k.CORAL, 5)
    scowl = k.mirror(eye) + k.stroke("M-12 29Q0 19 12 29", k.WHITE, 4)
    return fuse + spark + k.circle(-6, 14, 52, shell) + k.gleam(-6, 14, 54, opacity=0.4) + k.place(scowl, -6, 14)


def sliced(fruit):
    """A fruit that falls apart in a spray of juice."""
    juice = k.group(k.drop(*k.polar(distance, angle), 8, k.CORAL, rotate=angle + 180, line=1.5)
                    for distance, angle in ((76, -16), (80, 14), (78, 168), (74, 196)))
    return juice + k.group(k.place(piece(fruit, side), side * 42, 0, 1, side * 10) for side in SIDES.values())


def emblem():
    """The game in one picture, reaching 100 units."""
    swipe = k.path("M0-94Q12 0 0 94Q-12 0 0-94Z", k.WHITE, line=2, stroke=k.BLUE)
    return k.place(sliced(thrown_fruits()["watermelon"]) + swipe, 0, 0, 1.15, 18)


def demonstration():
    """A swipe that halves a melon, and a bomb crossed out. The game lays its hand where the swipe begins."""
    basket = thrown_fruits()
    swipe = k.path("M137 718Q400 764 676 856Q400 810 137 718Z", k.WHITE, line=3, stroke=k.BLUE)
    cutting = k.place(sliced(basket["watermelon"]), 406, 787, 1.7, 104) + swipe + k.sparkle(676, 856, 26, k.YELLOW)
    waiting = (k.place(basket["strawberry"].whole, 160, 1090, 1.15, -18)
               + k.place(basket["pear"].whole, 322, 1110, 1.1, 14))
    ban = k.circle(0, 0, 104, None, stroke=k.RED, line=16) + k.stroke("M-72-72L72 72", k.RED, 16)
    forbidden = k.dot(0, 0, 104, k.WHITE) + k.place(bomb(), 2, -6, 1.15) + ban
    return cutting + parts.approved(620, 680) + waiting + k.place(forbidden, 574, 1078)


def orchard():
    """Open sky over a row of distant trees."""
    blossom = k.flower(0, 0, 17, k.WHITE, k.BUTTER, flat=True)
    trees = k.group(parts.tree(x, y, scale, blossom)
                    for x, y, scale in ((270, 1120, 0.5), (520, 1124, 0.58), (70, 1180, 0.85), (710, 1186, 0.9)))
    meadow = parts.daisies(((200, 1210), (380, 1180), (560, 1236), (90, 1260)))
    return parts.landscape(1040) + trees + meadow + k.rect(*parts.OVERSCAN, k.WHITE, flat=True, opacity=0.15)


def assets():
    for number, fruit in enumerate(thrown_fruits().values(), 1):
        yield k.picture(f"p3_MainFruit{number}.png", 140, 140, fruit.whole, centered=True)
        for letter, side in SIDES.items():
            yield k.picture(f"p3_Fruit{number}_{letter}.png", 80, 140, piece(fruit, side), centered=True)
            for quarter, level in ((1, -1), (2, 1)):
                yield k.picture(f"p3_Fruit{number}_{letter}{quarter}.png", 80, 80, piece(fruit, side, level),
                                centered=True)
    yield k.picture("p3_MainFruit13.png", 140, 140, bomb(), centered=True)
    # The backdrop starts 1.5 times as high and stays at 1.3 after the first blast.
    yield parts.backdrop("fruitview_backgrounds.png", orchard(), stretch=1.4)
    yield from parts.instructions("bg_i52.png", "fruitcrush_strtscrn.png", COLOR, demonstration())
    title = parts.headline("Zazez", 34, 96, k.RED, -122) + parts.headline("Ezer", 34, 96, k.LEAF, 148)
    yield k.picture("Zazez Ezertitle.png", 560, 170, k.turn(title, -4), centered=True)
    plate = k.rect(3, 5, 164, 80, k.ORANGE, 34) + k.rect(11, 13, 148, 64, k.CREAM, 27, flat=True)
    yield k.picture("fruitview_NO.png", 170, 90, plate)
    yield k.picture("fruitview_heart_progress.png", 54, 50, k.heart(27, 25, 24) + k.highlight("M10 18Q10 10 17 10", 3))
    # White alone would be lost against the pale sky.
    rim = k.outline_of(COLOR)
    yield k.picture("streak_image.png", 32, 32, k.rect(0, 0, 32, 32, k.linear(
        (0.1, rim), (0.35, k.WHITE), (0.65, k.WHITE), (0.9, rim), across=True)))
