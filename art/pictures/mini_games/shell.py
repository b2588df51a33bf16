"""The countdown before a game and the popups after it."""

import kit as k

from . import parts

COUNTDOWN = (("3", k.CORAL, 210), ("2", k.ORANGE, 210), ("1", k.BLUE, 210), ("Go!", k.LEAF, 130))
QUESTIONS = (("Play Again_img.png", "Play again?", 72, k.ROSE),
             ("Congratulations_img.png", "Congratulations!", 55, k.ROSE),
             ("Do Yoy Want To Quit_img.png", "Do you want to quit?", 40, k.PURPLE))


def count(words, color, size):
    """One beat of the countdown on a rosette, about the origin."""
    rosette = k.scallop(0, 0, 138, 138, color, 16, line=5) + k.circle(0, 0, 120, k.lighter(color, 0.75), stroke=k.WHITE)
    return rosette + parts.headline(words, size * 0.34, size, color)


def card(width, height, color, top=36):
    """A popup's card; `top` is left free for an ornament."""
    tall = height - top - 12
    return (k.rect(5, top + 9, width - 10, tall, k.INK, 56, flat=True, opacity=0.2)
            + k.rect(5, top, width - 10, tall, color, 56, line=5)
            + k.rect(21, top + 16, width - 42, tall - 32, k.lighter(color, 0.8), 42, stroke=k.WHITE))


def play_again_card():
    """Crowned by an arrow that goes round again."""
    arrow = k.stroke("M15-9A18 18 0 1 0 17 7", k.WHITE, 7)
    tip = k.polygon([(24, -22), (25, 0), (4, -4)], k.WHITE, 2, flat=True)
    badge = k.circle(0, 0, 35, k.BLUE) + arrow + tip
    return card(600, 400, k.SKY) + k.mirror(k.star(232, 40, 20, rotate=-12), 300) + k.place(badge, 300, 39)


def quit_card():
    """Crowned by an open door."""
    door = (k.rect(-15, -21, 30, 42, k.WHITE, 4, flat=True)
            + k.polygon([(-15, -21), (5, -14), (5, 27), (-15, 21)], k.YELLOW, 2, line=2.5))
    badge = k.circle(0, 0, 35, k.PURPLE) + door + k.dot(0, 6, 2.4, k.BROWN)
    return card(600, 400, k.LILAC) + k.mirror(k.heart(232, 40, 17, k.PINK, rotate=-12), 300) + k.place(badge, 300, 39)


def congratulation_card():
    """A cup in a shower of stars."""
    shower = k.group(k.star(x, y, size, color, rotate=x) for x, y, size, color in (
        (196, 92, 30, k.PINK), (122, 122, 20, k.SKY), (66, 84, 26, k.LILAC), (80, 330, 26, k.MINT),
        (150, 290, 15, k.PINK), (150, 366, 17, k.LILAC)))
    return card(620, 440, k.YELLOW, top=60) + k.mirror(shower, 310) + k.place(parts.trophy(), 310, 80, 1.55)


def plate(width, height, color):
    """A glossy oblong button."""
    return (k.rect(4, 11, width - 8, height - 13, k.INK, 38, flat=True, opacity=0.18)
            + k.rect(4, 4, width - 8, height - 13, color, 38) + k.highlight("M16 38Q19 19 40 16", 5))


def assets():
    for number, beat in enumerate(COUNTDOWN, 1):
        yield k.picture(f"StartScreen_{number}.png", 320, 320, count(*beat), centered=True)
    for name, words, size, color in QUESTIONS:
        yield k.picture(name, 480, 100, parts.headline(words, size * 0.27, size, color, -6), centered=True)
    yield k.picture("congrates_bg0.png", 600, 400, play_again_card())
    yield k.picture("congrates_bg1.png", 620, 440, congratulation_card())
    yield k.picture("congrates_bg2.png", 600, 400, quit_card())
    cross = k.mirror(k.stroke("M-17-17L17 17", k.WHITE, 13))
    yield k.picture("playagain_button0.png", 170, 170, k.round_button(170, k.RED, cross))
    yield k.picture("playagain_button1.png", 170, 170, k.round_button(170, k.LEAF, parts.tick(0, 0, 27)))
    yield k.picture("thanks-button.png", 220, 100, plate(220, 100, k.PURPLE))
    # The top of the canvas stays clear: the note above the button reaches into it.
    yield k.picture("ok.png", 120, 100, k.place(plate(120, 74, k.LEAF) + parts.tick(61, 35, 23), 0, 26))
