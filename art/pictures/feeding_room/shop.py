"""The food shop, and the plates and carts that lead to it."""

import kit as k
from kit import fruits

from .foods import DESSERTS, DRINKS, MENU, PRODUCE, SNACKS

# Where the shop lays each drink's shadow, from the left and from the bottom of its picture.
DRINK_FEET = ((39, 5), (50, 10), (60, 15), (39, 5), (39, 10), (35, 5))
# The scale of each dessert on its plate, and how far below the centre of its picture it stands.
DESSERT_PIECES = ((0.62, 22), (0.52, 14), (0.58, 14), (0.62, 26), (0.56, 18), (0.82, 36))
SHELF_TOPS = (512, 842)


def shelf(top):
    """A deep shelf across the stall; its front edge has room for the restock bars."""
    board = k.polygon([(110, top), (658, top), (692, top + 72), (76, top + 72)], k.lighter(k.WOOD, 0.5), 5,
                      stroke=k.outline_of(k.WOOD))
    return (k.rect(90, top + 100, 588, 22, k.INK, flat=True, opacity=0.08) + board
            + k.rect(70, top + 68, 628, 42, k.WOOD, 10))


def awning():
    """The stall's striped awning."""
    def band(index):
        top, low = 84 + index * 75, 16 + index * 92
        data = f"M{top} 170h75L{low + 92} 280v22{k.scallop_edge(-92, 1, 36)}v-22Z"
        return k.path(data, k.WHITE if index % 2 else k.PINK, stroke=k.outline_of(k.PINK))

    return (k.rect(70, 280, 628, 76, k.INK, flat=True, opacity=0.07) + k.group(map(band, range(8)))
            + k.rect(70, 156, 628, 24, k.WOOD, 12))


def backdrop():
    """A market stall with two shelves under a sign of fruit, 768 by 1280."""
    room = (k.wash((0, 0, 768, 1020), "#d9f3ea") + k.dots((0, 0, 768, 1020), radius=7)
            + k.checks((0, 1010, 768, 270), "#ffdbe6", k.CREAM, rows=4, spread=1.5)
            + k.rect(-9, 990, 786, 26, k.WHITE))
    back = (84, 200, 600, 850)
    stall = (k.shadow(384, 1062, 370, 30) + k.wash(back, "#fff4dc") + k.stripes(back, k.PEACH, 50, opacity=0.14)
             + k.mirror(k.rect(66, 200, 30, 866, k.WOOD, 10), 384) + k.rect(80, 940, 608, 120, k.lighter(k.WOOD), 8)
             + k.group(k.heart(x, 1006, 20, k.WHITE, flat=True, opacity=0.6) for x in range(174, 600, 105)))
    sign = (k.scallop(384, 116, 140, 62, k.CREAM, 18, stroke=k.outline_of(k.WOOD))
            + k.place(fruits.pear(), 304, 118, 0.8, -12) + k.place(fruits.grapes(), 464, 118, 0.8, 12)
            + k.place(fruits.apple(), 384, 112))
    return room + stall + k.group(map(shelf, SHELF_TOPS)) + awning() + sign


def basket_back():
    """The handle and the inside of the shopping basket, 240 by 200."""
    return (k.tube("M30 84C30-12 210-12 210 84", k.darker(k.WOOD, 0.1), 12)
            + k.ellipse(120, 84, 112, 24, k.darker(k.WOOD, 0.25)))


def basket_front():
    """The woven front of the basket, on the same canvas."""
    body = "M10 88Q120 116 230 88L208 180Q120 210 32 180Z"
    weave = k.tiles((0, 80, 240, 120), k.WOOD, 36, 18, k.darker(k.WOOD, 0.2), 3, stagger=True)
    return (k.clip(weave, body) + k.path(body, None, stroke=k.outline_of(k.WOOD))
            + k.tube("M12 86Q120 116 228 86", k.lighter(k.WOOD, 0.25), 14) + k.bow(206, 96, 24))


def plate(x, y, rx, ry, color):
    """A plate seen from the front."""
    return (k.ellipse(x, y, rx, ry, color)
            + k.ellipse(x, y, rx * 0.7, ry * 0.64, k.lighter(color, 0.6), line=2.5, stroke=k.darker(color, 0.1)))


def blue_plate():
    """A plate of the dish strip, 220 by 220; the clear part above it is where the food is picked."""
    rim = k.group(k.dot(110 + x * 88, 121 + y * 29, 2.8, k.WHITE) for x, y in (k.polar(1, 20 * i) for i in range(18)))
    return k.shadow(110, 132, 108, 36) + plate(110, 121, 102, 36, k.SKY) + rim


def cart():
    """A shopping cart, 110 by 100."""
    return (k.place(fruits.apple(), 54, 22, 0.38) + k.place(fruits.pear(), 82, 22, 0.4, 15)
            + k.tube("M9 15H20L35 73H90", k.GREY, 5, 3) + k.tube("M8 15H17", k.YELLOW, 8, 3)
            + k.polygon([(23, 28), (106, 28), (95, 64), (33, 64)], k.CORAL, 7)
            + k.stroke("M46 38L49 54M64 38V54M83 38L80 54", k.WHITE, 5, 0.85)
            + k.group(k.circle(x, 86, 10, k.PURPLE, line=3) + k.dot(x, 86, 3.5, k.WHITE) for x in (44, 83)))


def tab(color, left, right):
    """A tab of 110 by 100 that shows two foods of its kind."""
    return (k.rect(3, 3, 104, 94, k.lighter(color, 0.6), 24, stroke=k.outline_of(color))
            + k.place(left, 39, 82, 0.56) + k.place(right, 71, 87, 0.54))


def shelf_pictures():
    """Every food as the shop shows it."""
    for number in range(1, 7):
        index = number - 1
        yield k.picture(f"shop_thum1_item{number}.png", 120, 130, k.place(PRODUCE[index], 60, 129))
        yield k.picture(f"shop_thum2_item{number}.png", 120, 130, k.place(SNACKS[index], 60, 129))
        x, lift = DRINK_FEET[index]
        yield k.picture(f"shop_thum3_item{number}.png", 120, 130, k.place(DRINKS[index], x, 132 - lift))
        scale, foot = DESSERT_PIECES[index]
        yield k.picture(f"shop_thum4_item{number}.png", 96, 136, k.place(DESSERTS[index], 0, foot, scale),
                        centered=True)


def assets():
    yield from shelf_pictures()
    for category, foods in enumerate(MENU, 1):
        for number, food in enumerate(foods, 1):
            yield k.picture(f"Eating_Food_{category}_{number}.png", 130, 130, k.place(food, 65, 129))
    tabs = (tab(k.GRASS, PRODUCE[3], PRODUCE[0]), tab(k.YELLOW, SNACKS[1], SNACKS[4]),
            tab(k.SKY, DRINKS[0], DRINKS[1]), tab(k.PINK, DESSERTS[3], DESSERTS[0]))
    for number, drawing in enumerate(tabs, 1):
        yield k.picture(f"Eatshop_mainthumb{number}.png", 110, 100, drawing)
    yield k.tall_picture("Eatingview_shop_Backgrounds.png", backdrop())
    yield k.picture("Eating_view_BluePlate.png", 220, 220, blue_plate())
    yield k.picture("Eating_view_shopping_cart.png", 110, 100, cart())
    yield k.picture("foodshop_thumb4_plate.png", 136, 70, plate(68, 48, 65, 19, k.lighter(k.SKY, 0.6)))
    yield k.picture("food_sedow.png", 90, 24, k.shadow(45, 10, 42, 9))
    for name, half in (("foodshop_basket.png", basket_back()), ("foodshop_basket_up.png", basket_front())):
        yield k.picture(name, 320, 200, k.place(half, 22, 0, (1.22, 1)))  # wide enough for the foods that land in it
    yield k.picture("shop_itemProgress_bar.png", 110, 24, k.rect(2, 2, 106, 20, k.WHITE, 10, line=3))
    yield k.picture("shop_itemProgress.png", 102, 16,
                    k.rect(1, 1.5, 100, 13, k.LEAF, 7, line=0) + k.highlight("M10 5.5H92", 2.5, 0.5))
