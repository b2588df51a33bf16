"""The baby: her skeletons as newborn, toddler and girl, the one that greets the player, and the pictures of her."""

from . import portraits, stages
from .body import GIRL, NEWBORN, TODDLER
from .repertoire import CHILD, GREETER, teach

# The figure, its build, and on the growth card its picture's size and what that shows.
_AGES = (
    (stages.newborn, NEWBORN, (150, 190), (-300, -800, 570, 800)),
    (stages.toddler, TODDLER, (150, 225), (-172, -500, 364, 506)),
    (stages.girl, GIRL, (170, 300), (-190, -730, 370, 736)),
)


def assets():
    for number, (figure, build, *card) in enumerate(_AGES, 1):
        rig = teach(figure(), build, CHILD)
        yield rig.asset()
        yield from portraits.growth_card(number, rig, *card)
    yield teach(stages.greeter(), TODDLER, GREETER).asset()
    yield from portraits.wardrobe()
