#!/usr/bin/env python3
"""Fails when a folder of the game includes a header of a folder after it.

The folders call downward only, in this order: engine, net, data, app, ui, race, cars,
park, tools. A folder may include its own headers and those of the folders before it; a
call the other way goes through an event hub or an interface. The one exception is a
screen's show data: any folder opens any screen by name with its show-data record, so a
later folder's "...Data.h" may be included when it is a plain record, one that includes
nothing from ui or a later folder. The composition root (main/), the tests, the benchmarks
and the fuzz targets may include anything.

Usage: check_layers.py ROOT     lists every include that points upward; exit 1 if any
       check_layers.py --self-test
"""

import os
import re
import sys
import tempfile

ORDER = ["engine", "net", "data", "app", "ui", "race", "cars", "park", "tools"]
RANK = {name: i for i, name in enumerate(ORDER)}
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([A-Za-z_]+)/')


def project_includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in map(INCLUDE.match, f) if m]


def is_show_data(root, header):
    """A later folder's show-data record: named ...Data.h and made of lower parts only."""
    path = os.path.join(root, header)
    if not header.endswith("Data.h") or not os.path.isfile(path):
        return False
    return all(RANK.get(top, -1) < RANK["ui"] for top in project_includes(path) if top in RANK)


INCLUDE_PATH = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def upward_includes(root):
    found = []
    for folder in ORDER:
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) in RANK and RANK[m.group(1)] > RANK[folder]:
                            if is_show_data(root, INCLUDE_PATH.match(line).group(1)):
                                continue
                            rel = os.path.relpath(path, root)
                            found.append(f"{rel}:{number}: {folder}/ includes {m.group(1)}/: {line.strip()}")
    return found


def self_test():
    cases = {
        "engine/A.h": '#include "engine/B.h"\n',                 # its own folder
        "race/R.cpp": '#include "ui/framework/IPanel.h"\n',      # a folder before it
        "park/P.cpp": '#include <race/RaceModel.h>\n',            # before it, in brackets
        "app/Root.cpp": '#include "race/RaceModel.h"\n',         # after it: reported
        "data/config/S.h": '  #  include <app/CommonEnum.h>\n',  # after it: reported
        "main/carspot.cpp": '#include "park/UIMainController.h"\n',  # not a layered folder
        "cars/UIShopData.h": '#include <cstdint>\n#include "app/Delegates.h"\n',
        "ui/Menu.cpp": '#include "cars/UIShopData.h"\n',              # a show-data record: allowed
        "cars/UIBadData.h": '#include "ui/widgets/UIArrow.h"\n',
        "race/Flow.cpp": '#include "cars/UIBadData.h"\n',             # a record made of ui parts: reported
    }
    with tempfile.TemporaryDirectory() as root:
        for rel, text in cases.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        found = sorted(line.split(":")[0] for line in upward_includes(root))
    expected = sorted([os.path.join("app", "Root.cpp"), os.path.join("data", "config", "S.h"),
                       os.path.join("race", "Flow.cpp")])
    if found != expected:
        print(f"self-test: reported {found}, expected {expected}")
        return 1
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip())
        return 2
    found = upward_includes(argv[1])
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) call a later folder; order: {', '.join(ORDER)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
