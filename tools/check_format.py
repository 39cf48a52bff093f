#!/usr/bin/env python3
"""Fails when a C++ source of the tree differs from what clang-format makes of it.

Usage: check_format.py SOURCE_ROOT [--clang-format PROGRAM] [--self-test]
The self-test plants a misformatted line in a copy of one file and expects the check to fail.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# Folders holding the project's own C++ sources; build trees and fuzz corpora are not sources.
SOURCE_FOLDERS = ["QuorvantixDI", "Platform", "LumoraCore", "LumoraResources", "LumoraCoreUI",
                  "QuorvantixLogin", "Lumora", "tools", "tests", "bench"]
EXTENSIONS = (".h", ".cpp")


def sources(root):
    for folder in SOURCE_FOLDERS:
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories[:] = [d for d in subdirectories if d not in ("corpus", "CMakeFiles")]
            for name in sorted(files):
                if name.endswith(EXTENSIONS):
                    yield os.path.join(directory, name)


def misformatted(clang_format, style_file, path):
    with open(path, "rb") as source:
        original = source.read()
    formatted = subprocess.run([clang_format, "--style=file:" + style_file, "--assume-filename=" + path],
                               input=original, capture_output=True, check=True).stdout
    return formatted != original


def check(root, clang_format):
    style_file = os.path.join(root, ".clang-format")
    paths = list(sources(root))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(lambda p: misformatted(clang_format, style_file, p), paths))
    bad = [os.path.relpath(p, root) for p, wrong in zip(paths, results) if wrong]
    for path in bad:
        print(f"not formatted: {path} (run: clang-format -i {path})")
    print(f"{len(paths)} files checked, {len(bad)} not formatted")
    return not bad


def self_test(root, clang_format):
    with tempfile.TemporaryDirectory() as copy:
        shutil.copy(os.path.join(root, ".clang-format"), copy)
        target = os.path.join(copy, "Platform", "Planted.cpp")
        os.makedirs(os.path.dirname(target))
        with open(target, "w") as planted:
            planted.write("int planted(int a){return a+1;}\n")
        if check(copy, clang_format):
            print("self-test: a misformatted line went unnoticed")
            return False
    print("self-test: the planted misformatted line was found")
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--clang-format", default="clang-format")
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    passed = (self_test if arguments.self_test else check)(os.path.abspath(arguments.root), arguments.clang_format)
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
