"""The dress-up room: its decorations, its furniture and the photo popup. What the baby wears belongs to the cast."""

import kit as k

from . import carpets, fixtures, keepsakes, photo, surfaces

WALL_SWATCH = (329, 585, 110, 110)
FLOOR_SWATCH = (289, 170, 190, 190)


def category(name, drawings, size, thumbnails, shown=None):
    """The pictures of one kind of decoration. Item 0, the default, is not on offer and so has no thumbnail."""
    for number, (drawing, thumbnail) in enumerate(zip(drawings, thumbnails)):
        yield k.picture(f"DressUp_{name}_Use_{number}.png", *size, drawing, shown)
        if number:
            yield k.picture(f"DressUp_{name}_Thumb_{number}.png", 96, 96, thumbnail)


def decorations():
    """Walls, floors, carpets and the things on the shelf."""
    walls, floors = surfaces.walls(), surfaces.floors()
    rugs = [draw() for draw in carpets.CARPETS]
    things = [draw() for draw in keepsakes.KEEPSAKES]
    yield from category("Wall", walls, (768, 1024), [k.thumbnail(wall, WALL_SWATCH, cover=True) for wall in walls],
                        shown=(768, 1280))
    yield from category("Floor", floors, (768, 440), [k.thumbnail(floor, FLOOR_SWATCH, cover=True) for floor in floors],
                        shown=surfaces.FLOOR_SHOWN)
    yield from category("Carpet", map(carpets.laid, rugs), carpets.SIZE,
                        [k.thumbnail(rug, carpets.PLAN, margin=10) for rug in rugs])
    yield from category("Shelf", map(keepsakes.on_shelf, things), keepsakes.SIZE,
                        [k.thumbnail(thing, keepsakes.BOX, margin=9) for thing in things])
    yield k.picture("DressUp_Shelf_Use_11.png", *keepsakes.SIZE, keepsakes.on_shelf(keepsakes.chick(flapping=True)))


def category_icons():
    """Round icons of the four kinds of decoration."""
    symbols = {
        "Carpet": (carpets.laid(carpets.fringed(), squash=0.62), (0, -60, 560, 340)),
        "Floor": (fixtures.corner(floor=True), (100, 100)),
        "Wall": (fixtures.corner(floor=False), (100, 100)),
        "ShelfObject": (k.place(fixtures.shelf(), -85, -17, 0.85) + keepsakes.chick(), (-85, -138, 170, 165)),
    }
    for name, (drawing, box) in symbols.items():
        margin = 10 if name == "Carpet" else 16
        yield k.picture(f"DressUp_MainIcon_{name}.png", 96, 96, k.thumbnail(drawing, box, tile="round", margin=margin))


def assets():
    yield from decorations()
    yield from category_icons()
    yield k.tall_picture("DressUp_BG.png", fixtures.room())
    yield k.picture("DressUp_shelf.png", 200, 40, fixtures.shelf())
    yield k.picture("DressUp_Panel.png", 768, 170, fixtures.panel())
    yield k.picture("DressUp_Tool_shedow.png", 260, 60, k.shadow(130, 36, 128, 23))
    yield k.picture("DressUp_camera.png", 140, 120, photo.camera())
    yield k.picture("DressUp_Frame.png", 680, 940, photo.frame())
    yield k.picture("DressUp_Frame_Title.png", 210, 110, photo.logo())
    yield k.picture("DressUp_SaveButton.png", 130, 110, photo.save_button())
    yield k.picture("DummyBG.png", 768, 1024, "")
    yield k.picture("CameraFlash.png", 768, 1280, k.rect(0, 0, 768, 1280, k.WHITE, flat=True))
