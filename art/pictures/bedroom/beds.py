"""Beds, seen from the foot. Each is a headboard with the mattress, and a footboard that lies over the blanket."""

import kit as k

from ..furnishing.category import Category

ASIDE = -5  # the room puts the headboard this far off the footboard's axis


def _posts(x, top, foot, color, finial):
    """A pair of bed posts, each crowned by a drawing made about the origin."""
    post = k.rect(x - 15, top, 30, foot - top, color, 11) + k.highlight(f"M{x - 5} {top + 30}v50", 4, 0.45)
    return k.mirror(post + k.place(finial, x, top - 8))


def _knob(color):
    return k.circle(0, 0, 21, color) + k.gleam(0, 0, 21)


def _wooden():
    light = k.lighter(k.WOOD, 0.4)
    head = (k.path("M-200 120V-100Q0-220 200-100V120Z", k.WOOD)
            + k.path("M-166 120V-84Q0-176 166-84V120Z", light, line=3, stroke=k.darker(k.WOOD, 0.2)))
    foot = (k.path("M-226 122V44Q0 0 226 44V122Z", k.WOOD)
            + k.path("M-190 104V60Q0 26 190 60V104Z", light, line=3, stroke=k.darker(k.WOOD, 0.2)))
    return (head + _posts(204, -118, 180, k.WOOD, _knob(k.WOOD)),
            foot + k.heart(0, 74, 20, k.PINK) + _posts(232, 32, 142, k.WOOD, _knob(k.WOOD)))


def _cloud():
    puffs = [(-160, -50, 58), (-108, -112, 56), (-24, -140, 62), (66, -128, 58), (138, -88, 54), (170, -20, 48),
             (-172, 30, 46), (172, 50, 46), (0, 30, 190, 130)]
    tint = k.lighter(k.SKY, 0.45)
    head = k.mirror(k.rect(180, 60, 28, 120, k.SKY, 11)) + k.merged(puffs, tint)
    billows = [(x, 78 - rise, 46) for x, rise in ((-206, -4), (-140, 14), (-70, 22), (0, 26), (70, 22), (140, 14),
                                                  (206, -4))]
    foot = k.mirror(k.rect(190, 100, 32, 42, k.SKY, 11)) + k.merged([*billows, "M-206 70H206V128H-206Z"], tint)
    return (head + k.moon(-140, -104, 32) + k.star(118, -120, 22, rotate=14) + k.star(10, -166, 17),
            foot + k.face(0, 76, 52, "sleep"))


def _princess():
    shape = "M-200 120V-70Q-196-128-130-116Q-84-108-56-134Q0-176 56-134Q84-108 130-116Q196-128 200-70V120Z"
    quilting = k.group(k.stripes((-200, -170, 400, 290), k.darker(k.PINK), 3, 44, angle, 0.5) for angle in (45, -45))
    head = k.path(shape, k.PINK) + k.clip(quilting, shape) + k.tube(shape, k.YELLOW, 12, 3) + k.crown(0, -168, 42)
    board = "M-226 116V56Q-170 24-104 42Q0-6 104 42Q170 24 226 56V116Z"
    foot = k.path(board, k.PINK) + k.tube(board, k.YELLOW, 12, 3) + k.bow(0, 66, 38, k.WHITE)
    finial = k.heart(0, 0, 23, k.PINK)
    return head + _posts(204, -100, 180, k.YELLOW, finial), foot + _posts(232, 34, 142, k.YELLOW, finial)


def _bear():
    fur = k.animal_color("bear")
    head = (k.mirror(k.rect(176, 40, 30, 140, k.BROWN, 11)) + k.rect(-208, -70, 416, 200, fur, 70)
            + k.animal_head("bear", 0, -134, 70) + k.mirror(k.ellipse(92, -84, 30, 24, fur)))
    sole = k.ellipse(186, 74, 62, 66, fur) + k.paw(186, 74, 42, k.lighter(fur, 0.55))
    return head, k.rect(-200, 36, 400, 88, fur, 26) + k.heart(0, 80, 26, k.CREAM) + k.mirror(sole)


def _castle():
    def battlements(half, top, foot, count):
        step = 2 * half / (2 * count - 1)
        merlons = f"h{step:g}v24h{step:g}v-24" * (count - 1) + f"h{step:g}"
        outline = f"M{-half} {foot}V{top}{merlons}V{foot}Z"
        bricks = k.tiles((-half, top, 2 * half, foot - top), k.lighter(k.LILAC, 0.35), 62, 36, k.LILAC, 4, True)
        return k.clip(bricks, outline) + k.path(outline, None, stroke=k.outline_of(k.LILAC))

    def tower(x, top, foot, half, roof):
        window = k.path(f"M{x - 8} {top + 48}v-20a8 8 0 0 1 16 0v20Z", k.YELLOW, line=3)
        cone = k.polygon([(x - half - 9, top + 4), (x, top - roof), (x + half + 9, top + 4)], k.PINK, 7)
        return k.rect(x - half, top, 2 * half, foot - top, k.lighter(k.LILAC, 0.6), 7) + window + cone

    gate = k.path("M-30 124V94a30 30 0 0 1 60 0V124Z", k.PINK) + k.stroke("M0 66V122", k.outline_of(k.PINK), 3)
    return (battlements(170, -150, 120, 5) + k.mirror(tower(186, -124, 180, 28, 82)),
            battlements(206, 24, 124, 6) + gate + k.mirror(tower(222, 44, 142, 27, 68)))


def _garden():
    def bars(half, top, rise, foot, count):
        spots = (half * (2 * index / (count - 1) - 1) for index in range(count))
        slats = k.group(k.rect(x - 9, top - rise * (1 - (x / half) ** 2), 18, foot - top + rise * (1 - (x / half) ** 2),
                               k.WHITE, line=3) for x in spots)
        return slats + k.tube(f"M{-half} {top}Q0 {top - 2 * rise} {half} {top}", k.MINT, 20)

    def posy(y):
        return (k.mirror(k.leaf(72, y + 6, 20, rotate=95) + k.flower(42, y + 2, 20, k.WHITE))
                + k.flower(0, y, 30, k.PINK, petals=6))

    finial = k.flower(0, 0, 23, k.YELLOW, k.CORAL, 6)
    foot = bars(228, 46, 22, 112, 11) + k.rect(-228, 104, 456, 22, k.MINT) + posy(28)
    return (bars(200, -86, 72, 120, 11) + posy(-160) + _posts(204, -104, 180, k.MINT, finial),
            foot + _posts(232, 32, 142, k.MINT, finial))


DESIGNS = (_wooden, _cloud, _princess, _bear, _castle, _garden)


def _mattress():
    sheet = k.polygon([(-186, 24), (186, 24), (222, 208), (-222, 208)], k.lighter(k.CREAM, 0.5), 20)
    return sheet + k.mirror(k.stroke("M178 44L208 196", k.darker(k.CREAM, 0.1), 3, dash="8 10"))


def footboards():
    """The footboard of each bed, with the shadow under the bed."""
    return [k.place(k.shadow(0, 136, 256, 14) + design()[1], 2) for design in DESIGNS]


def headboards():
    """Six beds; a thumbnail shows the whole bed."""
    def whole(head, foot):
        cover = k.polygon([(-200, 60), (200, 60), (226, 190), (-226, 190)], k.lighter(k.PINK, 0.5), 16)
        return head + _mattress() + k.rect(-100, -30, 200, 84, k.WHITE, 36) + cover + k.place(foot, 0, 110)

    boards = [design() for design in DESIGNS]
    return Category((460, 420), [k.place(head + _mattress(), ASIDE) for head, _ in boards], (-262, -222, 524, 490),
                    [whole(*pair) for pair in boards])
