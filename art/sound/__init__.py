"""Every sound of the game: narrator, baby, effects and music. See README.md beside this file."""

import inspect
import re
from pathlib import Path

from kit import job, source_digest

from . import arranger, baby, effects, master, speech, tunes, voice

HERE = Path(__file__).parent
COUNTDOWN = ("Three,", "Two,", "One,", "Go!")
COUNTDOWN_INTERVAL = 0.7  # as the numbers appear on the screen


def _tools(*modules):
    """A hash of the code that a kind of sound is made with."""
    return source_digest(*(HERE / f"{module}.py" for module in ("dsp", "master", *modules)))


def _sound(name, level, code, make, *recipe, loops=False):
    """The file of `make(*recipe)`, made again when its level, its recipe or its `code` changes."""
    return job(f"{name}.mp3", (level, code, recipe),
               lambda file: master.write_mp3(file, make(*recipe), level, loops))


def _source_with_helpers(function):
    """The text of a function and of those in its own module that it calls."""
    source = inspect.getsource(function)
    called = (function.__globals__.get(name) for name in re.findall(r"(\w+)\(", source))
    return source + "".join(_source_with_helpers(helper) for helper in called
                            if helper is not function and getattr(helper, "__module__", "") == function.__module__)


def narrator_lines():
    """Yields the name, the words and the longest time (or None) of each line."""
    for row in (HERE / "narrator.tsv").read_text(encoding="utf-8").splitlines():
        if not row.startswith("#"):
            name, words, longest = (row.split("\t") + ["", ""])[:3]
            yield name, words or f"{name.capitalize()}.", float(longest) if longest else None


def _music():
    code = _tools("instruments", "arranger")
    for name, tune in tunes.TUNES.items():
        level = master.MUSIC if tune.loops else master.LULLABY
        yield _sound(name, level, code, arranger.record, tune, loops=tune.loops)


def _effects():
    code = _tools("foley", "instruments", "voice")
    for name, (softer, effect, *arguments) in effects.EFFECTS.items():
        yield _sound(name, master.EFFECT - softer, code + _source_with_helpers(effect), effect, *arguments)


def _baby():
    code = _tools("voice")
    for name, (speaker, syllables, softer) in baby.VOICES.items():
        yield _sound(name, master.BABY - softer, code, voice.utter, syllables, speaker, name)


def _narrator():
    code = _tools("speech")
    yield _sound("3 2 1 Go", master.NARRATOR, code, speech.count, COUNTDOWN, COUNTDOWN_INTERVAL)
    for name, words, longest in narrator_lines():
        yield _sound(name, master.NARRATOR, code, speech.speak_within, words, longest)


def assets():
    return [*_music(), *_effects(), *_baby(), *_narrator()]
