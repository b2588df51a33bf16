"""The game's three tunes."""

from .arranger import Part, Tune, Verse
from .instruments import (BASS, CELESTA, CLARINET, DRUMS, FLUTE, GLOCKENSPIEL, GUITAR, HARP, MARIMBA, MUSIC_BOX,
                          PIZZICATO, STRINGS, VIBRAPHONE)

# "Hello, Dandrelle" skips along on the title screen.

HELLO = (
    "C    | G4 C5 E5:2 D5 E5 G5:2",
    "F C  | A5:2 F5 A5 G5:2 E5:2",
    "Dm   | F5 E5 D5:2 A4 D5 F5:2",
    "G    | D5 E5 D5 B4 G4:2 -:2",
    "C    | G4 C5 E5:2 D5 E5 G5:2",
    "F C  | A5:2 C6 A5 G5:2 E5:2",
    "Dm G | F5 A5 F5 D5 B4 D5 G5 B4",
    "C    | C5:2 E5 D5 C5:2 -:2",
)
HELLO_BRIDGE = (
    "F    | A5:3 G5 F5 G5 A5:2",
    "Em   | G5:3 E5 B4 E5 G5:2",
    "Dm   | F5:3 E5 D5 E5 F5 A5",
    "C    | G5:2 E5 C5 E5:2 -:2",
    "F    | A5:3 G5 F5 A5 C6:2",
    "C Am | G5 E5 G5:2 A5 E5 C5:2",
    "D    | D5 F#5 A5:2 F#5 D5 E5 F#5",
    "G    | G5:2 D5 B4 G4:2 -:2",
)
SKIPPING = (
    Part(BASS, 62, "bass", "1:2 -:2 1:2 5 -"),
    Part(GUITAR, 56, "chord", "-:2 x - - x x -"),
    Part(DRUMS, 50, "chord", "- - s - - - s s"),
)
TITLE = Tune(120, 8, loops=True, verses=(
    Verse(HELLO, ((MARIMBA, 98, 0), (GLOCKENSPIEL, 48, 0)), SKIPPING),
    Verse(HELLO_BRIDGE, ((FLUTE, 88, 0),), (*SKIPPING, Part(PIZZICATO, 54, "chord", "1:2 5:2 8:2 5:2"))),
    Verse(HELLO, ((MARIMBA, 96, 0), (FLUTE, 66, 0)), (*SKIPPING, Part(STRINGS, 34, "chord", "x:4 x:4"))),
))

# "Round the House" plays in every room, so it is the longest, and leaves gaps for the voices.

STROLL = (
    "F    | A4:2 C5 F5 - C5 A4:2",
    "Am   | C5:2 E5 A5 - G5 E5:2",
    "Bb   | D5 F5 G5 F5 D5:2 Bb4:2",
    "C    | C5:3 D5 E5:2 -:2",
    "F    | A4:2 C5 F5 - C5 A4:2",
    "Dm   | D5:2 F5 A5 - G5 F5:2",
    "Gm C | G5 F5 D5 Bb4 C5:2 E5:2",
    "F    | F5:4 -:4",
)
AT_THE_WINDOW = (
    "Bb    | F5:3 D5 Bb4:2 D5:2",
    "F     | C5:3 A4 F4:2 A4:2",
    "Gm    | Bb4 C5 D5:2 G5:2 F5:2",
    "C     | E5:2 D5 E5 C5:3 -",
    "Bb    | F5:3 D5 Bb4:2 F5:2",
    "Am Dm | E5:2 C5:2 D5:2 A5:2",
    "Gm    | G5:3 F5 D5:2 Bb4:2",
    "C     | G4:2 A4 Bb4 C5:2 -:2",
)
ON_TIPTOE = (
    "Dm | A5 - F5 - D5 E5 F5:2",
    "Am | E5 - C5 - A4 C5 E5:2",
    "Bb | D5 - F5 - Bb5 A5 G5 F5",
    "F  | A5:2 F5:2 C5:2 -:2",
    "Gm | Bb4 - D5 - G5 A5 Bb5:2",
    "Dm | A5 - F5 - D5 F5 A5:2",
    "G  | G5 - D5 - B4 D5 F5:2",
    "C  | E5:2 G5:2 C5:2 -:2",
)
WALKING_BASS = Part(BASS, 60, "bass", "1:3 - 1:2 5 -")
STROLLING = (
    WALKING_BASS,
    Part(GUITAR, 54, "chord", "-:2 x:2 -:2 x:2"),
    Part(DRUMS, 44, "chord", "- - s - - - s -"),
)
HOUSE = Tune(105, 8, loops=True, verses=(
    Verse(STROLL, ((MARIMBA, 96, 0),), STROLLING),
    Verse(AT_THE_WINDOW, ((CLARINET, 86, 0),), (WALKING_BASS, Part(HARP, 56, "chord", "1 3 5 3 1 3 5 3"))),
    Verse(STROLL, ((VIBRAPHONE, 102, 0),), (*STROLLING, Part(STRINGS, 32, "chord", "x:4 x:4"))),
    Verse(ON_TIPTOE, ((CELESTA, 104, 0),), (WALKING_BASS, Part(PIZZICATO, 44, "chord", "-:2 x:2 -:2 x:2"))),
))

# "Lamp Out" is the bedroom's music box, a slow waltz.

LAMP_OUT = (
    "G  | B5:3 A5 G5 D5",
    "Em | E5:2 G5:2 B5:2",
    "C  | C6:3 B5 G5 E5",
    "D  | A5:6",
    "G  | B5:3 A5 G5 D5",
    "Em | E5:2 B5:2 G5:2",
    "D  | A5:2 F#5 E5 F#5:2",
    "G  | G5:6",
    "C  | E6:3 D6 C6 G5",
    "Bm | B5:2 D6:2 F#5:2",
    "Am | A5:3 B5 C6 E5",
    "D  | F#5:2 A5:2 D6:2",
    "G  | B5:3 A5 G5 D5",
    "C  | E5:2 G5:2 C6:2",
    "D  | A5:3 E5 F#5:2",
)
WIND_UP = ((MUSIC_BOX, 90, 0),)
LOW_HARP = Part(HARP, 50, "bass", "8:6")
LULLABY = Tune(66, 6, loops=False, verses=(
    Verse(LAMP_OUT, WIND_UP, (LOW_HARP, Part(MUSIC_BOX, 56, "chord", "1 5 8:2 5:2"))),
    Verse(("G | G5:6",), WIND_UP, (LOW_HARP, Part(MUSIC_BOX, 52, "chord", "1 5 8 10:3"))),
))

TUNES = {"main screen": TITLE, "level screen": HOUSE, "sleep_music": LULLABY}
