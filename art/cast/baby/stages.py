"""The four figures, put together back to front. The game shows and hides their slots by these names."""

import kit as k

from ..rig import Rig
from . import body, crowns, girl_clothes, hair, layette, shoes, toddler_clothes
from .body import GIRL, NEWBORN, PUFF, SIDES, TODDLER, add_choices, add_pair
from .face import GROWN_MOUTHS, SKIN_LINE
from .grime import foam, mud
from .tailor import puff

# Where the bathroom lets the soap rub, and where and how large it shows the newborn.
_RUB_POINTS = ((418, 430), (370, 366), (429, 372), (354, 423), (346, 524), (287, 416), (522, 379), (491, 441),
               (416, 477), (399, 585), (466, 531), (337, 445), (285, 380), (462, 665), (349, 685), (452, 628),
               (305, 611), (349, 648))
_BATH_PLACE, _BATH_SCALE = (404, 200), 0.65


def _add_foam(rig, slot, build, spots, size):
    """Adds a dab of foam at each (x, height), on the part of her that lies there."""
    for number, (x, height) in enumerate(spots, 1):
        arm = "Forearm_L" if x > 0 else "Forearm_R"
        bone = "Face" if height > build.chin else arm if abs(x) > 1.5 * build.shoulder[0] else "Spine"
        rig.slot(slot.format(number), bone, foam(x, -height, size, number), alpha=0)


def _baby_foot():
    """The sole of a foot that points at the viewer, about its heel."""
    pad = "#ffb4a6"
    toes = [(-25, -88, 16), (0, -96, 12), (19, -91, 11), (33, -79, 10)]
    sole = k.merged([(0, -52, 44, 40), (0, -18, 36, 38), *toes], k.SKIN, 5.5, SKIN_LINE)
    return sole + k.fade(k.merged([(0, -52, 26, 17), (2, -10, 20, 19)], pad, 0)
                         + k.group(k.dot(x, y - 1, size * 0.58, pad) for x, y, size in toes), 0.65)


def newborn():
    rig = Rig("Baby_Front done", density=0.8)
    body.add_bones(rig, NEWBORN, "Body", 330)
    for side in SIDES:
        rig.bone(f"Foot_{side}", f"Leg_{side}", (76, 58), rotation=-20, local=True)

    rig.slot("hair_back", "Head", hair.BABY_NAPE, local=True)
    add_pair(rig, "leg_{}", "Leg_{}", body.flesh([("M4-2Q44 0 66 24", 108)], 5.5))
    rig.slot("Chddi", "Hips", layette.plain_diaper())
    add_choices(rig, "Diper/{}", "Hips", [diaper() for diaper in layette.DIAPERS])
    rig.slot("shirt", "Spine", layette.shirt())
    add_pair(rig, "foot_{}", "Foot_{}", _baby_foot())
    rig.slot("Tool/Body_Dirt", "Spine", mud(-68, -262, 44) + mud(66, -330, 32, 70) + mud(78, -238, 28, 160)
             + mud(-48, -346, 22, 220), alpha=0)
    body.add_head(rig, hair.BABY_CAP)
    rig.slot("hair_front", "Head", hair.BABY_CURL, local=True)
    body.add_crowns(rig)
    add_choices(rig, "Object/pacifire/Pacifier_{}", "Lips", layette.pacifiers(), local=True)
    add_pair(rig, "arm_{}", "Arm_{}", body.upper_arm(NEWBORN))
    add_pair(rig, "sleeve_{}", "Arm_{}", layette.sleeve())
    add_pair(rig, "forearm_{}", "Forearm_{}", body.forearms(NEWBORN))
    spots = [[(at - origin) / _BATH_SCALE for at, origin in zip(point, _BATH_PLACE)] for point in _RUB_POINTS]
    _add_foam(rig, "Buuble/{}", NEWBORN, spots, 42)
    body.add_signs(rig)
    return rig


def _add_legs(rig, build, width, sock_height):
    floor = build.hip[1]
    add_pair(rig, "leg_{}", "Leg_{}", body.flesh([(f"M0 0V{floor - 34}", width)], 3.6))
    add_pair(rig, "sock_{}", "Leg_{}", k.place(shoes.sock(sock_height), 0, floor))
    rig.slot("neck", "Spine", body.flesh([(f"M0 {-build.chin - 10}v40", 42)], 3.6)
             + body.flesh([(f"M-28 {38 - build.chin}H28", 38)], 0))


def _add_shoes(rig, build):
    for number, shoe in enumerate(shoes.SHOES, 1):
        add_pair(rig, f"Shoes/{{}}_Shoes/{number}", "Leg_{}", k.place(shoe(), 0, build.hip[1]), alpha=0)


def _add_mud(rig, spots):
    """Adds hidden splashes, {slot: (bone, x, y, size)}, each in its bone's own space."""
    for index, (slot, (bone, *splash)) in enumerate(spots.items()):
        rig.slot(slot, bone, mud(*splash, rotate=110 * index), alpha=0, local=True)


def _add_arms(rig, build, sleeves=None):
    """Adds a standing child's arms, with hidden `sleeves` {slot: drawing} between upper arm and forearm."""
    add_pair(rig, "arm_{}", "Arm_{}", body.below_puff(body.upper_arm(build)))
    for slot, sleeve in (sleeves or {}).items():
        add_pair(rig, slot, "Arm_{}", sleeve, alpha=0)
    add_pair(rig, "forearm_{}", "Forearm_{}", body.forearms(build))


def _add_pigtails(rig):
    x, y = hair.PIGTAIL_ROOT
    for side, sign in SIDES.items():
        rig.bone(f"Tie_{side}", "Head", (sign * x, y), scale=(sign, 1), local=True)
        rig.bone(f"Hair_{side}", f"Tie_{side}", local=True)
    add_pair(rig, "pigtail_{}", "Hair_{}", hair.PIGTAIL)


def _add_toddler_dress(rig):
    rig.slot("Defalt_Dress", "Spine", toddler_clothes.everyday())
    add_pair(rig, "{}_Silv", "Shoulder_{}", puff(k.MINT, PUFF - 0.7))


def _add_toddler_head(rig):
    body.add_head(rig, hair.TODDLER_FRINGE + k.mirror(k.place(hair.HAIR_TIE, *hair.PIGTAIL_ROOT)))


def toddler():
    rig = Rig("baby_2", density=1.15)
    body.add_bones(rig, TODDLER, "Body_2", 200)
    _add_pigtails(rig)
    _add_legs(rig, TODDLER, 40, 44)
    _add_shoes(rig, TODDLER)
    _add_toddler_dress(rig)
    add_choices(rig, "Dress_Up/Dress_{}/Dress", "Spine", [dress() for dress in toddler_clothes.DRESSES])
    rig.slot("Dirt_Body", "Spine", mud(-30, -186, 22) + mud(44, -134, 24, 80) + mud(-52, -124, 15, 200), alpha=0)
    _add_toddler_head(rig)
    _add_mud(rig, {"Face_Dirt_R": ("Head", -122, 96, 27), "Face_Dirt_L": ("Head", 126, 90, 23),
                   "Face_Dirt_L2": ("Head", 8, -42, 19)})
    body.add_crowns(rig)
    _add_arms(rig, TODDLER, {f"Dress_Up/Dress_{toddler_clothes.LONG_SLEEVED}/{{}}_Silv": toddler_clothes.long_sleeve()})
    _add_mud(rig, {"R_H_Dirt": ("Forearm_R", 0, 28, 13), "L_H_Dirt": ("Forearm_L", 0, 40, 13)})
    spots = ((14, 230), (-36, 184), (34, 186), (-50, 236), (-80, 306), (-62, 458), (56, 466))
    _add_foam(rig, "Bubble/{}", TODDLER, spots, 33)
    body.add_signs(rig)
    return rig


def girl():
    rig = Rig("Girl", density=0.92)
    body.add_bones(rig, GIRL, "Body", 380)
    rig.bone("Hair_L", "Head", local=True)
    rig.slot("long_hair", "Hair_L", hair.GIRL_LONG_HAIR, local=True)
    _add_legs(rig, GIRL, 38, 104)
    _add_shoes(rig, GIRL)
    rig.slot("vest", "Spine", girl_clothes.underclothes())
    rig.slot("Dress", "Spine", girl_clothes.everyday())
    add_choices(rig, "Dress_Up/Bottom/{}", "Hips", [bottom() for bottom in girl_clothes.BOTTOMS])
    add_choices(rig, "Dress_Up/Top/{}", "Spine", [top() for top in girl_clothes.TOPS])
    add_choices(rig, "Dress_Up/Full/{}", "Spine", [dress() for dress in girl_clothes.DRESSES])
    rig.slot("Dirt_Body", "Spine", mud(-16, -418, 21) + mud(36, -316, 25, 80) + mud(-40, -278, 21, 200), alpha=0)
    body.add_head(rig, hair.GIRL_FRINGE, GROWN_MOUTHS)
    _add_mud(rig, {"Face_Dirt_R": ("Head", -122, 96, 27), "Face_Dirt_L": ("Head", 126, 90, 23),
                   "Face_Dirt_R2": ("Head", -18, -46, 19)})
    body.add_crowns(rig)
    _add_arms(rig, GIRL)
    _add_mud(rig, {"R_H_Dirt": ("Forearm_R", 0, 36, 13), "L_H_Dirt2": ("Forearm_L", 0, 54, 13)})
    spots = ((20, 344), (-52, 280), (48, 284), (-18, 410), (-66, 468), (-62, 690), (56, 698))
    _add_foam(rig, "Bubble/{}", GIRL, spots, 40)
    body.add_signs(rig)
    return rig


def greeter():
    """The toddler in her crown and red shoes, drawn large, as she greets the player outside the rooms."""
    scale = 1.47
    rig = Rig("stand_girl", density=scale)
    body.add_bones(rig, TODDLER, "Body", 200)
    _add_pigtails(rig)
    _add_legs(rig, TODDLER, 40, 44)
    add_pair(rig, "shoe_{}", "Leg_{}", k.place(shoes.SHOES[0](), 0, TODDLER.hip[1]))
    _add_toddler_dress(rig)
    _add_toddler_head(rig)
    rig.slot("crown", "Crown", crowns.little_gold(), local=True)
    _add_arms(rig, TODDLER)
    body.add_signs(rig)
    rig.refit("Hips", (-25, -24), scale)  # onto the shadow that the screens give her
    return rig
