"""Key frames.

A bone's channels are "x", "y" (up) and "rotation" (degrees, counter-clockwise), which add to its set-up pose, and
"scaleX" and "scaleY", which multiply it; "scale" stands for both. Values ease in and out between keys.
"""


def rest_value(channel):
    """The value that leaves a bone in its set-up pose."""
    return 1 if channel.startswith("scale") else 0


class Animation:
    """The keys of one animation.

    Every channel starts and ends at rest unless it has keys of its own at 0 and at `duration`, so that animations
    loop and follow one another without a jump. A later key at the same time replaces the earlier one.
    """

    def __init__(self, duration):
        self.duration = duration
        self.bones, self.slots = {}, {}

    def key(self, bone, channel, *keys):
        """Adds keys (time, value), or (time, value, "linear" or "step") for how the next key is reached."""
        for name in ("scaleX", "scaleY") if channel == "scale" else (channel,):
            track = self.bones.setdefault(bone, {}).setdefault(name, {})
            for time, value, *curve in keys:
                track[self._moment(time)] = (round(value, 3) + 0, *curve)

    def hold(self, bone, channel, value, start=0, end=None):
        """Keeps a channel at `value` from `start` to `end`, by default throughout."""
        self.key(bone, channel, (start, value), (self.duration if end is None else end, value))

    def swing(self, bone, channel, amount, times=1, start=0, end=None, about=None):
        """Goes `amount` to either side of `about` (by default the rest value), `times` times."""
        about = rest_value(channel) if about is None else about
        self._spread(bone, channel, [about + amount, about - amount] * times, start, end, about, lead=0.5)

    def pulse(self, bone, channel, peak, times=1, start=0, end=None, base=None):
        """Goes from `base` (by default the rest value) to `peak` and back, `times` times."""
        base = rest_value(channel) if base is None else base
        self._spread(bone, channel, ([peak, base] * times)[:-1], start, end, base, lead=1)

    def show(self, slot, *keys):
        """Adds keys (time, look) that switch a slot's picture; the look None shows nothing."""
        self.slots.setdefault(slot, {}).update((self._moment(time), look) for time, look in keys)

    def bone_keys(self):
        """The bones' keys as the skeleton file holds them."""
        def closed(channel, track):
            ends = dict.fromkeys((0, self.duration), (rest_value(channel),))
            return [[time, *key] for time, key in sorted((ends | track).items())]

        return {bone: {channel: closed(channel, track) for channel, track in tracks.items()}
                for bone, tracks in self.bones.items()}

    def slot_keys(self):
        """Each slot's (time, look) in order."""
        return {slot: sorted(track.items()) for slot, track in self.slots.items()}

    def _moment(self, time):
        return round(min(max(time, 0), self.duration), 3)

    def _spread(self, bone, channel, values, start, end, edge, lead):
        """Keys `values` evenly between two keys of `edge`, which lie `lead` steps outside them."""
        end = self.duration if end is None else end
        step = (end - start) / (len(values) - 1 + 2 * lead)
        inner = ((start + (index + lead) * step, value) for index, value in enumerate(values))
        self.key(bone, channel, (start, edge), *inner, (end, edge))
