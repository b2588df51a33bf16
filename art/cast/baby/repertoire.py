"""The names by which the game asks for animations: {name: (script, seconds)}."""

from . import moods, reactions
from .acting import Actor

# Every age knows all of these, since the rooms differ in what they ask of whom.
CHILD = {
    "1_Phase_Idle": (moods.idle, 2.4),
    "1_Phase_Idle_Eb": (moods.idle_blinking, 2),
    "Idle_Left": (moods.glance_left, 2),
    "Idle_Right": (moods.glance_right, 2),
    "Idle_Down": (moods.glance_down, 2),
    "1_Phase_Happy": (moods.sing, 2.2),
    "1_Phase_Happy_Eb": (moods.flutter_lashes, 2),
    "1_Phase_Happy_2": (moods.wave, 2),
    "1_Phase_Happy_3": (moods.cheer, 1.8),
    "4_Phase_Happy": (moods.adore, 2.1),
    "1_Phase_Sad": (moods.weep, 2.6),
    "1_Phase_Sad_Eb": (moods.sob, 2.4),
    "3_Phase_Tired": (moods.sigh, 2.6),
    "1_Phase_Yawn": (moods.yawn, 2.6),
    "1_Phase_Sleeping_Mood": (moods.nod_off, 2.9),
    "1_Phase_Angry": (moods.fold_arms, 2.1),
    "3_Phase_Angry": (moods.tap_foot, 2.1),
    "3_Phase_Food_Angry": (moods.stamp, 2.1),
    "1_Phase_Hungry": (moods.be_hungry, 2.7),
    "2_Phase_Hungry_Step_1": (moods.tummy_rumbles, 1.8),
    "2_Phase_Hungry_Step_2": (moods.ask_for_food, 1.8),
    "2_Phase_Hungry_Step_3": (moods.dream_of_food, 1.8),
    "4_Phase_Laughing": (reactions.laugh, 2),
    "1_Phase_Wing": (reactions.squirm, 2),
    "1_Phase_Wing_Use": (reactions.squirm, 2),
    "Clapping_3": (reactions.clap, 2),
    "1_Phase_Tap_On_Cat_Than_Happy": (reactions.greet_pet, 2.4),
    "3_Phase_Eating": (reactions.eat, 2.2),
    "3_Phase_No": (reactions.refuse, 1.5),
    "2_Phase_Sleeping_2": (reactions.fall_asleep, 2.4),
    "2_Phase_Sleeping_Step_1": (reactions.fall_asleep, 2.4),
    "2_Phase_Sleeping_Continue": (reactions.sleep, 3),
    "2_Phase_Wake_Up": (reactions.wake_up, 2.4),
    "4_Phase_Soap_Use_Step_1": (reactions.flinch_at_water, 1.2),
    "4_Phase_Soap_Use_Step_2": (reactions.splash, 2),
    "4_Phase_Soap_Use_Step_3": (reactions.shake_off_water, 1.6),
    "4_Phase_Tooth_Brush_Step_1": (reactions.open_for_brush, 1),
    "4_Phase_Tooth_Brush_Step_2": (reactions.be_brushed, 1.6),
    "4_Phase_Tooth_Brush_Step_3": (reactions.flash_clean_teeth, 1.8),
    "5_Phase_Pecifier_Use": (reactions.suck_pacifier, 2.5),
    "5_Phase_Wear_Diper": (reactions.admire_legs, 2),
    "5_Phase_Crown_Wear": (reactions.admire_crown, 2),
    "5_Phase_Cloth_Wear_1": (reactions.admire_clothes, 2),
    "5_Phase_Wear_Cloth_2": (reactions.swing_hips, 2),
    "5_Phase_Wear_Cloth_3": (reactions.curtsy, 2),
    "5_Phase_Cloth_Wear_4": (reactions.admire_legs, 2),
}

GREETER = {
    "Idle": (moods.wave, 2.4),
    "Idle_Step_2": (moods.sing, 2.2),
    "Idle_Step_2_EB": (moods.flutter_lashes, 2),
    "Laugh": (reactions.laugh, 2),
    "Tap": (reactions.jump_for_joy, 1.6),
}


def teach(rig, build, repertoire):
    """Gives `rig` every animation of `repertoire`, and returns it."""
    for name, (script, seconds) in repertoire.items():
        actor = Actor(rig, build, name, seconds)
        script(actor)
        actor.finish()
    return rig
