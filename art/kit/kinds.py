"""The kinds of asset that a source's `assets()` yields."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from .svg import document, image, render


@dataclass(frozen=True)
class Asset:
    """Files that are made together by `write`, and made again whenever `recipe` changes."""

    names: tuple
    recipe: bytes
    write: Callable

    @property
    def stamp(self):
        return hashlib.sha1(self.recipe).hexdigest()


def job(names, recipe, write):
    """Any work that makes one file or several.

    `write` gets one path per name, in a scratch folder of its own. `recipe` must hold all that decides the result:
    bytes, or a value whose `repr` is the same in every run (no sets, no functions).
    """
    names = (names,) if isinstance(names, str) else tuple(names)
    return Asset(names, recipe if isinstance(recipe, bytes) else repr(recipe).encode(), write)


def data_file(name, content):
    """A file with the given text or bytes."""
    content = content.encode() if isinstance(content, str) else content
    return job(name, content, lambda file: file.write_bytes(content))


def _lettered_picture(name, width, height, drawing, view):
    """The renderer spaces letters wrongly under an uneven scale, so such a picture is squashed in a second pass."""
    size = [round(side) for side in view[2:]]
    svg = document(drawing, *size, view)

    def write(file):
        render(svg, file)
        render(document(image(file), width, height, (0, 0, *size)), file)

    return job(name, (svg, width, height), write)


def picture(name, width, height, drawing, shown=None, centered=False):
    """A PNG of `width` by `height`.

    A picture that the game stretches is drawn at the size it is `shown`, (width, height), and stored squashed.
    The origin is the top left corner, or the middle if `centered`.
    """
    across, down = shown or (width, height)
    view = (-across / 2, -down / 2, across, down) if centered else (0, 0, across, down)
    if shown and "<text" in drawing:
        return _lettered_picture(name, width, height, drawing, view)
    svg = document(drawing, width, height, view)
    return job(name, svg.encode(), lambda file: render(svg, file))


def tall_picture(name, drawing):
    """A whole screen: drawn at 768 by 1280, stored at 768 by 1024."""
    return picture(name, 768, 1024, drawing, shown=(768, 1280))


def source_digest(*places):
    """A hash of source files, and of all those under folders, for a recipe that depends on code."""
    digest = hashlib.sha1()
    for place in map(Path, places):
        for file in sorted(place.rglob("*")) if place.is_dir() else [place]:
            if file.is_file() and "__pycache__" not in file.parts:
                digest.update(file.relative_to(place).as_posix().encode() + b"\0" + file.read_bytes())
    return digest.hexdigest()
