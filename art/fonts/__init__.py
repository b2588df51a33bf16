"""The font files that the screens ask for by name. All are Quicksand Bold; other scripts come from the system."""

from pathlib import Path

import kit as k

QUICKSAND_BOLD = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")  # Debian's fonts-quicksand
NAMES = ("GROBOLD_0.ttf", "Arial Black.ttf", "Arial Rounded MT Bold.ttf", "ahronbd_0.ttf")


def assets():
    font = QUICKSAND_BOLD.read_bytes()
    for name in NAMES:
        yield k.data_file(name, font)
