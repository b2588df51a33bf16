"""The mini-games: their playground, the three games and the popups that they share."""

from . import fruit_game, happy_face, hub, memory, shell


def assets():
    for module in (hub, shell, happy_face, memory, fruit_game):
        yield from module.assets()
