"""The girl's tops, bottoms and dresses, drawn where she wears them."""

import kit as k

from .body import GIRL
from .tailor import buttons, cloth, flounces, hem_point, pleats, puffs, round_collar, skirt_data, trim

_NECK = 486
_WAIST = (47, 376)
_BODICE = "M-44-486Q0-462 44-486C56-450 52-410 49-366H-49C-52-410-56-450-44-486Z"
_TOP = "M-44-486Q0-462 44-486C58-450 50-400 62-354Q0-336-62-354C-50-400-58-450-44-486Z"
_ALL = (-170, -500, 340, 470)


def underclothes():
    """A vest and short leggings that every outfit covers."""
    return k.path("M-40-478Q0-456 40-478L44-370L54-290H-54L-44-370Z", k.CREAM)


def _sash(color):
    return k.rect(-54, -382, 108, 20, color, 9, line=3.5)


def _bodice(color, sleeves, *prints):
    return cloth(_BODICE, color, *prints) + puffs(GIRL, sleeves)


def everyday():
    skirt = cloth(skirt_data(_WAIST, (124, 212)), k.LILAC, pleats(_WAIST, (124, 212), k.PURPLE), trim(212, k.WHITE))
    belt = _sash(k.PINK) + k.heart(0, -371, 15, k.YELLOW)
    return skirt + _bodice(k.LILAC, k.LILAC) + round_collar(_NECK, k.WHITE) + belt


def _top(color, sleeves, *prints):
    return cloth(_TOP, color, *prints) + puffs(GIRL, sleeves)


def _heart_shirt():
    return _top(k.PINK, k.WHITE, trim(350, k.WHITE, 9, sag=50)) + k.heart(0, -416, 25, k.RED)


def _sailor_shirt():
    stripes = k.stripes(_ALL, k.BLUE, 10, 12, angle=90, opacity=0.9)
    collar = k.mirror(k.path("M0-436L40-468L38-485Q20-474 0-470Z", k.NAVY, line=3))
    return _top(k.WHITE, k.BLUE, stripes) + collar + k.bow(0, -436, 20, k.RED)


def _blouse():
    peplum = k.path(skirt_data((50, 390), (70, 350), lobes=7, sag=8), k.WHITE, line=3)
    return (peplum + _top(k.YELLOW, k.YELLOW, k.dots(_ALL, radius=4, step=26, opacity=0.8))
            + round_collar(_NECK, k.WHITE) + buttons((436, 410, 384), k.ORANGE))


def _kitten_shirt():
    kitten = k.mirror(k.polygon([(8, -428), (29, -448), (31, -414)], k.WHITE, 4, line=2.5))
    return _top(k.MINT, k.TEAL) + kitten + k.ellipse(0, -408, 33, 27, k.WHITE, line=2.5) + k.face(0, -406, 30)


def _rainbow_shirt():
    return _top(k.SKY, k.YELLOW) + k.rainbow(0, -398, 38, (k.RED, k.YELLOW, k.GRASS, k.PURPLE)) + k.mirror(
        k.cloud(26, -394, 17, line=2))


def _star_hoodie():
    pocket = k.path("M-24-388H24L34-360Q0-353-34-360Z", k.LILAC, line=3)
    hood = k.tube("M-36-484Q0-450 36-484", k.LILAC, 14, 3) + k.mirror(k.stroke("M18-462v22", k.WHITE, 3.5))
    return _top(k.PURPLE, k.LILAC, pocket) + hood + k.star(0, -416, 20)


TOPS = (_heart_shirt, _sailor_shirt, _blouse, _kitten_shirt, _rainbow_shirt, _star_hoodie)


def _waistband(color):
    return k.rect(-48, -380, 96, 16, color, 7, line=3)


def _denim_skirt():
    pocket = k.path("M30-322H62L66-298Q50-282 33-296Z", k.SKY, line=3) + k.heart(48, -306, 8, flat=True)
    seams = k.stroke("M0-366V-236", k.BUTTER, 2.5, dash="6 7") + trim(246, k.BUTTER, 2.5, dash="6 7")
    lace = k.path(skirt_data((70, 290), (96, 238), lobes=10, sag=12), k.WHITE, line=3)
    return lace + cloth(skirt_data(_WAIST, (94, 246), sag=12), k.BLUE, seams, k.mirror(pocket)) + _waistband(k.PINK)


def _pleated_skirt():
    hem = (118, 232)
    folds = pleats(_WAIST, hem, k.lighter(k.NAVY, 0.6), 7)
    braid = trim(230, k.WHITE, 6, sag=29)
    return cloth(skirt_data(_WAIST, hem, bell=0.3), k.lighter(k.NAVY, 0.15), folds, braid) + _waistband(k.RED)


def _flower_shorts():
    data = "M-47-376H47Q72-320 76-242Q42-230 4-238L0-282L-4-238Q-42-230-76-242Q-72-320-47-376Z"
    daisies = k.scatter(_ALL, k.flower(0, 0, 10, k.WHITE, flat=True), 42, 32)
    cuffs = k.mirror(k.tube("M10-240Q42-233 71-243", k.YELLOW, 11, 3))
    return cloth(data, k.LEAF, daisies) + cuffs + _waistband(k.YELLOW)


def _tutu():
    return flounces(_WAIST, ((132, 254), 10), ((116, 280), 9), ((92, 310), 7)) + _waistband(k.ROSE)


def _rainbow_skirt():
    bands = (trim(height, color, 44, sag=22) for height, color in zip(range(330, 100, -42), k.RAINBOW))
    return cloth(skirt_data(_WAIST, (126, 160), lobes=9), k.CORAL, bands) + _waistband(k.WHITE)


def _bloomers():
    data = "M-47-376H47C84-330 100-240 66-204H6L0-270L-6-204H-66C-100-240-84-330-47-376Z"
    stars = k.scatter(_ALL, k.star(0, 0, 9, k.WHITE, flat=True), 44, 36, tilt=20)
    cuffs = k.mirror(k.frill(4, -210, 64, 14, k.YELLOW, 4, line=3))
    return cloth(data, k.ORANGE, stars) + cuffs + _waistband(k.PURPLE)


BOTTOMS = (_denim_skirt, _pleated_skirt, _flower_shorts, _tutu, _rainbow_skirt, _bloomers)


def _ladybird():
    spots = k.dots(_ALL, k.INK, 12, 70, 0.85) + k.stroke("M0-370V-190", k.INK, 4, 0.7)
    skirt = k.path(skirt_data(_WAIST, (130, 206), lobes=12), k.WHITE, line=3) + cloth(
        skirt_data(_WAIST, (128, 216), bell=0.8), k.RED, spots)
    return (skirt + _bodice(k.RED, k.WHITE) + round_collar(_NECK, k.WHITE) + buttons((432, 406), k.INK)
            + _sash(k.lighter(k.INK, 0.15)))


def _snow_gown():
    flake = k.around(k.stroke("M0 0V-14M-4-12L0-8L4-12", k.WHITE, 2.5), 6)
    snow = k.scatter(_ALL, [flake, k.sparkle(0, 0, 8)], 58, 50)
    gown = cloth(skirt_data(_WAIST, (124, 84), bell=0.4), k.SKY, snow)
    fur = k.merged([(*hem_point(120, 86, 18, share / 6), 15) for share in range(-6, 7)], k.WHITE, 3)
    return gown + fur + _bodice(k.BLUE, k.WHITE, k.place(flake, 0, -424, 1.8)) + _sash(k.WHITE)


def _night_gown():
    stars = k.scatter(_ALL, [k.star(0, 0, 11, flat=True), k.sparkle(0, 0, 7)], 54, 42, tilt=20)
    under = cloth(skirt_data(_WAIST, (136, 120)), k.lighter(k.NAVY, 0.12), stars, trim(110, k.YELLOW, 12, sag=22))
    veil = k.mirror(k.path("M0-374H48Q104-330 122-236Q36-250 0-374Z", k.PURPLE, line=3.5))
    return under + veil + _bodice(k.PURPLE, k.LILAC) + k.moon(2, -424, 22) + _sash(k.YELLOW)


def _princess_gown():
    pale = k.lighter(k.PINK, 0.6)
    tiers = flounces(_WAIST, ((156, 88), 9), ((142, 160), 7), ((118, 246), 5))
    roses = k.group(k.flower(*hem_point(118, 248, 18, share), 13, k.WHITE) for share in (-0.6, -0.2, 0.2, 0.6))
    lacing = k.path("M-22-476L0-372L22-476Z", pale, line=2.5) + buttons((448, 428, 408), k.YELLOW)
    return tiers + roses + _bodice(k.PINK, pale, lacing) + _sash(k.ROSE) + k.bow(0, -372, 30, k.ROSE)


def _sunflower():
    def petals(angles, length, color):
        petal = k.path(f"M0 0C46 {length * 0.45} 36 {length * 0.85} 0 {length}"
                       f"C-36 {length * 0.85}-46 {length * 0.45} 0 0Z", color, line=3.5)
        return k.group(k.place(petal, -angle, -378, rotate=angle) for angle in angles)

    skirt = (k.path(skirt_data(_WAIST, (96, 240)), k.ORANGE) + petals((-25, 25, -9, 9), 186, k.ORANGE)
             + petals((-33, 33, -17, 17, 0), 156, k.YELLOW))
    leaves = k.group(k.leaf(x, -354, 25, rotate=180 - x) for x in (-42, 42, -15, 15))
    return skirt + leaves + _bodice(k.LEAF, k.YELLOW) + k.flower(0, -420, 24, k.YELLOW, k.BROWN, petals=8)


DRESSES = (_ladybird, _snow_gown, _night_gown, _princess_gown, _sunflower)
