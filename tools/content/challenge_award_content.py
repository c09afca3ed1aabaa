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
from functools import partial

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import (KEY, Content, comp, image, ref, sized_ui as ui, tree_dump)  # noqa: E402
from template_kit import sized_button, sized_label, text as sized_text  # noqa: E402

WIN_PANEL = KEY + "Panels/UIChallengeRaceWin.prefab"
LOG_PANEL = KEY + "Panels/UILog.prefab"
CLIPS = KEY + "Anim/UIChallengeRaceWin.anim"
SPIN = KEY + "Spine/UIChallengeRaceWin_spin.asset"

# Templates one object a block with one component a line; the animations as plain JSON.
pack = Content(partial(tree_dump, component_lines=True))


def text(value="", size=28):
    return sized_text(value, size)


def label(name, size=(400, 60), pos=(0, 0), value=""):
    return sized_label(name, size, pos, value, 28)


def button(name, size, pos, caption=""):
    return sized_button(name, size, pos, caption=caption, font=28)


def write_asset(rel, data, key, kind, labels):
    pack.write(rel, data, key, kind, labels, None if kind == "prefab" else (lambda d: json.dumps(d, indent=1)))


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
        ui("ScrollView", (1700, 900), (0, -80), [image(raycast=True), comp("ScrollRect")], [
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

    pack.update_catalog()


if __name__ == "__main__":
    main()
