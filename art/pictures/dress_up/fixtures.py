"""What stays in the room whatever its decoration, in the screen's own 768 by 1280."""

import kit as k


def bunting():
    """Pennants in two swags under the ceiling."""
    flags = ""
    for index in range(6):
        share = (index + 1) / 7
        flag = k.polygon([(-22, 0), (22, 0), (0, 50)], k.lighter(k.RAINBOW[index % 5], 0.15), 4, line=3)
        flags += k.place(flag + k.dot(0, 16, 5, k.WHITE, 0.8), 384 * share, 30 + 200 * share * (1 - share),
                         rotate=28 * (1 - 2 * share))
    return k.mirror(flags + k.stroke("M0 30Q192 130 384 30", k.outline_of(k.CREAM), 4), 384) + k.bow(384, 40, 26)


def hanging_dress(color, trim):
    """A little dress on a hanger, whose hook is at the origin."""
    hanger = k.stroke("M0 24V10a8 8 0 1 0-8-8", k.outline_of(k.GREY), 4) + k.tube("M-26 38L0 24L26 38", k.WOOD, 5, 2)
    skirt = k.path(f"M-20 78H20Q42 106 48 146{k.scallop_edge(-96, 5, 9)}Q-42 106-20 78Z", color, line=3)
    bodice = k.path("M-25 36L-12 32Q0 48 12 32L25 36L20 80H-20Z", color, line=3)
    sleeves = k.mirror(k.circle(28, 46, 12, k.lighter(color), line=3))
    return hanger + sleeves + skirt + bodice + k.rect(-22, 74, 44, 10, k.WHITE, 5, line=2) + k.place(trim, 0, 118)


def clothes_rail():
    """Two dresses on a rail."""
    rail = k.tube("M30 290H236", k.WOOD, 9, 3) + k.mirror(k.circle(26, 290, 12, k.YELLOW, line=3), 133)
    return (rail + k.place(hanging_dress(k.SKY, k.star(0, 0, 15, k.WHITE, flat=True)), 80, 288, 1.05)
            + k.place(hanging_dress(k.YELLOW, k.heart(0, 0, 13, k.PINK, flat=True)), 186, 288, 1.05))


def chest_of_drawers():
    """The chest on which the camera stands."""
    def drawer(y):
        return k.rect(30, y, 164, 50, k.lighter(k.LILAC, 0.45), 12, line=3) + k.heart(112, y + 25, 12, k.YELLOW)

    feet = k.mirror(k.rect(32, 796, 26, 32, k.WOOD, 10), 112)
    return (k.shadow(112, 824, 118, 16) + feet + k.rect(16, 668, 192, 140, k.CREAM, 16) + drawer(688) + drawer(746)
            + k.rect(4, 656, 216, 22, k.WOOD, 11) + k.highlight("M18 663H70", 4))


def looking_glass():
    """A tall oval mirror on a stand."""
    stand = k.tube("M0 770V800M-52 826Q-40 796 0 800Q40 796 52 826", k.WOOD, 13)
    glass = k.ellipse(0, 634, 66, 128, k.linear("#f4fbff", k.lighter(k.SKY)), stroke=k.outline_of(k.YELLOW), line=3)
    light = k.highlight("M-40 610L14 548M-38 648L34 566M4 722L38 682", 9, 0.8)
    return (k.shadow(0, 830, 88, 14) + stand + k.scallop(0, 634, 79, 141, k.lighter(k.YELLOW, 0.25), 24) + glass + light
            + k.bow(0, 490, 32))


def room():
    """Cornice, skirting board and furniture."""
    cornice = k.rect(-10, -10, 788, 40, k.WHITE)
    skirting = k.rect(0, 764, 768, 26, k.linear((0, k.INK, 0.14), (1, k.INK, 0))) + k.rect(-10, 728, 788, 38, k.WHITE)
    moulding = k.stroke("M0 740H768", k.GREY, 3, 0.7)
    return (cornice + bunting() + skirting + moulding + clothes_rail() + chest_of_drawers()
            + k.place(looking_glass(), 668))


def shelf():
    """A board with a lace edge, 200 by 40; things stand at half its height."""
    top = k.polygon([(16, 8), (184, 8), (196, 20), (4, 20)], k.lighter(k.WOOD), 3, line=3)
    return k.frill(12, 24, 176, 8, k.WHITE, 11, line=2.5) + top + k.rect(3, 19, 194, 11, k.WOOD, 5, line=3)


def panel():
    """The padded strip that holds the categories, 768 by 170."""
    seam = k.stroke("M46 22H722a30 30 0 0 1 30 30V118a30 30 0 0 1-30 30H46a30 30 0 0 1-30-30V52a30 30 0 0 1 30-30",
                    k.WHITE, 4, 0.9, "10 12")
    return (k.rect(4, 16, 760, 152, k.INK, 42, flat=True, opacity=0.18)
            + k.rect(4, 9, 760, 152, k.lighter(k.PINK, 0.3), 42) + seam)


def corner(floor):
    """A bit of room, 100 by 100, in which either the floor or the wall stands out."""
    if floor:
        outline = k.polygon_data([(20, 22), (80, 22), (104, 82), (-4, 82)], 5)
        chequer = k.checks((-4, 22, 108, 60), k.TEAL, k.WHITE, 20, rows=3, spread=1.8)
        return k.clip(chequer, outline) + k.path(outline, None, stroke=k.outline_of(k.TEAL))
    paper = k.rect(8, 8, 72, 84, k.PINK, 4) + k.dots((10, 10, 68, 80), radius=5, step=28, opacity=0.9)
    return paper + k.rect(70, 2, 24, 92, k.lighter(k.PINK), 11) + k.ellipse(82, 11, 7, 4, k.BERRY, flat=True)
