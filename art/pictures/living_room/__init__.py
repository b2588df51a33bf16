"""The living room: its decoration categories and its fixed pictures."""

import kit as k
from cast import pets

from ..furnishing.category import icon, thumbnail
from . import backdrop, carpets, fireside, furniture, playthings

CATEGORIES = {
    2: carpets.carpets,
    3: furniture.lamps,
    4: furniture.sofas,
    5: fireside.fireplaces,
    6: playthings.feathers,
    7: backdrop.floor_coverings,
    8: playthings.consoles,
    9: furniture.pictures,
    10: backdrop.wallpapers,
    11: fireside.baskets,
}


def _pet_choices():
    """Category 1 changes a skeleton and no picture, so it has thumbnails and an icon only."""
    yield k.picture("View1_mainicon1.png", 96, 96, icon(k.paw(0, 0, 46, k.BROWN), (-50, -50, 100, 100)))
    for number, portrait in enumerate(pets.portraits(), 1):
        height = 212 if number == 1 else 180  # the bunny's ears
        yield k.picture(f"view1_main1_item{number}.png", 96, 96, thumbnail(portrait, (-70, 4 - height, 140, height)))


def assets():
    yield from _pet_choices()
    for number, category in CATEGORIES.items():
        yield from category().assets(f"view1_main{number}_itemUse{{}}.png", f"view1_main{number}_item{{}}.png",
                                     f"View1_mainicon{number}.png")
    yield k.tall_picture("view1_wall_up.png", backdrop.fixtures())
    yield k.picture("view1_woodpiece.png", 170, 70, fireside.log(), centered=True)
    yield k.picture("view1feathersedow.png", 150, 16, k.shadow(75, 8, 74, 7))
    yield k.picture("View1_pillowShadow.png", 420, 120, k.shadow(222, 44, 196, 36, opacity=0.11))
