"""The playground from which the games start, and its board of high scores."""

import kit as k

from . import fruit_game, happy_face, memory, parts

GAMES = ((happy_face, ("Find the", "Happy", "Face")), (memory, ("Memory", "Card")), (fruit_game, ("Zazez", "Ezer")))


def slide():
    """A slide with a little roof; its ladder stands on the origin."""
    posts = k.mirror(k.tube("M36 0V-300", k.WHITE, 11, 3))
    rungs = k.group(k.tube(f"M-34 {y}H34", k.YELLOW, 9, 3) for y in range(-34, -180, -40))
    chute = k.path("M36-204C120-204 120-38 226-30Q238-18 226-6C96-4 104-168 36-176Z", k.PINK)
    roof = (k.polygon([(0, -392), (34, -381), (0, -370)], k.YELLOW, 2, line=3) + k.stroke("M0-392V-350", k.BROWN)
            + k.path(f"M0-362L62-300{k.scallop_edge(-124, 4, 12)}Z", k.CORAL))
    deck = k.rect(-48, -236, 96, 62, k.LILAC, 12) + k.star(0, -204, 18, k.WHITE, flat=True)
    return k.shadow(80, 2, 170, 16) + rungs + posts + chute + k.highlight("M62-190Q92-176 112-134") + deck + roof


def swing():
    """A swing that stands about the origin."""
    legs = k.mirror(k.tube("M60 0L84-230L112 0", k.SKY, 11, 3))
    seat = k.mirror(k.stroke("M30-230V-62", k.outline_of(k.CREAM))) + k.rect(-44, -66, 88, 16, k.CORAL, 8, line=3)
    return k.shadow(0, 2, 136, 14) + legs + seat + k.tube("M-96-232H96", k.YELLOW, 15, 3)


def playground():
    """A lawn with a slide and a swing, a blanket for the baby and a sandy path for the games' buttons."""
    picket = k.path("M-13 0V-62L0-78L13-62V0Z", k.WHITE, line=3)
    fence = k.rect(-10, 634, 788, 12, k.WHITE, line=3) + k.group(k.place(picket, x, 684) for x in range(14, 768, 46))
    sun = k.glow(510, 130, 150, k.BUTTER, 0.7) + k.sun(510, 130, 74)
    blanket = k.scallop(418, 884, 196, 56, k.lighter(k.YELLOW, 0.3), 22)
    blanket += k.ellipse(418, 884, 170, 44, k.CREAM, flat=True)
    sand = k.path("M-10 1040Q190 996 384 1020T778 1010V1370H-10Z", k.lighter(k.YELLOW, 0.6), stroke=k.WOOD)
    return (parts.landscape(570) + sun + parts.tree(690, 650, 0.95) + fence
            + k.place(slide(), 62, 790, 0.9) + k.place(swing(), 660, 760, 0.82) + blanket + sand
            + parts.daisies(((60, 880), (150, 950), (590, 968), (40, 984))))


def game_button(game):
    """A game's tile, about the origin."""
    return (k.rect(-90, -84, 180, 178, k.INK, 44, flat=True, opacity=0.18)
            + k.rect(-90, -92, 180, 178, game.COLOR, 44, line=5)
            + k.rect(-80, -82, 160, 158, k.lighter(game.COLOR, 0.55), 35, stroke=k.WHITE)
            + k.place(game.emblem(), 0, -3, 0.76))


def row_title(game, lines):
    """A game's emblem and name for its row of the board, about the origin."""
    top = 12 - 20 * (len(lines) - 1)
    return (k.place(game_button(game), -82, 0, 0.6)
            + k.group(k.text(line, 60, top + 40 * index, 36, k.WHITE, 3, k.darker(k.PURPLE, 0.6))
                      for index, line in enumerate(lines)))


def board():
    """The board, 700 by 940: a cup on top, room for the heading, and a dark row for each game."""
    wood = k.rect(6, 112, 688, 824, k.YELLOW, 52, line=5) + k.rect(22, 128, 656, 792, k.PURPLE, 38)
    rows = k.group(k.rect(38, y - 100, 624, 200, k.darker(k.PURPLE, 0.45), 28, flat=True) for y in (380, 594, 808))
    crest = k.mirror(k.star(238, 92, 30, k.PINK, rotate=-14) + k.star(172, 108, 21, k.SKY, rotate=-24), 350)
    return wood + rows + crest + k.place(parts.trophy(), 350, 76, 1.45)


def assets():
    yield parts.backdrop("Minigame_bg.png", playground())
    for number, (game, lines) in enumerate(GAMES, 1):
        yield k.picture(f"Minigame_thumb{number}.png", 190, 190, game_button(game), centered=True)
        yield k.picture(f"minigame_titleimg{number}.png", 280, 170, row_title(game, lines), centered=True)
    cup = k.round_button(130, k.ROSE, k.place(parts.trophy(), 0, 2, 0.6))
    yield k.picture("Minigame_Highest Score.png", 130, 130, cup)
    yield k.picture("Highest Score  Popup.png", 700, 940, board())
