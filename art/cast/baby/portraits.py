"""The pictures that show her or her things: the growth card's figures, and the dress-up room's thumbnails and icons."""

import kit as k

from ..rig_pose import portrait
from . import crowns, girl_clothes, layette, shoes, toddler_clothes
from .body import TODDLER

_PAIR_BOX = (-82, -80, 164, 96)
_BOTTOM_BOX = (-130, -390, 260, 230)
_GOWN_BOX = (-160, -492, 320, 430)


def growth_card(number, rig, size, box):
    """Her figure at one age, waving, and its silhouette. `box` is the part of the skeleton's space that is shown."""
    figure = k.fit(portrait(rig, "1_Phase_Happy_2", 0.45, hide=("hair_back",)), box, size)
    yield k.picture(f"charlayer_character {number}.png", *size, figure)
    yield k.picture(f"charlayer_character {number}_1.png", *size, k.silhouette(figure, "#a98fd0"))


def _pair(shoe):
    return k.mirror(k.place(shoe(), 32, 0))


def _toddler_dress(number, dress):
    sleeve = k.place(toddler_clothes.long_sleeve(), TODDLER.shoulder[0], -TODDLER.shoulder[1], rotate=-40)
    return dress() + (k.mirror(sleeve) if number == toddler_clothes.LONG_SLEEVED else "")


def _racks():
    """(icon, the item it shows, thumbnail series, drawings, their box) for each kind of thing to wear."""
    pairs = [_pair(shoe) for shoe in shoes.SHOES]
    dresses = [_toddler_dress(number, dress) for number, dress in enumerate(toddler_clothes.DRESSES, 1)]
    return (
        ("CH1_1", 1, ["1_1"], layette.pacifiers(), layette.PACIFIER_BOX),
        ("CH1_2", 1, ["1_2"], [diaper() for diaper in layette.DIAPERS], layette.DIAPER_BOX),
        ("CH2_1", 1, ["2_1"], dresses, toddler_clothes.BOX),
        ("CH2_2", 1, ["2_2"], pairs[:6], _PAIR_BOX),
        ("CH3_1", 1, ["3_1"], [top() for top in girl_clothes.TOPS], girl_clothes.TOP_BOX),
        ("CH3_2", 2, ["3_2"], [bottom() for bottom in girl_clothes.BOTTOMS], _BOTTOM_BOX),
        ("CH3_3", 4, ["3_3"], [dress() for dress in girl_clothes.DRESSES], _GOWN_BOX),
        ("CH3_4", 1, ["3_4"], pairs, _PAIR_BOX),
        ("Crown", 7, ["1_3", "2_3", "3_5"], [crown() for crown in crowns.CROWNS], crowns.BOX),
    )


def wardrobe():
    for icon, shown, series, drawings, box in _racks():
        yield k.picture(f"DressUp_MainIcon_{icon}.png", 96, 96,
                        k.thumbnail(drawings[shown - 1], box, tile="round", margin=14))
        for name in series:
            for number, drawing in enumerate(drawings, 1):
                yield k.picture(f"DressUp_Char{name}_{number}.png", 96, 96, k.thumbnail(drawing, box, margin=8))
