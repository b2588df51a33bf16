"""The skeletons. Every module or package here that has an `assets()` is asked for them; `rig` is what they build on."""

import importlib
import pkgutil


def assets():
    for module in pkgutil.iter_modules(__path__):
        yield from getattr(importlib.import_module(f"{__name__}.{module.name}"), "assets", tuple)()
