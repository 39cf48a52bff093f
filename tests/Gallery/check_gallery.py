#!/usr/bin/env python3
"""Runs lumora-gallery into a scratch folder; every file it lists must be a non-empty PNG."""

import pathlib
import subprocess
import sys
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def main(gallery):
    listed = subprocess.run([gallery, "--list"], check=True, capture_output=True, text=True).stdout.split()
    if not listed:
        print("the gallery lists no entry")
        return 1
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([gallery, folder], check=True)
        failures = []
        for name in listed:
            path = pathlib.Path(folder) / name
            if not path.is_file() or path.stat().st_size == 0:
                failures.append(f"{name}: missing or empty")
            elif not path.read_bytes().startswith(PNG_SIGNATURE):
                failures.append(f"{name}: not a PNG")
        written = sorted(p.name for p in pathlib.Path(folder).iterdir())
        if written != sorted(listed):
            failures.append(f"written files differ from the list: {written}")
    for failure in failures:
        print(failure)
    print(f"{len(listed) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
