"""What she does by herself: idling, and showing how she feels."""


def idle(a):
    a.breathe()
    a.keys.swing("Face", "rotation", 1.8)
    a.arms((1.2, "ease"))
    a.wiggle_toes(0.3, 2.1)
    a.mouth((0.7, "content"), (2.1, "smile"))
    a.blink(1.4)


def idle_blinking(a):
    a.breathe()
    a.tilt(-5, 0.5, 1.4)
    a.look(5, 0, 0.5, 1.4)
    a.arms((1, "ease"))
    a.kick(0.5, 1.5, 2, "R", 0.45)
    a.face((0.3, "content"), (1.7, "smiling"))
    a.blink(0.7, 1.05)


def _glance(a, eyes, across, up):
    a.breathe()
    a.look(across, up, 0.45, 1.45)
    a.tilt(-across / 4, 0.5, 1.45)
    a.lean(-across / 10, 0.55, 1.45)
    a.arms((1, "ease"))
    a.wiggle_toes(0.4, 1.7)
    a.eyes((0.2, eyes), (1.7, "open"))
    a.mouth((0.4, "oh"), (1.2, "content"), (1.8, "smile"))
    a.blink(1.55)


def glance_left(a):
    _glance(a, "left", -18, 0)


def glance_right(a):
    _glance(a, "right", 18, 0)


def glance_down(a):
    _glance(a, "down", 0, -12)


def sing(a):
    a.sway(7, 2)
    a.alternate("wide", "ease", 0.35, 1.85, 3, "L")
    a.alternate("ease", "wide", 0.35, 1.85, 3, "R")
    a.kick(0.1, 2.1, 2, strength=0.6)
    a.face((0.15, "pleased"), (1.9, "smiling"))
    a.mouth((0.6, "oh"), (0.85, "laugh"), (1.3, "oh"), (1.55, "smile"))
    a.sign("notes", 0.3, 1.9)


def flutter_lashes(a):
    a.breathe()
    a.hold_arms("chin", 0.45, 1.55)
    a.tilt(7, 0.5, 1.5)
    a.wiggle_toes(0.3, 1.7)
    a.face((0.2, "content"), (1.25, "pleased"), (1.8, "smiling"))
    a.blink(0.6, 0.9)


def wave(a):
    a.breathe()
    a.alternate("wave_in", "wave_out", 0.4, 1.6, 4, "R")
    a.arms((1, "ease"), sides="L")
    a.tilt(4, 0.45, 1.55)
    a.lean(-1.5, 0.45, 1.55)
    a.wiggle_toes(0.3, 1.7)
    a.face((0.15, "beaming"), (0.9, "laughing"), (1.4, "beaming"), (1.85, "smiling"))


def cheer(a):
    a.hop(0.1, 1.5, 2)
    a.arms((0.2, "out"), (0.5, "cheer"), (0.85, "wide"), (1.2, "cheer"), (1.45, "wide"))
    a.keys.swing("Face", "rotation", 4, 1, 0.2, 1.6)
    a.face((0.1, "beaming"), (0.35, "laughing"), (1.6, "smiling"))
    a.sign("sparkles", 0.35, 1.6)


def adore(a):
    a.hold_arms("cheek", 0.45, 1.6)
    a.keys.swing("Spine", "rotation", 4, 2, 0.3, 1.9)
    a.kick(0.3, 1.9, 2, strength=0.5)
    a.face((0.15, "beaming"), (0.55, "laughing"), (1.3, "blissful"), (1.9, "smiling"))
    a.sign("hearts", 0.45, 1.9)


def weep(a):
    a.slump(0.5, 2.1)
    a.look(0, -6, 0.5, 2.1)
    a.tilt(5, 0.6, 2)
    a.hold_arms("limp", 0.5, 2.1)
    a.jiggle(2, 1.1, 1.8)
    a.face((0, "sad"), (0.9, "tearful"), (2.1, "sad"))
    a.blink(0.7)
    a.tear(0.8, 2.1)


def _rub_eye(a, side, start, end):
    a.arms((start + 0.25, "fists"), sides=side)
    a.alternate("eye", "eye_rub", start + 0.5, end - 0.5, 4, side)
    a.arms((end - 0.25, "fists"), sides=side)


def sob(a):
    a.slump(0.4, 2)
    a.look(0, -6, 0.4, 2)
    a.hold_arms("chin", 0.5, 1.9, "L")
    _rub_eye(a, "R", 0.1, 2.3)
    a.jiggle(4, 0.6, 1.8)
    a.face((0, "tearful"), (0.5, "sobbing"), (1.95, "sad"))
    a.tear(0.7, 2.1)


def sigh(a):
    a.keys.key("Spine", "scaleY", (0.7, 1.03))
    a.slump(1.3, 2.1)
    a.keys.key("Face", "y", (0.7, 3))
    a.keys.key("Face", "rotation", (0.7, 2))
    a.tilt(-8, 1.4, 2.1)
    a.look(0, -7, 1.3, 2.1)
    a.arms((0.7, "ease"), (1.3, "limp"), (2.1, "limp"))
    a.face((0, "weary"), (0.8, "sighing"), (1.55, "weary"))


def yawn(a):
    a.keys.hold("Spine", "scaleY", 1.035, 0.8, 1.5)
    a.look(0, 8, 0.7, 1.5)
    a.tilt(5, 0.8, 1.6)
    a.arms((0.4, "fists"), (0.8, "stretch"), (1.6, "stretch"), (2.05, "fists"), sides="R")
    a.hold_arms("chin", 0.7, 1.8, "L")
    a.keys.key("Lips", "scale", (0.4, 0.7), (0.9, 1.12), (1.4, 1.12), (1.7, 0.75), (1.8, 1))
    a.wiggle_toes(0.5, 1.9)
    a.face((0, "drowsy"), (0.4, "yawning"), (1.75, "asleep"), (2.1, "drowsy"))
    a.sign("snooze", 1.3, 2.5)


def nod_off(a):
    _rub_eye(a, "L", 0, 1.8)
    a.hold_arms("limp", 1.95, 2.4, "L")
    a.hold_arms("limp", 0.6, 2.4, "R")
    a.keys.key("Face", "rotation", (0.5, -3), (1.3, -3), (2.3, 10), (2.55, -2))
    a.keys.key("Features", "y", (1.3, 0), (2.3, -10), (2.55, 2))
    a.slump(1.9, 2.3)
    a.face((0, "drowsy"), (0.45, "yawning"), (1.25, "drowsy"), (1.6, "asleep"), (2.45, "drowsy"))
    a.sign("snooze", 1.4, 2.6)


def _sulk(a, pose):
    a.hold_arms(pose, 0.35, 1.75)
    a.face((0.05, "pouting"), (0.9, "refusing"), (1.35, "pouting"))
    a.keys.key("Features", "x", (0.35, -8), (0.8, -8), (1, -20), (1.7, -16))
    a.keys.key("Face", "rotation", (0.8, 2), (1, 7), (1.7, 6))
    a.jiggle(1, 0.8, 1.15)
    a.sign("huff", 0.9, 1.8)


def fold_arms(a):
    _sulk(a, "folded")


def tap_foot(a):
    _sulk(a, "hip")
    a.kick(0.4, 1.7, 3, "L", 0.6)


def stamp(a):
    a.alternate("stiff", "limp", 0.3, 1.2, 4)
    a.hold_arms("hip", 1.45, 1.75)
    a.kick(0.25, 1.3, 2)
    a.jiggle(4, 0.3, 1.35)
    a.keys.swing("Features", "x", 7, 2, 0.2, 1.3)
    a.face((0.05, "pouting"), (0.5, "refusing"), (1.25, "pouting"))
    a.sign("huff", 0.6, 1.8)


def tummy_rumbles(a):
    a.alternate("tummy", "rub", 0.35, 1.45, 4)
    a.look(0, -11, 0.35, 1.4)
    a.rumble(0.3, 1.4)
    a.jiggle(3, 0.35, 1.4)
    a.face((0, "queasy"), (1.45, "begging"))


def ask_for_food(a):
    a.hold_arms("mouth", 0.4, 1.35, "L")
    a.alternate("tummy", "rub", 0.35, 1.35, 4, "R")
    a.tilt(4, 0.4, 1.4)
    a.breathe()
    a.face((0, "begging"))
    a.mouth((0.6, "munch"), (0.8, "aah"), (1.1, "munch"), (1.3, "aah"))
    a.sign("apple", 0.2, 1.7)


def dream_of_food(a):
    a.alternate("tummy", "rub", 0.35, 1.45, 4)
    a.look(-8, 7, 0.4, 1.4)
    a.tilt(-4, 0.4, 1.4)
    a.keys.swing("Lips", "rotation", 7, 2, 0.3, 1.5)
    a.kick(0.3, 1.5, 2, strength=0.4)
    a.face((0, "peckish"), (1.55, "content"))
    a.sign("apple", 0.1, 1.7)


def be_hungry(a):
    a.alternate("tummy", "rub", 0.35, 2.35, 8, "R")
    a.arms((0.35, "tummy"), (1.05, "tummy"), (1.45, "mouth"), (2.3, "mouth"), sides="L")
    a.keys.key("Features", "y", (0.35, -11), (1.05, -11), (1.4, 2))
    a.tilt(4, 1.4, 2.3)
    a.rumble(0.3, 1.2)
    a.jiggle(3, 0.3, 1.2)
    a.face((0, "queasy"), (1.2, "begging"), (2.1, "peckish"))
    a.mouth((1.6, "munch"), (1.8, "aah"))
    a.sign("apple", 1.1, 2.6)
