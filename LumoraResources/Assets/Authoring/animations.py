"""The nine themed animations, each in a light and a dark artwork (22 files in all)."""

import palette
from lottie import (LINEAR, animation, arrow_head, cloud, colour_keys, ellipse, fill, group, keys, polyline,
                    rect, stroke, trim)

# Colour roles, as the colour tokens pair them: (palette colour in light, palette colour in dark).
ROLES = {
    "accent": ("Blue600", "Blue600"),
    "accent2": ("Lumora500", "Lumora500"),
    "onAccent": ("NeutralBlue50", "NeutralBlue800"),
    "surface": ("NeutralBlue50", "NeutralBlue800"),
    "surface2": ("NeutralBlue100", "NeutralBlue700"),
    "surface3": ("NeutralBlue200", "NeutralBlue600"),
    "line": ("NeutralBlue300", "NeutralBlue500"),
    "text": ("NeutralBlue800", "NeutralBlue50"),
    "text2": ("NeutralBlue600", "NeutralBlue200"),
    "success": ("Green500", "Green400"),
    "warning": ("Orange500", "Orange400"),
    "warningBg": ("Orange100", "Brown950"),
    "neutral": ("Gray500", "Gray400"),
    "neutralBg": ("NeutralBlue100", "Gray950"),
    "securityBg": ("Blue100", "Blue950"),
}


def theme(dark):
    catalogue = palette.catalogue()
    side = 1 if dark else 0
    key = "dark" if dark else "light"
    return {role: catalogue[names[side]][key] for role, names in ROLES.items()}


def checkmark(c):
    check = group("check", [polyline([(72, 102), (92, 122), (130, 82)]), trim(end=keys([(16, 0), (36, 100)])),
                            stroke(c["onAccent"], 12)])
    disc = group("disc", [ellipse(100, 100, 120), fill(c["accent"])], position=(100, 100), anchor=(100, 100),
                 scale=keys([(0, [0, 0]), (14, [112, 112]), (22, [100, 100])]))
    halo = group("halo", [ellipse(100, 100, 0, size=keys([(8, [100, 100]), (40, [176, 176])])),
                          stroke(c["accent"], 6, opacity=keys([(0, 0), (8, 60), (40, 0)]))])
    return animation("lumora-checkmark", 200, 200, 60, [check, disc, halo])


def loader(c):
    arc = group("arc", [ellipse(100, 100, 110),
                        trim(start=keys([(0, 0), (45, 0), (90, 75)]), end=keys([(0, 5), (45, 80), (90, 80)]),
                             offset=keys([(0, 0), (90, 90)], LINEAR)),
                        stroke(c["accent"], 12)],
                position=(100, 100), anchor=(100, 100), rotation=keys([(0, 0), (90, 360)], LINEAR))
    track = group("track", [ellipse(100, 100, 110), stroke(c["surface3"], 12)])
    return animation("lumora-loader", 200, 200, 90, [arc, track])


def sync_arrows(cx, cy, radius, colour, width, frames):
    items = []
    for start, end in ((5, 40), (55, 90)):
        items.append(group("arc", [ellipse(cx, cy, radius * 2), trim(start, end), stroke(colour, width)]))
        items.append(group("head", [arrow_head(cx, cy, radius, -90 + end * 3.6, width * 1.25), fill(colour)]))
    return group("arrows", items, position=(cx, cy), anchor=(cx, cy),
                 rotation=keys([(0, 0), (frames, 360)], LINEAR))


def cloud_sync(c):
    return animation("cloud-sync", 200, 200, 120, [
        sync_arrows(102, 112, 30, c["accent"], 10, 120),
        group("cloud", cloud(100, 96, 1.55) + [fill(c["securityBg"])])])


def cloud_pause(c):
    bars = group("pause", [rect(89, 114, 14, 44, 7), rect(115, 114, 14, 44, 7), fill(c["warning"])],
                 opacity=keys([(0, 100), (60, 40), (120, 100)]))
    return animation("cloud-pause", 200, 200, 120, [
        bars, group("cloud", cloud(100, 96, 1.55) + [fill(c["warningBg"])])])


def offline(c):
    slash = group("slash", [polyline([(58, 58), (142, 158)]), trim(end=keys([(10, 0), (40, 100)])),
                            stroke(c["neutral"], 10)])
    body = group("cloud", cloud(100, 96, 1.55) + [fill(c["surface3"])],
                 position=keys([(0, [0, 0]), (75, [0, -5]), (150, [0, 0])]))
    return animation("offline", 200, 200, 150, [slash, body])


def document(colour, fold):
    return [group("lines", [polyline([(-7, -3), (7, -3)]), polyline([(-7, 5), (3, 5)]), stroke(fold, 3)]),
            group("page", [rect(0, 0, 28, 36, 5), fill(colour)])]


def synchronize_files(c):
    def travel(name, colour, start, frm, to):
        mid = ((frm[0] + to[0]) / 2, min(frm[1], to[1]) - 26)
        return group(name, document(colour, c["onAccent"]),
                     position=keys([(start, list(frm)), (start + 30, list(mid)), (start + 60, list(to))]),
                     scale=keys([(start, [40, 40]), (start + 30, [100, 100]), (start + 60, [40, 40])]),
                     opacity=keys([(start, 0), (start + 8, 100), (start + 52, 100), (start + 60, 0)]))
    computer = group("computer", [rect(58, 76, 76, 52, 8), fill(c["surface2"]), stroke(c["text2"], 5),
                                  group("stand", [polyline([(58, 102), (58, 116)]), polyline([(42, 118), (74, 118)]),
                                                  stroke(c["text2"], 5)])])
    dots = group("dots", [ellipse(x, 80, 6) for x in (108, 119, 130, 141)] + [fill(c["line"])])
    return animation("lumora-synchronize-files", 240, 160, 120, [
        travel("up", c["accent2"], 0, (58, 76), (184, 74)),
        travel("down", c["accent"], 60, (184, 74), (58, 76)),
        group("cloud", cloud(184, 70, 0.78) + [fill(c["accent"])]), dots, computer])


def window(c, modern, rows):
    # A plain settings window: no window controls, which every desktop draws in its own way.
    radius = 20 if modern else 8
    frame = [rect(160, 100, 260, 160, radius), fill(c["surface"]), stroke(c["line"], 2)]
    chrome = []
    if not modern:
        chrome.append(group("title bar", [polyline([(31, 52), (289, 52)]), stroke(c["line"], 2)]))
        chrome.append(group("title", [rect(160, 36, 70, 8, 4), fill(c["surface3"])]))
    else:
        chrome.append(group("sidebar", [rect(47, 116, 22, 104, 10), fill(c["surface2"])]))
    return rows + chrome + [group("window", frame)]


def toggle(c, x, y, switch_at=None, on=False):
    if switch_at is None:
        knob_x, track = (x + 9 if on else x - 9), fill(c["success"] if on else c["neutral"])
        knob = [ellipse(knob_x, y, 20)]
    else:
        track = fill(colour_keys([(switch_at, c["neutral"]), (switch_at + 12, c["success"]),
                                  (134, c["success"]), (146, c["neutral"])]))
        knob = [ellipse(0, 0, 0, size=keys([(0, [20, 20])]))]
        knob = [{"ty": "el", "d": 1, "p": keys([(switch_at, [x - 9, y]), (switch_at + 12, [x + 9, y]),
                                                 (134, [x + 9, y]), (146, [x - 9, y])]),
                 "s": {"a": 0, "k": [20, 20]}}]
    return [group("knob", knob + [fill(c["surface"])]), group("track", [rect(x, y, 44, 26, 13), track])]


def pointer(c, target, click_at):
    arrow = polyline([(0, 0), (0, 18), (5, 14), (9, 22), (12, 21), (8, 13), (14, 13)], closed=True)
    start = (target[0] + 60, target[1] + 70)
    return group("pointer", [arrow, stroke(c["surface"], 1.5), fill(c["text"])],
                 position=keys([(0, list(start)), (click_at - 8, list(target)), (click_at + 40, list(target)),
                                (click_at + 70, list(start))]),
                 scale=keys([(click_at - 4, [100, 100]), (click_at, [82, 82]), (click_at + 6, [100, 100])]),
                 opacity=keys([(0, 0), (10, 100), (click_at + 60, 100), (click_at + 70, 0)]))


def setting_row(c, y, tile_colour, glyph, switch_at=None, on=False, big=True):
    size = 36 if big else 26
    return ([group("glyph", glyph), group("tile", [rect(82, y, size, size, 8), fill(tile_colour)]),
             group("label", [rect(150, y - 6, 80, 9, 4.5), fill(c["text2"])]),
             group("detail", [rect(136, y + 8, 52, 7, 3.5), fill(c["line"])])]
            + toggle(c, 244, y, switch_at, on))


def disk_glyph(c, y):
    return [rect(82, y, 20, 14, 3), stroke(c["onAccent"], 3), ellipse(77, y + 1, 3), fill(c["onAccent"])]


def shield_glyph(c, y):
    return [polyline([(82, y - 10), (91, y - 6), (91, y + 1), (82, y + 10), (73, y + 1), (73, y - 6)], closed=True),
            stroke(c["onAccent"], 3)]


def permission(name, modern, c, tile, glyph):
    rows = [pointer(c, (246, 112), 50)] + setting_row(c, 110, tile, glyph, switch_at=50)
    return animation(name, 320, 200, 150, window(c, modern, rows))


def background_activity(c):
    rows = [pointer(c, (246, 118), 50)]
    rows += setting_row(c, 80, c["surface3"], [], on=True, big=False)
    rows += setting_row(c, 116, c["accent"], [rect(82, 116, 12, 8, 2), stroke(c["onAccent"], 2.5)], switch_at=50,
                        big=False)
    rows += setting_row(c, 152, c["surface3"], [], on=False, big=False)
    return animation("permission-background-activity", 320, 200, 150, window(c, True, rows))


def all_animations():
    """{file name (without .json): Lottie document} for every artwork."""
    out = {}
    for dark in (False, True):
        c = theme(dark)
        suffix = "-dark" if dark else "-light"
        plain = {"lumora-checkmark": checkmark(c), "lumora-loader": loader(c), "cloud-sync": cloud_sync(c),
                 "cloud-pause": cloud_pause(c), "offline": offline(c),
                 "lumora-synchronize-files": synchronize_files(c),
                 "permission-background-activity": background_activity(c)}
        for prefix, modern in (("macos26-", True), ("older-", False)):
            plain[prefix + "permission-full-disk-access"] = permission(
                "permission-full-disk-access", modern, c, c["accent"], disk_glyph(c, 110))
            plain[prefix + "permission-nimbra-extension"] = permission(
                "permission-nimbra-extension", modern, c, c["accent2"], shield_glyph(c, 110))
        for stem, document_ in plain.items():
            out[stem + suffix] = document_
    return out
