"""A few builders for Lottie shape layers: just what the Lumora animations use."""

import math

FRAME_RATE = 60
EASE = {"o": {"x": [0.4], "y": [0.0]}, "i": {"x": [0.2], "y": [1.0]}}
LINEAR = {"o": {"x": [0.0], "y": [0.0]}, "i": {"x": [1.0], "y": [1.0]}}


def value(v):
    return {"a": 0, "k": v}


def keys(frames, easing=EASE):
    """Animated property from [(frame, value), ...]; each key also names its end value."""
    listed = [(t, v if isinstance(v, list) else [v]) for t, v in frames]
    out = []
    for (t, v), (_, nxt) in zip(listed, listed[1:]):
        out.append({"t": t, "s": v, "e": nxt, **easing})
    out.append({"t": listed[-1][0], "s": listed[-1][1]})
    return {"a": 1, "k": out}


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)] + [1]


def transform(position=(0, 0), scale=100, rotation=0, opacity=100, anchor=(0, 0)):
    def prop(v, pair=False):
        if isinstance(v, dict):
            return v
        return value([v, v] if pair and not isinstance(v, (list, tuple)) else list(v) if pair else v)
    return {"ty": "tr", "p": prop(position, True), "a": prop(anchor, True), "s": prop(scale, True),
            "r": prop(rotation), "o": prop(opacity), "sk": value(0), "sa": value(0)}


def group(name, items, **placement):
    return {"ty": "gr", "nm": name, "it": list(items) + [transform(**placement)]}


def ellipse(cx, cy, w, h=None, size=None):
    return {"ty": "el", "d": 1, "p": value([cx, cy]), "s": size or value([w, w if h is None else h])}


def rect(cx, cy, w, h, r=0, size=None, position=None):
    return {"ty": "rc", "d": 1, "p": position or value([cx, cy]), "s": size or value([w, h]), "r": value(r)}


def polyline(points, closed=False):
    zeros = [[0, 0] for _ in points]
    return {"ty": "sh", "ks": value({"i": zeros, "o": zeros, "v": [list(p) for p in points], "c": closed})}


def fill(colour, opacity=100):
    return {"ty": "fl", "c": value(rgba(colour)) if isinstance(colour, str) else colour,
            "o": value(opacity) if not isinstance(opacity, dict) else opacity, "r": 1}


def stroke(colour, width, opacity=100):
    return {"ty": "st", "c": value(rgba(colour)) if isinstance(colour, str) else colour,
            "o": value(opacity) if not isinstance(opacity, dict) else opacity, "w": value(width),
            "lc": 2, "lj": 2, "ml": 4}


def trim(start=0, end=100, offset=0):
    def prop(v):
        return v if isinstance(v, dict) else value(v)
    return {"ty": "tm", "s": prop(start), "e": prop(end), "o": prop(offset), "m": 1}


def colour_keys(frames):
    return keys([(t, rgba(c)) for t, c in frames])


def arrow_head(cx, cy, radius, angle, size):
    """A triangle at `angle` on a circle, pointing clockwise along it."""
    a = math.radians(angle)
    px, py = cx + radius * math.cos(a), cy + radius * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)
    nx, ny = math.cos(a), math.sin(a)
    return polyline([(px + nx * size, py + ny * size), (px + tx * size * 1.2, py + ty * size * 1.2),
                     (px - nx * size, py - ny * size)], closed=True)


def cloud(cx, cy, scale=1.0):
    """A cloud silhouette (union of ellipses and a rounded base) centred near (cx, cy)."""
    def s(v):
        return v * scale
    return [ellipse(cx - s(26), cy + s(6), s(44)), ellipse(cx + s(2), cy - s(10), s(62)),
            ellipse(cx + s(28), cy + s(8), s(40)), rect(cx, cy + s(14), s(96), s(28), s(14))]


def animation(name, width, height, frames, shapes):
    layer = {"ddd": 0, "ind": 1, "ty": 4, "nm": name, "sr": 1,
             "ks": {"o": value(100), "r": value(0), "p": value([0, 0, 0]), "a": value([0, 0, 0]),
                    "s": value([100, 100, 100])},
             "ao": 0, "shapes": shapes, "ip": 0, "op": frames, "st": 0, "bm": 0}
    return {"v": "5.7.4", "fr": FRAME_RATE, "ip": 0, "op": frames, "w": width, "h": height, "nm": name,
            "ddd": 0, "assets": [], "layers": [layer]}
