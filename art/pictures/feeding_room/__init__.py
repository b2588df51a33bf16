"""The feeding room, its decorations and its food shop."""

import kit as k

from . import shop
from .chairs import CHAIRS
from .chairs import SIZE as CHAIR_SIZE
from .fittings import COOKER_SIZE, COOKERS, FRAME_SIZE, FRAMES, fixtures
from .surfaces import FLOORS, TABLES, WALLS

ICON_TILE = "#fff0c8"


def _sized(size):
    return lambda name, drawing: k.picture(name, *size, drawing)


def _table_picture(name, drawing):
    return k.picture(name, 768, 440, k.place(drawing, 0, -688), shown=(768, 594))


def _floor_picture(name, drawing):
    """The floor reaches the bottom of the screen, as it shows under the table."""
    return k.picture(name, 768, 720, k.place(drawing, 0, -560))


# For each category: its items, how one becomes a picture, the box its thumbnail shows, and whether that is a swatch.
CATEGORIES = (
    (CHAIRS, _sized(CHAIR_SIZE), (0, 10, 400, 440), False),
    (COOKERS, _sized(COOKER_SIZE), COOKER_SIZE, False),
    (TABLES, _table_picture, (264, 830, 240, 240), True),
    (FLOORS, _floor_picture, (264, 760, 240, 240), True),
    (FRAMES, _sized(FRAME_SIZE), FRAME_SIZE, False),
    (WALLS, k.tall_picture, (264, 160, 240, 240), True),
)


def icons():
    """The category icons: each kind of thing, whole, on a round tile."""
    small_table = (k.mirror(k.rect(24, 10, 10, 34, k.WOOD, 4, line=3)) + k.frill(-44, -14, 88, 26, k.CORAL, 5, line=3)
                   + k.ellipse(0, -14, 44, 14, k.lighter(k.CORAL), line=3) + k.dots((-42, 2, 84, 12), radius=3, step=18)
                   + shop.plate(0, -15, 20, 7, k.SKY))
    floor_patch = k.polygon_data([(-28, -24), (28, -24), (48, 28), (-48, 28)], 4)
    floor = (k.clip(k.checks((-48, -24, 96, 52), k.BLUE, size=14, rows=3, spread=1.7), floor_patch)
             + k.path(floor_patch, None, stroke=k.outline_of(k.SKY)))
    paper = (k.rect(-34, -36, 62, 72, k.PINK, 4) + k.dots((-31, -33, 56, 66), radius=4, step=22, opacity=0.9)
             + k.rect(18, -42, 22, 84, k.lighter(k.PINK), 10))
    box = (-48, -48, 96, 96)
    for drawing, source in ((CHAIRS[2], CHAIR_SIZE), (COOKERS[1], COOKER_SIZE), (small_table, box), (floor, box),
                            (FRAMES[0], FRAME_SIZE), (paper, box)):
        yield k.thumbnail(drawing, source, tile="round", color=ICON_TILE, margin=13)


def assets():
    for category, (items, picture, source, swatch) in enumerate(CATEGORIES, 1):
        for number, item in enumerate(items):
            yield picture(f"Eating_View_{category}_Use_{number}.png", item)
            if number:
                thumb = k.thumbnail(item, source, margin=8, cover=swatch)
                yield k.picture(f"Eating_View_{category}_Thumb_{number}.png", 96, 96, thumb)
    for category, icon in enumerate(icons(), 1):
        yield k.picture(f"Eating_View_MainIcon_{category}.png", 96, 96, icon)
    yield k.tall_picture("Eating_view_BG.png", fixtures())
    yield from shop.assets()
