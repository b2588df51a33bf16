"""The baby's card, the name box and the level-up popup."""

import kit as k

from . import symbols
from .lettering import sticker_text

MILESTONES = {1: k.PINK, 10: k.TEAL, 20: k.PURPLE}
CARD_BUTTONS = {
    "music": (k.SKY, symbols.music),
    "music_off": (k.GREY, symbols.switched_off(symbols.music)),
    "education": (symbols.GREEN, symbols.lesson),
}

# The level-up popup is shown squashed to 0.8, so its ornaments are drawn this much taller.
UNSQUASH = (1, 1.25)


def framed_card(width, height, frame, paper, radius=56):
    """A card with a stitched border."""
    stitches = k.element("rect", x=15, y=15, width=width - 30, height=height - 30, rx=radius - 12, fill="none",
                         stroke=k.WHITE, stroke_width=4, stroke_linecap="round", stroke_dasharray="10 13")
    return (k.rect(3, 3, width - 6, height - 6, frame, radius, line=5) + stitches
            + k.rect(27, 27, width - 54, height - 54, paper, radius - 22, line=3, stroke=k.darker(frame, 0.2)))


def baby_card():
    """Her three ages stand on a lawn, their feet at y 561, with their badges below."""
    window = k.rect(44, 284, 572, 362, k.linear("#c6e9ff", "#f0faff"), 36)
    lawn = k.path("M40 540Q190 500 330 528T620 516V650H40Z", k.lighter(k.GRASS, 0.25), line=0)
    view = (k.fade(k.rainbow(250, 540, 215, band=17), 0.4) + k.cloud(112, 335, 44, line=0)
            + k.cloud(392, 322, 30, line=0) + lawn + k.group(k.shadow(x, 559, 64, 13) for x in (135, 310, 502)))
    stars = k.star(92, 232, 24, rotate=-12) + k.heart(78, 140, 17, k.PINK, rotate=-15)
    posy = k.leaf(150, 732, 20, rotate=65) + k.flower(116, 718, 30, k.LILAC) + k.flower(72, 734, 17, k.SKY)
    return (framed_card(660, 800, k.PINK, k.CREAM) + window + k.clip(view, window)
            + k.rect(44, 284, 572, 362, None, 36, stroke=k.WHITE, line=6) + k.mirror(stars + posy, 330))


def name_plate():
    """A label with a lace hem; the name is written along y 32, from x 42."""
    return (k.frill(22, 40, 336, 34, k.lighter(k.PINK, 0.35), 12, 12, line=3)
            + k.rect(2, 2, 376, 64, k.WHITE, 30, stroke=k.outline_of(k.PINK)) + k.heart(24, 34, 11, k.PINK, flat=True))


def pencil():
    """Says that the name can be changed."""
    tip = k.path("M-10 16L0 38L10 16Z", k.SKIN, line=3) + k.path("M-4 29L0 38L4 29Z", k.INK, line=2)
    body = k.rect(-10, -38, 20, 22, k.PINK, 7, line=3) + k.rect(-10, -24, 20, 41, k.YELLOW, line=3)
    return k.turn(tip + body + k.highlight("M-3-17V10", 3.5), 42)


def level_badge(level, color):
    """The level at which she reaches an age, beside the heart that counts levels."""
    return (k.rect(10, 3, 130, 54, color, 27) + k.heart(45, 31, 17, k.WHITE, line=3, stroke=k.outline_of(color))
            + k.text(str(level), 96, 43, 37, k.WHITE, 3, k.outline_of(color)))


def name_box():
    """Room for the yellow title from (102, 46), and the field for the name about y 139."""
    toys = k.group(k.place(symbol(), x, 214, 0.68)
                   for x, symbol in ((135, symbols.bottle), (235, symbols.duck), (335, symbols.ball)))
    return (framed_card(470, 280, k.LILAC, k.lighter(k.LILAC, 0.6), 48) + k.rect(78, 36, 314, 48, k.PURPLE, 24, line=3)
            + k.heart(304, 61, 12, k.PINK, flat=True) + k.star(334, 60, 13, flat=True)
            + k.heart(364, 61, 12, k.PINK, flat=True)
            + k.rect(36, 104, 398, 70, k.WHITE, 18, flat=True, stroke=k.PURPLE, line=3.5) + toys)


def balloon(x, y, color, lean):
    """A balloon on a curly string."""
    string = k.stroke("M0 44Q-10 66 0 84T0 120", k.WHITE, 3)
    body = k.path("M0 38L-7 49H7Z", color, line=3) + k.ellipse(0, 0, 34, 41, color) + k.gleam(0, -5, 33)
    return k.place(k.turn(string + body, lean), x, y, UNSQUASH)


def level_up_card():
    """The baby looks through the window; everything below it is solid, to hide her legs."""
    paper = k.rect(28, 28, 544, 644, None, 34)
    clouds = k.merged([(x, 672 - rise, 52, 62) for x, rise in zip(range(40, 600, 74), (50, 26, 8, 0, 0, 8, 26, 50))],
                      k.WHITE, line=0)
    stars = k.group(k.place(k.star(0, 0, size), x, y, UNSQUASH) for x, y, size in ((300, 588, 44), (216, 600, 29),
                                                                                 (384, 600, 29)))
    balloons = k.mirror(balloon(112, 528, k.MINT, -4) + balloon(76, 458, k.PINK, -10), 300)
    card = (framed_card(600, 700, k.LILAC, "#9fd3ff") + k.clip(balloons + clouds, paper) + stars
            + k.place(k.face(0, 0, 20, "laugh"), 300, 592, UNSQUASH))
    return k.cut_out(card, k.dot(300, 266, 140, k.INK))


def level_up_ring():
    """A golden ring set with pearls."""
    ring = (k.circle(0, 0, 142, None, line=25, stroke=k.outline_of(k.YELLOW))
            + k.circle(0, 0, 142, None, line=18, stroke=k.YELLOW))
    return ring + k.around(k.dot(0, -142, 4.5, k.WHITE), 24)


def level_up_rays():
    """Rays that fade in outside the window and out again towards their ends."""
    light = k.radial((0.69, k.BUTTER, 0), (0.74, k.BUTTER, 0.95), (1, k.BUTTER, 0))
    return k.clip(k.circle(0, 0, 230, light), k.group(
        k.polygon([(0, 0), k.polar(240, angle - 6.5), k.polar(240, angle + 6.5)], None) for angle in range(0, 360, 24)))


def assets():
    yield k.picture("charlayer_Popup.png", 660, 800, baby_card())
    yield k.picture("charlayer_Name.png", 380, 90, name_plate())
    for name, (color, symbol) in CARD_BUTTONS.items():
        yield k.picture(f"charlayer_{name}.png", 110, 110, symbols.button(110, color, symbol))
    yield k.picture("charlayer_pen.png", 70, 70, pencil(), centered=True)
    for level, color in MILESTONES.items():
        yield k.picture(f"charlayer_Level {level}.png", 150, 60, level_badge(level, color))
    yield k.picture("EditName.png", 64, 64, "")
    yield k.picture("EditNameMain.png", 470, 280, name_box())

    yield k.picture("LevelUp_Popup.png", 600, 700, level_up_card())
    yield k.picture("LevelUp_CircleBack.png", 290, 290, k.circle(0, 0, 145, k.radial(k.WHITE, k.CREAM, "#ffd3e2")),
                    centered=True)
    yield k.picture("LevelUp_CircleUp.png", 310, 310, level_up_ring(), centered=True)
    yield k.picture("LevelUp_Shine.png", 460, 460, level_up_rays(), centered=True)
    yield k.picture("LevelUp_Text.png", 420, 110, sticker_text("Level up!", 210, 58, 60), shown=(420, 88))
