#!/usr/bin/env python3
"""Validates desktop entries (desktop-file-validate) and AppStream metainfo (appstreamcli).

  validate_desktop_files.py FILE...   *.desktop and *.metainfo.xml files

Exits 77 (skipped) when a validator a file needs is not installed, so a machine without them
does not fail; CI installs both (scripts/bootstrap.sh).
"""

import shutil
import subprocess
import sys

SKIPPED = 77


def validator_for(path):
    if path.endswith(".desktop"):
        return ["desktop-file-validate", path]
    if path.endswith(".metainfo.xml"):
        return ["appstreamcli", "validate", "--no-net", path]
    raise SystemExit(f"{path}: neither a desktop entry nor metainfo")


def main(paths):
    if not paths:
        raise SystemExit(__doc__)
    commands = [validator_for(path) for path in paths]
    missing = sorted({command[0] for command in commands if shutil.which(command[0]) is None})
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        return SKIPPED
    failed = 0
    for command in commands:
        result = subprocess.run(command, capture_output=True, text=True)
        output = (result.stdout + result.stderr).strip()
        if output:
            print(output)
        if result.returncode != 0:
            print(f"FAILED: {' '.join(command)}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
