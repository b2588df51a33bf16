"""The palette, and the shades that the house style derives from a colour. Colours are "#rrggbb"."""

PINK = "#ff8fb3"
CORAL = "#ff7d6b"
YELLOW = "#ffd65c"
MINT = "#8fe0c8"
SKY = "#8fd0ff"
LILAC = "#c3a6f5"
CREAM = "#fff6e6"
WOOD = "#e3ac72"
SKIN = "#ffd9bf"
BROWN = "#a8643c"
INK = "#5b3350"

WHITE = "#ffffff"
ROSE = "#ff5c8a"
RED = "#f4525f"
ORANGE = "#ff9445"
PEACH = "#ffb996"
BUTTER = "#fff3b0"
GRASS = "#9fdc86"
LEAF = "#62c172"
TEAL = "#4fc4c0"
BLUE = "#5fa8f0"
NAVY = "#4a4f9c"
PURPLE = "#9a72e0"
GREY = "#c9c4d4"
BLUSH = "#ff8f9f"
BERRY = "#b8405e"

RAINBOW = (CORAL, YELLOW, MINT, SKY, LILAC)


def _channels(color):
    digits = color[1:] if len(color) == 7 else "".join(2 * digit for digit in color[1:])
    return bytes.fromhex(digits)


def mix(color, other, amount=0.5):
    """`color` moved towards `other` by `amount`, from 0 to 1."""
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(_channels(color), _channels(other))).hex()


def lighter(color, amount=0.4):
    """A paler `color`."""
    return mix(color, WHITE, amount)


def darker(color, amount=0.15):
    """A deeper `color`; shades lean towards plum, never black."""
    return mix(color, INK, amount)


def outline_of(color):
    """The shade in which a shape of this colour is outlined."""
    return darker(color, 0.42)
