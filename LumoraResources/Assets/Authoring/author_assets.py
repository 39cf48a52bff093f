#!/usr/bin/env python3
"""Writes Lumora's images, colour catalogue, animations and their Qt resource file.

Usage: author_assets.py <unpacked lucide-static package folder>
(`npm pack lucide-static` and unpack it first). Run it again after changing the palette, the
artwork or the animations; the outputs are committed.
"""

import json
import pathlib
import shutil
import sys

import animations
import artwork
import icons
import palette

ASSETS = pathlib.Path(__file__).resolve().parent.parent


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main(lucide_root):
    lucide = pathlib.Path(lucide_root)
    images = ASSETS / "Images"
    for name, source in icons.LUCIDE.items():
        shutil.copyfile(lucide / "icons" / f"{source}.svg", images / f"{name}.svg")
    shutil.copyfile(lucide / "LICENSE", images / "LICENSE-lucide")
    for name, svg in {**icons.own_monochrome(), **artwork.colour_pictures()}.items():
        write(images / f"{name}.svg", svg)

    write(ASSETS / "Colors.json", json.dumps(palette.catalogue(), indent=2) + "\n")
    for name, document in animations.all_animations().items():
        write(ASSETS / "Animations" / f"{name}.json", json.dumps(document, separators=(",", ":")) + "\n")

    files = sorted(str(p.relative_to(ASSETS)) for p in ASSETS.rglob("*") if p.suffix in (".svg", ".json")
                   and "Authoring" not in p.parts)
    entries = "".join(f"        <file>{f}</file>\n" for f in files)
    write(ASSETS / "LumoraAssets.qrc",
          f'<RCC>\n    <qresource prefix="/LumoraResources">\n{entries}    </qresource>\n</RCC>\n')
    print(f"{len(files)} resources")


if __name__ == "__main__":
    main(sys.argv[1])
