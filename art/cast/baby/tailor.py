"""What her clothes have in common."""

import kit as k

from .body import PUFF


def cloth(data, color, *prints, line=4):
    """A piece of cloth of the outline `data`, with `prints` that stay inside it."""
    printed = k.clip(k.group(*prints), data) if prints else ""
    return k.path(data, color, line=0) + printed + k.path(data, None, line=line, stroke=k.outline_of(color))


def puff(color, radius=PUFF):
    """A short round sleeve about the shoulder."""
    return k.circle(0, 0, radius, color) + k.gleam(0, 0, radius, 4, 0.5)


def puffs(build, color):
    """Both short sleeves, in place."""
    return k.mirror(k.place(puff(color), build.shoulder[0], -build.shoulder[1]))


def hem_point(half, height, sag, share):
    """The point `share` (-1 to 1) of the way from the middle of a hem to its right end."""
    return half * share, -height + sag * (1 - share * share)


def skirt_data(top, hem, lobes=0, sag=18, bell=0.55):
    """A skirt from `top` to `hem`, each (half width, height), with `lobes` scallops; `bell` rounds the hips."""
    (waist, high), (half, low) = top, hem
    hip = (waist + (half - waist) * (bell + 0.25), -high + (high - low) * 0.36)
    data = f"M{-waist} {-high}H{waist}Q{k.pair(hip)} {half} {-low}"
    if lobes:
        radius = half / lobes * 1.25
        data += "".join(f"A{radius:g} {radius:g} 0 0 1 {k.pair(hem_point(half, low, sag, 1 - 2 * index / lobes))}"
                        for index in range(1, lobes + 1))
    else:
        data += f"Q0 {2 * sag - low} {-half} {-low}"
    return data + f"Q{k.pair((-hip[0], hip[1]))} {-waist} {-high}Z"


def flounces(top, *tiers):
    """A skirt of scalloped `tiers` (hem, lobes), longest first, in pink and paler pink by turns."""
    return k.group(k.path(skirt_data(top, hem, lobes, bell=0.75), k.lighter(k.PINK, 0.6 * (index % 2)), line=3.5)
                   for index, (hem, lobes) in enumerate(tiers))


def trim(height, color, width=7, half=150, sag=26, dash=None):
    """A line of braid that curves like a hem; `height` is that of its middle."""
    return k.stroke(f"M{-half} {-height - sag}Q0 {sag - height} {half} {-height - sag}", color, width, dash=dash)


def pleats(top, hem, color, count=5):
    """Folds that fan out from `top` to `hem`, each (half width, height)."""
    shares = [(2 * index + 1) / count - 1 for index in range(count)]
    folds = "".join(f"M{top[0] * share:g} {-top[1]}L{k.pair(hem_point(*hem, 24, share))}" for share in shares)
    return k.stroke(folds, color, 3, 0.45)


def round_collar(height, color):
    """Two round flaps under the chin."""
    return k.place(k.mirror(k.path("M0 12Q20 10 36 0C46 30 6 44 0 12Z", color, line=3)), 0, -height)


def buttons(heights, color):
    return k.group(k.circle(0, -height, 5, color, line=2) for height in heights)
