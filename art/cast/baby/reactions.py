"""What she does when the player plays with her, feeds, washes or dresses her, or puts her to bed."""


def laugh(a):
    a.hold_arms("tummy", 0.3, 1.6)
    a.jiggle(6, 0.15, 1.75)
    a.sway(5, 1, 0.1, 1.9)
    a.look(0, 7, 0.3, 1.6)
    a.kick(0.2, 1.7, 3, strength=0.6)
    a.keys.pulse("Lips", "scaleY", 0.8, 6, 0.15, 1.75)
    a.face((0.05, "laughing"), (0.7, "squealing"), (1.2, "laughing"), (1.8, "smiling"))


def squirm(a):
    a.arms((0.2, "chin"), (0.55, "rub"), (0.9, "chin"), (1.25, "rub"), (1.65, "chin"), sides="L")
    a.arms((0.2, "rub"), (0.55, "chin"), (0.9, "rub"), (1.25, "chin"), (1.65, "rub"), sides="R")
    a.sway(7, 3, 0, 1.9)
    a.jiggle(6, 0.1, 1.8)
    a.kick(0.1, 1.8, 3)
    a.face((0, "squealing"), (1.2, "laughing"), (1.85, "smiling"))


def clap(a):
    a.alternate("apart", "clap", 0.25, 1.65, 7)
    a.jiggle(4, 0.25, 1.85)
    a.keys.swing("Face", "rotation", 5)
    a.wiggle_toes(0.2, 1.7)
    a.face((0.1, "beaming"), (0.6, "laughing"), (1.8, "smiling"))
    a.sign("sparkles", 0.45, 1.8)


def greet_pet(a):
    """The pet sits on the right of the screen."""
    a.look(18, -7, 0.3, 0.9)
    a.lean(-4, 0.35, 0.9)
    a.keys.key("Spine", "rotation", (1.3, 0))
    a.keys.key("Features", "x", (1.2, 0))
    a.keys.key("Features", "y", (1.2, 0))
    a.arms((0.35, "out"), (0.6, "wide"), (0.85, "out"), (1.3, "chin"), (2, "chin"), sides="L")
    a.arms((0.85, "ease"), (1.3, "chin"), (2, "chin"), sides="R")
    a.keys.swing("Face", "rotation", 6, 1, 1.1, 2.3)
    a.jiggle(3, 1.2, 2.1)
    a.kick(1.1, 2.2, 2, strength=0.6)
    a.face((0, "surprised"), (1.05, "laughing"), (2.2, "smiling"))
    a.eyes((0.1, "right"))
    a.sign("hearts", 1.1, 2.3)


def jump_for_joy(a):
    a.hop(0.1, 0.9)
    a.arms((0.25, "fists"), (0.55, "cheer"), (1.2, "wide"))
    a.tilt(6, 0.7, 1.2)
    a.face((0, "surprised"), (0.35, "laughing"), (0.9, "winking"), (1.45, "smiling"))
    a.sign("hearts", 0.4, 1.5)


def eat(a):
    a.face((0, "beaming"), (0.3, "chewing"), (1.5, "blissful"), (2.05, "smiling"))
    a.mouth((0, "aah"), (1.5, "lick"))
    a.keys.pulse("Lips", "y", -7, 4, 0.3, 1.5)
    a.keys.pulse("Face", "scaleX", 1.025, 4, 0.3, 1.5)
    a.keys.swing("Face", "rotation", 4, 2, 0.3, 2.1)
    a.arms((0.3, "chin"), (0.9, "chin"))
    a.alternate("tummy", "rub", 1.2, 1.9, 3)
    a.kick(0.4, 2, 2, strength=0.5)
    a.sign("hearts", 1.1, 2.15)


def refuse(a):
    a.keys.swing("Features", "x", 22, 3, 0.05, 1.35)
    a.keys.swing("Face", "rotation", -3, 3, 0.05, 1.35)
    a.alternate("wave_in", "wave_out", 0.3, 1.15, 4, "R")
    a.hold_arms("tummy", 0.3, 1.15, "L")
    a.face((0, "refusing"), (1.3, "content"))
    a.keys.show("brows", (0, "worried"))


def _lie_asleep(a, start, end):
    a.tilt(8, start, end)
    a.look(-3, -4, start, end)
    a.hold_arms("rub", start, end)


def fall_asleep(a):
    a.keys.key("Spine", "scaleY", (0.8, 1.035), (1.7, 1))
    a.keys.key("Features", "y", (0.8, 8))
    a.keys.key("Lips", "scale", (0.3, 0.7), (0.8, 1.1), (1.25, 0.75), (1.35, 1))
    a.arms((0.3, "fists"), (0.7, "stretch"), (1.1, "stretch"), (1.45, "fists"))
    a.keys.key("Face", "rotation", (1.1, -2))
    _lie_asleep(a, 2, a.end)
    a.face((0, "drowsy"), (0.3, "yawning"), (1.3, "drowsy"), (1.8, "asleep"))


def sleep(a):
    _lie_asleep(a, 0, a.end)
    a.breathe(depth=0.03)
    a.keys.key("Face", "rotation", (1.5, 6))
    a.face((0, "asleep"))
    a.mouth((1.5, "oh"), (2.4, "small"))
    a.keys.key("Lips", "scale", (1.45, 1, "step"), (1.5, 0.55), (1.9, 0.75), (2.35, 0.55, "step"), (2.4, 1))
    a.sign("snooze", 0.6, 2.8)


def wake_up(a):
    _lie_asleep(a, 0, 0.3)
    a.arms((0.8, "fists"), (1.15, "stretch"), (1.7, "stretch"), (2.05, "fists"))
    a.keys.key("Face", "rotation", (1.1, -3))
    a.keys.key("Features", "y", (1.1, 8), (1.7, 6))
    a.keys.hold("Spine", "scaleY", 1.035, 1.1, 1.7)
    a.face((0, "asleep"), (0.35, "drowsy"), (0.85, "yawning"), (1.7, "pleased"), (2.1, "smiling"))


def flinch_at_water(a):
    a.hold_arms("fists", 0.25, 0.9)
    a.slump(0.25, 0.9)
    a.jiggle(3, 0.3, 1)
    a.face((0, "surprised"), (0.3, "squealing"))
    a.eyes((0.05, "up"))


def splash(a):
    a.alternate("wide", "ease", 0.25, 1.75, 6, "L")
    a.alternate("ease", "wide", 0.25, 1.75, 6, "R")
    a.sway(5, 2)
    a.kick(0.1, 1.9, 3, strength=0.7)
    a.face((0, "laughing"), (0.8, "squealing"), (1.3, "laughing"))


def shake_off_water(a):
    a.keys.swing("Features", "x", 16, 3, 0, 1)
    a.keys.swing("Face", "rotation", -5, 3, 0, 1)
    a.hold_arms("out", 0.25, 1.1)
    a.face((0, "blissful"), (1.05, "beaming"), (1.45, "smiling"))


def _show_teeth(a, start):
    """Her mouth stays where it is, for the brush to find."""
    a.face((0, "grinning"))
    a.hold_arms("ease", start, a.end)


def open_for_brush(a):
    _show_teeth(a, 0.4)
    a.breathe()
    a.blink(0.6)


def be_brushed(a):
    _show_teeth(a, 0)
    a.arms((0.8, "out"))
    a.keys.swing("Face", "rotation", 1.5, 2)
    a.wiggle_toes(0, 1.6)
    a.eyes((0.7, "glad"), (1.2, "open"))


def flash_clean_teeth(a):
    a.arms((0, "ease"), (0.45, "cheek"), (1.3, "cheek"))
    a.keys.swing("Spine", "rotation", 3, 1, 0.2, 1.7)
    a.face((0, "grinning"), (1.6, "smiling"))
    a.eyes((0.6, "wink"), (1.15, "glad"))
    a.sign("sparkles", 0.2, 1.6)


def suck_pacifier(a):
    a.keys.pulse("Lips", "scale", 0.9, 6, 0.1, 2.4)
    a.keys.pulse("Lips", "y", 3, 6, 0.1, 2.4)
    a.hold_arms("rub", 0.5, 2.1)
    a.sway(5, 1, 0.3)
    a.wiggle_toes(0.3, 2.3)
    a.face((0, "surprised"), (0.6, "blissful"), (1.9, "content"))
    a.sign("hearts", 0.8, 2.2)


def _look_down_then_beam(a):
    a.look(0, -12, 0.3, 0.9)
    a.keys.key("Features", "y", (1.2, 3))
    a.face((0, "admiring"), (1.05, "laughing"), (1.8, "smiling"))
    a.sign("sparkles", 0.9, 1.9)


def admire_legs(a):
    _look_down_then_beam(a)
    a.arms((0.3, "out"), (0.9, "out"), (1.25, "wide"), (1.6, "wide"))
    a.kick(0.15, 1.85, 2, strength=1.2)
    a.sway(4, 2, 0.1, 1.9)


def admire_clothes(a):
    _look_down_then_beam(a)
    a.arms((0.3, "wide"), (0.9, "out"), (1.35, "cheer"), (1.6, "wide"))
    a.keys.swing("Face", "rotation", 5, 1, 0.1, 1.1)
    a.hop(1, 1.7)


def swing_hips(a):
    _look_down_then_beam(a)
    a.hold_arms("hip", 0.3, 1.65)
    a.keys.swing("Hips", "rotation", 2, 2, 0.1, 1.9)
    a.keys.swing("Spine", "rotation", -5, 2, 0.1, 1.9)
    a.eyes((1.3, "wink"))


def curtsy(a):
    _look_down_then_beam(a)
    a.arms((0.35, "out"), (1, "out"), (1.35, "wide"), (1.6, "wide"))
    a.keys.pulse("Hips", "scaleY", 0.955, 1, 0.2, 1.2)
    a.kick(0.2, 1.2, 1, "R")
    a.tilt(7, 0.6, 1.5)


def admire_crown(a):
    a.keys.key("Crown", "y", (0, 46), (0.25, 0), (0.38, 10), (0.5, 0))
    a.keys.swing("Crown", "rotation", 5, 2, 0.25, 1.1)
    a.look(0, 11, 0.3, 0.9)
    a.arms((0.4, "cheer"), (0.85, "cheer"), (1.2, "cheek"), (1.6, "cheek"))
    a.keys.swing("Spine", "rotation", 3, 1, 1, 2)
    a.wiggle_toes(0.3, 1.8)
    a.face((0, "surprised"), (1, "laughing"), (1.8, "smiling"))
    a.eyes((0.05, "up"))
    a.sign("sparkles", 0.3, 1.8)
