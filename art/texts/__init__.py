"""The dictionary of the game's texts, built from translations.ini."""

import configparser
import plistlib
from pathlib import Path

from kit import data_file

# A language's place in this list is its number in the game.
LANGUAGES = """
    ad af ar be bg bn bs ca cs da de el em en eo es et fa fi fr he hi hr hu id it ja ka
    kn ko lt lv mk mr nl no pa pl pt px ro ru sk sl sq sr sv ta te th tr uk ur vi zh
""".split()

# The languages that the player can choose, beside English.
TRANSLATED = {"zh", "fr", "de", "es", "nl", "ru", "ko", "ja", "ar", "hi"}


def dictionary():
    """For each English sentence, its text by language number."""
    source = configparser.ConfigParser(interpolation=None)
    source.read_string(Path(__file__).with_name("translations.ini").read_text(encoding="utf-8"))
    texts = {}
    for sentence in source.sections():
        translations = source[sentence]
        if wrong := TRANSLATED ^ set(translations):
            raise ValueError(f"'{sentence}': missing or unknown languages: {', '.join(sorted(wrong))}")
        texts[sentence] = [translations.get(language, sentence) for language in LANGUAGES]
    return texts


def assets():
    yield data_file("MultiLanguage.plist", plistlib.dumps(dictionary()))
