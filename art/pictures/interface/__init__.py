"""What many screens share: buttons, panels, hints, the HUD and its cards."""

from . import cards, common, hud


def assets():
    for module in (common, hud, cards):
        yield from module.assets()
