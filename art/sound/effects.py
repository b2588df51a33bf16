"""The sound effects. Pitched ones keep to C, D, F, G and A where they can, which suit both background tunes."""

from .dsp import damped, faded, hiss, mix, shaped, struck, tone
from .foley import bubble, chime, clap, click, drops, knock, scatter, strokes, whistle, whoosh
from .instruments import CELESTA, HARP, MARIMBA, MUSIC_BOX, PIZZICATO, VIBRAPHONE, XYLOPHONE, flourish
from .voice import Speaker, Syllable, utter

# Buttons and panels


def button():
    """A round plop."""
    return mix((0, bubble(440, 0.14), 1), (0, click(1800), 0.12))


def small_button():
    """Two quick wooden notes, going up."""
    return mix((0, knock(784), 0.8), (0.055, knock(1047, 0.18), 1))


def category():
    return damped(flourish(MARIMBA, "F5 A5 C6", 0.045), 0.45)


def panel_slides():
    return mix((0, whoosh(0.15, 2200, 700), 1), (0, whistle(0.13, 700, 440), 0.3))


def popup_opens():
    return mix((0, whoosh(0.28, 500, 2400), 0.6), (0, whistle(0.24, 350, 520, 880), 0.5), (0.2, chime(1047, 0.18), 0.8))


def popup_closes():
    return mix((0, whoosh(0.3, 2400, 500), 0.6), (0, whistle(0.27, 880, 520, 330), 0.5), (0.24, knock(294, 0.14), 0.7))


def thought():
    """Three bubbles, like those that lead up to her thought."""
    return mix((0, bubble(350), 0.6), (0.08, bubble(470), 0.8), (0.16, bubble(620, 0.13), 1))


def put_down():
    return mix((0, struck(tone(0.16, 330, 190, 170)), 1), (0, knock(520, 0.07), 0.5))


def tool_enters():
    return mix((0, whoosh(0.3, 600, 2600), 0.5), (0.1, damped(flourish(HARP, "F4 C5 F5 A5", 0.04), 0.7), 1))


# Rewards


def heart_picked():
    return mix((0, bubble(520), 0.8), (0.04, chime(1047, 0.2), 0.7), (0.1, chime(1397, 0.2), 0.8))


def heart_lands():
    return mix((0, chime(1397, 0.2), 0.7), (0.05, chime(1760, 0.2), 0.7), (0.1, chime(2093, 0.2), 0.8))


def sparkle(instrument, notes):
    """A quick run of bells over a breath of glitter."""
    return mix((0, damped(flourish(instrument, notes, 0.055), 1.0), 1), (0, whoosh(0.6, 5000, 8000), 0.05))


def burst():
    """A pop, and stars flying out."""
    return mix((0, bubble(300, 0.12), 0.8), (0.02, sparkle(CELESTA, "F5 A5 C6 D6 F6 A6 C7"), 1))


def fanfare():
    return damped(mix((0, flourish(HARP, "C4 F4 A4 C5 F5 A5 C6", 0.04), 0.8),
                      (0.28, flourish(XYLOPHONE, "F5 F5 A5 - G5 - C6:3", 0.1), 0.9),
                      (0.88, sparkle(CELESTA, "C6 F6 A6 C7"), 0.6)), 2.2)


def cheer():
    """A handful of children shout "yay" and clap."""
    children = []
    for i, pitch in enumerate((300, 345, 270, 385, 325, 415)):
        shout = Syllable("ieaaeeei", 1.0 + 0.05 * (i % 3), (-2, 4 + i % 2, 5, 4, i % 3 - 1), (0.6, 1, 0.9, 0.7, 0.3))
        children.append((0.025 * i, utter([shout], Speaker(pitch, 0.92 + 0.03 * i), i), 0.4))
    return faded(mix(*children, (0.15, scatter(34, 1.2, clap, 1000, 2200), 0.6)), 0, 0.4)


def clapping():
    """Small hands."""
    return mix(*((0.27 * i, clap(pitch, 2 * i), 1 - 0.1 * (i % 2)) for i, pitch in enumerate((1300, 1150, 1400, 1200))))


# Things in the rooms


def switch(first, second):
    return mix((0, knock(first, 0.05), 0.7), (0, click(2800), 0.5), (0.07, knock(second, 0.09), 1))


def shutter():
    return mix((0, click(3200), 0.8), (0, knock(900, 0.04), 0.5), (0.02, whoosh(0.08, 2400, 3400), 0.25),
               (0.11, click(2300, seed=1), 1), (0.11, knock(620, 0.07), 0.7))


def basket():
    """A short fall that ends in wicker."""
    return mix((0, whistle(0.16, 990, 590), 0.35), (0.14, damped(put_down(), 0.15), 1),
               (0.14, scatter(6, 0.1, click, 1500, 3000), 0.35))


def shower():
    return faded(mix((0, hiss(2.54, 3400, sharpness=0.5), 0.8), (0, hiss(2.54, 900, sharpness=0.7, seed=1), 0.3),
                     (0, drops(110, 2.45, 700, 2300), 0.55)), 0.04, 0.1)


def lather():
    return mix((0, strokes(4, 0.315, 800, 1700, sharpness=2), 0.6), (0, drops(20, 1.2, 420, 1100), 1))


def brushing():
    return mix((0, strokes(8, 0.138, 2900, 3900, sharpness=1.6), 1), (0, scatter(60, 1.05, click, 2500, 5000), 0.25))


def towelling():
    return strokes(2, 0.335, 650, 1250, 900, sharpness=0.7)


def squeaky_toy():
    """A rubber duck, squeezed and let go."""
    return utter([Syllable("ee", 0.15, (-3, 2, 3), pause=0.04), Syllable("ii", 0.2, (5, 4, -1))], Speaker(1050, 1.1), 0)


def rattle():
    beads = scatter(9, 0.07, click, 2200, 4600)
    return mix(*((0.13 * i, beads, level) for i, level in enumerate((1, 0.7, 0.9))), (0, chime(1760, 0.5), 0.3),
               (0.26, chime(2093, 0.4), 0.3))


def spring():
    """Boing."""
    pitches = (200, 420, 270, 460, 330, 480, 380, 490, 430, 500)
    return struck(mix(*((0, tone(0.7, *(n * pitch for pitch in pitches)), 1 / n ** 1.5) for n in (1, 2, 3))))


# The pets


def bunny():
    """Two sniffs and two squeaks."""
    sniff = Syllable("~", 0.06, (0,), (1, 1))
    squeaks = [Syllable("ui", 0.1, (0, 5, 4), pause=0.05), Syllable("uii", 0.17, (2, 8, 5))]
    return utter([sniff, sniff, *squeaks], Speaker(900, 1.3), 0)


def cat():
    return utter([Syllable("mieaaaou", 0.75, (-2, 3, 4, 2, -3), (0.6, 1, 1, 0.5), breath=0.03)], Speaker(600, 1.2), 0)


def dog():
    """A puppy's "wuff wuff"."""
    barks = [Syllable("uaaoh", 0.16, (pitch - 4, pitch + 4, pitch - 1, pitch - 8), (1, 1, 0.3), 0.12, 0.4, 0.6)
             for pitch in (0, 1)]
    return utter(barks, Speaker(370, 0.85, quiver_rate=70), 0)


def polar_bear():
    """A cub's friendly grumble."""
    grumble = Syllable("m@aaoom", 0.85, (-3, 2, 3, 0, -4), (0.6, 1, 1, 0.5), breath=0.2, quiver=1)
    return utter([grumble], Speaker(165, 0.66, quiver_rate=27), 0)


# The games


def found():
    return damped(flourish(VIBRAPHONE, "C5 F5 A5 C6", 0.07, ring=0.3), 0.9)


def not_that_one(instrument, notes):
    """A gentle "uh-oh"."""
    return damped(flourish(instrument, notes, 0.15, ring=0), 0.6)


def toss():
    return mix((0, whoosh(0.55, 400, 1300, 1900), 1), (0, whistle(0.45, 260, 520, 620), 0.25))


def slice_fruit():
    """The swish of the blade, then the juice."""
    return mix((0, whoosh(0.09, 5200, 2400), 0.7), (0.05, struck(hiss(0.25, 1500, 600, seed=1)), 1),
               (0.05, struck(tone(0.1, 340, 180)), 0.6), (0.08, drops(5, 0.18, 500, 1200), 0.5))


def bomb():
    """A cartoon's "poof" with a little crackle, nothing to be afraid of."""
    return mix((0, struck(tone(0.6, 210, 90, 65, 55)), 0.8), (0, struck(hiss(1.1, 900, 300, 160, sharpness=0.6)), 1),
               (0.1, shaped(scatter(16, 0.6, click, 1200, 3000), 1, 0.2), 0.15))


# By file name: how many dB under the usual level, the function, and its arguments.
EFFECTS = {
    "tap button": (0, button),
    "other button": (1, small_button),
    "Other button": (1, small_button),
    "otherbutton": (1, small_button),
    "main panel tap": (0, category),
    "Tool back": (3, panel_slides),
    "pop up Window open": (1, popup_opens),
    "window pop up open": (1, popup_opens),
    "pop up Window close": (1, popup_closes),
    "window pop up close": (1, popup_closes),
    "thinking pop up": (2, thought),
    "put sound": (0, put_down),
    "tool entry": (1, tool_enters),
    "Heart Tap": (0, heart_picked),
    "Heart Reach": (1, heart_lands),
    "Sparkle 1": (2, sparkle, CELESTA, "C6 F6 A6 C7"),
    "Sparkle 2": (2, sparkle, MUSIC_BOX, "A6 G6 D6 F6 C7"),
    "Sparkle 3": (2, sparkle, HARP, "F5 G5 A5 C6 D6 F6 G6 A6"),
    "Sparkle 4": (2, sparkle, CELESTA, "C7 A6 F6 D6 F6 A6"),
    "Sparkle 5": (2, sparkle, VIBRAPHONE, "F5 C6 G5 D6 A5 F6"),
    "PARTICLE": (0, fanfare),
    "PARTICLE 1": (1, burst),
    "cheer sound": (-2, cheer),
    "Clapping": (0, clapping),
    "Switch on": (0, switch, 900, 1300),
    "Switch off": (0, switch, 1200, 750),
    "CAMERA CLICK": (0, shutter),
    "object put in basket (2)": (0, basket),
    "Shower": (4, shower),
    "soap rub": (3, lather),
    "teeth brush": (5, brushing),
    "towel RUB": (4, towelling),
    "toy tap": (2, squeaky_toy),
    "Toy Tap 1": (2, rattle),
    "Toy Tap 2": (0, spring),
    "Tap1": (2, bunny),
    "Tap2": (0, cat),
    "Tap3": (-1, dog),
    "Tap4": (-1, polar_bear),
    "common put sound": (0, found),
    "wrong tap": (0, not_that_one, MARIMBA, "A4 F4"),
    "wrong  tap": (0, not_that_one, PIZZICATO, "C5 G4"),
    "throw": (5, toss),
    "fruit cut": (0, slice_fruit),
    "bomb": (-2, bomb),
}
