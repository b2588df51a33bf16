"""Her face, the same at every age. Drawn about the middle of the newborn's head; mouths about the lips."""

import kit as k

SKIN_LINE = "#cb9584"
CREASE = "#dfab98"
CHIN = 158  # below the middle of the head
LIPS = 113
EYE = (80, 28)

_SKULL = "M0-172C112-172 176-100 178-10C196 98 120 158 0 158C-120 158-196 98-178-10C-176-100-112-172 0-172Z"
_LIP = k.outline_of(k.BERRY)
_TONGUE = "#ff9aa8"


def head():
    """The bare head with its ears."""
    ear = k.ellipse(178, 36, 27, 32, k.SKIN, line=6, stroke=SKIN_LINE) + k.stroke("M188 24q10 12 0 25", CREASE, 5)
    return k.mirror(ear) + k.path(_SKULL, k.linear("#ffe4d1", k.SKIN, "#fbd0b6"), line=6, stroke=SKIN_LINE)


def nose():
    return k.ellipse(0, 65, 13, 9, k.BLUSH, flat=True, opacity=0.22) + k.stroke("M-9 69Q0 77 9 69", CREASE, 5.5)


def _cheeks(size, opacity):
    blush = k.radial((0.55, k.BLUSH, opacity), (1, k.BLUSH, 0))
    gloss = k.ellipse(128, 80, 7, 4.5, k.WHITE, flat=True, opacity=0.6)
    return k.clip(k.mirror(k.ellipse(116, 88, 44 * size, 30 * size, blush) + gloss), _SKULL)


CHEEKS = {"rosy": _cheeks(1, 0.55), "flushed": _cheeks(1.1, 0.75), "puffed": _cheeks(1.22, 0.85)}


def _open_eye(side, gaze=(0, 0), lid=None, wet=False):
    """One eye; `side` is 1 for the one on the right. `lid` is (inner height, middle, outer height) of a lowered lid."""
    x, y = 78 + gaze[0] * side, 30 + gaze[1]
    iris = k.ellipse(x, y, 32, 38, k.linear((0.25, "#3a2036"), (0.65, "#6d3d3c"), (1, "#cf8a4c")))
    iris += k.ellipse(x, y - 2, 19, 23, "#2c1828", flat=True)
    shine = k.ellipse(x - 11 * side, y - 15 + (max(10, lid[1] * 0.6) if lid else 0), 11, 12, k.WHITE, flat=True)
    shine += k.dot(x + 13 * side, y + 15, 8 if wet else 5, k.WHITE)
    pool = k.path("M40 50Q80 70 120 50V76H40Z", k.lighter(k.SKY, 0.3), flat=True, opacity=0.85) if wet else ""
    white = k.ellipse(*EYE, 37, 42, k.WHITE, flat=True)
    eye = k.clip(white + iris + pool + shine, white)
    if lid:
        inner, middle, outer = lid
        edge = f"M44 {inner}Q80 {middle} 117 {outer}"
        eye = k.clip(eye, edge + "V90H40Z") + k.stroke(edge, k.INK, 8) + k.stroke(f"M114 {outer - 1}l15-4", k.INK, 6)
    else:
        eye += k.path("M43 22C44-24 112-28 119 20C108-16 54-18 43 22Z", k.INK, flat=True, stroke=k.INK, line=5)
        eye += k.stroke("M113 8Q123 6 130-2M104-4Q113-8 117-16", k.INK, 5.5)
    return eye if side > 0 else k.flip(eye)


def _open_eyes(**look):
    return _open_eye(1, **look) + _open_eye(-1, **look)


_EYELID = k.stroke("M54 8Q80-2 108 10", CREASE, 4, 0.7)
_GLAD_EYE = k.stroke("M49 42Q80 0 111 42", k.INK, 9) + k.stroke("M108 36l16-6", k.INK, 6)
_SHUT_EYE = k.stroke("M48 34Q80 62 112 34", k.INK, 8) + k.stroke("M108 38l14 6M95 46l8 13", k.INK, 5.5)

EYES = {
    "open": _open_eyes(),
    "left": _open_eyes(gaze=(-10, 0)),
    "right": _open_eyes(gaze=(10, 0)),
    "up": _open_eyes(gaze=(0, -9)),
    "down": _open_eyes(gaze=(0, 10), lid=(12, -18, 12)),
    "wet": _open_eyes(wet=True),
    "heavy": k.mirror(_EYELID) + _open_eyes(gaze=(0, 4), lid=(22, 36, 27)),
    "sulky": _open_eyes(gaze=(7, 2), lid=(12, -22, 6)),
    "shut": k.mirror(_SHUT_EYE),
    "glad": k.mirror(_GLAD_EYE),
    "tight": k.mirror(k.stroke("M108 10Q80 18 54 34Q82 36 108 50", k.INK, 9)),
    "wink": _open_eye(-1) + _GLAD_EYE,
}

BROWS = {look: k.mirror(k.stroke(data, k.BROWN, 7)) for look, data in {
    "calm": "M58-38Q80-51 102-40",
    "raised": "M58-46Q80-63 103-48",
    "worried": "M50-52Q72-36 102-34",
    "cross": "M54-28Q76-32 100-43",
}.items()}


def _tooth(x, y, width=18, height=22):
    return k.rect(x, y, width, height, k.WHITE, 6, flat=True, stroke="#e6d3dc", line=1.5)


def _open_mouth(data, floor, teeth=""):
    """An open mouth of the outline `data`, with the tongue lying at the height `floor`."""
    inside = k.ellipse(0, floor, 25, 16, _TONGUE, flat=True) + teeth
    return k.path(data, k.BERRY, flat=True) + k.clip(inside, data) + k.path(data, None, line=5, stroke=_LIP)


def _line_mouth(data):
    return k.stroke(data, k.BERRY, 6.5)


_LAUGH = "M-47-24Q0-12 47-24Q44 30 0 30Q-44 30-47-24Z"
_MILK_TEETH = k.mirror(_tooth(0, -28, 15))
_ALL_TEETH = k.mirror(_tooth(0, -26, 20, 25) + _tooth(20, -29, 18, 25) + _tooth(0, 9, 17) + _tooth(17, 7, 15))
_LICK = k.place(k.path("M-13 4V-8A13 14 0 0 1 13-8V4Z", _TONGUE, line=4, stroke=k.BERRY), 16, -2, rotate=14)

MOUTHS = {
    "smile": _open_mouth("M-33-18Q0-8 33-18Q30 20 0 20Q-30 20-33-18Z", 20),
    "content": _line_mouth("M-28-10Q0 18 28-10"),
    "laugh": _open_mouth(_LAUGH, 27, _MILK_TEETH),
    "teeth": _open_mouth("M-54-24Q0-15 54-24Q52 27 0 27Q-52 27-54-24Z", 16, _ALL_TEETH),
    "oh": _open_mouth("M0-15C19-15 19 19 0 19S-19-15 0-15Z", 25),
    "aah": _open_mouth("M0-22C42-22 40 30 0 30S-42-22 0-22Z", 28),
    "yawn": _open_mouth("M0-27C30-27 36 33 0 33S-30-27 0-27Z", 31),
    "whimper": _open_mouth("M-28 14C-26-20 26-20 28 14Q0 6-28 14Z", 19),
    "frown": _line_mouth("M-24 8Q0-16 24 8"),
    "wobble": _line_mouth("M-27 7Q-19-7-9-3Q0-11 9-3Q19-7 27 7"),
    "pout": k.path("M-14 1Q0-8 14 1Q12 15 0 15T-14 1Z", _TONGUE, flat=True) + _line_mouth("M-18 4Q0-12 18 4"),
    "flat": _line_mouth("M-17 1Q0-3 17 2"),
    "munch": _line_mouth("M-28-9Q-14 9 0-3Q14 9 28-9"),
    "lick": _LICK + _line_mouth("M-30-9Q0 16 36-4"),
    "small": _line_mouth("M-14-5Q0 7 14-5"),
}
GROWN_MOUTHS = MOUTHS | {"laugh": _open_mouth(_LAUGH, 27, k.stroke("M-40-19Q0-7 40-19", k.WHITE, 15))}

TEETH_DIRT = k.group(k.ellipse(x, y, size, size * 0.8, color, flat=True) for x, y, size, color in (
    (-10, -9, 7, "#dcb648"), (12, -12, 5, "#a9bd55"), (28, -12, 6, "#dcb648"), (-29, -13, 5, "#b98a4e"),
    (8, 17, 6, "#dcb648"), (-21, 14, 5, "#a9bd55")))

TEAR = k.drop(0, 0, 20, line=3.5) + k.dot(-4, 6, 3.5, k.WHITE, 0.9)


def _snooze(x, y, size):
    return k.place(k.tube("M-10-11H10L-10 11H10", k.lighter(k.SKY, 0.2), 6, 2.5), x, y, size, -10)


def _apple():
    fruit = k.path("M0-20C30-40 52 0 26 30Q14 42 0 35Q-14 42-26 30C-52 0-30-40 0-20Z", k.RED)
    return k.stroke("M0-18Q-2-32-7-39", k.BROWN, 6) + fruit + k.leaf(16, -37, 16, rotate=60) + k.gleam(0, 6, 32)


# Little signs that float beside her head.
SIGNS = {
    "none": None,
    "hearts": k.heart(0, 0, 30, rotate=-15) + k.heart(-34, -52, 19, k.PINK, rotate=-25),
    "notes": k.note(-6, -10, 34, k.LILAC, rotate=-12),
    "sparkles": k.group(k.sparkle(x, y, size, k.YELLOW, flat=False, line=3)
                        for x, y, size in ((0, 0, 36), (-36, -46, 22), (22, -58, 16))),
    "snooze": _snooze(8, 8, 1.2) + _snooze(-28, -40, 1.7),
    "apple": k.place(_apple(), -8, -12, 1.2, -10),
    "huff": k.cloud(-12, -8, 38, rotate=-25) + k.circle(26, 30, 9, k.WHITE, line=3),
}
