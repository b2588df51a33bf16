"""Hints, strips, bars and small buttons that appear on many screens."""

import kit as k

from . import symbols


def round_fade():
    """The curtain between two screens. Its peephole is 92 across, so that at 17 times it clears the whole window."""
    screen = (0, 0, 768, 1280)
    motifs = [k.heart(0, 0, 20, k.WHITE, flat=True), k.star(0, 0, 20, k.BUTTER, flat=True)]
    cloth = k.wash(screen, k.lighter(k.PINK, 0.25)) + k.scatter(screen, motifs, 150, tilt=15, opacity=0.55)
    rosette = k.scallop(384, 640, 92, 92, k.WHITE, 14, line=0) + k.dot(384, 640, 70, k.YELLOW)
    return k.cut_out(cloth + rosette, k.dot(384, 640, 46, k.INK))


def pointing_hand():
    """The hint hand, its fingertip in the top left corner."""
    return k.place(symbols.hand(), 9, 6, 0.95, -22)


def ring_marker():
    """Rings that draw the eye to a spot."""
    return (k.circle(0, 0, 58, None, line=18, stroke=k.WHITE) + k.circle(0, 0, 58, None, line=10, stroke=k.ROSE)
            + k.circle(0, 0, 36, None, line=6, stroke=k.YELLOW))


def hint_arrow():
    """An arrow that points down."""
    corners = [(27, 5), (63, 5), (63, 58), (92, 58), (45, 120), (-2, 58), (27, 58)]
    return k.polygon(corners, k.YELLOW, 11) + k.highlight("M37 17V52")


def reward_heart():
    """The heart that the baby gives for being cared for."""
    return (k.heart(70, 63, 67, k.WHITE, flat=True) + k.heart(70, 63, 59) + k.highlight("M24 44Q25 24 42 21", 8)
            + k.face(70, 62, 36, "happy"))


def thought_bubble():
    """A cloud with room for a wish, trailing off to the bottom left."""
    edge = k.outline_of(k.lighter(k.LILAC))
    return (k.scallop(106, 81, 76, 62, k.WHITE, 9, 0.62, stroke=edge) + k.circle(33, 157, 14, k.WHITE, stroke=edge)
            + k.circle(12, 179, 8, k.WHITE, line=3.5, stroke=edge))


def category_strip():
    """The lower bar of a decoration panel; the item strip shows through its clear top."""
    color = k.lighter(k.LILAC, 0.15)
    return (k.rect(2, 37, 764, 111, color, 26) + k.rect(11, 45, 746, 95, k.WHITE, 20, flat=True, opacity=0.22)
            + k.highlight("M16 66Q17 51 34 50", 5))


def item_strip():
    """The upper bar of a decoration panel; its foot hides behind the category strip."""
    edge = k.outline_of(k.PINK)
    return (k.rect(2, 2, 728, 200, k.lighter(k.PINK, 0.3), 30, stroke=edge)
            + k.rect(9, 8, 714, 200, k.CREAM, 24, line=0)
            + k.dots((20, 14, 692, 146), k.PINK, 4, 44, 0.16))


def page_arrow():
    """Points to the next page."""
    corners = [(-24, -39), (36, 0), (-24, 39)]
    return (k.polygon(corners, k.WHITE, 17, line=11, stroke=k.WHITE) + k.polygon(corners, k.YELLOW, 17)
            + k.highlight("M-15-8V-19Q-14-24-8-21", 5))


# The room shows through the card twice: the bedroom's lamp through an opening at the top left, where no lesson writes,
# and her crown in the feeding room through a faint window in the lower edge, which can still hold the last line of a
# long text.
CARD_OPENING = (-40, -40, 138, 94, 26)
CARD_WINDOW = (273, 220, 58, 54)


def card_opening(grow=0, drop=0):
    x, y, width, height, radius = CARD_OPENING
    return k.rect(x, y + drop, width + grow, height + grow, k.INK, radius + grow, flat=True)


def message_card():
    """The card of the tutorials; text may begin 23 from its left edge below the opening, and 40 from its top."""
    x, y, width, height, radius = CARD_OPENING
    edge = k.outline_of(k.PINK)
    outline = k.rect(2, 2, 516, 212, k.INK, 32, flat=True)
    window = k.ellipse(*CARD_WINDOW, k.INK, flat=True)
    paper = k.rect(11, 11, 498, 194, "#fffaf0", 24, line=0)
    valance = k.frill(11, 0, 498, 20, k.lighter(k.PINK, 0.45), 14, 11, line=0)
    card = k.rect(2, 2, 516, 212, k.PINK, 32) + k.cut_out(paper + k.clip(valance, paper), card_opening(grow=9))
    pane = k.clip(k.ellipse(*CARD_WINDOW, "#fffaf0", flat=True, opacity=0.3), outline)
    rims = k.clip(k.rect(x, y, width, height, None, radius, line=k.LINE, stroke=edge)
                  + k.ellipse(*CARD_WINDOW, None, line=k.LINE, stroke=edge), outline)
    shadow = k.rect(2, 8, 516, 212, k.INK, 32, flat=True, opacity=0.15)
    return (k.cut_out(shadow, card_opening(drop=6) + window) + k.cut_out(card, card_opening() + window) + pane + rims
            + k.flower(484, 181, 16, k.LILAC) + k.flower(459, 192, 9, k.SKY))


def pill_button(width, height, color, symbol):
    """A wide button with a white sign."""
    sign = k.place(symbol(k.outline_of(color)), width / 2, height / 2 - 2, height / 85)
    return (k.rect(2, 8, width - 4, height - 8, k.INK, height, flat=True, opacity=0.18)
            + k.rect(2, 2, width - 4, height - 9, color, height)
            + k.gleam(height / 2, height / 2 - 2, height / 2 - 4, 5)
            + sign)


def gauge_frame(width, height, color=k.LILAC):
    """The trough of a bar."""
    inset = height * 0.15
    return (k.rect(1.5, 1.5, width - 3, height - 3, k.WHITE, height, line=3, stroke=k.outline_of(color))
            + k.rect(inset, inset, width - 2 * inset, height - 2 * inset, k.lighter(color, 0.55), height, flat=True))


def gauge_fill(width, height, color=symbols.GREEN):
    """The striped bar that grows in a trough."""
    bar = k.rect(0, 0, width, height, color, height, line=0)
    stripes = k.stripes((0, 0, width, height), width=height * 0.45, angle=35, opacity=0.22)
    return bar + k.clip(stripes, bar) + k.highlight(f"M{height / 2} {height * 0.27}H{width - height / 2}", height / 8)


def flame(outer=k.ORANGE, inner=k.YELLOW, **style):
    """A flame about the origin, 86 high."""
    tongue = "M2-42C6-24 20-22 21-8Q26-12 26-20C44 8 32 42 0 42C-34 42-40 10-24-12Q-22-4-17-2C-20-20-8-32 2-42Z"
    return k.path(tongue, outer, **style) + k.drop(0, 16, 22, inner, flat=True)


def assets():
    yield k.tall_picture("FxTransitionRoundFade.png", round_fade())
    # A little wider than the screen, because the name box holds it off centre.
    yield k.picture("Complete_PopupBg.png", 776, 1024, k.rect(0, 0, 776, 1024, k.INK, flat=True, opacity=0.55))
    yield k.picture("fruitview_close.png", 96, 96, symbols.button(96, k.CORAL, symbols.cross))
    yield k.picture("Common_Indication_Hand.png", 100, 120, pointing_hand())
    yield k.picture("Common_Indication_Round.png", 140, 140, ring_marker(), centered=True)
    yield k.picture("Common_ArrowIndication.png", 90, 120, hint_arrow())
    yield k.picture("heart_progress_2.png", 140, 126, reward_heart())
    yield k.picture("DropShadow.png", 220, 56, k.shadow(110, 28, 110, 28))
    yield k.picture("common_thinkingpopup.png", 200, 190, thought_bubble())
    yield k.picture("Mainpanel.png", 768, 150, category_strip())
    yield k.picture("Subpanel.png", 732, 160, item_strip())
    yield k.picture("View1_Next.png", 70, 80, page_arrow(), centered=True)
    yield k.picture("View1_Pre.png", 70, 80, k.flip(page_arrow()), centered=True)
    yield k.picture("congrates_bg3.png", 520, 220, message_card())
    yield k.picture("common_Next.png", 130, 70, pill_button(130, 70, symbols.GREEN, symbols.forward))
    yield k.picture("common_Skip.png", 120, 64, pill_button(120, 64, k.SKY, symbols.skip))
    yield k.picture("progress.png", 360, 52, gauge_frame(360, 52))
    yield k.picture("progress_bar.png", 344, 36, gauge_fill(344, 36))
    yield k.picture("fire.png", 90, 90, flame(), centered=True)
