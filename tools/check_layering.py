#!/usr/bin/env python3
"""Checks that the product's sources include only their own layer or the layers below it.

Every `#include "..."` of a product source (tests and benchmarks are not checked) names a file
by its path from the repository root. Both the including file and the included one get a level
from LEVELS; an include of a higher level is a back-edge and fails the check.

Widgets only show and forward: a widget source (see is_widget_source) that starts an engine
request, records a usage event or writes a setting fails the check too; that work belongs to the
view model or service behind the widget.

  check_layering.py [--root DIR]   check the tree (default: the repository holding this script)
  check_layering.py --self-test    plant faults in a small temporary tree and check they are caught
"""

import argparse
import pathlib
import re
import sys
import tempfile

# Lowest first. A folder entry covers everything below it unless a longer entry says otherwise;
# an entry ending in "/*" covers only the files directly in that folder. A product file that no
# entry covers fails the check, so a new folder has to be given its place here.
LEVELS = [
    ("QuorvantixDI/", 0),
    ("Platform/", 10),
    # The core, bottom-up: domain values first, the assembly last.
    ("LumoraCore/Models/", 20),
    ("LumoraCore/QuorvantixConcurrency/", 20),
    ("LumoraCore/Constants/", 20),
    ("LumoraCore/Logging/", 30),
    ("LumoraCore/Utils/", 40),
    ("LumoraCore/Extensions/", 40),
    ("LumoraCore/Sentry/", 40),
    ("LumoraCore/SynchroErrors/", 40),
    ("LumoraCore/ServerBridge/XPC/", 50),
    # What the jobs write into; the caches implementing it sit above the jobs.
    ("LumoraCore/ServerBridge/Cache/Protocols/", 55),
    ("LumoraCore/ServerBridge/Jobs/", 60),
    ("LumoraCore/ServerBridge/Cache/", 70),
    ("LumoraCore/Services/", 75),
    ("LumoraCore/ServerBridge/Signal/", 80),
    ("LumoraCore/ServerBridge/Mock/", 85),
    ("LumoraCore/Session/", 88),
    ("LumoraCore/*", 90),
    # The libraries above the core.
    ("LumoraResources/", 100),
    # The shared UI library, bottom-up: tokens and painting helpers, the values screens display,
    # utilities over them, then leaf widgets and the composites built from them.
    ("LumoraCoreUI/", 110),
    ("LumoraCoreUI/Tokens/", 110),
    ("LumoraCoreUI/Painting/", 112),
    ("LumoraCoreUI/DisplayValues/", 114),
    ("LumoraCoreUI/Utils/", 116),
    ("LumoraCoreUI/Widgets/", 122),
    ("LumoraCoreUI/Widgets/Bindings/", 118),
    ("LumoraCoreUI/Widgets/Lists/", 118),
    ("LumoraCoreUI/Widgets/Animation/", 118),
    ("LumoraCoreUI/Widgets/Progress/", 119),
    ("LumoraCoreUI/Widgets/Labels/", 120),
    ("LumoraCoreUI/Widgets/Images/", 120),
    ("LumoraCoreUI/Widgets/Buttons/", 120),
    # The sheet host sits over the buttons its toolbar uses, under every widget that opens a sheet.
    ("LumoraCoreUI/Widgets/Sheets/", 121),
    ("QuorvantixLogin/", 125),
    # The application, bottom-up: its services, the routers, what screens share, the screens,
    # the windows that host them, the tray, then the delegate and the assembly at the root.
    ("Lumora/", 130),
    ("Lumora/AppDelegating.h", 130),
    ("Lumora/Engine/", 130),
    ("Lumora/Dock/", 130),
    ("Lumora/Launch/", 130),
    ("Lumora/Observers/", 130),
    ("Lumora/Routers/", 132),
    ("Lumora/UI/MainWindow/ScreenServices/", 135),
    # What screens share sits below them: the synchronisation flow several screens open, the
    # preferences' data, and each window's shared pieces.
    ("Lumora/UI/SynchroConfiguration/", 136),
    ("Lumora/UI/PreferencesWindow/Data/", 137),
    ("Lumora/UI/MainWindow/Shared/", 138),
    ("Lumora/UI/PreferencesWindow/Shared/", 138),
    # The screens; one never includes another (see SCREEN_ROOTS).
    ("Lumora/UI/", 140),
    # The hosts: the pane tables making each window's pages, then the main view around them.
    ("Lumora/UI/MainWindow/Panes/", 144),
    ("Lumora/UI/PreferencesWindow/Panes/", 144),
    ("Lumora/UI/MainWindow/MainView/", 146),
    ("Lumora/UI/MainWindow/*", 150),
    ("Lumora/UI/PreferencesWindow/*", 150),
    ("Lumora/UI/OnboardingWindow/", 150),
    ("Lumora/UI/MainMenu/", 150),
    ("Lumora/Tray/", 160),
    ("Lumora/*", 170),
    ("tools/", 180),
]

# Libraries that may reach only some of the levels below them (their CMake links say the same).
ONLY_FROM = {
    "LumoraResources/": ("QuorvantixDI/", "Platform/", "LumoraResources/"),
}

# Folders whose sub-folders are screens, the longest first: "Lumora/UI/MainWindow/Home/" is one
# screen, "Lumora/UI/UpdateDialog/" another. Two different screens of the same level are peers
# and never include each other: what both need moves to a shared level below them.
SCREEN_ROOTS = ("Lumora/UI/MainWindow/", "Lumora/UI/PreferencesWindow/", "Lumora/UI/")

# Known back-edges that another change removes; each names the file, the include and why it stays.
ALLOWED = []

# Widget sources: in the UI folders, a file named after a widget kind, or one listed by name.
WIDGET_DIRS = ("Lumora/UI/", "LumoraCoreUI/")
WIDGET_SUFFIXES = ("View", "Cell", "Section", "Sheet", "Dialog", "Button")
WIDGET_FILES = ("LumoraCoreUI/Widgets/Forms/SynchroModePicker",)

# What a widget never does, each with the reason printed. Comment lines are not checked.
WIDGET_FAULTS = [
    (re.compile(r"\b[A-Z]\w*Jobs\s*\("), "starts an engine request (a *Jobs object)"),
    (re.compile(r"\w*matomo\w*\s*(->|\.)\s*track\s*\(|MatomoUtils>\s*\(\)\s*->\s*track\s*\(|\b\w+Events::track\s*\(",
                re.IGNORECASE), "records a usage event"),
    (re.compile(r"\bQSettings\b|\w*settings\w*\s*(->|\.)\s*setValue\s*\(", re.IGNORECASE), "writes a setting"),
]
COMMENT = re.compile(r"^\s*//")

PRODUCT_DIRS = ("QuorvantixDI", "Platform", "LumoraCore", "LumoraResources", "LumoraCoreUI", "QuorvantixLogin",
                "Lumora", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def entry_for(path):
    """The LEVELS entry covering `path` (relative, with forward slashes), or None."""
    best = None
    for prefix, level in LEVELS:
        if prefix.endswith("/*"):
            folder = prefix[:-1]
            matches = path.startswith(folder) and "/" not in path[len(folder):]
        else:
            matches = path.startswith(prefix)
        if matches and (best is None or len(prefix) > len(best[0])):
            best = (prefix, level)
    return best


def screen_of(path):
    """The screen folder holding `path`, or None for a file at a window's root or outside the UI."""
    for root in SCREEN_ROOTS:
        if path.startswith(root):
            rest = path[len(root):]
            return root + rest.split("/", 1)[0] if "/" in rest else None
    return None


def library_of(path):
    return path.split("/", 1)[0] + "/"


def check_include(source, target):
    """The reason the include is a fault, or None when it is allowed."""
    source_entry = entry_for(source)
    target_entry = entry_for(target)
    if target_entry is None:
        return None if library_of(target).rstrip("/") not in PRODUCT_DIRS else "no level for the included file"
    for library, reachable in ONLY_FROM.items():
        if source.startswith(library) and not target.startswith(reachable):
            return f"{library.rstrip('/')} may include only {', '.join(r.rstrip('/') for r in reachable)}"
    if any(source == file and target == include for file, include, _ in ALLOWED):
        return None
    if target_entry[1] > source_entry[1]:
        return (f"level {source_entry[1]} ({source_entry[0]}) includes level {target_entry[1]} ({target_entry[0]}), "
                "which is above it")
    source_screen, target_screen = screen_of(source), screen_of(target)
    if target_entry[1] == source_entry[1] and source_screen and target_screen and source_screen != target_screen:
        return (f"the screen {source_screen} includes the screen {target_screen}, its peer: "
                "move what both use to a shared level below them")
    return None


def is_widget_source(path):
    if not path.startswith(WIDGET_DIRS):
        return False
    stem = path.rsplit(".", 1)[0]
    return stem in WIDGET_FILES or stem.endswith(WIDGET_SUFFIXES)


def widget_fault(line):
    """The reason a widget source's line is a fault, or None."""
    if COMMENT.match(line):
        return None
    for pattern, reason in WIDGET_FAULTS:
        if pattern.search(line):
            return f"a widget {reason}: move it to its view model or service"
    return None


def product_sources(root):
    for directory in PRODUCT_DIRS:
        base = root / directory
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            if file.suffix in SOURCE_SUFFIXES and file.is_file():
                yield file.relative_to(root).as_posix()


def check(root):
    """Returns the faults as printable lines."""
    faults = []
    for source in product_sources(root):
        if entry_for(source) is None:
            faults.append(f"{source}: no level for this folder: give it one in LEVELS of {pathlib.Path(__file__).name}")
            continue
        widget = is_widget_source(source)
        with open(root / source, encoding="utf-8", errors="replace") as text:
            for line_number, line in enumerate(text, start=1):
                reason = widget_fault(line) if widget else None
                if reason:
                    faults.append(f"{source}:{line_number}: {reason}")
                match = INCLUDE.match(line)
                if not match:
                    continue
                reason = check_include(source, match.group(1))
                if reason:
                    faults.append(f"{source}:{line_number} -> {match.group(1)}: {reason}")
    stale = [(f, i) for f, i, _ in ALLOWED if not (root / f).is_file() or f'"{i}"' not in (root / f).read_text()]
    for file, include in stale:
        faults.append(f"{file}: the allowed include of {include} is gone: drop it from ALLOWED")
    return faults


def self_test():
    """Plants faults in a small tree and checks each is caught, and that a clean tree passes."""
    cases = [
        # (files with their includes, expected number of faults, a text every fault line must hold)
        ({"LumoraCore/Models/A.h": [], "LumoraCore/ServerBridge/Jobs/B.h": ["LumoraCore/Models/A.h"]}, 0, ""),
        ({"LumoraCore/ServerBridge/XPC/A.h": [], "LumoraCore/Models/B.h": ["LumoraCore/ServerBridge/XPC/A.h"]},
         1, "LumoraCore/Models/B.h:1 -> LumoraCore/ServerBridge/XPC/A.h"),
        ({"LumoraCore/ServerBridge/Cache/A.h": [], "LumoraCore/ServerBridge/Jobs/B.h": ["LumoraCore/ServerBridge/Cache/A.h"]},
         1, "which is above it"),
        ({"LumoraCore/ServerBridge/Cache/Protocols/A.h": [],
          "LumoraCore/ServerBridge/Jobs/B.h": ["LumoraCore/ServerBridge/Cache/Protocols/A.h"]}, 0, ""),
        ({"LumoraCore/TargetAssembly.h": [], "LumoraCore/Utils/B.h": ["LumoraCore/TargetAssembly.h"]}, 1, "Utils/B.h"),
        ({"LumoraCore/Models/A.h": [], "LumoraResources/B.h": ["LumoraCore/Models/A.h"]}, 1, "may include only"),
        ({"LumoraCore/Unplaced/A.h": []}, 1, "no level for this folder"),
        ({"Platform/A.h": [], "Platform/B.h": ["Platform/A.h", "LumoraCore/Nowhere/X.h"]}, 1, "no level for the included"),
        # Inside the shared UI library: a leaf widget reaching a composite, display values reaching widgets.
        ({"LumoraCoreUI/Widgets/Forms/A.h": [], "LumoraCoreUI/Widgets/Buttons/B.h": ["LumoraCoreUI/Widgets/Forms/A.h"]},
         1, "LumoraCoreUI/Widgets/Buttons/B.h:1"),
        ({"LumoraCoreUI/Widgets/Labels/A.h": [], "LumoraCoreUI/DisplayValues/B.h": ["LumoraCoreUI/Widgets/Labels/A.h"]},
         1, "which is above it"),
        ({"LumoraCoreUI/Tokens/A.h": [], "LumoraCoreUI/Widgets/Forms/B.h": ["LumoraCoreUI/Tokens/A.h"]}, 0, ""),
        # Inside the application: a router reaching a screen, a screen reaching its window.
        ({"Lumora/UI/MainWindow/Home/A.h": [], "Lumora/Routers/B.h": ["Lumora/UI/MainWindow/Home/A.h"]},
         1, "Lumora/Routers/B.h:1"),
        ({"Lumora/UI/MainWindow/A.h": [], "Lumora/UI/MainWindow/Home/B.h": ["Lumora/UI/MainWindow/A.h"]},
         1, "which is above it"),
        ({"Lumora/UI/MainWindow/Home/A.h": [], "Lumora/UI/MainWindow/B.h": ["Lumora/UI/MainWindow/Home/A.h"]}, 0, ""),
        # Screens never include each other, in one window, across windows or outside them; a
        # screen includes its own sub-folders and the shared levels, and hosts include screens.
        ({"Lumora/UI/MainWindow/Home/A.h": [], "Lumora/UI/MainWindow/Activities/B.h": ["Lumora/UI/MainWindow/Home/A.h"]},
         1, "Lumora/UI/MainWindow/Activities includes the screen Lumora/UI/MainWindow/Home, its peer"),
        ({"Lumora/UI/MainWindow/Home/A.h": [],
          "Lumora/UI/PreferencesWindow/General/B.h": ["Lumora/UI/MainWindow/Home/A.h"]}, 1, "its peer"),
        ({"Lumora/UI/UpdateDialog/A.h": [], "Lumora/UI/ManyDeletes/B.h": ["Lumora/UI/UpdateDialog/A.h"]}, 1, "its peer"),
        ({"Lumora/UI/MainWindow/Shared/Errors/A.h": [], "Lumora/UI/MainWindow/Sidebar/Selector/B.h": [],
          "Lumora/UI/MainWindow/Sidebar/C.h": ["Lumora/UI/MainWindow/Sidebar/Selector/B.h",
                                               "Lumora/UI/MainWindow/Shared/Errors/A.h"],
          "Lumora/UI/MainWindow/Panes/D.h": ["Lumora/UI/MainWindow/Sidebar/C.h"]}, 0, ""),
        # A screen reaching its host, or a shared piece reaching a screen, goes up a level.
        ({"Lumora/UI/MainWindow/MainView/A.h": [], "Lumora/UI/MainWindow/Home/B.h": ["Lumora/UI/MainWindow/MainView/A.h"]},
         1, "which is above it"),
        ({"Lumora/UI/MainWindow/Errors/A.h": [],
          "Lumora/UI/MainWindow/Shared/Errors/B.h": ["Lumora/UI/MainWindow/Errors/A.h"]}, 1, "which is above it"),
    ]
    # Widgets: (one file with its text, expected number of faults, a text every fault line must hold).
    widget_cases = [
        ({"Lumora/UI/MainWindow/Home/HomeView.cpp": "co_await SyncJobs(container).start(id);\n"}, 1,
         "HomeView.cpp:1: a widget starts an engine request"),
        ({"LumoraCoreUI/Widgets/Forms/ToggleCell.cpp": "m_matomo->track(category, action, name);\n"}, 1,
         "records a usage event"),
        ({"Lumora/UI/SynchroConfiguration/PickerSection.cpp": "SetupEvents::track(container, kConfirm);\n"}, 1,
         "records a usage event"),
        ({"Lumora/UI/MainWindow/Home/HomeView.cpp": "resolve<MatomoUtils>()->track(category, action, name);\n"}, 1,
         "records a usage event"),
        ({"Lumora/UI/PreferencesWindow/General/GeneralView.cpp": "m_settings->setValue(key, true);\n"}, 1,
         "writes a setting"),
        ({"LumoraCoreUI/Widgets/Forms/SynchroModePicker.cpp": "QSettings().setValue(key, 1);\n"}, 1, "writes a setting"),
        # The same work in a view model, a comment, an event handed to the view model, a progress
        # bar's value: none is a fault.
        ({"Lumora/UI/MainWindow/Home/HomeViewModel.cpp": "co_await SyncJobs(c).start(id); m_matomo->track(e);\n",
          "Lumora/UI/MainWindow/Home/HomeView.cpp": "// SyncJobs(container) answers in the view model.\n"
                                                    "m_viewModel->track(kOpen);\nm_bar->setValue(3);\n"}, 0, ""),
        ({"Lumora/Engine/EngineDialog.cpp": "co_await SyncJobs(container).start(id);\n"}, 0, ""),
    ]
    failures = []
    # Every case as the texts of its files.
    everything = [({name: "".join(f'#include "{include}"\n' for include in includes)
                    for name, includes in files.items()}, expected, text) for files, expected, text in cases]
    everything += widget_cases
    for number, (files, expected, text) in enumerate(everything, start=1):
        with tempfile.TemporaryDirectory() as directory:
            root = pathlib.Path(directory)
            for name, body in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(body)
            # Allowed entries point into the real tree; the fixture checks the table alone.
            faults = [f for f in check(root) if "drop it from ALLOWED" not in f]
            if len(faults) != expected or any(text not in f for f in faults):
                failures.append(f"case {number}: expected {expected} fault(s) with '{text}', got {faults}")
    for failure in failures:
        print(failure)
    print(f"{len(everything) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        return self_test()
    faults = check(arguments.root.resolve())
    for fault in faults:
        print(fault)
    print(f"{len(faults)} layering fault(s)" if faults else "layering: no back-edges")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
