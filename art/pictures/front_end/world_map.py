"""The map's landscape, signposts and need meters."""

import kit as k

from ..interface import common, symbols
from . import scenery

MEADOW = "#bfe8a0"
SAND = "#fbe9c0"

# The middle of each place's picture, in the order of their numbers, and the colour of its signpost.
PLACES = (((473, 1262), k.SKY), ((180, 927), k.PINK), ((592, 794), k.YELLOW), ((242, 508), k.LILAC),
          ((636, 376), k.CORAL), ((563, 1065), k.MINT))
SQUARE = (386, 672)  # where the toddler stands

HIGH_STREET = [(250, 1430), (268, 1310), (310, 1200), (400, 1110), (440, 990), (432, 830), SQUARE, (446, 580),
               (540, 545), (582, 490)]
LANES = ([(268, 1320), (350, 1372), (470, 1376)], [(340, 1165), (262, 1110), (235, 1030)],
         [(372, 1140), (470, 1186), (545, 1192), (563, 1160)], [(440, 960), (500, 930), (590, 900)],
         [SQUARE, (322, 654), (300, 610)])


def skyline():
    """Sky, sun and far hills, above y 330."""
    return (k.rect(0, 0, 768, 420, k.linear("#9fd8ff", "#e6f7ff")) + k.fade(k.rainbow(380, 300, 220, band=17), 0.65)
            + k.glow(668, 120, 120, k.BUTTER, 0.7) + k.sun(668, 120, 62)
            + k.path("M0 230Q110 160 240 240T500 240T768 220V420H0Z", k.lighter(k.MINT, 0.25), line=0))


def roads():
    """The sandy paths from door to door, with a round square in the middle."""
    street = k.smooth_data(HIGH_STREET, closed=False)
    lanes = "".join(k.smooth_data(lane, closed=False) for lane in LANES)

    def layer(color, grow):
        return (k.stroke(street, color, 58 + grow) + k.stroke(lanes, color, 38 + grow)
                + k.ellipse(*SQUARE, 78 + grow / 2, 44 + grow / 2, color, flat=True))

    return (layer(k.mix(SAND, k.WOOD), 8) + layer(SAND, 0) + k.stroke(street, k.WHITE, 8, 0.9, "1 26")
            + k.scallop(*SQUARE, 54, 26, k.lighter(k.PINK, 0.55), 14, flat=True))


def pond():
    water = k.blob([(50, 1250), (110, 1214), (190, 1226), (214, 1280), (160, 1326), (74, 1314)], k.lighter(k.SKY, 0.2),
                   line=7, stroke=k.CREAM)
    ripples = k.stroke("M78 1290q10 8 20 0t20 0M156 1246q8 7 16 0t16 0", k.WHITE, 3.5, 0.8)
    lily = k.ellipse(166, 1296, 22, 11, k.LEAF, line=2.5) + k.flower(166, 1289, 12)
    return water + ripples + lily + k.place(symbols.duck(), 112, 1252, 0.5)


def greenery():
    """Flowers and toadstools in the corners that nothing else stands in."""
    tints = (k.WHITE, k.PINK, k.YELLOW, k.LILAC)
    flowers = [(130, 372), (172, 350), (400, 366), (440, 392), (730, 560), (716, 640), (536, 640), (118, 772),
               (160, 790), (196, 760), (40, 1000), (52, 1090), (96, 1112), (736, 960), (640, 1356), (36, 540)]
    tufts = [(260, 346), (340, 372), (390, 470), (60, 450), (690, 590), (500, 660), (170, 700), (250, 790), (740, 740),
             (30, 930), (140, 1090), (230, 1180), (690, 1200), (590, 1384), (190, 1370), (690, 990), (330, 900)]
    return k.group((scenery.tuft(x, y) for x, y in tufts),
                   (scenery.wild_flower(x, y, 11, tints[index % 4]) for index, (x, y) in enumerate(flowers)),
                   scenery.toadstool(738, 690, 0.9), scenery.toadstool(84, 1180), scenery.toadstool(300, 340, 0.7))


def landscape():
    """768 by 1400."""
    meadow = k.path("M0 290Q160 240 340 290T768 270V1400H0Z", k.linear(k.lighter(MEADOW, 0.25), "#a9de8e"))
    slopes = k.group(k.path(f"M0 {y}Q200 {y - 90 * sway} 400 {y}T768 {y}v150Q560 {y + 150 + 70 * sway} 400 {y + 150}"
                            f"T0 {y + 150}Z", k.WHITE, flat=True, opacity=0.1)
                     for y, sway in ((470, 1), (800, -1), (1130, 1)))
    lawns = k.group(k.ellipse(x, y + 96, 134, 36, k.LEAF, flat=True, opacity=0.22) for (x, y), _ in PLACES)
    return (skyline() + meadow + slopes + k.place(scenery.fence(0, 0, 9), 130, 296, 0.55) + lawns + roads() + pond()
            + greenery())


def signpost(color):
    """The game writes the place's name across y 43."""
    post = k.rect(54, 4, 16, 100, k.WOOD, 6, line=3)
    board = k.rect(1.5, 18, 121, 50, k.lighter(color, 0.62), 13, line=3, stroke=k.outline_of(color))
    return k.shadow(62, 102, 32, 8) + post + board + k.leaf(76, 96, 10, rotate=50) + k.flower(46, 96, 11, color)


def assets():
    yield k.picture("LevelBg.png", 768, 1400, landscape())
    for number, (_, color) in enumerate(PLACES, 1):
        yield k.picture(f"levelboard{number}.png", 124, 110, signpost(color))
    yield k.picture("Level_Progress_Back.png", 130, 30, common.gauge_frame(130, 30))
    yield k.picture("Level_Progress_Bar.png", 120, 20, common.gauge_fill(120, 20))
    for number, symbol in enumerate((symbols.duck, symbols.bottle, symbols.night, symbols.ball), 1):
        badge = k.circle(0, 0, 26, k.WHITE, line=3, stroke=k.outline_of(k.LILAC)) + k.place(symbol(), scale=0.52)
        yield k.picture(f"Level_Progress_Round_{number}.png", 56, 56, badge, centered=True)
