"""What the mini-games' pictures have in common. Screens are drawn at 768 by 1280."""

import kit as k

from ..interface import symbols
from ..interface.lettering import sticker_text

SCREEN = (0, 0, 768, 1280)
OVERSCAN = (0, -80, 768, 1440)


def backdrop(name, drawing, stretch=1.3):
    """A backdrop that the game makes `stretch` times as high, more than the screen: `drawing` should fill OVERSCAN."""
    height = 1024 * stretch
    return k.picture(name, 768, 1024, k.place(drawing, 0, (height - 1280) / 2), shown=(768, height))


def headline(words, y, size, color, x=0):
    """A line of a title, in one colour."""
    return sticker_text(words, x, y, size, color, k.outline_of(color))


def rays(x, y, radius, count=16, opacity=0.4):
    """White rays that fade outwards."""
    wedges = "".join(k.polygon_data([(x, y), k.polar(radius, angle, x, y), k.polar(radius, angle + 180 / count, x, y)])
                     for angle in (360 * index / count for index in range(count)))
    return k.clip(k.glow(x, y, radius, opacity=opacity, core=0.5), wedges)


def tick(x, y, size):
    """A white tick."""
    return k.place(k.stroke("M-40 4L-13 31L41-29", k.WHITE, 24), x, y, size / 50)


def approved(x, y):
    """The green badge that marks a right answer."""
    return k.circle(x, y, 42, k.LEAF, stroke=k.WHITE, line=6) + tick(x, y, 24)


def trophy():
    """A golden cup about the origin, reaching 50 units."""
    handle = k.tube("M26-32C56-38 50 0 20 2", k.YELLOW, 6, 2.5)
    foot = k.path("M-7 8H7Q7 28 18 34H-18Q-7 28-7 8Z", k.YELLOW, line=3) + k.rect(-26, 32, 52, 15, k.PURPLE, 5, line=3)
    cup = k.path("M-31-40H31C33-4 20 15 0 15S-33-4-31-40Z", k.YELLOW, line=3)
    rim = k.rect(-35, -47, 70, 10, k.YELLOW, 5, line=3)
    return k.mirror(handle) + foot + cup + rim + k.star(0, -14, 14, k.WHITE, flat=True) + k.highlight("M-23-29V-20", 4)


def card_face():
    """The open side of a card, 220 wide, about the origin."""
    return (k.rect(-106, -99, 212, 208, k.INK, 36, flat=True, opacity=0.16)
            + k.rect(-106, -107, 212, 210, k.WHITE, 36, line=5, stroke=k.darker(k.LILAC, 0.2))
            + k.rect(-96, -97, 192, 190, k.lighter(k.CREAM, 0.3), 27, flat=True))


def pointing_hand(x, y):
    """A hand whose fingertip taps at (x, y)."""
    ripple = k.group(k.circle(x, y, radius, None, stroke=k.YELLOW, line=6) for radius in (18, 34))
    return ripple + k.place(symbols.hand(), x, y, 1.35, -28)


def tree(x, y, scale, bloom=""):
    """A round tree that stands on (x, y), with `bloom`, a drawing about the origin, in its crown."""
    trunk = k.path("M-15-130H15Q12-30 26 0H-26Q-12-30-15-130Z", k.lighter(k.WOOD, 0.15))
    crown = k.scallop(0, -190, 92, 84, k.lighter(k.GRASS, 0.15), 9) + k.gleam(0, -190, 92, opacity=0.45)
    blooms = k.group(k.place(bloom, *spot) for spot in ((-46, -170), (6, -232), (50, -186), (6, -144)))
    return k.place(k.shadow(0, 0, 70, 12) + trunk + crown + blooms, x, y, scale)


def landscape(horizon):
    """Sky, clouds and green hills whose crest is near `horizon`."""
    sky = k.rect(0, -80, 768, horizon + 200, k.linear(k.lighter(k.SKY, 0.15), k.lighter(k.SKY, 0.85)))
    clouds = k.group(k.cloud(x, y, size, flat=True, opacity=0.85)
                     for x, y, size in ((110, 300, 84), (640, 262, 96), (430, 440, 54)))
    hills = (k.ellipse(120, horizon + 130, 360, 170, k.lighter(k.MINT, 0.3), line=0)
             + k.ellipse(660, horizon + 150, 400, 170, k.lighter(k.GRASS, 0.4), line=0))
    lawn = k.path(f"M0 {horizon + 80}q384-50 768 0V1360H0Z", k.lighter(k.GRASS, 0.18), line=0)
    return sky + clouds + hills + lawn


def daisies(spots):
    """Flowers in the grass."""
    return k.group(k.stroke(f"M{x + 26} {y + 14}l-4-13m11 13l5-16", k.LEAF, 4, 0.6)
                   + k.flower(x, y, 17, (k.WHITE, k.lighter(k.PINK))[index % 2], line=2)
                   for index, (x, y) in enumerate(spots))


def instructions(tall_name, short_name, color, demonstration):
    """A game's how-to-play screen, for tall and short displays. The title is laid on the rays above the stage."""
    ground = k.wash(SCREEN, k.lighter(color, 0.35)) + rays(384, 450, 720, opacity=0.55)
    awning = k.group(k.frill(96 * index, -10, 96, 34, (color, k.WHITE)[index % 2], 1, 30) for index in range(8))
    stars = k.star(64, 470, 26, rotate=-15) + k.sparkle(110, 330, 20) + k.star(168, 268, 17, k.WHITE, flat=True)
    stage = (k.rect(34, 590, 700, 650, k.INK, 60, flat=True, opacity=0.14)
             + k.rect(34, 580, 700, 650, color, 60, line=5)
             + k.rect(52, 598, 664, 614, k.lighter(color, 0.78), 44, flat=True))
    screen = ground + awning + k.mirror(stars, 384) + stage + demonstration
    yield k.picture(tall_name, 768, 1280, screen)
    yield k.picture(short_name, 768, 1024, k.place(screen, 0, -256))
