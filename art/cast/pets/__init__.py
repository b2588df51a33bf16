"""The four pets, each as a skeleton that sits up and one that sleeps."""

import kit as k

from ..rig_pose import portrait
from .figures import asleep, awake
from .species import PETS


def portraits():
    """Each pet sitting on the origin, at its size on screen."""
    return [k.place(k.place(portrait(awake(pet)), scale=pet.sitting.scale), *(-side for side in pet.sitting.floor))
            for pet in PETS]


def assets():
    for pet in PETS:
        yield awake(pet).asset()
        yield asleep(pet).asset()
