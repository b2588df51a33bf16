"""The camera, and the popup that shows its photo."""

import kit as k

from ..interface.lettering import sticker_text


def camera():
    """A toy camera, 140 by 120."""
    top = k.rect(20, 16, 24, 18, k.YELLOW, 6, line=3) + k.polygon([(46, 34), (56, 10), (92, 10), (102, 34)], k.ROSE, 8)
    body = k.rect(5, 28, 130, 86, k.ROSE, 20) + k.rect(7, 54, 126, 36, k.CREAM, flat=True)
    lens = k.circle(72, 71, 35, k.WHITE) + k.circle(72, 71, 25, k.BLUE, line=3) + k.dot(72, 71, 14, k.NAVY)
    glints = k.dot(63, 62, 6.5, k.WHITE) + k.dot(81, 80, 3, k.WHITE, 0.8) + k.highlight("M15 47Q16 38 28 37", 4)
    return top + body + lens + glints + k.rect(107, 36, 18, 12, k.BUTTER, 4, line=2.5)


def frame():
    """An instant photo's card, 680 by 940, with a garland under the picture and room for the save button."""
    card = k.rect(3, 3, 674, 934, k.lighter(k.PINK, 0.55), 30, line=5, stroke=k.outline_of(k.PINK))
    spots = k.dots((12, 12, 656, 916), radius=4, step=36, opacity=0.9)
    mount = k.rect(23, 22, 634, 782, k.WHITE, 8, line=3)
    garland = (k.stroke("M44 872q50-30 100 0t100 0t100 0t100 0", k.LEAF, 5)
               + k.group(k.leaf(x, y, 16, rotate=angle) for x, y, angle in
                         ((122, 846, 50), (192, 900, 120), (318, 846, 50), (388, 900, 120)))
               + k.flower(68, 866, 36, k.LILAC) + k.heart(160, 868, 26) + k.flower(252, 868, 42, k.WHITE)
               + k.star(346, 868, 30) + k.flower(436, 868, 34, k.SKY))
    return card + spots + mount + garland


def logo():
    """The game's name, 210 by 110, to sign a photo with. It sits high, clear of the thing on the shelf."""
    words = sticker_text("Dear little", 105, 27, 23, k.BLUE) + sticker_text("Dandrelle", 105, 66, 39)
    return words + k.mirror(k.star(20, 17, 11), 105)


def save_button():
    """A photo going into its tray, 130 by 110."""
    plate = k.rect(4, 10, 122, 98, k.INK, 30, flat=True, opacity=0.18) + k.rect(4, 4, 122, 98, k.LEAF, 30)
    arrow = k.polygon([(54, 18), (76, 18), (76, 44), (93, 44), (65, 73), (37, 44), (54, 44)], k.WHITE, 4, line=3,
                      stroke=k.outline_of(k.LEAF))
    return plate + k.highlight("M15 36Q16 17 36 15", 5) + arrow + k.tube("M30 68V85H100V68", k.WHITE, 7, 1.5)
