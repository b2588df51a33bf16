"""The way into the game: launch and loading pictures, the title screen, the language popup and the map."""

from . import houses, languages, scenery, title, world_map


def assets():
    for module in (title, languages, scenery, world_map, houses):
        yield from module.assets()
