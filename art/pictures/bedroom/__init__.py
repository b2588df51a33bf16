"""The bedroom: its decoration categories, and its light by day and by night."""

import kit as k

from . import backdrop, bedding, beds, lamps, toys

CATEGORIES = {
    1: beds.headboards,
    2: bedding.blankets,
    3: backdrop.canopies,
    4: backdrop.floor_coverings,
    5: backdrop.pictures,
    6: lamps.lamps,
    7: toys.toys,
    8: backdrop.wallpapers,
    9: bedding.pillows,
}


def assets():
    for number, category in CATEGORIES.items():
        yield from category().assets(f"Sleepview_useitem{number}_{{}}.png", f"Sleepview_thumb{number}_{{}}.png",
                                     f"Sleepview_Mainthumb{number}.png")
    for number, footboard in enumerate(beds.footboards()):
        yield k.picture(f"Sleepview_useitemBack1_{number}.png", 520, 300, footboard, centered=True)
    yield k.picture("Sleep_Light-OFF.png", 768, 1024, lamps.night())
    yield k.picture("Sleep_Lamp Light.png", 420, 420, k.glow(210, 210, 208, k.BUTTER, 0.75, 0.25))
