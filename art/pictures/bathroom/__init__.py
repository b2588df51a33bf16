"""The bathroom: its tub, care tools and decorations."""

import kit as k

from ..furnishing.category import Category, backdrop, floor_icon, icon, wall_icon
from . import room, tools, tub
from .toys import TOYS


def categories():
    """The decoration categories, in the order of the panel."""
    brushes = [tools.standing_brush(*brush) for brush in tools.BRUSHES]
    slanted = [k.turn(tools.brush(color, k.turn(charm, -45)), 45) for color, charm in tools.BRUSHES]
    towels = [tools.hanging(towel) for towel in tools.TOWELS]
    soaps = [tools.lathered(soap) for soap in tools.SOAPS]
    return (
        Category((100, 170), brushes, (-82, -88, 168, 168), slanted),
        Category(tools.SHOWER_SIZE, [tools.shower(*shower) for shower in tools.SHOWERS], tools.SHOWER_VIEW),
        Category((130, 100), soaps),
        Category((130, 190), towels, previews=[tools.towel_rod() + towel for towel in towels]),
        Category((110, 110), TOYS, (-60, -60, 120, 120), icon=icon(TOYS[0], (-55, -55, 110, 110))),
        backdrop(room.WALLS, (768, 1024), (768, 1280), (384, 640), (334, 250, 100, 100), wall_icon(k.SKY)),
        backdrop(room.FLOORS, (770, 450), (770, 675), (383, 944), (264, 900, 240, 240), floor_icon(k.TEAL)),
    )


def pieces():
    """The name, size and drawing of every other picture that is drawn about its centre."""
    for number, brush in enumerate(tools.BRUSHES):
        yield f"Bath_View_Brush_Use_{number}.png", (220, 60), tools.brush(*brush)
    for number, soap in enumerate(tools.SOAPS):
        yield f"Soap_Icon_{number}.png", (120, 80), tools.on_dish(soap)
    for number, towel in enumerate(tools.TOWELS[1:], 1):
        yield f"Bath_View_4_Move_{number}.png", (150, 150), tools.in_hand(towel)
    yield "Bath_View_Brush_Glass.png", (100, 170), tools.glass_back()
    yield "Bath_View_Brush_Glass_up.png", (100, 170), tools.glass_front()
    yield "Bath_View_Brush_Tube.png", (100, 170), tools.toothpaste()
    yield "Bath_View_TowelRode.png", (130, 190), tools.towel_rod()
    yield "Bath_View_Desk.png", (200, 170), room.side_table()
    yield "TeethBubbles.png", (150, 110), tools.tooth_foam()
    yield "WaterDrop.png", (24, 34), k.drop(0, 0, 14, line=2) + k.highlight("M-5 3Q-5 8-1 9", 2.5, 0.9)
    # Never seen: the area that the shower rinses, and the carrier of the drops on the baby's face.
    yield "ShowerDummy.png", (240, 240), ""
    yield "Face.png", (320, 330), ""


def assets():
    for number, category in enumerate(categories(), 1):
        yield from category.assets(f"Bath_View_{number}_Use_{{}}.png", f"Bath_View_{number}_Thumb_{{}}.png",
                                   f"Bath_View_MainIcon_{number}.png")
    for name, size, drawing in pieces():
        yield k.picture(name, *size, drawing, centered=True)
    yield k.tall_picture("Bath_View_Curtains.png", room.fixtures())
    yield from tub.assets()
