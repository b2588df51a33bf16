"""The title screen, the launch and loading pictures, and the program's icon."""

import kit as k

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
    ear = k.circle(158, 34, 28, k.SKIN, line=6)
    head = k.path("M0-150C100-150 158-88 158 8C158 104 90 148 0 148S-158 104-158 8C-158-88-100-150 0-150Z", k.SKIN,
                  line=6)
    hair = k.path("M-148-52C-128-120-72-154 0-154S128-120 148-52C116-82 78-84 42-100C30-82 12-82 4-92C0-58-46-58-36-98"
                  "C-74-82-116-82-148-52Z", k.BROWN, line=6) + k.highlight("M-100-108Q-76-130-44-136", 9, 0.3)

    def eye(x):
        return (k.ellipse(x, 22, 29, 34, k.linear("#3d2238", "#3d2238", "#b9713f"), line=5, stroke=k.INK)
                + k.dot(x - 10, 8, 11, k.WHITE) + k.dot(x + 11, 35, 5, k.WHITE))

    trimmings = (k.ellipse(108, 76, 31, 20, k.BLUSH, flat=True, opacity=0.55) + k.stroke("M90 0L106-9", k.INK, 6)
                 + k.stroke("M50-34Q70-46 90-36", k.BROWN, 6))
    mouth = (k.path("M-30 84Q0 92 30 84Q27 122 0 122T-30 84Z", k.BERRY, line=5)
             + k.ellipse(0, 112, 15, 8, k.BLUSH, flat=True)
             + k.stroke("M-9 60Q0 68 9 60", k.darker(k.SKIN, 0.3), 5))
    return (k.mirror(ear) + head + hair + eye(-68) + eye(68) + k.mirror(trimmings) + mouth
            + k.crown(40, -178, 68, rotate=12, line=6))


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
    return (tile + k.clip(k.dots((0, 0, 256, 256), radius=6, step=48, opacity=0.35), tile)
            + k.place(baby_face(), 128, 152, 0.56))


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
