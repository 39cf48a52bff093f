"""The Lumora palette: every named colour with its light and dark value.

Colours are laid out in OKLCH so that one step of every hue has the same perceived lightness.
Each step has two lightness values: the light value is what the step looks like on light
surfaces, the dark value is the same step tuned for the role the colour tokens give it in the
dark appearance (a neutral step that is text in light mode is a surface in dark mode, a mid
step that is a badge colour is lifted so it reads on dark surfaces).
"""

import math

# step: (lightness in light appearance, lightness in dark appearance, chroma factor)
CHROMATIC_STEPS = {
    100: (0.950, 0.905, 0.32),
    300: (0.860, 0.840, 0.80),
    400: (0.770, 0.780, 0.95),
    500: (0.600, 0.720, 1.00),
    600: (0.530, 0.690, 1.00),
    800: (0.420, 0.460, 0.75),
    950: (0.260, 0.300, 0.42),
}

# step: (lightness in light appearance, lightness in dark appearance, chroma factor)
NEUTRAL_STEPS = {
    50: (0.985, 0.955, 0.30),
    100: (0.962, 0.905, 0.40),
    200: (0.925, 0.825, 0.50),
    300: (0.870, 0.725, 0.60),
    400: (0.730, 0.640, 0.85),
    500: (0.510, 0.430, 0.90),  # tertiary text: 4.5:1 on every light surface
    600: (0.470, 0.350, 0.95),
    700: (0.370, 0.292, 1.00),
    800: (0.272, 0.238, 1.00),
    950: (0.205, 0.290, 0.80),
}

# hue in degrees, peak chroma
HUES = {
    "Blue": (258, 0.190),
    "Green": (152, 0.160),
    "Orange": (55, 0.175),
    "Brown": (55, 0.110),
    "Lumora": (292, 0.190),
}

NEUTRALS = {
    "NeutralBlue": (255, 0.032),
    "Gray": (255, 0.006),
}

# The steps the asset catalogue names (and only those).
PALETTE_NAMES = {
    "Blue": [100, 400, 500, 600, 950],
    "Brown": [950],
    "Gray": [400, 500, 950],
    "Green": [100, 300, 400, 500, 800, 950],
    "NeutralBlue": [50, 100, 200, 300, 500, 600, 700, 800],
    "Orange": [100, 300, 400, 500, 800],
    "Lumora": [500, 600],
}

# The maker's brand colour, shown for drives without a colour of their own: a deep teal that
# sits apart from the blue accent.
BRAND = {"Quorvantix": ((0.600, 0.125, 212), (0.690, 0.115, 212))}

# File types: (hue, chroma, lightness); the dark value is lifted a little for dark surfaces.
FILE_TYPES = {
    "fileArchive": (78, 0.140, 0.660),
    "fileAudio": (352, 0.180, 0.620),
    "fileCode": (190, 0.110, 0.610),
    "fileDoc": (258, 0.180, 0.580),
    "fileFolder": (236, 0.120, 0.680),
    "fileFont": (285, 0.090, 0.560),
    "fileGrid": (150, 0.150, 0.600),
    "fileIcs": (40, 0.165, 0.640),
    "fileImage": (308, 0.170, 0.600),
    "filePdf": (25, 0.195, 0.580),
    "filePoint": (62, 0.165, 0.700),
    "fileUnknown": (255, 0.015, 0.620),
    "fileVcard": (122, 0.130, 0.650),
    "fileVideo": (330, 0.170, 0.580),
}


def _oklch_to_linear(lightness, chroma, hue):
    a = chroma * math.cos(math.radians(hue))
    b = chroma * math.sin(math.radians(hue))
    l_ = lightness + 0.3963377774 * a + 0.2158037573 * b
    m_ = lightness - 0.1055613458 * a - 0.0638541728 * b
    s_ = lightness - 0.0894841775 * a - 1.2914855480 * b
    l, m, s = l_ ** 3, m_ ** 3, s_ ** 3
    return (
        4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s,
    )


def _encode(channel):
    channel = min(max(channel, 0.0), 1.0)
    value = 12.92 * channel if channel <= 0.0031308 else 1.055 * channel ** (1 / 2.4) - 0.055
    return round(value * 255)


def oklch(lightness, chroma, hue):
    """#rrggbb of the colour, reducing chroma until it fits in sRGB."""
    while True:
        rgb = _oklch_to_linear(lightness, chroma, hue)
        if all(-0.0005 <= c <= 1.0005 for c in rgb) or chroma <= 0:
            return "#%02X%02X%02X" % tuple(_encode(c) for c in rgb)
        chroma -= 0.002


def catalogue():
    """{name: {"light": hex, "dark": hex}} for all 45 colours, in catalogue order."""
    colours = {}
    for family, steps in PALETTE_NAMES.items():
        for step in steps:
            if family in NEUTRALS:
                hue, peak = NEUTRALS[family]
                light, dark, factor = NEUTRAL_STEPS[step]
                light_c = dark_c = peak * factor
            else:
                hue, peak = HUES[family]
                light, dark, factor = CHROMATIC_STEPS[step]
                light_c, dark_c = peak * factor, peak * factor * 0.92
            colours[f"{family}{step}"] = {"light": oklch(light, light_c, hue), "dark": oklch(dark, dark_c, hue)}
    for name, ((l1, c1, h1), (l2, c2, h2)) in BRAND.items():
        colours[name] = {"light": oklch(l1, c1, h1), "dark": oklch(l2, c2, h2)}
    for name, (hue, chroma, lightness) in FILE_TYPES.items():
        colours[f"FileTypes/{name}"] = {
            "light": oklch(lightness, chroma, hue),
            "dark": oklch(min(lightness + 0.07, 0.80), chroma * 0.92, hue),
        }
    return colours
