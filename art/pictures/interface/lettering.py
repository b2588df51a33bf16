"""Display lettering for titles."""

import itertools
import re
from xml.sax.saxutils import escape

import kit as k

CANDY = (k.ROSE, k.ORANGE, "#f7c531", "#4ecb9c", k.BLUE, k.PURPLE)


def sticker_text(words, x, y, size, colors=CANDY, edge=k.PURPLE, font="Quicksand", plump=0.022):
    """Plump letters with a white rim, centred on `x`. Several `colors` go to the letters in turn.

    Scripts whose letters join need a single colour.
    """
    letters = re.findall(r" ?\S", words)
    runs = [(words, colors)] if isinstance(colors, str) else list(zip(letters, itertools.cycle(colors)))

    def layer(grow, paint=None, drop=0):
        spans = (k.element("tspan", escape(run.strip()), dx=size * 0.3 if run[0] == " " else None,
                           fill=paint or color, stroke=paint or color) for run, color in runs)
        return k.element("text", k.group(spans), x=x, y=y + drop, font_family=font, font_weight="bold", font_size=size,
                         text_anchor="middle", stroke_width=2 * (grow + plump * size), stroke_linejoin="round")

    rim = 2 + size * 0.055
    return layer(rim + 3.5, edge, size * 0.04) + layer(rim + 3.5, edge) + layer(rim, k.WHITE) + layer(0)
