"""A decoration category: the pictures a room shows for it, their thumbnails and the category's icon."""

from dataclasses import dataclass

import kit as k

ICON_PLATE = k.lighter(k.YELLOW, 0.6)


@dataclass(frozen=True)
class Category:
    """Drawings about the origin. Item 0 is the room's default and has no thumbnail."""

    size: tuple
    items: list
    view: tuple = None      # the box that thumbnails show; by default the whole picture
    previews: list = None   # what thumbnails show, if not the items themselves
    shown: tuple = None     # the size on screen of a picture that the room stretches
    swatch: bool = False    # thumbnails fill their tile
    icon: str = None        # by default made from item 0

    def assets(self, picture_name, thumbnail_name, icon_name):
        """The category's files; the first two names hold "{}" for the item's number."""
        width, height = self.size
        view = self.view or (-width / 2, -height / 2, width, height)
        previews = self.previews or self.items
        yield k.picture(icon_name, 96, 96, self.icon or icon(previews[0], view))
        for number, (item, preview) in enumerate(zip(self.items, previews)):
            yield k.picture(picture_name.format(number), width, height, item, self.shown, centered=True)
            if number:
                yield k.picture(thumbnail_name.format(number), 96, 96, thumbnail(preview, view, self.swatch))


def thumbnail(drawing, view, swatch=False):
    """An item on its square tile."""
    return k.thumbnail(drawing, view, margin=8, cover=swatch)


def icon(drawing, view, swatch=False):
    """A category's round icon."""
    return k.thumbnail(drawing, view, tile="round", color=ICON_PLATE, margin=15, cover=swatch)


def backdrop(drawings, size, shown, centre, view, category_icon):
    """Walls or floors. They are drawn in screen coordinates, and the room puts their middle at `centre`."""
    items = [k.place(drawing, -centre[0], -centre[1]) for drawing in drawings]
    return Category(size, items, view, drawings, shown, swatch=True, icon=category_icon)


def wall_icon(color):
    """A roll of wallpaper, half unrolled."""
    sheet = (-36, -40, 62, 80)
    paper = k.rect(*sheet, color, 5) + k.scatter((-33, -37, 52, 74), k.heart(0, 0, 7, k.WHITE, flat=True), 26, 22)
    roll = k.rect(16, -46, 24, 92, k.darker(color, 0.08), 10) + k.ellipse(28, -41, 12, 7, k.WHITE, line=3)
    return icon(paper + roll + k.highlight("M24-24V20", 4), (-46, -50, 92, 100))


def floor_icon(color):
    """A chequered floor running into the distance."""
    slab = k.polygon_data([(-32, -30), (32, -30), (56, 30), (-56, 30)], 6)
    squares = k.clip(k.checks((-56, -30, 112, 60), color, k.CREAM, 16, rows=3, spread=1.75), slab)
    edge = k.rect(-54, 22, 108, 17, k.darker(color, 0.12), 6)
    return icon(edge + squares + k.path(slab, None, stroke=k.outline_of(color)), (-52, -34, 104, 84))
