#!/usr/bin/env python3
"""Renders lumora-gallery into a scratch folder and judges its pictures.

  check_gallery.py GALLERY                       render, then check every picture
  check_gallery.py GALLERY --update-references   render, then rewrite the reference pictures

Every listed file must be a PNG, none blank, no dark picture identical to its light one, no text
under 4.5:1 (large text 3:1), no symbol or control boundary under 3:1 against what it is drawn on,
no card lost on its page, no text cut without an ellipsis, no push buttons side by side in two
heights, and the key screens within a small
tolerance of their references. The gallery program does the measuring (lumora-gallery
--check); before that, faults planted in small synthetic pictures must each be caught.
"""

import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
REFERENCES = pathlib.Path(__file__).resolve().parent / "References"
# The key screens kept as references, in both appearances.
REFERENCE_PICTURES = [
    f"{screen}-{appearance}.png"
    for screen in ("main-home", "main-blocking-error", "update-dialog-expanded")
    for appearance in ("light", "dark")
]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(path, width, height, pixel, icons=None, facts=None):
    """A small RGB picture; pixel(x, y) gives its colour, icons the symbol rectangles it reports and
    facts the other things it reports, as the gallery writes them (key: text)."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    text = b""
    if icons:
        text = chunk(b"tEXt", b"LumoraIcons\x00" + " ".join(",".join(map(str, r)) for r in icons).encode())
    for key, value in (facts or {}).items():
        text += chunk(b"tEXt", key.encode() + b"\x00" + value.encode())
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(PNG_SIGNATURE + chunk(b"IHDR", header) + text + chunk(b"IDAT", zlib.compress(rows))
                     + chunk(b"IEND", b""))


def faults(gallery, folder, references):
    """The check's faults as (file, kind, detail)."""
    result = subprocess.run([gallery, "--check", str(folder), str(references)], check=True, capture_output=True,
                            text=True)
    return [tuple(line.split("\t", 2)) for line in result.stdout.splitlines() if line]


def planted_faults_are_caught(gallery):
    """Plants one fault of each kind beside sound pictures; each fault, and only it, must be reported."""
    dark, light, ink = (30, 32, 36), (240, 240, 240), (220, 225, 230)

    def with_square(background, square, at):
        return lambda x, y: square if at[0] <= x < at[0] + 8 and at[1] <= y < at[1] + 8 else background

    def with_frames(background, frames):
        """Rectangles (x, y, w, h, edge, fill) drawn over the background: a one-pixel edge around a fill."""
        def pixel(x, y):
            for fx, fy, fw, fh, edge, fill in frames:
                if fx <= x < fx + fw and fy <= y < fy + fh:
                    return edge if x in (fx, fx + fw - 1) or y in (fy, fy + fh - 1) else fill
            return background
        return pixel

    faint = (200, 200, 200)

    with tempfile.TemporaryDirectory() as scratch:
        folder, references = pathlib.Path(scratch) / "pictures", pathlib.Path(scratch) / "references"
        folder.mkdir()
        references.mkdir()
        write_png(folder / "blank-light.png", 48, 32, lambda x, y: light)
        write_png(folder / "same-light.png", 48, 32, with_square(dark, ink, (4, 4)))
        write_png(folder / "same-dark.png", 48, 32, with_square(dark, ink, (4, 4)))
        write_png(folder / "icons-light.png", 48, 32, with_square(light, (0, 0, 0), (4, 4)))
        # A legible symbol at 4,4 and a black one at 24,4, both reported.
        write_png(folder / "icons-dark.png", 48, 32,
                  lambda x, y: (0, 0, 0) if 24 <= x < 32 and 4 <= y < 12 else with_square(dark, ink, (4, 4))(x, y),
                  icons=[(4, 4, 8, 8), (24, 4, 8, 8)])
        # Text: black ink reads, faint ink does not; a known colour counts where the pixels fall short.
        write_png(folder / "text-light.png", 64, 32,
                  lambda x, y: faint if 36 <= x < 44 and 8 <= y < 16 else with_square(light, (0, 0, 0), (8, 8))(x, y),
                  facts={"LumoraTexts": "4,4,16,16,S 32,4,16,16,S"})
        write_png(folder / "known-light.png", 64, 32, with_square(light, faint, (8, 8)),
                  facts={"LumoraTexts": "4,4,16,16,S,000000"})
        # A field with a black edge and one with a faint edge.
        write_png(folder / "boundary-light.png", 64, 32,
                  with_frames(light, [(4, 4, 24, 16, (0, 0, 0), light), (36, 4, 24, 16, faint, light)]),
                  facts={"LumoraBoundaries": "4,4,24,16 36,4,24,16"})
        # A card with an edge that shows and one whose surface is next to the page's colour.
        write_png(folder / "card-light.png", 96, 48,
                  with_frames(light, [(4, 4, 40, 40, faint, (248, 248, 248)), (52, 4, 40, 40, (244,) * 3, (244,) * 3)]),
                  facts={"LumoraCards": "4,4,40,40 52,4,40,40"})
        write_png(folder / "cut-light.png", 48, 32, with_square(light, (0, 0, 0), (4, 4)),
                  facts={"LumoraCut": "4,4,40,12,Work%20in%20progress%2FClier"})
        # Two buttons side by side in two heights; the pair below them, and the pair far apart, are fine.
        write_png(folder / "buttons-light.png", 160, 96, with_square(light, (0, 0, 0), (4, 4)),
                  facts={"LumoraButtons": "4,4,40,22 52,4,40,28 4,40,40,28 52,40,40,28 4,70,40,22 100,70,40,28"})
        write_png(folder / "moved-light.png", 64, 64, with_square(light, (0, 0, 0), (8, 8)))
        write_png(folder / "kept-light.png", 64, 64, with_square(light, (0, 0, 0), (8, 8)))
        for name in ("moved-light.png", "kept-light.png"):
            subprocess.run([gallery, "--reference", str(folder / name), str(references / name)], check=True)
        write_png(folder / "moved-light.png", 64, 64, with_square(light, (0, 0, 0), (40, 40)))
        found = sorted((file, kind) for file, kind, _ in faults(gallery, folder, references))
    expected = [("blank-light.png", "blank"), ("boundary-light.png", "boundary-contrast"),
                ("buttons-light.png", "button-heights"),
                ("card-light.png", "card-edge"), ("cut-light.png", "cut-text"), ("icons-dark.png", "icon-contrast"),
                ("moved-light.png", "reference"), ("same-dark.png", "same-as-light"), ("text-light.png", "text-contrast")]
    if found != expected:
        print(f"planted faults: expected {expected}, found {found}")
        return False
    return True


def main(gallery, update_references):
    if not planted_faults_are_caught(gallery):
        return 1
    listed = subprocess.run([gallery, "--list"], check=True, capture_output=True, text=True).stdout.split()
    if not listed:
        print("the gallery lists no entry")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        subprocess.run([gallery, str(folder)], check=True, stdout=subprocess.DEVNULL)
        for name in listed:
            path = folder / name
            if not path.is_file() or path.stat().st_size == 0:
                failures.append(f"{name}: missing or empty")
            elif not path.read_bytes().startswith(PNG_SIGNATURE):
                failures.append(f"{name}: not a PNG")
        written = sorted(p.name for p in folder.iterdir())
        if written != sorted(listed):
            failures.append(f"written files differ from the list: {written}")
        if update_references:
            REFERENCES.mkdir(exist_ok=True)
            for name in REFERENCE_PICTURES:
                subprocess.run([gallery, "--reference", str(folder / name), str(REFERENCES / name)], check=True)
            print(f"wrote {len(REFERENCE_PICTURES)} references into {REFERENCES}")
        if not REFERENCES.is_dir():
            failures.append(f"no reference pictures in {REFERENCES}: write them with --update-references")
            references = pathlib.Path(scratch) / "no-references"
            references.mkdir()
        else:
            references = REFERENCES
        for file, kind, detail in faults(gallery, folder, references):
            failures.append(f"{file}: {kind}: {detail}")
    for failure in failures:
        print(failure)
    print(f"{len(listed)} pictures, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--update-references"):
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], len(sys.argv) == 3))
