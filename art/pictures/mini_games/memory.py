"""The memory game: its cards and the twenty things on them, drawn about the origin and reaching 85 units."""

import kit as k
from kit import fruits

from ..dress_up import keepsakes
from . import parts

COLOR = k.MINT


def card_back():
    """The closed side of a card; it hides the open side wholly."""
    spots = k.clip(k.dots((-96, -97, 192, 190), radius=5, step=40, opacity=0.45), k.rect(-94, -95, 188, 186, None, 26))
    return (k.rect(-106, -107, 212, 210, k.PURPLE, 36, line=5) + spots
            + k.rect(-94, -95, 188, 186, None, 26, stroke=k.WHITE) + k.scallop(0, -2, 56, 56, k.WHITE, 12, flat=True)
            + k.text("?", 0, 32, 96, k.PURPLE, 2.5, k.PURPLE))


def car():
    """A little red car."""
    chassis = "M-82 18Q-82-10-52-10H54Q84-8 84 20V28Q84 38 72 38H-72Q-82 38-82 28Z"
    body = k.merged(["M-50-4C-44-68 38-68 50-4Z", chassis], k.RED) + k.highlight("M-71 10Q-69 1-56 0")
    window = k.path("M5-41Q28-38 35-10H5Z", k.lighter(k.SKY), line=3)
    wheel = k.circle(46, 38, 21, k.INK) + k.circle(46, 38, 9, k.WHITE, line=0)
    return body + k.mirror(window + wheel) + k.ellipse(73, 8, 7, 9, k.YELLOW, line=2)


def fish():
    """A blue fish."""
    tail = k.path("M36 0C54-44 84-46 82-30Q68 0 82 30C84 46 54 44 36 0Z", k.ORANGE)
    bands = k.stroke("M0-40Q16 2 0 44M24-30Q35 2 24 34", k.WHITE, 7, 0.7)
    features = k.dot(-46, -8, 8, k.INK) + k.dot(-48, -11, 3, k.WHITE) + k.stroke("M-62 16Q-52 26-40 18", k.INK, 3.5)
    return tail + k.ellipse(-6, -46, 28, 20, k.ORANGE) + k.ellipse(-14, 2, 66, 50, k.BLUE) + bands + features


def boat():
    """A sailing boat."""
    sails = (k.path("M6-68Q58-30 64 22H6Z", k.WHITE) + k.path("M-6-48L-56 22H-6Z", k.YELLOW)
             + k.heart(29, -4, 13, flat=True))
    mast = k.polygon([(0, -84), (-30, -73), (0, -62)], k.RED, 3, line=3) + k.tube("M0-80V36", k.WOOD, 5, 2.5)
    return sails + mast + k.path("M-76 34H76Q66 76 36 76H-36Q-66 76-76 34Z", k.TEAL) + k.highlight("M-54 48H54")


def ice_cream():
    """A cone with a cherry on top."""
    cone = k.polygon_data([(-40, -6), (40, -6), (0, 90)], 8)
    wafer = k.clip(k.turn(k.gingham((-90, -60, 180, 180), k.BROWN, 9, 0.25), 45, 0, 30), cone)
    scoop = k.merged([(0, -28, 44, 38), (-34, -2, 15), (-12, 2, 15), (12, 2, 15), (34, -2, 15)], k.PINK)
    return k.path(cone, k.WOOD) + wafer + scoop + k.gleam(0, -24, 42) + k.circle(0, -71, 12, k.RED, line=3)


def umbrella():
    """An open umbrella."""
    handle = k.tube("M0-76V60a16 16 0 0 1-32 0", k.WOOD, 8, 3)
    canopy = k.path(f"M-82 6C-78-88 78-88 82 6{k.scallop_edge(-164, 3, -14)}Z", k.PURPLE)
    gore = k.path("M0-64Q30-44 27 6a27 14 0 0 0-54 0Q-30-44 0-64Z", k.lighter(k.LILAC), stroke=k.outline_of(k.PURPLE))
    return handle + canopy + gore + k.highlight("M-64-20Q-56-40-40-48")


def ladybird():
    """A ladybird from above."""
    side = (k.stroke("M52-10L74-20M60 20H80M50 52L68 66M12-60L24-78", k.INK, 5) + k.dot(25, -78, 6, k.INK))
    spots = k.dot(28, -4, 11, k.INK) + k.dot(40, 28, 9, k.INK) + k.dot(20, 52, 10, k.INK)
    eye = k.dot(13, -51, 7, k.WHITE) + k.dot(12, -51, 3.5, k.INK)
    return (k.mirror(side) + k.ellipse(0, -40, 35, 28, k.INK) + k.circle(0, 20, 60, k.RED) + k.mirror(spots + eye)
            + k.stroke("M0-38V78", k.INK, 4))


def house():
    """A cottage."""
    walls = k.rect(30, -70, 22, 44, k.WOOD, 4) + k.rect(-58, -16, 116, 92, k.BUTTER, 8)
    window = k.rect(8, 14, 36, 34, k.SKY, 6, line=3) + k.stroke("M26 17V45M11 31H41", k.WHITE, 3)
    door = k.path("M-42 76V34a18 18 0 0 1 36 0V76Z", k.TEAL, line=3) + k.dot(-14, 52, 3, k.WHITE)
    roof = k.polygon([(-88, -4), (0, -82), (88, -4)], k.CORAL, 14) + k.heart(0, -34, 13, k.WHITE)
    return walls + roof + window + door


def apple_tree():
    """A tree with three apples."""
    apples = k.group(k.circle(x, y, 11, k.RED, line=2.5) for x, y in ((-32, -12), (2, -48), (32, -10)))
    trunk = k.path("M-13 10H13Q12 60 26 80H-26Q-12 60-13 10Z", k.BROWN)
    return trunk + k.scallop(0, -22, 62, 48, k.LEAF, 9) + apples


def rainbow():
    """A rainbow between two clouds."""
    colors = (k.RED, k.YELLOW, k.LEAF, k.BLUE)
    return k.rainbow(0, 30, 82, colors) + k.mirror(k.cloud(52, 36, 36))


def things():
    """The twenty pictures; no two share both their shape and their colour."""
    def from_shelf(thing):
        return k.place(thing, 0, 84, 1.17)

    def from_bowl(name):
        return k.place(fruits.FRUITS[name].whole, scale=1.65)

    return [
        k.star(0, 4, 82) + k.face(0, 8, 38), k.heart(0, 2, 76) + k.face(0, -2, 42, "laugh"),
        k.flower(0, 2, 82, k.SKY), k.butterfly(0, 4, 80, k.LILAC), k.crown(0, 0, 80), rainbow(),
        car(), fish(), boat(), ice_cream(), umbrella(), ladybird(), house(), apple_tree(),
        from_bowl("banana"), from_bowl("grapes"), from_bowl("orange"),
        from_shelf(keepsakes.chick()), from_shelf(keepsakes.rocking_unicorn()), from_shelf(keepsakes.alarm_clock()),
    ]


def open_card(thing):
    """A card turned over."""
    return parts.card_face() + k.place(thing, 0, -4)


def emblem():
    """The game in one picture, reaching 100 units."""
    return k.place(card_back(), -36, -26, 0.55, -14) + k.place(open_card(fish()), 30, 24, 0.6, 10)


def demonstration():
    """Four cards, and a finger that has found the two alike."""
    closed = k.place(card_back(), 528, 760, 1.12) + k.place(card_back(), 240, 1044, 1.12)
    spots = ((240, 760), (528, 1044))
    glows = k.group(k.glow(x, y, 186, k.YELLOW, 1, 0.7) for x, y in spots)
    pair = k.group(k.place(open_card(fish()), x, y, 1.12) for x, y in spots)
    return glows + closed + pair + parts.approved(384, 902) + parts.pointing_hand(596, 1112)


def picnic_cloth():
    """A checked cloth to lay the cards on."""
    ground = k.wash(parts.OVERSCAN, k.lighter(COLOR, 0.45)) + k.gingham(parts.OVERSCAN, k.WHITE, 64, 0.28)
    lace = k.frill(0, -80, 768, 96, k.WHITE, 12, line=3, stroke=k.darker(COLOR, 0.1))
    blooms = k.group(k.leaf(x + 36, 1186, 17, k.GRASS, 70) + k.flower(x, 1180, 28, k.lighter(color, 0.3))
                     for x, color in zip(range(84, 768, 150), (k.PINK, k.WHITE, k.LILAC, k.WHITE, k.PINK)))
    return ground + lace + k.turn(lace, 180, 384, 640) + k.fade(blooms, 0.8)


def assets():
    for number, thing in enumerate(things()):
        yield k.picture(f"Memory_Card_Object_{number}.png", 190, 190, thing, centered=True)
    yield k.picture("Memory_Card_DownBox.png", 220, 220, parts.card_face(), centered=True)
    yield k.picture("Memory_Card_UpperBox.png", 220, 220, card_back(), centered=True)
    yield parts.backdrop("Memory_Card_Backgrounds.png", picnic_cloth())
    yield from parts.instructions("Memory_Card_Hint_i5.png", "Memory_Card_Hint.png", COLOR, demonstration())
    title = parts.headline("Memory", -8, 86, k.PURPLE) + parts.headline("Card", 66, 72, k.ROSE)
    yield k.picture("Memory_CardText.png", 560, 170, k.place(title, -16), centered=True)
