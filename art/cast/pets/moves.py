"""The pets' animations. A positive rotation lifts an arm outwards and pricks an ear inwards."""


def _both(bone):
    return f"{bone}_L", f"{bone}_R"


def _alive(rig, name, duration, wags=1, blink_at=None):
    """An animation in which the pet breathes, wags its tail and perhaps blinks."""
    move = rig.animation(name, duration)
    move.pulse("Body", "scaleY", 1.025)
    move.swing("Tail", "rotation", 9, wags)
    if blink_at:
        move.show("eyes", (blink_at, "shut"), (blink_at + 0.13, "open"))
    return move


def _beam(move, start, end):
    move.show("eyes", (start, "glad"), (end, "open"))
    move.show("mouth", (start, "open"), (end, "smile"))


def _idle(rig):
    move = _alive(rig, "Idle", 2.2, blink_at=1.5)
    move.swing("Neck", "rotation", 1.5)
    for ear in _both("Ear"):
        move.pulse(ear, "rotation", -4)


def _look_aside(rig, name, side):
    move = _alive(rig, name, 2.2, 2, blink_at=1.65)
    move.hold("Face", "x", 7 * side, 0.4, 1.6)
    move.hold("Neck", "rotation", -9 * side, 0.5, 1.6)
    move.hold("Body", "rotation", -2 * side, 0.5, 1.6)
    move.pulse(_both("Ear")[side > 0], "rotation", -16, 2, 0.6, 1.4)


def _look_down(rig):
    move = _alive(rig, "Idle_Down", 2.2, blink_at=1.7)
    move.hold("Face", "y", -5, 0.4, 1.6)
    move.hold("Neck", "y", -5, 0.5, 1.6)
    for ear, foot in zip(_both("Ear"), _both("Foot")):
        move.hold(ear, "rotation", -12, 0.6, 1.6)
        move.swing(foot, "rotation", 14, 2, 0.4, 1.8)


def _blink_twice(rig):
    move = _alive(rig, "Idle_Eb", 1.6, blink_at=0.4)
    move.show("eyes", (0.8, "shut"), (0.93, "open"))
    for ear in _both("Ear"):
        move.pulse(ear, "rotation", -12, 2, 0.3, 1.1)


def _happy(rig):
    move = _alive(rig, "Happy", 2, 5)
    _beam(move, 0.2, 1.75)
    move.swing("Body", "rotation", 4, 2)
    move.swing("Neck", "rotation", 7, 2)
    move.key("Arm_R", "rotation", (0.35, 105), (0.6, 75), (0.85, 110), (1.1, 75), (1.35, 110))
    for ear in _both("Ear"):
        move.pulse(ear, "rotation", -10, 4)


def _jump_for_joy(rig):
    move = _alive(rig, "Tap", 1.6, 5)
    _beam(move, 0.08, 1.45)
    for start in (0, 0.65):
        move.key("Hop", "y", (start + 0.16, 0), (start + 0.4, 30), (start + 0.64, 0))
        move.key("Hop", "scaleY", (start + 0.12, 0.88), (start + 0.3, 1.06), (start + 0.55, 1))
        move.key("Hop", "scaleX", (start + 0.12, 1.08), (start + 0.3, 0.96), (start + 0.55, 1))
        for ear in _both("Ear"):
            move.key(ear, "rotation", (start + 0.28, -16), (start + 0.58, 10))
    move.key("Hop", "scaleY", (1.38, 0.93))
    for arm, foot in zip(_both("Arm"), _both("Foot")):
        move.hold(arm, "rotation", 95, 0.35, 1.15)
        move.pulse(foot, "rotation", -18, 2, 0.15, 1.3)


def add_waking(rig):
    """All that a sitting pet does."""
    _idle(rig)
    _look_aside(rig, "Idle_Left", -1)
    _look_aside(rig, "Idle_Right", 1)
    _look_down(rig)
    _blink_twice(rig)
    _happy(rig)
    _jump_for_joy(rig)


def add_sleeping(rig):
    """One slow breath, and the twitch of an ear."""
    move = rig.animation("Sleep", 3)
    move.pulse("Body", "scaleY", 1.08)
    move.pulse("Neck", "rotation", -2.5)
    move.pulse("Neck", "y", 1.5)
    move.swing("Tail", "rotation", 5)
    move.pulse("Ear_R", "rotation", -8, 2, 2, 2.6)
