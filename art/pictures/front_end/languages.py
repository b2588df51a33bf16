"""The language popup, and the game's title in each language."""

from typing import NamedTuple

import kit as k

from ..interface import cards, symbols
from ..interface.lettering import CANDY, sticker_text


class Script(NamedTuple):
    font: str
    plump: float = 0.022
    name_colors: tuple | str = CANDY  # one colour where the letters join


LATIN = Script("Quicksand")
CYRILLIC = Script("Andika", 0.018)
EAST_ASIAN = Script("WenQuanYi Micro Hei", 0, (k.ROSE, k.PURPLE, k.BLUE))
HANGUL = EAST_ASIAN._replace(font="NanumBarunGothic", plump=0.02)
ARABIC = Script("Noto Sans Arabic", 0.008, k.ROSE)
DEVANAGARI = Script("Noto Sans Devanagari", 0.004, k.ROSE)


class Language(NamedTuple):
    english_name: str
    own_name: str
    script: Script
    title: tuple = ()  # its three words; the English title is made of separate pictures
    name_size: int = 80  # of the baby's name in the title


# In the order of the popup's buttons.
LANGUAGES = (
    Language("Chinese(Simplified)", "中文", EAST_ASIAN, ("亲爱的", "小宝贝", "丹德丽"), 96),
    Language("French", "Français", LATIN, ("Chère", "petite", "Dandrelle")),
    Language("German", "Deutsch", LATIN, ("Liebe", "kleine", "Dandrelle")),
    Language("Spanish", "Español", LATIN, ("Querida", "pequeña", "Dandrelle")),
    Language("Russian", "Русский", CYRILLIC, ("Милая", "малышка", "Дандрель"), 68),
    Language("Korean", "한국어", HANGUL, ("사랑스러운", "꼬마", "댄드렐"), 96),
    Language("Japanese", "日本語", EAST_ASIAN, ("かわいい", "ちいさな", "ダンドレル"), 76),
    Language("Dutch", "Nederlands", LATIN, ("Lieve", "kleine", "Dandrelle")),
    Language("Arabic", "العربية", ARABIC, ("عزيزتي", "الصغيرة", "داندريل"), 88),
    Language("Hindi", "हिन्दी", DEVANAGARI, ("प्यारी", "नन्ही", "डैंड्रेल"), 96),
    Language("English", "English", LATIN),
)

BUTTON_COLORS = (k.CORAL, k.SKY, k.YELLOW, k.MINT, k.LILAC, k.PINK, k.PINK, k.PEACH, k.MINT, k.YELLOW, k.SKY)


def ribbon():
    """The banner under the baby's name, 440 by 130."""
    tail = k.path("M70 52L6 62L28 90L10 122L84 108Z", k.darker(k.PINK, 0.1))
    band = k.path("M44 34Q220 4 396 34V100Q220 70 44 100Z", k.PINK)
    stitches = k.stroke("M56 42Q220 15 384 42M56 88Q220 61 384 88", k.WHITE, 3, 0.8, "8 9")
    charms = k.star(160, 54, 13, rotate=-10) + k.heart(108, 59, 11, k.WHITE, flat=True)
    return k.mirror(tail, 220) + band + stitches + k.mirror(charms, 220) + k.bow(220, 62, 44, k.YELLOW)


def logo(words, script=LATIN, name_size=80):
    """The three words of the title above their ribbon, 430 by 330."""
    def word(text, y, size, colors, edge):
        return sticker_text(text, 215, y, size, colors, edge, script.font, script.plump)

    dear, little, name = words
    return (k.place(ribbon(), 28, 222, 0.85) + k.heart(44, 64, 20, rotate=-18) + k.star(388, 60, 22, rotate=14)
            + word(dear, 62, 50, k.ROSE, k.outline_of(k.PINK)) + word(little, 134, 60, k.BLUE, k.outline_of(k.SKY))
            + word(name, 236, name_size, script.name_colors, k.PURPLE))


def language_button(language, color):
    """A speech bubble with the language's own name, 300 by 240."""
    size = min(56, 440 // len(language.own_name)) if language.script in (LATIN, CYRILLIC) else 72
    outline = ("M64 14H236A56 56 0 0 1 292 70V136A56 56 0 0 1 236 192H126Q96 222 58 228Q74 210 72 192H64"
               "A56 56 0 0 1 8 136V70A56 56 0 0 1 64 14Z")
    return (k.place(k.path(outline, k.INK, flat=True, opacity=0.15), 0, 9)
            + k.path(outline, k.lighter(color, 0.25), line=7)
            + k.highlight("M28 70Q30 38 62 34", 10)
            + k.text(language.own_name, 150, 103 + size * 0.33, size, k.INK, size * language.script.plump, k.INK,
                     font=language.script.font))


def earth():
    """A smiling globe about the origin."""
    sea = k.circle(0, 0, 56, k.SKY, line=0)
    land = (k.blob([(-60, -30), (-24, -56), (-6, -38), (-24, -24), (-46, -8)], k.GRASS, line=0)
            + k.blob([(22, -50), (60, -30), (58, -4), (32, -22)], k.GRASS, line=0)
            + k.blob([(-22, 40), (10, 32), (40, 36), (10, 64)], k.GRASS, line=0))
    return sea + k.clip(land, sea) + k.circle(0, 0, 56, None, stroke=k.outline_of(k.SKY)) + k.face(0, 4, 40, "happy")


def popup():
    """The card as it is shown, 660 by 796; the globe takes the place of a twelfth button."""
    garland = k.group(k.place(k.polygon([(-17, 0), (17, 0), (0, 36)], k.RAINBOW[index % 5], 4, line=2.5), x, 36)
                      for index, x in enumerate(range(90, 580, 48)))
    return (cards.framed_card(660, 796, k.SKY, k.CREAM) + garland + k.stroke("M48 36H612", k.outline_of(k.SKY), 3)
            + k.shadow(526, 730, 52) + k.place(earth(), 526, 668))


def assets():
    yield k.picture("PopUp_Box.png", 660, 720, popup(), shown=(660, 796))
    yield k.picture("PopUp_Close.png", 90, 90, symbols.button(90, k.CORAL, symbols.cross))
    for number, (language, color) in enumerate(zip(LANGUAGES, BUTTON_COLORS)):
        yield k.picture(f"Language_{number}.png", 300, 240, language_button(language, color))
        if language.title:
            yield k.picture(f"MS_{language.english_name}.png", 430, 330,
                            logo(language.title, language.script, language.name_size))
