"""The room drawer, the heart bar and the home button."""

import kit as k

from . import symbols

DRAWER_SYMBOLS = (symbols.roller, symbols.ball, symbols.bottle, symbols.duck, symbols.night, symbols.dress)

# Fuller than the kit's heart, so that a level of two digits fits inside.
WIDE_HEART = ("M0 46C-22 37-50 17-50-13C-50-34-38-45-23-45C-12-45-4-40 0-34"
              "C4-40 12-45 23-45C38-45 50-34 50-13C50 17 22 37 0 46Z")


def drawer_button():
    """A white dish; the need's fill rises inside its rim."""
    return (k.dot(0, 3, 63, k.INK, 0.18)
            + k.circle(0, 0, 61.5, k.WHITE, line=4.5, stroke=k.outline_of(k.lighter(k.LILAC)))
            + k.dot(0, 0, 55, k.lighter(k.LILAC, 0.85)))


def heart_frame():
    """The empty heart bar, dark enough for the white level number. The game centres the fill on (62, 67)."""
    return (k.motif(WIDE_HEART, 62, 66, 60, k.WHITE, stroke=k.outline_of(k.PINK))
            + k.motif(WIDE_HEART, 62, 66, 53, "#b79ae0", line=0) + heart_shine(62, 66))


def heart_shine(x, y):
    return k.place(k.highlight("M-44-18Q-43-36-28-39", 5), x, y)


def assets():
    yield k.picture("MainLayer_btn.png", 132, 132, drawer_button(), centered=True)
    yield k.picture("MainLayer_btn_progress.png", 112, 112, k.circle(0, 0, 55.5, "#9be58a", line=0), centered=True)
    for number, symbol in enumerate(DRAWER_SYMBOLS, 1):
        yield k.picture(f"MainLayer_btn_thumb{number}.png", 92, 92, k.place(symbol(), scale=1.04), centered=True)
    halo = k.circle(0, 0, 75, k.radial((0.9, "#fff27a"), (1, "#fff27a", 0)))
    yield k.picture("selected_glow.png", 150, 150, halo, centered=True)
    yield k.picture("common_heart_back.png", 130, 126, heart_frame())
    fill = k.motif(WIDE_HEART, 0, -1, 53.5, k.ROSE, line=0) + heart_shine(0, -1)
    yield k.picture("common_heart_progress.png", 112, 104, fill, centered=True)
    yield k.picture("common_homebtn.png", 110, 110, symbols.button(110, k.CORAL, symbols.home))
