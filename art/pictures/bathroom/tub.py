"""The layers of the tub, about the origin of one canvas. The baby sits between the back and the front ones."""

import kit as k

from .tools import suds

SIZE = (560, 380)
WATER_LINE = -78
WATER = "#9bdcf7"
ENAMEL = "#ffb3cb"
RIM = {"y": -84, "rx": 262, "ry": 66}


def _half(drawing, near):
    """The part of a water layer that lies before the baby, or all of it."""
    return k.crop(drawing, (-280, WATER_LINE, 560, 120)) if near else drawing


def _rim(near):
    """The far or the near half of the rolled rim."""
    arc = "M-{rx} {y}A{rx} {ry} 0 0 {sweep} {rx} {y}".format(sweep=int(not near), **RIM)
    if not near:
        return k.tube(arc, k.WHITE, 22)
    return k.crop(k.tube(arc, k.WHITE, 22), (-280, RIM["y"], 560, 120)) + k.stroke(arc, k.WHITE, 22)


def back():
    """The shadow, the inside and the far rim."""
    return k.shadow(0, 164, 270, 25) + k.ellipse(0, RIM["y"], RIM["rx"], RIM["ry"], "#e3ecf7", line=0) + _rim(False)


def water(near):
    """The water; its near half hides the baby's legs and is edged with foam where she sits."""
    surface = k.ellipse(0, -70, 250, 52, k.linear(k.darker(WATER, 0.05), k.lighter(WATER, 0.25)))
    if not near:
        return surface + suds(-190, -104, 1.3) + suds(-150, -116, 1) + suds(140, -116, 1.1)
    puffs = [(x, WATER_LINE + 4 + index % 2 * 4, 15 - index % 2 * 3) for index, x in enumerate(range(-128, 160, 20))]
    return _half(surface, near) + k.merged(puffs, k.WHITE, 2, k.SKY)


def ripples(near):
    """Rings on the water."""
    if near:
        return k.highlight("M-196-62Q-160-46-110-44M-50-42Q10-36 70-42M140-54Q180-46 216-62", 4, 0.8)
    return k.highlight("M-226-82Q-210-92-176-92M-160-84Q-140-92-110-94M170-100Q204-96 222-86", 4, 0.7)


def twinkles(near):
    """Glints on the water, and bubbles that rise from it."""
    if near:
        return k.group(k.sparkle(*glint) for glint in ((-214, -68, 9), (-80, -48, 8), (104, -46, 10)))
    bubbles = ((-176, -156, 13), (-146, -176, 8), (236, -140, 10), (140, -168, 9))
    return k.sparkle(-128, -100, 9) + k.sparkle(226, -92, 8) + k.group(k.bubble(*bubble) for bubble in bubbles)


def flowers(near):
    """Floating blossoms, on a canvas of 300 by 70."""
    blossoms = ((-104, 21, k.PINK), (22, 22, k.LILAC), (126, 22, k.PINK)) if near else ((-128, 2, k.LILAC),)
    return k.group(k.place(k.leaf(18, 4, 12, rotate=100) + k.flower(0, 0, 19, color), x, y, (1, 0.62))
                   for x, y, color in blossoms)


def front():
    """The belly of the tub on its golden feet, and the near rim."""
    belly = "M-262-84A262 66 0 0 0 262-84C262 70 220 146 110 146H-110C-220 146-262 70-262-84Z"
    foot = k.path("M132 124Q160 108 186 112Q184 146 204 160Q210 176 186 176H166Q136 168 132 124Z", k.YELLOW)
    spots = k.clip(k.dots((-270, -40, 540, 190), radius=7, step=72, opacity=0.5), belly)
    badge = k.scallop(0, 66, 44, 38, k.WHITE, 12, line=3) + k.drop(0, 65, 27)
    return (k.path(belly, ENAMEL) + spots + badge + k.highlight("M-232-8Q-224 50-196 86", 9) + k.mirror(foot)
            + _rim(True))


def assets():
    layers = {"back": back(), "front": front(), "water": water(False), "water_UP": water(True),
              "water_Ring": ripples(False), "water_RingUP": ripples(True), "satar": twinkles(False),
              "satarUP": twinkles(True)}
    for name, layer in layers.items():
        yield k.picture(f"Bath_View_Tub_{name}.png", *SIZE, layer, centered=True)
    yield k.picture("Bath_View_Tub_flowers.png", 300, 70, flowers(False), centered=True)
    yield k.picture("Bath_View_Tub_flowersUP.png", 300, 70, flowers(True), centered=True)
