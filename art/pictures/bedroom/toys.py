"""The cuddly toys that sit beside the pillow."""

import kit as k

from ..furnishing.category import Category


def _plush(animal, trinket, body=None, soles=None):
    """A sitting animal that wears or hugs `trinket`."""
    coat = body or k.animal_color(animal)
    pad = soles or k.lighter(coat, 0.55)
    line = {"line": 3.5}
    arm = k.turn(k.ellipse(33, 28, 11, 18, coat, **line), -28, 33, 28)
    foot = k.ellipse(29, 56, 17, 15, coat, **line) + k.ellipse(30, 57, 9, 8, pad, flat=True)
    trunk = k.ellipse(0, 38, 32, 31, coat, **line) + k.ellipse(0, 43, 19, 19, k.lighter(coat, 0.6), flat=True)
    head = k.animal_head(animal, 0, -11, 35 if animal in ("bunny", "unicorn") else 41)
    return k.shadow(0, 66, 56, 8) + k.mirror(arm) + trunk + k.mirror(foot) + head + trinket


def toys():
    """Ten cuddly animals."""
    carrot = k.place(k.leaf(0, -20, 9, line=2) + k.path("M-9-14Q0-20 9-14Q6 10 0 20Q-6 10-9-14Z", k.ORANGE, line=2.5),
                     0, 44, rotate=24)
    scarf = k.rect(8, 24, 15, 26, k.CORAL, 4, line=2.5) + k.rect(-27, 19, 54, 12, k.CORAL, 6, line=2.5)
    bell = k.stroke("M-20 22Q0 32 20 22", k.TEAL, 6) + k.circle(0, 32, 7, k.YELLOW, line=2)
    pink = k.lighter(k.PINK, 0.3)
    designs = [
        _plush("bear", k.bow(0, 27, 15, k.CORAL, tails=False)),
        _plush("bunny", carrot, soles=pink),
        _plush("cat", bell),
        _plush("panda", k.leaf(0, 44, 16, rotate=30), k.mix(k.INK, k.LILAC, 0.25), pink),
        _plush("elephant", k.flower(-22, -42, 12)),
        _plush("frog", k.crown(0, -50, 16)),
        _plush("pig", k.heart(0, 44, 14)),
        _plush("lion", k.star(0, 49, 13, k.CORAL)),
        _plush("penguin", scarf, soles=k.ORANGE),
        _plush("unicorn", k.rainbow(0, 50, 17), soles=k.LILAC),
    ]
    return Category((130, 150), designs)
