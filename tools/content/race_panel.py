#!/usr/bin/env python3
"""Writes the race screen's content: the "RacePanel" template with its controls, the
skeletal animations it plays (the countdown with its seven "sound" beats and the three
grades), and the small layout of the single control panel (RacePanelView), with their
catalog entries.

Run from the repository root after changing the layout here:
    python3 tools/content/race_panel.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import (KEY, Content, block_dump, comp, compact_object, image, obj, race_controls, ref,  # noqa: E402
                          shorter, text, ui)

COUNTDOWN = KEY + "Spine/RacePanel_cd.asset"
GRADES = KEY + "Spine/RacePanel_grade.asset"
PANEL = KEY + "Panels/RacePanel.prefab"
VIEW = KEY + "Prefab/UI/RacePanelView.prefab"

pack = Content(block_dump(compact_object, shorter(110)))
write = pack.write


def button(name, pos, size=(160, 100), active=True):
    return ui(name, pos, size, [image(raycast=True), comp("Button")], active=active)


# The skeletal animations: the countdown beats every half second (ticks at 0, 1 and 2 s,
# go at 3 s), the grades loop.
write("Spine/RacePanel_cd.json", {"animations": [
    {"name": "come", "duration": 3.5, "events": [{"time": 0.5 * i, "name": "sound"} for i in range(7)]}]},
      COUNTDOWN, "skeleton", ["LoadOnStart"])
write("Spine/RacePanel_grade.json", {"animations": [
    {"name": f"come{g}", "duration": 1.0, "events": []} for g in (1, 2, 3)]}, GRADES, "skeleton", ["LoadOnStart"])


def grade(name):
    return ui(name, (0, 200), (600, 300), [comp("SkeletonAnimation", skeletonData={"asset": GRADES}, loop=True)], active=False)


panel = ui("RacePanel", stretch=True, components=[comp("RacePanelController")], children=[
    obj("CameraPH", components=[comp("CameraPlaceHolder")]),
    obj("stageContainer", children=[obj("cameraParent", components=[comp("TweenRot", tweenType=2, speed=2.5)])]),
    ui("Anchor", stretch=True, children=[
        ui("touchLayer", stretch=True, components=[image(raycast=True), comp("CameraTouchController", panel=ref(""))]),
        ui("labTime", (0, 440), (400, 60), [text("00:00.000", 40)]),
        ui("labCd", (0, 300), (300, 120), [text("", 96)], active=False),
        button("btnSave", (-950, 300), active=False),
        ui("testObj", (-950, 150), (200, 240), active=False, children=[
            button("btnTestStart", (0, 60)), button("btnTestEnd", (0, -60), active=False)]),
        button("btnBackPlay", (950, 300), (140, 140)),
        button("btnBackPlay1", (950, 140), (140, 140)),
        ui("UIArrow", (0, 0), (120, 120), [comp("UIArrow", arrow=ref("Anchor/UIArrow/arrowRoot"))],
           [ui("arrowRoot", size=(120, 120), children=[ui("arrow", size=(80, 120), components=[image()], active=False)])]),
        ui("effects", stretch=True, children=[grade(n) for n in (
            "effect1", "effect2", "effect3", "effect1English", "effect2English", "effect3English")]),
        ui("rectCDPanel", stretch=True, active=False, children=[
            ui("cd", (0, 100), (600, 400), [comp("SkeletonAnimation", skeletonData={"asset": COUNTDOWN})])]),
        ui("rectLeftPArrow", (500, -120), (100, 100), [image()], active=False),
        ui("rectRightPArrow", (900, -120), (100, 100), [image()], active=False),
        ui("objLosePower", (0, 150), (300, 100), [image()], active=False,
           children=[ui("labSubPower", size=(300, 100), components=[text("-1", 48)])]),
        race_controls("Anchor/Operation", "panel", "RacePanelController", sprites=True),
    ]),
])
write("Panels/RacePanel.json", panel, PANEL, "prefab", ["LoadOnStart", "PanelPrefab"])

# The single control panel's layout (RacePanelView's children).
view = ui("RacePanelCtr", stretch=True, components=[comp("RacePanelCtr")], children=[
    ui("btn_steeringwheel", (-750, -300), (420, 420), [image(raycast=True)],
       [ui("bg", size=(420, 420), components=[image()]), ui("laba", size=(100, 100), components=[image()])]),
    ui("btn_preakpad", (660, -420), (220, 180), [image(raycast=True)],
       [ui("bg", size=(220, 180), components=[image("start_eq_brake")])]),
    ui("btn_acclerate", (900, -380), (180, 260), [image(raycast=True)],
       [ui("bg", size=(180, 260), components=[image("start_eq_acc")])]),
    ui("top", (0, 540), (1200, 120), children=[
        button("btn_stop", (-500, 0), (100, 100)),
        ui("p_grid", (100, 0), (600, 100), children=[
            ui("p", size=(80, 80), components=[comp("TweenAlpha")], children=[
                ui("bg", size=(80, 80), components=[image("tc_pic_wwc")]), ui("lab", size=(80, 30), components=[text()]),
                ui("num", size=(80, 50), components=[text("1")])])])]),
    ui("Group_Gear", (700, -120), (400, 80),
       [image(raycast=True), comp("Slider", minValue=0, maxValue=3, wholeNumbers=True, value=0)],
       [ui(n, (230, -90 + 60 * i), (60, 50), [image(f"start_eq_pic_{n}")]) for i, n in enumerate("prnd")] + [
           ui("Anim", (230, -90), (70, 60), [image()]),
           ui("arrow_r", (300, -30), (60, 60), [image()]),
           ui("tab", (0, 0), (100, 80), children=[ui("icon", size=(80, 80), components=[image()])])]),
])
write("Prefab/UI/RacePanelView.json", view, VIEW, "prefab")

pack.update_catalog()
