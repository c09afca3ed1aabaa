#!/usr/bin/env python3
"""Writes the challenge result and the challenge log: the "UIChallengeRaceWin" template with
its roulette, its clips "victory_01", "victory_02" and "victory_04" (each raising its end
event for the screen) and the spin effect's skeleton, and the "UILog" template with its
row, with their catalog entries (every other entry is kept as it is). The controllers
(race/UIChallengeRaceWinController.cpp, park/UILogController.cpp, park/UILogItem.cpp) list
the children they bind; a content test checks them.

Run from the repository root, then put the top bar back into its hosts:
    python3 tools/content/challenge_award_content.py && python3 tools/topbar/write_topbar.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from string_keys import localize  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
KEY = "Assets/ResourcesDynamic/"
WIN_PANEL = KEY + "Panels/UIChallengeRaceWin.prefab"
LOG_PANEL = KEY + "Panels/UILog.prefab"
CLIPS = KEY + "Anim/UIChallengeRaceWin.anim"
SPIN = KEY + "Spine/UIChallengeRaceWin_spin.asset"
OWNED = (WIN_PANEL, LOG_PANEL, CLIPS, SPIN)

entries = []


def ui(name, size=(100, 100), pos=(0, 0), comps=(), children=(), active=True, stretch=False):
    rect = ({"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}
            if stretch else
            {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": list(size), "anchoredPosition": list(pos)})
    return {"name": name, "active": active, "layer": 5, "rect": rect, "components": list(comps), "children": list(children)}


def comp(t, **f):
    return {"type": t, "fields": f}


def ref(p, c=None):
    r = {"ref": p}
    if c:
        r["component"] = c
    return r


def image(raycast=False, **f):
    return comp("Image", raycastTarget=raycast, **f)


def text(value="", size=28):
    return comp("Text", text=value, fontSize=size, raycastTarget=False)


def label(name, size=(400, 60), pos=(0, 0), value=""):
    return ui(name, size, pos, [text(value)])


def button(name, size, pos, caption=""):
    kids = [label("lab", size, (0, 0), caption)] if caption else []
    return ui(name, size, pos, [image(True), comp("Button")], kids)


def dumps(value, indent=0):
    """One object of the tree per block; rects and component lists on one line."""
    pad = "  " * indent
    lines = []
    for key, item in value.items():
        if key == "children":
            if not item:
                lines.append(f'{pad}  "children": []')
            else:
                kids = ",\n".join(dumps(c, indent + 2) for c in item)
                lines.append(f'{pad}  "children": [\n{kids}\n{pad}  ]')
        elif key == "components" and item:
            comps = ",\n".join(f"{pad}    " + json.dumps(c, ensure_ascii=False) for c in item)
            lines.append(f'{pad}  "components": [\n{comps}\n{pad}  ]')
        else:
            lines.append(f"{pad}  {json.dumps(key)}: {json.dumps(item, ensure_ascii=False)}")
    return pad + "{\n" + ",\n".join(lines) + "\n" + pad + "}"


def write_asset(rel, data, key, kind, labels):
    localize(data)  # a label that holds a key shows the key's text
    with open(os.path.join(ASSETS, rel), "w") as f:
        if kind == "prefab":
            f.write(dumps(data) + "\n")
        else:
            f.write(json.dumps(data, indent=1) + "\n")
    entries.append({"key": key, "file": rel, "kind": kind, "labels": labels})


# --- The challenge result ---

def roulette():
    at = "Anchor/UIZhuanPan"
    # The lose sector fills clockwise from the dial's zero mark; each sector's holder turns
    # its label to the sector's middle and the label's own holder turns it back upright.
    return ui("UIZhuanPan", (700, 700), (-400, 0), [comp(
        "UIZhuanPan", loseImg=ref(at + "/loseImg", "Image"), winRewardLab=ref(at + "/winTrans/lab/winRewardLab", "Text"),
        loseRewardLab=ref(at + "/loserans/lab/loseRewardLab", "Text"), winTrans=ref(at + "/winTrans"),
        loserans=ref(at + "/loserans"), UIPointer=ref(at + "/pointer", "UIPointer"))], [
        ui("bg", (700, 700), comps=[image()]),
        ui("loseImg", (700, 700), comps=[image(fillAmount=0.05)]),
        ui("winTrans", (700, 700), children=[ui("lab", (10, 10), (0, 220), children=[label("winRewardLab", (240, 80))])]),
        ui("loserans", (700, 700), children=[ui("lab", (10, 10), (0, 220), children=[
            label("loseRewardLab", (240, 80), value="0")])]),
        ui("pointer", (80, 400), comps=[image(), comp("UIPointer", targetAngle=0.0)]),
    ])


def challenge_win():
    reward = ui("reward", (800, 500), (450, 60), children=[
        label("labRewardTitle", (300, 60), (-150, 200), "Txt_UIChallengeWin_Reward"),
        label("labReward", (300, 60), (150, 200)),
        label("labAddRewardTitle", (300, 60), (-150, 120), "Txt_UIChallengeWin_AddReward"),
        label("labAddReward", (300, 60), (150, 120)),
        ui("grid", (700, 300), (0, -80), [comp("VerticalLayoutGroup")], [
            ui("item", (700, 80), active=False, children=[ui("icon", (70, 70), (-250, 0), [image()]),
                                                          label("text", (300, 60), (0, 0))])]),
    ])
    anchor = ui("Anchor", stretch=True, comps=[
        comp("Animation", clips={"asset": CLIPS}, playAutomatically=False),
        comp("AnimEvents", script=ref("", "UIChallengeRaceWinController")),
    ], children=[
        ui("SpinEffect", (600, 600), (-400, 0), [comp("SkeletonAnimation", skeletonData={"asset": SPIN})], active=False),
        roulette(),
        reward,
        label("time", (700, 60), (450, -260)),
        ui("btns1", (900, 160), (450, -420), children=[button("btnHome", (360, 130), (0, 0), "Txt_UIChallengeWin_Home")]),
        ui("btns2", (900, 160), (450, -420), children=[button("btnAgain", (360, 130), (-200, 0), "Txt_UIChallengeWin_Again"),
                                                       button("btnHome2", (360, 130), (200, 0), "Txt_UIChallengeWin_Home")]),
    ])
    return ui("UIChallengeRaceWin", stretch=True, comps=[comp("UIChallengeRaceWinController")], children=[anchor])


# --- The challenge log ---

def log_row():
    return ui("item", (1600, 140), active=False, comps=[comp("UILogItem")], children=[
        ui("playerIcon", (110, 110), (-700, 0), [image(), comp("PlayerIcon")]),
        label("labPlayerName", (400, 60), (-400, 30)),
        label("labDesc", (800, 60), (-100, -30)),
        ui("rewardIcon", (70, 70), (500, 0), [image()]),
        label("rewardNum", (240, 60), (660, 0)),
    ])


def challenge_log():
    return ui("UILog", stretch=True, children=[ui("Anchor", stretch=True, children=[
        ui("UITopBar", (2208, 160), (0, 541), [comp("UITopBar")]),
        ui("ScrollView", (1700, 900), (0, -80), [image(True), comp("ScrollRect")], [
            ui("Viewport", (1700, 900), children=[
                ui("grid", (1700, 900), comps=[comp("VerticalLayoutGroup")], children=[log_row()])])]),
        ui("rectNull", (800, 200), (0, -80), children=[label("lab", (800, 80), (0, 0), "Txt_UILog_Null")]),
    ])])


def main():
    write_asset("Anim/UIChallengeRaceWin.json", {"clips": [
        {"name": "victory_01", "length": 1.0, "events": [{"time": 1.0, "name": "PlayAnim1End"}]},
        {"name": "victory_02", "length": 1.0, "events": [{"time": 1.0, "name": "PlayAnim2End"}]},
        {"name": "victory_04", "length": 1.0, "events": [{"time": 1.0, "name": "PlayAnim4End"}]},
    ]}, CLIPS, "animation", ["LoadOnStart"])
    write_asset("Spine/UIChallengeRaceWin_spin.json", {"animations": [
        {"name": "come", "duration": 0.5, "events": []}, {"name": "stand", "duration": 1.0, "events": []}]},
        SPIN, "skeleton", ["LoadOnStart"])
    write_asset("Panels/UIChallengeRaceWin.json", challenge_win(), WIN_PANEL, "prefab", ["LoadOnStart", "PanelPrefab"])
    write_asset("Panels/UILog.json", challenge_log(), LOG_PANEL, "prefab", ["LoadOnStart", "PanelPrefab"])

    catalog_path = os.path.join(ASSETS, "catalog.json")
    with open(catalog_path) as f:
        catalog = json.load(f)
    # An owned entry keeps its place; new ones go at the end.
    by_key = {e["key"]: e for e in entries}
    out = []
    for e in catalog["entries"]:
        if e["key"] in by_key:
            out.append(by_key.pop(e["key"]))
        elif e["key"] not in OWNED:
            out.append(e)
    out += [e for e in entries if e["key"] in by_key]
    with open(catalog_path, "w") as f:
        f.write('{"entries": [\n  ' + ",\n  ".join(json.dumps(e) for e in out) + "\n]}\n")


if __name__ == "__main__":
    main()
