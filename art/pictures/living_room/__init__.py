"""The living room: its fixed pictures, and the decoration categories that follow the pets."""

import kit as k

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


def assets():
    for number, category in CATEGORIES.items():
        yield from category().assets(f"view1_main{number}_itemUse{{}}.png", f"view1_main{number}_item{{}}.png",
                                     f"View1_mainicon{number}.png")
    yield k.tall_picture("view1_wall_up.png", backdrop.fixtures())
    yield k.picture("view1_woodpiece.png", 170, 70, fireside.log(), centered=True)
    yield k.picture("view1feathersedow.png", 150, 16, k.shadow(75, 8, 74, 7))
    yield k.picture("View1_pillowShadow.png", 420, 120, k.shadow(210, 66, 208, 46, opacity=0.09))
