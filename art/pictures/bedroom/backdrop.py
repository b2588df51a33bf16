"""What is behind the bed: walls, floors, canopies and pictures."""

import kit as k

from ..furnishing import floors, frames, walls
from ..furnishing.category import Category, backdrop, floor_icon, wall_icon
from ..furnishing.walls import pale, paper

# Walls and floors are drawn in screen coordinates.
FOOT = 722  # where they meet
WALL = (0, -8, 770, FOOT + 8)
DADO = (0, 580, 770, FOOT - 580)
FLOOR = (0, 700, 768, 582)


def wallpapers():
    """Ten walls, each with its own paper and its own foot."""
    flat = {"flat": True}
    night_sky = [k.moon(0, 0, 22, k.BUTTER, **flat), k.star(0, 0, 13, k.WHITE, **flat), k.sparkle(0, 0, 11)]
    planet = k.dot(0, 0, 17, k.PEACH) + k.turn(k.ellipse(0, 0, 30, 7, None, line=3.5, stroke=k.WHITE), -20)
    kite = (k.polygon([(0, -26), (19, -6), (0, 24), (-19, -6)], k.CORAL, 3, **flat)
            + k.stroke("M-17-6H17M0-24V22q-12 12 0 20t-4 18", k.WHITE, 2.5))
    boat = k.path("M2-26L22 6H2ZM-3-16V6H-18Z", k.WHITE, **flat) + k.path("M-24 11H24L14 24H-14Z", k.CORAL, **flat)
    designs = [
        paper(WALL, k.LILAC, k.star(0, 0, 10, k.WHITE, **flat), 96, 48, 0.9, 0) + walls.boards(DADO, k.CREAM),
        paper(WALL, k.mix(k.BLUE, k.NAVY, 0.4), night_sky, 104, opacity=1) + walls.cloud_bank(DADO, k.BLUE),
        paper(WALL, k.PINK, k.bow(0, 0, 20, k.WHITE, **flat), 120, 30, 1) + walls.lace(DADO, k.PINK),
        paper(WALL, k.SKY, [kite, k.cloud(0, 0, 34, **flat)], 150) + walls.hills(DADO),
        paper(WALL, k.YELLOW, [k.animal_head(animal, 0, 0, 22) for animal in ("bear", "bunny")], 136, opacity=0.55)
        + walls.panelling(DADO, pale(k.MINT, 0.4)),
        paper(WALL, k.MINT, [k.flower(0, 0, 18, k.PINK, **flat), k.leaf(0, 0, 13, k.GRASS, **flat)], 92, opacity=0.7)
        + walls.fence(DADO),
        paper(WALL, k.PURPLE, [planet, k.sparkle(0, 0, 13), k.star(0, 0, 11, k.BUTTER, **flat)], 112, opacity=0.95)
        + walls.mountains(DADO, k.PURPLE),
        paper(WALL, k.TEAL, boat, 136, opacity=0.8) + walls.sea(DADO, k.BLUE),
        paper(WALL, k.PEACH, k.crown(0, 0, 20, **flat), 120, opacity=0.9) + walls.town(DADO),
        paper(WALL, k.GRASS) + k.dots(WALL, radius=12, step=96) + walls.bunting(40, 770) + walls.orchard(DADO),
    ]
    return backdrop([k.crop(design, WALL) + walls.trims(FOOT + 2) for design in designs], (770, 860), (770, 1290),
                    (385, 638), (235, 390, 300, 300), wall_icon(k.LILAC))


def floor_coverings():
    """Ten floors."""
    birch = k.lighter(k.WOOD, 0.4)
    designs = [
        floors.runners(FLOOR, [birch, k.lighter(birch, 0.18)], 70, k.darker(birch, 0.12)),
        floors.carpeted(FLOOR, pale(k.PINK, 0.35), k.heart(0, 0, 22, k.WHITE, flat=True)),
        k.checks(FLOOR, pale(k.SKY, 0.25), k.WHITE, 80),
        floors.carpeted(FLOOR, pale(k.PURPLE, 0.35), [k.moon(0, 0, 24, k.BUTTER, flat=True), k.sparkle(0, 0, 18)], 96),
        floors.honeycomb(FLOOR, [pale(color, 0.45) for color in (k.MINT, k.PINK, k.YELLOW)]),
        floors.meadow(FLOOR),
        floors.carpeted(FLOOR, pale(k.BLUE, 0.4), k.cloud(0, 0, 40, flat=True), 136),
        floors.chevrons(FLOOR, [pale(k.PEACH, 0.15), k.CREAM]),
        floors.play_mats(FLOOR, [pale(color, 0.4) for color in (k.MINT, k.YELLOW, k.SKY)]),
        floors.diamonds(FLOOR, pale(k.LILAC, 0.25), k.WHITE),
    ]
    return backdrop(designs, (768, 446), (768, 714), (384, 924), (234, 800, 300, 300), floor_icon(k.PINK))


def _canopy(color, top, pattern="", tie="", trim=""):
    """Drapes that fall from `top` and part around the bed. They stay narrow where the lamp and the picture hang."""
    drape = ("M4-280H58C74-150 150-84 246-22C296 10 290 90 270 128Q300 190 302 262Q270 280 226 262Q250 190 246 132"
             "C190 40 30-30 4-280Z")
    folds = k.stroke("M24-270C54-80 200-6 256 112M44-270C76-110 250-50 266 104M262 150Q272 200 262 254",
                     k.darker(color, 0.16), 3.5, 0.7)
    lining = k.path("M-40-280H40L120-90L262 40V236H-262V40L-120-90Z", pale(color, 0.6), line=0, opacity=0.85)
    side = (k.path(drape, color, line=0) + k.clip(pattern, drape) + folds
            + k.path(drape, None, stroke=k.outline_of(color)) + trim
            + (k.place(tie, 260, 130) if tie else k.rect(238, 120, 42, 18, k.YELLOW, 9, line=3)))
    hook = k.stroke("M0-346V-320", k.outline_of(color), 5) + k.circle(0, -340, 7, k.YELLOW, line=3)
    return k.place(lining + k.mirror(side) + hook + top, -6)


def canopies():
    """Five canopies."""
    cloth = (0, -300, 310, 590)

    def hood(color, frill):
        return k.frill(-72, -286, 144, 16, frill, 6) + k.path("M-76-282V-290Q-26-298 0-330Q26-298 76-290V-282Z", color)

    hem = [(14, -230), (34, -166), (66, -106), (108, -52), (156, -4), (204, 50)]
    blossoms = k.group(k.leaf(x + 14, y + 20, 13, rotate=140) + k.flower(x, y, 17, color)
                       for (x, y), color in zip(hem, (k.PINK, k.WHITE, k.YELLOW) * 2))
    wreath = k.group(k.flower(x, y, 27, color) for x, y, color in
                     ((-52, -286, k.WHITE), (52, -286, k.WHITE), (0, -298, k.PINK)))
    designs = [
        _canopy(pale(k.SKY, 0.2), hood(k.SKY, k.WHITE)),
        _canopy(pale(k.PINK, 0.15), k.frill(-64, -282, 128, 20, k.WHITE, 6) + k.crown(0, -302, 52),
                k.scatter(cloth, k.heart(0, 0, 10, k.WHITE, flat=True), 52), k.bow(0, 0, 34, k.ROSE)),
        _canopy(k.mix(k.PURPLE, k.BLUE, 0.4), k.moon(34, -312, 34) + k.cloud(0, -282, 68),
                k.scatter(cloth, k.star(0, 0, 11, k.BUTTER, flat=True), 54, tilt=20), k.star(0, 0, 30)),
        _canopy(k.MINT, wreath, tie=k.flower(0, 0, 30, k.PINK), trim=blossoms),
        _canopy(k.CREAM, hood(k.CORAL, k.YELLOW), k.stripes(cloth, k.CORAL, 26, angle=64, opacity=0.85),
                k.circle(0, 0, 22, k.SKY)),
    ]
    return Category((620, 700), designs, (-316, -350, 620, 640))


def pictures():
    """Ten framed pictures."""
    designs = (
        ("arch", k.WOOD, frames.night()),
        ("heart", k.ROSE, frames.portrait("bunny", k.SKY)),
        ("bear", k.WOOD, frames.sunshine()),
        ("blossom", k.PINK, frames.butterfly()),
        ("hexagon", k.TEAL, frames.fish()),
        ("stamp", k.SKY, frames.boat()),
        ("house", k.MINT, frames.portrait("panda", k.PINK)),
        ("star", k.YELLOW, frames.night()),
        ("oval", k.PURPLE, frames.portrait("unicorn", k.PINK)),
        ("oblong", k.CORAL, frames.flower()),
    )
    return Category((170, 190), [k.place(frames.framed(*design), scale=0.95) for design in designs],
                    (-85, -90, 170, 180))
