"""Measures a skeleton's pictures and packs them into one page."""

import json
import math
import struct
import zlib

import kit as k

PADDING = 2
LARGEST_PAGE = 2048
REACH = 1024  # no picture extends further from its bone
PROBE_STEP = 4  # units per pixel when measuring


def _png_rows(file):
    """The rows of an RGBA PNG file, still filtered."""
    data, packed, at = file.read_bytes(), b"", 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += length + 12
    stride = 1 + 4 * struct.unpack_from(">I", data, 16)[0]
    raw = zlib.decompress(packed)
    return [raw[start + 1:start + stride] for start in range(0, len(raw), stride)]


def measure(drawing, scratch_file):
    """The box (x, y, width, height) of all that `drawing` paints.

    Clear pixels among clear neighbours are zero under every PNG filter, so the rows need no decoding.
    """
    side = 2 * REACH // PROBE_STEP
    k.render(k.document(drawing, side, side, (-REACH, -REACH, 2 * REACH, 2 * REACH)), scratch_file)
    painted = [(y, row) for y, row in enumerate(_png_rows(scratch_file)) if row.count(0) < len(row)]
    if not painted:
        raise ValueError(f"a picture paints nothing: {drawing[:200]}")
    left = min(len(row) - len(row.lstrip(b"\0")) for _, row in painted) // 4
    right = math.ceil(max(len(row.rstrip(b"\0")) for _, row in painted) / 4)
    top, bottom = painted[0][0], painted[-1][0] + 1
    return (left * PROBE_STEP - REACH - 1, top * PROBE_STEP - REACH - 1,
            (right - left) * PROBE_STEP + 2, (bottom - top) * PROBE_STEP + 2)


def _shelve(sizes, width):
    """Lays `sizes` {key: (width, height)} on shelves, tallest first. Returns their corners and the height used."""
    corners, shelves, bottom = {}, [], PADDING
    for key, (w, h) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        shelf = next((shelf for shelf in shelves if shelf[0] + w + PADDING <= width), None)
        if shelf is None:
            shelves.append(shelf := [PADDING, bottom])
            bottom += h + PADDING
        corners[key] = tuple(shelf)
        shelf[0] += w + PADDING
    return corners, bottom


def pack(sizes):
    """The corners of `sizes` on the smallest page that holds them, and that page's width and height."""
    widest = max(w for w, _ in sizes.values()) + 2 * PADDING
    layouts = [(width, *_shelve(sizes, width)) for width in range(64, LARGEST_PAGE + 1, 64) if width >= widest]
    fitting = [(corners, width, height) for width, corners, height in layouts if height <= LARGEST_PAGE]
    if not fitting:
        raise ValueError("the pictures do not fit on one page: lower the density")
    return min(fitting, key=lambda layout: layout[1] * layout[2])


def write(pictures, atlas_file, page_file):
    """Writes the atlas of `pictures` {name: Picture}. Equal pictures share their place on the page."""
    boxes = {picture: measure(picture.drawing, page_file) for picture in dict.fromkeys(pictures.values())}
    # A clear pixel all round lets the edges of a turned picture blend smoothly.
    sizes = {picture: [math.ceil(side * picture.density) + 2 for side in box[2:]] for picture, box in boxes.items()}
    corners, width, height = pack(sizes)

    page, regions = "", {}
    for picture, (x, y, _, _) in boxes.items():
        unit = 1 / picture.density
        (left, top), (w, h) = corners[picture], sizes[picture]
        x, y = x - unit, y - unit
        page += k.place(k.place(picture.drawing, -x, -y), left, top, picture.density)
        box = (x, -y - h * unit, w * unit, h * unit)
        regions[picture] = {"rect": [left, top, w, h], "box": [round(value, 2) for value in box]}
    k.render(k.document(page, width, height), page_file)
    atlas = {"page": page_file.name, "regions": {name: regions[picture] for name, picture in pictures.items()}}
    atlas_file.write_text(json.dumps(atlas, separators=(",", ":")))
