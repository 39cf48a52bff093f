"""The 69 images: Lucide icons copied as they are, a few derived from Lucide, and our own art.

Monochrome icons draw in currentColor (black when rendered plainly) so the screens can tint
them; only the app icon, the two service emblems, the empty-state illustration and the
onboarding background carry colours of their own.
"""

import math

# Asset name -> Lucide icon (ISC licence, kept beside the icons as LICENSE-lucide).
LUCIDE = {
    "alert": "circle-alert",
    "arrow-right": "arrow-right",
    "checkmark-circle": "circle-check",
    "checkmark": "check",
    "circular-arrows-clockwise": "refresh-cw",
    "clock": "clock",
    "cloud-arrow-down": "cloud-download",
    "cloud": "cloud",
    "cog": "cog",
    "computer-arrow-up": "monitor-up",
    "computer": "monitor",
    "document-on-document": "files",
    "door-arrow-right": "log-out",
    "dots-vertical": "ellipsis-vertical",
    "eye": "eye",
    "finder": "folder-search",
    "folder-circle-arrow-right": "folder-symlink",
    "folder-share": "folder-output",
    "folder": "folder",
    "hard-disk-drive": "hard-drive",
    "headphones": "headphones",
    "house": "house",
    "lumora-folders-stacked": "folders",
    "magnifying-glass": "search",
    "pause": "pause",
    "pencil": "pencil",
    "people": "users",
    "person": "user",
    "play": "play",
    "settings": "settings",
    "square-arrow-diagonal-up": "square-arrow-out-up-right",
    "square-arrow-up": "square-arrow-up",
    "star": "star",
    "sun": "sun",
    "trash": "trash-2",
    "warning": "triangle-alert",
    "wrench": "wrench",
    "folders-stack-arrows-counterclockwise": "folder-sync",
    "FileTypes/fileArchive": "file-archive",
    "FileTypes/fileAudio": "file-music",
    "FileTypes/fileCode": "file-code",
    "FileTypes/fileDoc": "file-text",
    "FileTypes/fileFolder": "folder-closed",
    "FileTypes/fileFont": "file-type",
    "FileTypes/fileGrid": "file-spreadsheet",
    "FileTypes/fileImage": "file-image",
    "FileTypes/fileUnknown": "file-question-mark",
    "FileTypes/fileVcard": "file-user",
    "FileTypes/fileVideo": "file-play",
}

STROKED = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" '
    'stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">\n{body}</svg>\n'
)
FILLED = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
    'fill="currentColor" stroke="none">\n{body}</svg>\n'
)
LUCIDE_NOTE = "<!-- Derived from Lucide ({names}), ISC licence: see LICENSE-lucide -->\n"
OWN_NOTE = "<!-- Lumora artwork -->\n"

FOLDER = ("M20 20a2 2 0 0 0 2-2V8a2 2 0 0 0-2-2h-7.9a2 2 0 0 1-1.69-.9L9.6 3.9A2 2 0 0 0 7.93 3H4"
          "a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2Z")
FOLDERS_FRONT = ("M20 5a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2H9a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h2.5a1.5 1.5 0 0 1 1.2.6"
                 "l.6.8a1.5 1.5 0 0 0 1.2.6z")
FOLDERS_BACK = "M3 8.268a2 2 0 0 0-1 1.738V19a2 2 0 0 0 2 2h11a2 2 0 0 0 1.732-1"
MOON = ("M20.985 12.486a9 9 0 1 1-9.473-9.472c.405-.022.617.46.402.803a6 6 0 0 0 8.268 8.268"
        "c.344-.215.825-.004.803.401")
FILE = ("M6 22a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h8a2.4 2.4 0 0 1 1.704.706l3.588 3.588A2.4 2.4 0 0 1 20 8v12"
        "a2 2 0 0 1-2 2z")
FILE_FOLD = "M14 2v5a1 1 0 0 0 1 1h5"
REFRESH = ["M3 12a9 9 0 0 1 9-9 9.75 9.75 0 0 1 6.74 2.74L21 8", "M21 3v5h-5",
           "M21 12a9 9 0 0 1-9 9 9.75 9.75 0 0 1-6.74-2.74L3 16", "M8 16H3v5"]


def paths(*items, extra=""):
    return "".join(f'  <path d="{d}"{extra} />\n' for d in items)


def point(angle, radius, centre=12.0):
    a = math.radians(angle)
    return centre + radius * math.cos(a), centre + radius * math.sin(a)


def fmt(*values):
    return " ".join(f"{v:.3f}".rstrip("0").rstrip(".") for v in values)


def circle_path(cx, cy, r):
    return f"M{fmt(cx - r, cy)}a{fmt(r, r)} 0 1 0 {fmt(2 * r)} 0a{fmt(r, r)} 0 1 0 {fmt(-2 * r)} 0z"


def ring_sector(start, end, outer, inner):
    """A closed band between two radii, from `start` clockwise to `end` (degrees)."""
    large = 1 if (end - start) % 360 > 180 else 0
    x0, y0 = point(start, outer)
    x1, y1 = point(end, outer)
    x2, y2 = point(end, inner)
    x3, y3 = point(start, inner)
    return (f"M{fmt(x0, y0)}A{fmt(outer, outer)} 0 {large} 1 {fmt(x1, y1)}L{fmt(x2, y2)}"
            f"A{fmt(inner, inner)} 0 {large} 0 {fmt(x3, y3)}Z")


def arrow_band(start, end, outer, inner, head=1.8, sweep=24):
    """A band like ring_sector whose end carries an arrow head pointing clockwise."""
    large = 1 if (end - start) % 360 > 180 else 0
    mid = (outer + inner) / 2
    pts = [point(start, outer), point(end, outer), point(end, outer + head), point(end + sweep, mid),
           point(end, inner - head), point(end, inner), point(start, inner)]
    (x0, y0), (x1, y1), (x2, y2), (x3, y3), (x4, y4), (x5, y5), (x6, y6) = pts
    return (f"M{fmt(x0, y0)}A{fmt(outer, outer)} 0 {large} 1 {fmt(x1, y1)}L{fmt(x2, y2)}L{fmt(x3, y3)}"
            f"L{fmt(x4, y4)}L{fmt(x5, y5)}A{fmt(inner, inner)} 0 {large} 0 {fmt(x6, y6)}Z")


# The Lumora mark: an open orbit with a point of light in its gap.
MARK_GAP = (-80, -10)
MARK_DOT_ANGLE = -45


def mark_knockout(outer=6.6, inner=4.2, dot=1.7):
    mid = (outer + inner) / 2
    dx, dy = point(MARK_DOT_ANGLE, mid)
    return ring_sector(MARK_GAP[1], MARK_GAP[0] + 360, outer, inner) + circle_path(dx, dy, dot)


def disc_with(knockout):
    return FILLED.format(body=f'  <path fill-rule="evenodd" d="{circle_path(12, 12, 11)}{knockout}" />\n')


def rounded_bar(x, y, width, height):
    r = width / 2
    return (f"M{fmt(x, y + r)}a{fmt(r, r)} 0 0 1 {fmt(width)} 0v{fmt(height - width)}"
            f"a{fmt(r, r)} 0 0 1 {fmt(-width)} 0z")


def scaled(transform, scale, items):
    return (f'  <g transform="{transform}" stroke-width="{fmt(2 / scale)}">\n'
            + paths(*items).replace("  <path", "    <path") + "  </g>\n")


def hammer_and_wrench():
    """A hammer and a wrench crossed in an X, few and plain strokes so that 16 px stays readable."""
    # The hammer's handle runs down to the right from its head, a solid block across the upper left.
    hammer = ('  <rect x="3.5" y="5.5" width="8" height="4" rx="1" transform="rotate(-45 7.5 7.5)" '
              'fill="currentColor" />\n'
              + paths("M9 9l10.5 10.5"))
    # The wrench's handle runs down to the left from a ring open towards the upper right.
    centre, radius, gap = (17.2, 6.8), 3.4, 38
    sx, sy = point(-45 + gap, radius, 0)
    ex, ey = point(-45 - gap, radius, 0)
    hx, hy = point(135, radius, 0)
    cx, cy = centre
    ring = f"M{fmt(cx + sx, cy + sy)}A{fmt(radius, radius)} 0 1 1 {fmt(cx + ex, cy + ey)}"
    wrench = paths(ring, f"M{fmt(cx + hx, cy + hy)}L4.5 19.5")
    return hammer + wrench


def own_monochrome():
    lucide = LUCIDE_NOTE
    ring_start, ring_end = MARK_GAP[1], MARK_GAP[0] + 360
    sx, sy = point(ring_start, 8)
    ex, ey = point(ring_end, 8)
    dx, dy = point(MARK_DOT_ANGLE, 8)
    return {
        "folder-filled": lucide.format(names="folder") + FILLED.format(body=paths(FOLDER)),
        "lumora-folders-stacked-filled": lucide.format(names="folders") + STROKED.format(
            body=paths(FOLDERS_BACK) + paths(FOLDERS_FRONT, extra=' fill="currentColor"')),
        "moon-sleep": lucide.format(names="moon") + STROKED.format(
            body=paths(MOON) + paths("M15.5 3.5h4l-4 4.5h4", extra=' stroke-width="1.6"')),
        "user-sync": lucide.format(names="user-round, refresh-cw") + STROKED.format(
            body='  <circle cx="9" cy="7.5" r="4" />\n' + paths("M2.5 21a6.5 6.5 0 0 1 9.6-5.7")
            + scaled("translate(13 12) scale(0.44)", 0.44, REFRESH)),
        "hammer-wrench": OWN_NOTE + STROKED.format(body=hammer_and_wrench()),
        # The go-back button's glyph: one open angle, wide enough to stay readable at 16 px.
        "chevron-left": OWN_NOTE + STROKED.format(body=paths("M15 5l-7 7 7 7")),
        # The fold-out box's glyph: the same angle opening downwards.
        "chevron-down": OWN_NOTE + STROKED.format(body=paths("M5 9l7 7 7-7")),
        "volume-stroke-dots": OWN_NOTE + STROKED.format(
            body='  <rect x="2" y="5" width="20" height="14" rx="3" />\n' + paths("M6 15h.01", "M10 15h.01")),
        "FileTypes/fileIcs": lucide.format(names="file") + STROKED.format(
            body=paths(FILE, FILE_FOLD) + '  <rect x="8" y="11.5" width="8" height="7" rx="1" />\n'
            + paths("M8 14.5h8", "M10 10.5v2", "M14 10.5v2")),
        "FileTypes/filePdf": lucide.format(names="file") + STROKED.format(
            body=paths(FILE, FILE_FOLD) + '  <rect x="7" y="12" width="10" height="6" rx="1.2" '
            'fill="currentColor" stroke="none" />\n'),
        "FileTypes/filePoint": lucide.format(names="file") + STROKED.format(
            body=paths(FILE, FILE_FOLD) + '  <rect x="7.5" y="11" width="9" height="6" rx="1" />\n'
            + paths("M12 17v2.5", "M10 19.5h4")),
        "lumora-neutral": OWN_NOTE + STROKED.format(
            body=f'  <path d="M{fmt(sx, sy)}A8 8 0 1 1 {fmt(ex, ey)}" />\n'
            f'  <circle cx="{fmt(dx)}" cy="{fmt(dy)}" r="2.2" fill="currentColor" stroke="none" />\n'),
        "lumora-circle-filled": OWN_NOTE + disc_with(mark_knockout()),
        "lumora-circle-filled-arrows-clockwise": OWN_NOTE + disc_with(
            arrow_band(200, 318, 6.6, 4.4) + arrow_band(20, 138, 6.6, 4.4)),
        "lumora-circle-filled-exclamation-mark": OWN_NOTE + disc_with(
            rounded_bar(10.6, 5.6, 2.8, 8.6) + circle_path(12, 17.4, 1.7)),
        "lumora-circle-filled-pause": OWN_NOTE + disc_with(
            rounded_bar(7.9, 7, 2.8, 10) + rounded_bar(13.3, 7, 2.8, 10)),
    }
