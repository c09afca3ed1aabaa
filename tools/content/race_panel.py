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
from template_kit import (KEY, Content, block_dump, comp, compact_object, image, obj, ref, shorter,  # noqa: E402
                          text, ui)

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


def operation(side, mirror):
    """One pedal and gear panel; mirror puts the pads on the left for the left hand."""
    base = f"Anchor/Operation/{side}"

    def x(v):
        return -v if mirror else v

    letters = [ui(n, (230, -90 + 60 * i), (60, 50), [image(f"start_eq_pic_{n}")]) for i, n in enumerate("prnd")]
    marker = ui("item", (0, 0), (80, 80), [comp("UIOperationParkingSlotItem", labIndex=ref(f"{base}/top/grid/item/lab", "Text"),
                                                imgBg=ref(f"{base}/top/grid/item/bg", "Image")),
                                           comp("TweenAlpha", TimeInterval=0.35)],
                [ui("bg", (0, 0), (80, 80), [image("tc_pic_wwc")]), ui("lab", (0, 0), (80, 80), [text("1", 28)])])
    fields = dict(
        btnStop=ref(f"{base}/top/btn_stop", "Button"),
        btnStopImage1=ref(f"{base}/top/btn_stop/img1", "Image"),
        btnStopImage2=ref(f"{base}/top/btn_stop/img2", "Image"),
        btnStopLab=ref(f"{base}/top/btn_stop/lab", "Text"),
        YouMenEventListener=ref(f"{base}/btn_acclerate", "EventListenerEx"),
        ShaChaEventListener=ref(f"{base}/btn_preakpad", "EventListenerEx"),
        slider=ref(f"{base}/lever", "Slider"),
        image_p=ref(f"{base}/lever/p", "Image"), image_r=ref(f"{base}/lever/r", "Image"),
        image_n=ref(f"{base}/lever/n", "Image"), image_d=ref(f"{base}/lever/d", "Image"),
        Anim=ref(f"{base}/lever/Anim"), grid=ref(f"{base}/top/grid"), item=ref(f"{base}/top/grid/item"),
        topRect=ref(f"{base}/top"))
    return ui(side, stretch=True, components=[comp("UIOperation", **fields)], children=[
        ui("top", (0, 540), (1200, 120), children=[
            ui("btn_stop", (-500, 0), (100, 100), [image(raycast=True), comp("Button")],
               [ui("img1", size=(80, 80), components=[image()]), ui("img2", size=(80, 80), components=[image()]),
                ui("lab", size=(100, 40), components=[text("", 24)])]),
            ui("grid", (100, 0), (600, 100), children=[marker])]),
        ui("btn_acclerate", (x(900), -380), (180, 260), [image(raycast=True), comp("EventListenerEx")],
           [ui("bg", size=(180, 260), components=[image("start_eq_acc")])]),
        ui("btn_preakpad", (x(660), -420), (220, 180), [image(raycast=True), comp("EventListenerEx")],
           [ui("bg", size=(220, 180), components=[image("start_eq_brake")])]),
        ui("lever", (x(700), -120), (400, 80),
           [image(raycast=True), comp("Slider", minValue=0, maxValue=3, wholeNumbers=True, value=0)],
           letters + [ui("Anim", (230, -90), (70, 60), [image()])]),
    ])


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
        ui("Operation", stretch=True,
           components=[comp("UIRaceOperation", scriptLeft=ref("Anchor/Operation/left", "UIOperation"),
                            scriptRight=ref("Anchor/Operation/right", "UIOperation"))],
           children=[
               ui("btn_steeringwheel", (-750, -300), (420, 420),
                  [image(raycast=True), comp("SheeringWheelController", panel=ref("", "RacePanelController"))]),
               operation("right", False),
               operation("left", True),
           ]),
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
