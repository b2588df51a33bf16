"""What the baby says. The game plays the file named after an animation whenever that animation starts."""

from .voice import Speaker, Syllable

NEWBORN = Speaker(pitch=410, brightness=1.1, pace=0.95)
TODDLER = Speaker(pitch=360, brightness=1.02)
GIRL = Speaker(pitch=305, brightness=0.95, pace=1.05)

DYING = (0.9, 1, 0.7, 0.25)
SWELLING = (0.4, 0.9, 1, 0.8, 0.45, 0.2)


def laugh(mouths, *pitches):
    """A run of short puffs, one for each pitch, that lose strength as her breath runs out."""
    puffs = []
    for i, pitch in enumerate(pitches):
        strength = 1 - 0.5 * i / len(pitches)
        puffs.append(Syllable(mouths, 0.125 + 0.005 * i, (pitch - 1, pitch + 1, pitch - 1.5),
                              (strength, strength, 0.6 * strength), pause=0.035, breath=0.13))
    return tuple(puffs)


# Content sounds rise and arch; unhappy ones sink. None is a cry.
COO = (Syllable("@a", 0.16, (-1, 1), (0.5, 0.7), 0.03), Syllable("guuuu", 0.5, (1, 5, 4, 1), DYING))
MM_HM = (Syllable("m", 0.2, (-1, -2), (0.7, 0.8), 0.02), Syllable("~mmmm", 0.36, (0, 2, 5.5)))
OOH = (Syllable("uuoou", 0.6, (0, 6, 7, 2), SWELLING),)
WOW = (Syllable("uuaaou", 0.65, (0, 4, 7, 3, 0), SWELLING),)
AAH = (Syllable("@aaaa", 0.8, (1, 2, 1.5, 0.5), SWELLING),)
YAY = (Syllable("ieaeei", 0.55, (1, 7, 8, 5), DYING, 0.08), *laugh("hee", 6, 4))
BABBLE = (Syllable("baaa", 0.2, (1, 3), pause=0.01), Syllable("baaa", 0.2, (4, 3), pause=0.01),
          Syllable("baaaa@", 0.38, (5, 7, 2), DYING))
CHUCKLE = laugh("h@e", 4, 5, 2)
GIGGLE = (*laugh("hei", 6, 8, 6, 4), Syllable("heee", 0.26, (3, 4, 0), (0.5, 0.5, 0.2), breath=0.15))
LAUGH = (Syllable("eaa", 0.22, (3, 9, 8)), *laugh("haa", 8, 7, 5, 4, 2),
         Syllable("hhii", 0.24, (6, 9), (0.3, 0.4, 0.3), breath=0.25))
TICKLED = (*laugh("hii", 7, 9, 8, 6), Syllable("ieei", 0.3, (6, 11, 8), (0.6, 0.8, 0.4), 0.1), *laugh("hea", 7, 5, 3))

MUM_MUM = (Syllable("maaam", 0.3, (0, 2, 1), pause=0.03), Syllable("maaaam", 0.48, (2, 3, 0, -2), DYING))
ASKING = (Syllable("@e", 0.17, (0, 2), pause=0.13), Syllable("@ee", 0.32, (0, 1, 5)))
PLEADING = (Syllable("mmm@e", 0.7, (0, 3, 2, -2), SWELLING, quiver=0.2),)
MUNCHING = (Syllable("naam", 0.24, (1, 0), pause=0.08), Syllable("naam", 0.24, (2, 0), pause=0.1),
            Syllable("m", 0.5, (0, 5, 3, -1), DYING))
UH_UH = (Syllable("@@m", 0.18, (3, 3.5), (1, 0.9), 0.1), Syllable("@@m", 0.27, (-0.5, -3), DYING))
POUT = (Syllable("~mmm", 0.2, (1, 2, 0), pause=0.09), Syllable("~m@mm~", 0.42, (2, 1, -3, -4), DYING))
WHIMPER = (*laugh("h@m", 2, 1), Syllable("h@uum", 0.7, (3, 2, -1, -3), DYING, quiver=0.4))
AWW = (Syllable("@aoou", 0.7, (2, 3, -1, -4), SWELLING, breath=0.1, quiver=0.2),)

SIGH = (Syllable("ha@@@h", 0.8, (2, 0, -3, -5), DYING, breath=0.25),)
YAWN = (Syllable("h", 0.25, (0,), (0.2, 0.6), 0.02),
        Syllable("@aaaaoum", 1.15, (0, 6, 7, 3, -2, -5), SWELLING, 0.1, breath=0.2),
        Syllable("mnam", 0.22, (-2, -3), (0.35, 0.3)))
DROWSY = (Syllable("hoomm", 0.85, (1, 3, -1, -4), SWELLING, breath=0.18),)
ASLEEP = (Syllable("~", 0.55, (0,), (0.3, 0.7, 0.3), 0.15), Syllable("~mmu~", 0.7, (0, -2, -4), (0.4, 0.45, 0.15)))
WAKING = (Syllable("mmm@aa", 0.75, (-3, 0, 5, 2), SWELLING, 0.12, breath=0.12), Syllable("hei", 0.24, (3, 7)))

# By animation: what she says, and how many dB under her usual level. The moods that come round again and again are
# the quietest, and the idle animations are silent.
MOODS = {
    "1_Phase_Happy": (COO, 2),
    "1_Phase_Happy_2": (CHUCKLE, 2),
    "1_Phase_Happy_3": (GIGGLE, 1),
    "4_Phase_Happy": (YAY, 0),
    "4_Phase_Laughing": (LAUGH, 0),
    "1_Phase_Tap_On_Cat_Than_Happy": (BABBLE, 2),
    "1_Phase_Hungry": (MUM_MUM, 1),
    "2_Phase_Hungry_Step_1": (ASKING, 2),
    "2_Phase_Hungry_Step_2": (MUM_MUM, 2),
    "2_Phase_Hungry_Step_3": (PLEADING, 3),
    "3_Phase_Eating": (MUNCHING, 1),
    "3_Phase_No": (UH_UH, 0),
    "1_Phase_Angry": (POUT, 2),
    "3_Phase_Angry": (POUT, 2),
    "3_Phase_Food_Angry": (POUT, 2),
    "1_Phase_Sad": (WHIMPER, 3),
    "1_Phase_Sad_Eb": (AWW, 3),
    "3_Phase_Tired": (SIGH, 4),
    "1_Phase_Yawn": (YAWN, 2),
    "1_Phase_Sleeping_Mood": (YAWN, 3),
    "2_Phase_Sleeping_2": (DROWSY, 4),
    "2_Phase_Sleeping_Step_1": (DROWSY, 4),
    "2_Phase_Wake_Up": (WAKING, 1),
    "4_Phase_Soap_Use_Step_1": (OOH, 1),
    "4_Phase_Soap_Use_Step_3": (GIGGLE, 1),
    "4_Phase_Tooth_Brush_Step_1": (AAH, 2),
    "4_Phase_Tooth_Brush_Step_3": (YAY, 1),
    "5_Phase_Pecifier_Use": (MM_HM, 3),
    "5_Phase_Wear_Diper": (COO, 3),
    "5_Phase_Crown_Wear": (WOW, 3),
    "5_Phase_Cloth_Wear_1": (OOH, 3),
    "5_Phase_Wear_Cloth_2": (MM_HM, 3),
    "5_Phase_Wear_Cloth_3": (WOW, 3),
    "5_Phase_Cloth_Wear_4": (MM_HM, 3),
}
STAGES = {"": NEWBORN, "baby_2_": TODDLER, "Girl_": GIRL}

# By file name: who speaks, what, and how many dB under her usual level.
VOICES = {
    **{prefix + animation: (speaker, *mood) for prefix, speaker in STAGES.items() for animation, mood in MOODS.items()},
    "1_Phase_Wing_Use": (NEWBORN, TICKLED, 0),
    "baby_2_1_Phase_Wing_Use": (TODDLER, TICKLED, 0),
    # The rooms play these two themselves, so a voice under the animation's own name would be heard twice.
    "Girl_1_phase_wing": (GIRL, TICKLED, 0),
    "2_Phase_Sleeping_Continue": (NEWBORN, ASLEEP, 12),
    "Stand baby_Laugh": (TODDLER, LAUGH, 0),
    "Stand baby_Tap": (TODDLER, OOH + CHUCKLE, 0),
}
