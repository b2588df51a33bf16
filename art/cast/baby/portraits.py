"""The pictures that show her or her things: her face, the growth card's figures, and the dress-up room's thumbnails."""

import kit as k

from ..rig_atlas import measure
from ..rig_pose import portrait
from . import crowns, girl_clothes, layette, shoes, stages, toddler_clothes
from .body import NEWBORN, TODDLER
from .repertoire import CHILD, teach

_TILE = (96, 96)
_SILHOUETTE = "#a98fd0"


def _measured_picture(name, size, drawing, frame):
    """A picture of `frame(drawing, box)`, where `box` holds just what `drawing` paints."""
    def write(file):
        k.render(k.document(frame(drawing, measure(drawing, file)), *size), file)

    return k.job(name, (size, frame(drawing, size)), write)


def growth_card(number, rig, size):
    """Her figure at one age, waving, and its silhouette."""
    def figure(drawing, box):
        """Standing on the lower edge, with a little room above her."""
        height = min(size[1] * 0.9, size[0] * box[-1] / box[-2])
        return k.fit(drawing, box, (0, size[1] - height, size[0], height))

    waving = portrait(rig, "1_Phase_Happy_2", 0.42, hide=("hair_front",))
    yield _measured_picture(f"charlayer_character {number}.png", size, waving, figure)
    yield _measured_picture(f"charlayer_character {number}_1.png", size, waving,
                            lambda drawing, box: k.silhouette(figure(drawing, box), _SILHOUETTE))


def newborn_face():
    """The newborn's laughing head with her first crown, about its middle."""
    rig = teach(stages.newborn(), NEWBORN, CHILD)
    skeleton = rig.data()
    head = {"Head"}
    for bone in skeleton["bones"]:
        if bone.get("parent") in head:
            head.add(bone["name"])
    body = [slot["name"] for slot in skeleton["slots"] if slot["bone"] not in head]
    face = portrait(rig, "1_Phase_Happy_2", 0.42, show=("Object/crown/1",), hide=(*body, "hair_front"))
    return k.place(face, *NEWBORN.on_head(0, 0))


def _pair(shoe):
    return k.place(shoe(), 26, -30) + shoe()


def _toddler_dress(number, dress):
    sleeve = k.place(toddler_clothes.long_sleeve(), TODDLER.shoulder[0], -TODDLER.shoulder[1], rotate=-50)
    return dress() + (k.mirror(sleeve) if number == toddler_clothes.LONG_SLEEVED else "")


def _racks():
    """For each kind of thing to wear: its icon, the item that shows, its series of thumbnails, and the drawings."""
    pairs = [_pair(shoe) for shoe in shoes.SHOES]
    dresses = [_toddler_dress(number, dress) for number, dress in enumerate(toddler_clothes.DRESSES, 1)]
    return (
        ("CH1_1", 1, ["1_1"], layette.pacifiers()),
        ("CH1_2", 1, ["1_2"], [diaper() for diaper in layette.DIAPERS]),
        ("CH2_1", 1, ["2_1"], dresses),
        ("CH2_2", 2, ["2_2"], pairs[:6]),
        ("CH3_1", 1, ["3_1"], [top() for top in girl_clothes.TOPS]),
        ("CH3_2", 1, ["3_2"], [bottom() for bottom in girl_clothes.BOTTOMS]),
        ("CH3_3", 4, ["3_3"], [dress() for dress in girl_clothes.DRESSES]),
        ("CH3_4", 2, ["3_4"], pairs),
        ("Crown", 1, ["1_3", "2_3", "3_5"], [crown() for crown in crowns.CROWNS]),
    )


def wardrobe():
    """A round icon for each kind of thing to wear, and a thumbnail of each thing."""
    for icon, shown, series, drawings in _racks():
        yield _measured_picture(f"DressUp_MainIcon_{icon}.png", _TILE, drawings[shown - 1],
                                lambda drawing, box: k.thumbnail(drawing, box, tile="round", margin=17))
        for name in series:
            for number, item in enumerate(drawings, 1):
                yield _measured_picture(f"DressUp_Char{name}_{number}.png", _TILE, item,
                                        lambda drawing, box: k.thumbnail(drawing, box, margin=10))
