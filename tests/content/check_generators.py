#!/usr/bin/env python3
"""Runs every content generator, then the top bar tool, on a copy of the repository's tools
and content pack, and fails when the pack they write differs from the one checked in: the
generators are the source of the templates, so what they write must be what ships.

Usage: check_generators.py ROOT"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

# In the order the README gives: the car and stage templates first, the top bar last.
GENERATORS = [
    "race_content", "truck_content", "park_content", "replay_content", "building_content", "car_content",
    "garage_content", "race_panel", "park_editor_content", "custom_stage_content", "stage_flow_panels",
    "challenge_content", "challenge_race_content", "challenge_award_content",
]


def differences(a, b, rel=""):
    cmp = filecmp.dircmp(a, b)
    out = [os.path.join(rel, n) for n in cmp.left_only + cmp.right_only + cmp.funny_files]
    _, mismatch, errors = filecmp.cmpfiles(a, b, cmp.common_files, shallow=False)
    out += [os.path.join(rel, n) for n in mismatch + errors]
    for sub in cmp.common_dirs:
        out += differences(os.path.join(a, sub), os.path.join(b, sub), os.path.join(rel, sub))
    return out


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    root = os.path.abspath(argv[1])
    with tempfile.TemporaryDirectory() as work:
        for part in ("tools/content", "tools/topbar", "assets"):
            shutil.copytree(os.path.join(root, part), os.path.join(work, part),
                            ignore=shutil.ignore_patterns("__pycache__"))
        steps = [[sys.executable, os.path.join(work, "tools", "content", g + ".py")] for g in GENERATORS]
        steps.append([sys.executable, os.path.join(work, "tools", "topbar", "write_topbar.py")])
        for step in steps:
            done = subprocess.run(step, cwd=work, capture_output=True, text=True)
            if done.returncode != 0:
                print(f"{os.path.basename(step[-1])} failed:\n{done.stdout}{done.stderr}")
                return 1
        changed = differences(os.path.join(root, "assets"), os.path.join(work, "assets"))
    for rel in changed:
        print(f"assets/{rel}: the generators write it otherwise")
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
