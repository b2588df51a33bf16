#!/usr/bin/env python3
"""Makes a contact sheet of built pictures with their names, or of the frames of a skeleton's animations."""

import argparse
import fnmatch
import re
import sys
from pathlib import Path

from build import DEFAULT_FOLDER
from cast.rig_sheet import BuiltSkeleton
from kit import INK, document, element, fit, group, image, place, png_size, rect, render, text

GAP = 10
CAPTION = 20


def matching(folder, patterns):
    """The pictures in `folder` that match a shell pattern or contain a plain text, in natural order."""
    def natural(file):
        return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", file.name)]

    files = sorted(folder.glob("*.png"), key=natural)
    return list(dict.fromkeys(file for pattern in patterns for file in files
                              if pattern in file.name or fnmatch.fnmatchcase(file.name, pattern)))


def frame_cells(skeleton, patterns, count, show, hide):
    """The cells of `count` frames of each animation that matches a shell pattern, all at one scale."""
    frames = [(f"{name} {time:.1f}", posed) for name in skeleton.animations(patterns)
              for time, posed in skeleton.frames(name, count, skeleton.slots(show), skeleton.slots(hide))]
    if not frames:
        return []
    x, y, width, height = skeleton.bounds(posed for _, posed in frames)
    page = element("defs", group(image(skeleton.page), id="page"))
    return [(caption, page * (index == 0) + place(skeleton.draw(posed, element("use", href="#page")), -x, -y),
             width, height) for index, (caption, posed) in enumerate(frames)]


def write_sheet(cells, file, cell_size=240, width=1500, background="#dfe6ee"):
    """Lays out cells (caption, drawing, width, height) in rows, none larger than `cell_size`, and writes the PNG."""
    laid, x, y, row_height = [], GAP, GAP, 0
    for caption, drawing, w, h in cells:
        scale = min(1, cell_size / max(w, h))
        room = max(w * scale, 6.2 * len(caption))
        if x + room > width and x > GAP:
            x, y, row_height = GAP, y + row_height + CAPTION + GAP, 0
        box = ((room - w * scale) / 2, 0, w * scale, h * scale)
        cell = rect(*box, INK, flat=True, opacity=0.07) + fit(drawing, (w, h), box)
        laid.append(place(cell + text(caption, room / 2, h * scale + 14, 11), x, y))
        x, row_height = x + room + GAP, max(row_height, h * scale)
    height = round(y + row_height + CAPTION + GAP)
    render(document(group(rect(0, 0, width, height, background, flat=True), laid), width, height), file)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", metavar="PATTERN", help="a shell pattern, or part of a name")
    parser.add_argument("-o", "--output", required=True, metavar="FILE")
    parser.add_argument("--assets", type=Path, default=DEFAULT_FOLDER, metavar="DIR", help="default: build/assets")
    parser.add_argument("--cell", type=int, default=240, help="larger pictures are shrunk to this many pixels")
    parser.add_argument("--width", type=int, default=1500, help="of the sheet, in pixels")
    parser.add_argument("--background", default="#dfe6ee", metavar="COLOR")
    frames = parser.add_argument_group("animation frames")
    frames.add_argument("--skeleton", metavar="NAME", help="show the animations of NAME.json that match the patterns")
    frames.add_argument("--frames", type=int, default=8, help="of each animation")
    frames.add_argument("--show", action="append", default=[], metavar="SLOTS", help="a shell pattern; may be repeated")
    frames.add_argument("--hide", action="append", default=[], metavar="SLOTS", help="likewise")
    options = parser.parse_args()

    if options.skeleton:
        skeleton = BuiltSkeleton(options.assets, options.skeleton)
        cells = frame_cells(skeleton, options.patterns, options.frames, options.show, options.hide)
    else:
        cells = [(file.stem, image(file), *png_size(file)) for file in matching(options.assets, options.patterns)]
    if not cells:
        sys.exit(f"Nothing in {options.assets} matches")
    write_sheet(cells, options.output, options.cell, options.width, options.background)


if __name__ == "__main__":
    main()
