"""The title screen, the launch and loading pictures, and the program's icon."""

import kit as k
from cast.baby.portraits import newborn_face

from ..interface import symbols
from ..interface.lettering import sticker_text
from . import houses, scenery
from .languages import logo, ribbon

SCREEN = (0, 0, 768, 1280)
TITLE = ("Dear", "little", "Dandrelle")

BUTTONS = {
    "share": (k.ORANGE, symbols.share),
    "multi": (k.BLUE, symbols.globe),
    "prev": (k.CORAL, symbols.back),
    "soundon": (k.PINK, symbols.music),
    "soundof": (k.GREY, symbols.switched_off(symbols.music)),
    "vocalon": (k.PURPLE, symbols.voice),
    "vocalof": (k.GREY, symbols.switched_off(symbols.voice)),
}


def garden():
    """The title's backdrop. The words fill the upper left, the toddler the lower right, and the buttons the bottom."""
    sky = (k.rect(0, -30, 768, 900, k.linear("#8fd0ff", "#c9ecff", "#fff4f0")) + k.glow(640, 130, 190, k.BUTTER, 0.8)
           + k.sun(640, 130, 88, mood="happy") + k.fade(k.rainbow(500, 800, 400, band=26), 0.55)
           + k.fade(k.cloud(700, 560, 90, line=0) + k.cloud(50, 660, 80, line=0), 0.9))
    hills = (k.path("M0 760Q150 670 330 760T768 720V1000H0Z", k.lighter(k.MINT, 0.25), line=0)
             + k.path("M0 830Q160 770 380 830T768 820V1310H0Z", k.linear("#cdeeb0", "#9fdc86")))
    footpath = k.path("M128 868C100 950 330 960 330 1050S260 1200 330 1310H768V1200C640 1130 520 1110 470 1020"
                      "S170 940 172 868Z", "#fbe9c0", line=4, stroke="#efcf9c")
    home = (k.place(scenery.blossom_tree(), -24, 690, 1.05) + k.place(houses.cottage(), 92, 672, 0.94)
            + k.place(scenery.apple_tree(), 650, 660, 1.3) + scenery.fence(330, 900, 11)
            + k.place(scenery.bush(), 272, 804))
    flowers = k.group(scenery.wild_flower(*flower) for flower in (
        (44, 1010, 20, k.WHITE), (120, 1040, 22, k.PINK), (52, 1130, 27, k.YELLOW), (196, 1112, 25, k.LILAC),
        (732, 1010, 20, k.PINK), (742, 1130, 24, k.WHITE)))
    tufts = k.group(scenery.tuft(x, y) for x, y in ((70, 920), (250, 1050), (130, 1130), (360, 936), (680, 960)))
    return sky + hills + footpath + home + tufts + flowers + scenery.toadstool(268, 1130, 1.2)


def dreamy_sky(top, bottom):
    """Soft stars above a bank of clouds."""
    motifs = [k.star(0, 0, 13, k.WHITE, flat=True), k.heart(0, 0, 11, k.WHITE, flat=True)]
    bank = k.group(k.fade(k.merged([(x + shift, y + 30 * (x // 130 % 2), 100) for x in range(0, 900, 130)]
                                   + [f"M0 {y}H768V1280H0Z"], k.WHITE, line=0), opacity)
                   for shift, y, opacity in ((-60, 1130, 0.5), (0, 1220, 1)))
    return k.rect(*SCREEN, k.linear(top, bottom)) + k.scatter(SCREEN, motifs, 150, tilt=15, opacity=0.5) + bank


def baby_face():
    """The newborn's smile, about the origin and 360 wide."""
    return k.place(newborn_face(), 0, 0, 0.85)


def peeking_baby():
    """The newborn looks over a cloud, about the origin."""
    puffs = [(-214, 214, 58), (-146, 178, 62), (0, 204, 110, 70), (146, 178, 62), (214, 214, 58),
             (-120, 250, 66), (0, 262, 74), (120, 250, 66)]
    hand = k.ellipse(112, 140, 36, 28, k.SKIN, line=5) + k.stroke("M102 150v14M122 150v14", k.outline_of(k.SKIN), 4)
    return baby_face() + k.merged(puffs, k.WHITE, 5, k.lighter(k.BLUE, 0.4)) + k.mirror(hand)


def launch_picture():
    return (dreamy_sky("#a8dcff", "#ffe3ee") + k.place(logo(TITLE), 62, 110, 1.5)
            + k.place(peeking_baby(), 384, 880, 0.95))


def loading_picture():
    """The spinner turns on a white disc at (384, 292)."""
    toys = k.group(k.dot(x, y, 58, k.WHITE, 0.75) + k.place(symbol(), x, y, 1.1) for x, y, symbol in (
        (100, 620, symbols.ball), (170, 450, symbols.bottle), (598, 450, symbols.duck), (668, 620, symbols.night)))
    return (dreamy_sky("#d9c8fb", "#ffe3ee") + k.scallop(384, 292, 108, 108, k.WHITE, 16, flat=True, opacity=0.9) + toys
            + k.place(peeking_baby(), 384, 770))


def spinner():
    """Beads that swell towards the head of the chase."""
    colors = (k.LILAC, k.SKY, k.MINT, k.GRASS, k.YELLOW, k.ORANGE, k.CORAL, k.ROSE)
    return k.group(k.circle(*k.polar(57, 44 * index), 8 + 1.6 * index, color, line=3)
                   for index, color in enumerate(colors))


def program_icon():
    """256 by 256."""
    tile = k.rect(8, 8, 240, 240, k.PINK, 56, line=6)
    dots = k.clip(k.dots((0, 0, 256, 256), radius=6, step=48, opacity=0.35), k.rect(11, 11, 234, 234, k.PINK, 53))
    return tile + dots + k.place(baby_face(), 132, 152, 0.56)


def assets():
    yield k.tall_picture("Default.png", launch_picture())
    yield k.tall_picture("Loading_bg.png", loading_picture())
    yield k.picture("loadingbar.png", 160, 160, spinner(), centered=True)
    yield k.picture("dandrelle.png", 256, 256, program_icon())

    # The title screen stretches its backdrop to 1330, a little beyond the top and the bottom of the window.
    yield k.picture("MS_bg.png", 768, 1024, k.place(garden(), 0, 25), shown=(768, 1330))
    play = k.dot(85, 85, 84, k.WHITE) + k.place(symbols.button(164, symbols.GREEN, symbols.play), 3, 4)
    yield k.picture("MS_play.png", 170, 170, play)
    for name, (color, symbol) in BUTTONS.items():
        yield k.picture(f"MS_{name}.png", 100, 100, symbols.button(100, color, symbol))

    dear, little, name = TITLE
    yield k.picture("MS_back.png", 440, 130, ribbon())
    yield k.picture("MS_title_1.png", 150, 90, sticker_text(dear, 75, 62, 54, k.ROSE, k.outline_of(k.PINK)))
    yield k.picture("MS_title_2.png", 300, 120, sticker_text(little, 150, 92, 92, k.BLUE, k.outline_of(k.SKY))
                    + k.heart(276, 40, 18, rotate=15))
    yield k.picture("MS_title_3.png", 440, 140, sticker_text(name, 220, 86, 86), shown=(440, 116))
