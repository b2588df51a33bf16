"""The particle effects and their textures. The file format is described in art/README.md."""

import plistlib

import kit as k
from pictures.interface.common import flame

TEXTURE_SIZE = 64
PARTY = [k.ROSE, k.ORANGE, k.YELLOW, "#5fdca8", k.BLUE, k.PURPLE]


def textures():
    """Each drawn about the origin. The white ones take the tint of their particle."""
    letter = "M-15-17H15L-15 17H15"
    return {
        "star": k.star(0, 1, 28, k.WHITE, line=3, stroke="#d9d2d9"),
        "heart": k.heart(0, 0, 28, k.WHITE, line=3, stroke="#d9d2d9"),
        "twinkle": k.glow(0, 0, 24, opacity=0.6) + k.sparkle(0, 0, 30),
        "paper": k.rect(-24, -13, 48, 26, k.WHITE, 5, flat=True),
        "streamer": k.stroke("M-26 0Q-17-20-9 0T9 0T26 0", k.WHITE, 9),
        "petal": k.path("M0 28C-28 8-22-22-7-27L0-19L7-27C22-22 28 8 0 28Z", k.WHITE, line=0),
        "flame": k.blur(k.place(flame(line=0), scale=0.66), 0.8),
        "ember": k.glow(0, 0, 16, k.YELLOW, 1, 0.4),
        "lick": k.blur(k.drop(0, 0, 28, k.WHITE, flat=True), 1.5),
        "z": k.stroke(letter, k.outline_of(k.LILAC), 18) + k.stroke(letter, k.WHITE, 11),
        "water": k.drop(0, 0, 28, k.SKY, line=4, stroke=k.BLUE) + k.highlight("M-10 12Q-10 4-6-3", 5, 0.9),
        "splash": k.dot(0, 0, 24, k.ORANGE) + k.gleam(0, 0, 24, 5),
        "puff": k.scallop(0, 0, 22, 22, k.WHITE, 7, 0.56, line=2, stroke="#d9d2d9"),
    }


def effect(shapes, **settings):
    """The settings of an effect that shows the textures named in `shapes`."""
    return {"textures": [f"particle_{shape}.png" for shape in shapes.split()], **settings}


EFFECTS = {
    # Stars and hearts that burst from whatever was just finished.
    "ToolCompleteParticle": effect(
        "star star heart twinkle", duration=0.25, burst=26, rate=70, life=[0.7, 1.3], area=[20, 20], angle=[0, 360],
        speed=[180, 520], gravity=[0, -160], drag=0.9, startSize=[34, 62], endSize=[12, 26], rotation=[-30, 30],
        spin=[-200, 200], colors=[k.YELLOW, k.YELLOW, k.PINK, k.ROSE, k.MINT, k.SKY, k.LILAC, k.WHITE], fadeOut=0.35),
    # Confetti from the top of the screen, for a game that is won.
    "PhaseCompleteParticle": effect(
        "paper paper streamer star heart", duration=3.5, burst=40, rate=55, life=[3.5, 5], area=[400, 110],
        angle=[235, 305], speed=[90, 280], gravity=[0, -110], drag=0.3, startSize=[24, 42], endSize=[24, 38],
        rotation=[0, 360], spin=[-320, 320], colors=PARTY, fadeIn=0.04, fadeOut=0.2),
    # Petals on the breeze. The map starts them above the screen, so they are born over a tall stretch.
    "SkyParticle": effect(
        "petal petal twinkle", duration=-1, rate=2.6, warmUp=12, life=[9, 13], area=[430, 420], angle=[245, 280],
        speed=[35, 70], startSize=[16, 28], endSize=[14, 24], rotation=[0, 360], spin=[-60, 60],
        colors=[k.WHITE, "#ffc9dc", "#ffdbe8", k.BUTTER], fadeIn=0.12, fadeOut=0.25),
    # The living room's fire, with sparks.
    "fireparticle": effect(
        "flame flame flame ember", duration=-1, rate=16, warmUp=1, life=[0.6, 0.95], area=[26, 4], angle=[82, 98],
        speed=[35, 70], gravity=[0, 50], startSize=[58, 82], endSize=[14, 28], rotation=[-8, 8], spin=[-20, 20],
        fadeIn=0.2, fadeOut=0.45),
    # The tutorial's quieter fire.
    "fire": effect(
        "lick", duration=-1, rate=22, warmUp=1, life=[0.6, 0.9], area=[24, 4], angle=[84, 96], speed=[35, 65],
        gravity=[0, 45], startSize=[46, 68], endSize=[10, 20], rotation=[-10, 10],
        colors=[k.CORAL, k.ORANGE, k.ORANGE, k.YELLOW], fadeIn=0.2, fadeOut=0.5),
    # Sleep. It starts near the right edge of the screen, so it drifts to the left.
    "zzzz": effect(
        "z", duration=-1, rate=1.1, warmUp=2, life=[2.8, 3.2], area=[4, 4], angle=[116, 128], speed=[55, 62],
        gravity=[0, 6], startSize=[22, 26], endSize=[64, 76], rotation=[-16, 8], spin=[-6, 6],
        colors=[k.WHITE, "#dcefff", "#ebdfff"], fadeIn=0.15, fadeOut=0.35),
    # Water from the shower head, down and to the right.
    "Shower_Particle": effect(
        "water", duration=-1, rate=90, life=[0.45, 0.7], area=[16, 6], angle=[275, 312], speed=[260, 400],
        gravity=[0, -520], startSize=[13, 20], endSize=[18, 27], rotation=[-24, -8], fadeIn=0.08, fadeOut=0.3),
    # Juice. The game swaps the texture for a piece of the fruit that was cut, so it has no tints.
    "All_Fruit_Particle": effect(
        "splash", duration=0.05, burst=14, life=[0.45, 0.85], area=[16, 16], angle=[0, 360], speed=[150, 420],
        gravity=[0, -750], startSize=[22, 42], endSize=[8, 16], rotation=[0, 360], spin=[-400, 400], fadeOut=0.35),
    # A bomb goes off in a harmless puff.
    "Bomb_Particle": effect(
        "puff puff puff star", duration=0.12, burst=24, rate=90, life=[0.5, 0.95], area=[18, 18], angle=[0, 360],
        speed=[90, 430], gravity=[0, 90], drag=0.95, startSize=[44, 76], endSize=[80, 130], rotation=[0, 360],
        spin=[-110, 110], colors=[k.WHITE, k.GREY, k.GREY, k.YELLOW, k.ORANGE], fadeOut=0.55),
}


def assets():
    for name, drawing in textures().items():
        yield k.picture(f"particle_{name}.png", TEXTURE_SIZE, TEXTURE_SIZE, drawing, centered=True)
    for name, settings in EFFECTS.items():
        yield k.data_file(f"{name}.plist", plistlib.dumps(settings))
