"""The baby: her skeletons as newborn, toddler and girl, the one that greets the player, and the pictures of her."""

from . import portraits, stages
from .body import GIRL, NEWBORN, TODDLER
from .repertoire import CHILD, GREETER, teach

# Each figure, its build, and the size of its picture on the growth card.
_AGES = ((stages.newborn, NEWBORN, (150, 190)), (stages.toddler, TODDLER, (150, 225)), (stages.girl, GIRL, (170, 300)))


def assets():
    for number, (figure, build, size) in enumerate(_AGES, 1):
        rig = teach(figure(), build, CHILD)
        yield rig.asset()
        yield from portraits.growth_card(number, rig, size)
    yield teach(stages.greeter(), TODDLER, GREETER).asset()
    yield from portraits.wardrobe()
