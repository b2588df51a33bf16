"""The feeding room, its decorations and its food shop."""

import kit as k

from ..furnishing.category import Category, backdrop, floor_icon, icon, wall_icon
from . import shop
from .chairs import CHAIRS
from .fittings import COOKERS, FRAMES, fixtures
from .surfaces import FLOORS, TABLES, WALLS


def table_icon():
    """A small round table, laid with a plate."""
    cloth = (k.frill(-44, -14, 88, 26, k.CORAL, 5, line=3) + k.ellipse(0, -14, 44, 14, k.lighter(k.CORAL), line=3)
             + k.dots((-42, 2, 84, 12), radius=3, step=18))
    legs = k.mirror(k.rect(24, 10, 10, 30, k.WOOD, 4, line=3))
    return icon(legs + cloth + shop.plate(0, -15, 20, 7, k.SKY), (-46, -40, 92, 92))


def categories():
    """The decoration categories, in the order of the panel."""
    seat = (-200, -290, 400, 440)
    return (
        Category((400, 600), CHAIRS, seat, icon=icon(CHAIRS[0], (-200, -250, 400, 530))),
        Category((260, 330), COOKERS, icon=icon(COOKERS[1], (-130, -165, 260, 330))),
        backdrop(TABLES, (768, 440), (768, 594), (384, 985), (304, 906, 160, 160), table_icon()),
        # The floor shows under the table, so it reaches the bottom of the screen.
        backdrop(FLOORS, (768, 720), None, (384, 920), (274, 860, 220, 220), floor_icon(k.BLUE)),
        Category((190, 200), FRAMES),
        backdrop(WALLS, (768, 1024), (768, 1280), (384, 640), (329, 225, 110, 110), wall_icon(k.PINK)),
    )


def assets():
    for number, category in enumerate(categories(), 1):
        yield from category.assets(f"Eating_View_{number}_Use_{{}}.png", f"Eating_View_{number}_Thumb_{{}}.png",
                                   f"Eating_View_MainIcon_{number}.png")
    yield k.tall_picture("Eating_view_BG.png", fixtures())
    yield from shop.assets()
