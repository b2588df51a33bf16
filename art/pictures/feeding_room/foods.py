"""The foods. Each stands on the origin, at most 116 wide and 124 high."""

import kit as k
from kit import fruits

CRUST = "#eeb061"
BREAD = "#ffe9bd"
CHOCOLATE = "#8f5a3c"
GLASS = "#e6f6ff"


def standing(fruit, scale=1.15):
    """A fruit of the kit, set on the origin."""
    return k.place(fruit, 0, -50 * scale, scale)


def carrot():
    """A fat carrot, leaning on its tip."""
    tops = k.group(k.turn(k.leaf(0, -50, 21, line=3), angle, 0, -30) for angle in (-34, 34, 0))
    root = k.path("M0-36C18-36 27-28 25-12C22 14 10 60 0 60C-10 60-22 14-25-12C-27-28-18-36 0-36Z", k.ORANGE)
    rings = k.stroke("M23-8H10M-19 8H-7M15 24H5M-10 38H-3", k.outline_of(k.ORANGE), 3, 0.6)
    return k.place(tops + root + rings + k.highlight("M-16-8Q-19-22-11-26", 5), -6, -52, 1, 36)


def broccoli():
    """A little tree of broccoli."""
    stem = k.path("M-17-8Q-12-32-32-58H32Q12-32 17-8Q0 2-17-8Z", "#c5ea9a")
    head = k.merged([(-34, -66, 20), (34, -66, 20), (-22, -90, 21), (22, -90, 21), (0, -96, 21), (0, -68, 26, 22)],
                    k.LEAF)
    curls = k.stroke("M-38-66q6 8 14 2M-8-72q8 9 16 0M24-64q8 6 14-2M8-94q7 7 14 0", k.outline_of(k.LEAF), 3, 0.5)
    return stem + k.stroke("M0-44V-26", k.LEAF, 3) + head + curls + k.gleam(-18, -88, 22, 5)


def sandwich():
    """A triangle of bread with lettuce and tomato."""
    def bread(y):
        corners = [(-58, y), (58, y), (6, y - 66)]
        return k.place(k.polygon(corners, CRUST, 12), 0, 12) + k.polygon(corners, BREAD, 12, stroke=k.outline_of(CRUST))

    filling = k.rect(-46, -34, 92, 16, k.RED, 8, line=3) + k.frill(-52, -44, 104, 12, k.GRASS, 6, line=3)
    crumbs = k.group(k.dot(x, y, 2.5, CRUST) for x, y in ((-16, -62), (6, -84), (18, -64)))
    return bread(-15) + filling + bread(-48) + crumbs


def popcorn():
    """A striped carton of popcorn."""
    carton = k.polygon_data([(-42, -74), (42, -74), (31, -3), (-31, -3)], 7)
    kernels = ((0, -104), (-22, -97), (22, -98), (-35, -80), (35, -80), (-11, -82), (13, -81))
    corn = k.group(k.scallop(x, y, 11, 11, k.BUTTER, 5, line=3) for x, y in kernels)
    bands = k.stroke("M-28-76L-21 0M0-76V0M28-76L21 0", k.RED, 13)
    return (corn + k.path(carton, k.WHITE, line=0) + k.clip(bands, carton)
            + k.path(carton, None, stroke=k.outline_of(k.RED)) + k.star(0, -40, 18))


def cheese():
    """A wedge of cheese with holes."""
    top = k.path("M-52-52L22-92Q48-82 53-60Z", k.lighter(k.YELLOW), stroke=k.outline_of(k.YELLOW))
    holes = ((-30, -30, 9), (2, -20, 7), (28, -36, 11), (-6, -43, 5), (40, -15, 4))
    return (top + k.polygon([(-53, -52), (54, -61), (54, -3), (-53, -3)], k.YELLOW, 6)
            + k.group(k.dot(*hole, "#eeab3c") for hole in holes) + k.ellipse(16, -72, 10, 5, "#eeab3c", flat=True))


def pizza():
    """A slice of pizza."""
    topping = k.group(k.circle(x, y, 9, k.RED, line=2.5) for x, y in ((-17, -77), (16, -72), (-2, -41)))
    herbs = k.leaf(-11, -58, 7, rotate=40, line=1.5) + k.leaf(10, -53, 6, rotate=-50, line=1.5)
    return (k.path("M-44-94Q0-114 44-94L5-6Q0 0-5-6Z", k.YELLOW) + topping + herbs
            + k.tube("M-43-97Q0-119 43-97", CRUST, 14) + k.highlight("M-36-102Q-24-107-14-108", 4))


def cookie():
    """A chocolate-chip biscuit."""
    chips = ((-22, -68, 7), (8, -80, 6), (27, -56, 8), (-2, -50, 6), (-26, -35, 7), (12, -24, 7))
    return (k.scallop(0, -53, 48, 48, CRUST, 11, 1.1) + k.gleam(0, -53, 50, 5)
            + k.group(k.star(x, y, r + 1, CHOCOLATE, waist=0.85, rotate=x, flat=True) for x, y, r in chips))


def burger():
    """A little burger in a sesame bun."""
    seeds = k.group(k.turn(k.ellipse(x, y, 4, 2, k.CREAM, flat=True), x, x, y)
                    for x, y in ((-12, -86), (10, -88), (26, -77), (0, -74), (-24, -71)))
    return (k.rect(-48, -26, 96, 23, CRUST, 12) + k.rect(-53, -41, 106, 20, CHOCOLATE, 10)
            + k.polygon([(-46, -44), (46, -44), (12, -23)], k.YELLOW, 4, line=3)
            + k.frill(-53, -56, 106, 9, k.GRASS, 6, line=3)
            + k.path("M-44-54Q-52-54-50-64C-42-110 42-110 50-64Q52-54 44-54Z", CRUST) + seeds
            + k.highlight("M-39-72Q-34-85-24-90", 5))


def straw(data, color=k.CORAL):
    """A striped drinking straw."""
    return k.tube(data, color, 6, 2.5) + k.stroke(data, k.WHITE, 5, dash="1 11")


def milk_bottle():
    """A baby's bottle of milk."""
    teat = k.path("M-16-88Q-16-100-6-104C-10-124 10-124 6-104Q16-100 16-88Z", k.YELLOW, line=3.5)
    return (teat + k.rect(-27, -80, 54, 77, k.WHITE, 16) + k.rect(-29, -92, 58, 18, k.PINK, 7)
            + k.stroke("M-17-58h13M-17-43h9M-17-28h13", k.SKY) + k.heart(11, -40, 9, k.PINK, flat=True))


def orange_juice():
    """A glass of juice with a slice of orange."""
    return (straw("M-2-60L-12-100L-28-108") + k.place(fruits.orange(cut=True), 27, -86, 0.42)
            + k.polygon([(-33, -86), (33, -86), (25, -3), (-25, -3)], GLASS, 8)
            + k.polygon([(-27, -72), (27, -72), (21, -9), (-21, -9)], "#ffa93c", 6, line=0)
            + k.highlight("M-18-62L-15-26", 5))


def cocoa():
    """A mug of cocoa with marshmallows."""
    sweets = k.place(k.rect(-9, -8, 18, 16, k.WHITE, 5, line=2.5), -14, -76, 1, -15)
    sweets += k.place(k.rect(-9, -8, 18, 16, k.lighter(k.PINK), 5, line=2.5), 8, -77, 1, 20)
    return (k.tube("M30-58C58-62 58-18 28-22", k.SKY, 8) + k.path("M-42-72H34V-26Q34-3 12-3H-20Q-42-3-42-26Z", k.SKY)
            + k.ellipse(-4, -72, 38, 11, k.SKY) + k.ellipse(-4, -71, 31, 7, CHOCOLATE, flat=True) + sweets
            + k.face(-4, -36, 27) + k.stroke("M-16-92q-6-6 0-12M6-94q-6-6 0-12", k.GREY))


def juice_box():
    """A carton of apple juice."""
    return (straw("M8-86V-108L26-114", k.YELLOW) + k.rect(-30, -90, 60, 87, k.GRASS, 8)
            + k.frill(-30, -90, 60, 13, k.WHITE, 4, line=3) + k.place(fruits.apple(), 0, -37, 0.46))


def milkshake():
    """A strawberry shake under whipped cream."""
    cream = k.merged([(-17, -82, 13), (17, -82, 13), (0, -93, 16)], k.WHITE, 3)
    return (straw("M10-86L24-117", k.TEAL) + cream + k.circle(-3, -110, 8, k.RED, line=3)
            + k.path("M-21-3Q-21-12-6-15H6Q21-12 21-3Z", GLASS, line=3.5)
            + k.path("M-31-78H31C27-50 22-16 0-16C-22-16-27-50-31-78Z", k.PINK) + k.highlight("M-20-68L-16-44", 5))


def water_bottle():
    """A bottle of water."""
    body = "M-12-100H12C12-90 27-88 27-72V-16Q27-3 14-3H-14Q-27-3-27-16V-72C-27-88-12-90-12-100Z"
    return (k.path(body, k.lighter(k.SKY, 0.25)) + k.rect(-15, -115, 30, 17, k.BLUE, 5)
            + k.rect(-27, -62, 54, 38, k.WHITE, line=3) + k.drop(0, -43, 14, k.BLUE)
            + k.highlight("M-18-72Q-17-80-10-84", 4))


def sprinkles(points):
    """Sugar strands in many colours."""
    colors = (k.WHITE, k.YELLOW, k.SKY, k.MINT)
    return k.group(k.place(k.stroke("M-3 0H3", colors[index % 4], 4), x, y, 1, index * 65)
                   for index, (x, y) in enumerate(points))


def cherry(x, y):
    """The cherry on top."""
    return k.stroke(f"M{x} {y - 6}q1-9 8-11", k.LEAF, 3) + k.circle(x, y, 10, k.RED, line=3) + k.gleam(x, y, 10)


def cupcake():
    """A cupcake with a swirl of icing."""
    case = k.polygon([(-42, -52), (42, -52), (31, -3), (-31, -3)], k.MINT, 8)
    pleats = k.stroke("M-22-44L-17-10M0-44V-10M22-44L17-10", k.outline_of(k.MINT), 3, 0.4)
    icing = k.merged([(-30, -56, 18, 15), (0, -54, 20, 15), (30, -56, 18, 15), (0, -74, 36, 16), (0, -87, 22, 13)],
                     k.lighter(k.PINK, 0.3))
    return case + pleats + icing + sprinkles(((-28, -58), (-8, -72), (22, -76), (8, -56), (32, -57))) + cherry(0, -102)


def macaron():
    """A lilac macaron."""
    return (k.path("M-50-26H50C52 4-52 4-50-26Z", k.LILAC) + k.rect(-48, -44, 96, 18, k.CREAM, 9, line=3)
            + k.rect(-53, -31, 106, 11, k.LILAC, 6, line=3) + k.path("M-50-48C-52-92 52-92 50-48Z", k.LILAC)
            + k.rect(-53, -53, 106, 12, k.LILAC, 6, line=3) + k.highlight("M-36-63Q-28-72-14-73", 5))


def doughnut():
    """A ring doughnut with pink icing."""
    ring = k.ellipse(0, -46, 53, 43, CRUST) + k.scallop(0, -51, 43, 32, k.PINK, 9, 0.9, line=3)
    hole = k.ellipse(0, -52, 14, 10, CRUST, line=3) + k.ellipse(0, -50, 9, 6, CHOCOLATE, flat=True)
    return ring + hole + sprinkles(((-30, -52), (-18, -70), (8, -73), (29, -62), (28, -40), (4, -29), (-20, -34)))


def ice_cream():
    """Three scoops in a bowl, with a wafer."""
    scoops = ((0, -85, k.lighter(k.PINK, 0.2)), (-22, -58, k.MINT), (22, -58, k.BUTTER))
    return (k.tube("M20-70L40-108", CRUST, 10, 3)
            + k.group(k.circle(x, y, 23, color) + k.gleam(x, y, 23) for x, y, color in scoops) + cherry(-4, -106)
            + k.path("M-25-3Q-24-12-8-16H8Q24-12 25-3Z", k.SKY) + k.path("M-49-50H49C46-2-46-2-49-50Z", k.SKY)
            + k.highlight("M-36-41Q-32-28-20-24", 5))


def pudding():
    """A smiling caramel pudding."""
    return (k.path("M-32-74H32Q38-74 40-64L51-16C50 2-50 2-51-16L-40-64Q-38-74-32-74Z", k.YELLOW)
            + k.path(f"M-40-62C-40-88 40-88 40-62{k.scallop_edge(-80, 4, 10)}Z", k.BROWN) + k.face(0, -30, 28)
            + k.merged([(-8, -82, 10), (8, -82, 10), (0, -91, 9)], k.WHITE, 3))


def cake():
    """A layer cake with a strawberry on top."""
    return (k.rect(-51, -70, 102, 67, BREAD, 12, stroke=k.outline_of(CRUST))
            + k.stroke("M-45-25H45", k.PINK, 9)
            + k.path(f"M-54-60Q-54-82-32-82H32Q54-82 54-60{k.scallop_edge(-108, 5, 13)}Z", CHOCOLATE)
            + k.highlight("M-44-66Q-42-73-32-74", 4, 0.4) + k.mirror(k.circle(32, -84, 9, k.WHITE, line=3))
            + k.place(fruits.strawberry(), 0, -98, 0.46))


PRODUCE = (standing(fruits.apple()), standing(fruits.banana()), standing(fruits.strawberry()), carrot(),
           standing(fruits.grapes()), broccoli())
SNACKS = (sandwich(), popcorn(), cheese(), pizza(), cookie(), burger())
DRINKS = (milk_bottle(), orange_juice(), cocoa(), juice_box(), milkshake(), water_bottle())
DESSERTS = (cupcake(), macaron(), doughnut(), ice_cream(), pudding(), cake())
MENU = (PRODUCE, SNACKS, DRINKS, DESSERTS)
