"""What tells the pets apart. Sizes are those on screen, and every part is drawn about its own joint."""

from dataclasses import dataclass

import kit as k

LINE = 3.5
EAR_PINK = k.lighter(k.PINK, 0.25)
SKULL = "M0-46C34-46 53-24 55 4C57 32 32 44 0 44S-57 32-55 4C-53-24-34-46 0-46Z"


@dataclass(frozen=True)
class Placing:
    """How the living room shows a skeleton: its scale, and how far from its root (y down) the pet meets the floor."""

    scale: float
    floor: tuple


@dataclass(frozen=True)
class Pet:
    name: str
    sitting: Placing
    sleeping: Placing
    coat: str
    bib: str              # the colour of the tummy and the paws
    cushion: str          # the colour of what it sleeps on
    ear: str              # the right one
    ear_at: tuple         # from the middle of the head
    tail: str
    muzzle: str           # nose and all that turns with the eyes
    collar: str
    markings: str = ""    # on the skull
    teeth: str = ""
    ears_in_front: bool = False
    sleeping_ears: tuple = (0, 0)  # how far the left and the right ear sink outwards, in degrees


def _nose(color, width):
    nose = k.path("M-10-4Q0-10 10-4Q9 5 0 8Q-9 5-10-4Z", color, line=0) + k.ellipse(-3, -3, 3, 1.5, k.WHITE, flat=True)
    return k.place(nose, 0, 11, width / 20)


def _whiskers(coat):
    return k.mirror(k.stroke("M42 12L58 8M42 19L57 22", k.outline_of(coat), 1.8))


def _band(color, charm):
    return k.tube("M-25-3Q0 12 25-3", color, 7, 2.5) + charm


def _bunny():
    coat = k.lighter(k.LILAC, 0.88)
    ear = (k.path("M-9 8C-22-20-18-62 0-64C18-62 22-20 9 8Z", coat, line=LINE)
           + k.path("M0 0C-12-20-9-50 0-52C9-50 12-20 0 0Z", EAR_PINK, line=0))
    return Pet(
        "Bunny1", Placing(0.25, (0, -3)), Placing(0.6, (15, 3)), coat, k.WHITE, k.PINK,
        ear=k.turn(ear, 9), ear_at=(21, -34), sleeping_ears=(-74, 66),
        tail=k.scallop(20, -8, 12, 12, k.WHITE, 7, line=3),
        muzzle=_nose(k.ROSE, 12) + _whiskers(coat),
        teeth=k.rect(-4.5, 21, 9, 8, k.WHITE, 2.5, line=1.5),
        collar=k.bow(0, 9, 18, k.PINK, tails=False))


def _cat():
    coat = k.mix(k.ORANGE, k.YELLOW, 0.42)
    stripe = k.darker(k.ORANGE, 0.08)
    curl = "M0 0Q26 2 26-22Q26-36 22-46"
    return Pet(
        "cat", Placing(0.5, (2, -24)), Placing(0.6, (-28, -38)), coat, k.CREAM, k.SKY,
        ear=(k.path("M-20-6Q-4-30 14-34Q24-14 17 14Z", coat, line=LINE)
             + k.path("M-8-6Q1-20 10-23Q15-12 12 4Z", EAR_PINK, line=0)),
        ear_at=(31, -31), sleeping_ears=(10, 10),
        tail=k.tube(curl, coat, 13, LINE) + k.stroke("M21-18H31M20-29H30", stripe, 4) + k.dot(22, -46, 6.5, k.CREAM),
        markings=(k.stroke("M0-44V-29M-13-43L-11-32M13-43L11-32", stripe, 5)
                  + k.mirror(k.stroke("M54-6L45-4", stripe, 4.5))),
        muzzle=k.merged([(-9, 21, 14, 12), (9, 21, 14, 12)], k.CREAM, 0) + _nose(k.ROSE, 12) + _whiskers(coat),
        collar=_band(k.TEAL, k.circle(0, 13, 7.5, k.YELLOW, line=2.5) + k.stroke("M0 14V19", k.BROWN, 2)))


def _dog():
    coat = k.lighter(k.WOOD, 0.3)
    blaze = k.path("M-6-46Q-5-14-20 14H20Q5-14 6-46Z", k.CREAM, flat=True)
    return Pet(
        "Dog", Placing(0.35, (0, -5)), Placing(0.7, (-7, 18)), coat, k.CREAM, k.MINT,
        ear=k.turn(k.path("M-10-6C6-16 22 2 25 24C27 46 10 50 4 38C-1 26-2 12-10-6Z", k.BROWN, line=LINE), -9),
        ear_at=(39, -34), ears_in_front=True,
        tail=k.path("M0-8Q20-12 24-38Q38-16 24 0Q14 9 0 7Z", k.BROWN, line=LINE),
        markings=blaze + k.ellipse(24, -6, 17, 19, k.mix(k.WOOD, k.BROWN, 0.4), flat=True),
        muzzle=k.ellipse(0, 21, 25, 19, k.CREAM, flat=True) + _nose(k.INK, 19),
        collar=_band(k.RED, k.heart(0, 14, 8, k.YELLOW)))


def _polar_bear():
    coat = k.lighter(k.SKY, 0.84)
    scarf_end = k.place(k.rect(-8, 0, 16, 27, k.BLUE, 4, line=2.5) + k.stroke("M-5 13H5M-5 20H5", k.WHITE, 3), 13, 3,
                        rotate=-12)
    return Pet(
        "Polar_Bear", Placing(0.25, (0, -3)), Placing(0.65, (-7, 18)), coat, k.WHITE, k.LILAC,
        ear=k.circle(4, -7, 16, coat, line=LINE) + k.dot(4, -7, 8.5, k.lighter(k.SKY, 0.25)), ear_at=(34, -31),
        tail=k.circle(17, -6, 11, coat, line=3),
        muzzle=k.ellipse(0, 20, 22, 18, k.WHITE, line=1.5, stroke=k.darker(coat, 0.12)) + _nose(k.INK, 18),
        collar=scarf_end + k.tube("M-27-2Q0 12 27-2", k.BLUE, 12, 2.5))


PETS = (_bunny(), _cat(), _dog(), _polar_bear())
