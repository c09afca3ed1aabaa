#!/usr/bin/env python3
"""Writes the park editor's content: the editor "UIBianJi", the validation drive
"UIBianJiRace" with its own edit-mode park view and camera rig, the two loss dialogs, the
win dialog with its two animations and the pause dialog "UIGamePauseBianJi", with their
catalog entries.

Run from the repository root after park_content.py:
    python3 tools/content/park_editor_content.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import (KEY, Content, block_dump, button, comp, compact_object, image, obj,  # noqa: E402
                          race_controls, ref, shorter, text, ui)

WIN_ANIM = KEY + "Spine/UIBianJiTiaoZhanWin.asset"

pack = Content(block_dump(compact_object, shorter(110), ensure_ascii=False))
write = pack.write


def touch_layer():
    """The camera pad: a band along the top edge, so taps on the park below reach the park."""
    return ui("touchLayer", (0, 420), (1400, 200), [image(raycast=True), comp("CameraTouchController", panel=ref(""))])


# The editor: the state line, the view-mode group (leave, validation drive) and the
# drive-mode group (camera pad, race controls, a back button per hand layout). The root and
# the groups catch no pointers, so a tap on the park between the controls reaches it.
editor = ui("UIBianJi", stretch=True, components=[comp("UIBianJiController"), comp("BianJiData")], children=[
    obj("CameraPH", components=[comp("CameraPlaceHolder")]),
    ui("Anchor", stretch=True, children=[
        ui("labWarn", (0, 500), (800, 60), [text("Txt_EditMode", 36)]),
        ui("rectShow", stretch=True, children=[
            button("btnStop", (-900, 480), (140, 100), "Txt_UIEdit_Leave"),
            button("btnSave", (900, -460), (240, 120), "Txt_UIEdit_Save"),
            ui("labTips", (0, -420), (900, 60), [text("Txt_UIEdit_SelectCarTips", 30), comp("UIEditWaitHideTips")]),
        ]),
        ui("rectRace", stretch=True, active=False, children=[
            touch_layer(),
            race_controls("Anchor/rectRace/Operation", "panel_mapedit", "UIBianJiController"),
            ui("rectTopLeft", (-760, 480), (300, 120), children=[button("btnLeftRaceStop", (0, 0), (140, 100))]),
            ui("rectTopRight", (760, 480), (300, 120), children=[button("btnRightRaceStop", (0, 0), (140, 100))]),
        ]),
    ]),
])
write("Panels/UIBianJi.json", editor, KEY + "Panels/UIBianJi.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])

# The validation drive: its camera, the 3D slot arrow, its own edit-mode park view with the
# view's camera rig, and over them the controls, the win markers, the pause and test buttons
# and the intro mask.
drive = ui("UIBianJiRace", stretch=True, components=[comp("UIBianJiRaceController")], children=[
    obj("CameraPH", components=[comp("CameraPlaceHolder")]),
    obj("parkingSlotArrow", active=False, children=[obj("arrow", euler=(90, 0, 0))]),
    obj("BianJiScene", components=[comp(
        "MeEditParkingMapScene", CameraPH=ref("BianJiScene/DragScene/CameraPH", "CameraPlaceHolder"),
        dragScene=ref("BianJiScene/DragScene", "DragScene"))], children=[
        obj("DragScene", pos=(0, 40, 0), components=[comp("DragScene")], children=[
            obj("CameraPH", euler=(70, 90, 0), components=[comp("CameraPlaceHolder")])]),
    ]),
    ui("Anchor", stretch=True, children=[
        touch_layer(),
        ui("UIArrow", (0, 0), (120, 120), [comp("UIArrow", arrow=ref("Anchor/UIArrow/arrowRoot"))],
           [ui("arrowRoot", size=(120, 120), children=[ui("arrow", size=(80, 120), components=[image()], active=False)])]),
        race_controls("Anchor/Operation", "panel_bianjitiaozhan", "UIBianJiRaceController"),
        ui("rectLeftTop", (-760, 480), (400, 120), children=[
            button("btnBtnLeftStop", (-80, 0), (120, 100)),
            ui("rectLeftRed1", (80, 0), (60, 60), [image()], active=False)]),
        ui("rectRightTop", (760, 480), (400, 120), children=[
            button("btnBtnRightStop", (80, 0), (120, 100)),
            ui("rectRightRed1", (-80, 0), (60, 60), [image()], active=False)]),
        button("btnSave", (-950, 300), (160, 100), "Txt_UIEdit_Test", active=False),
        ui("maskPanel", stretch=True, active=False, components=[image(raycast=True)], children=[
            ui("labIntro", (0, 100), (1000, 200), [text("Txt_UIEdit_RaceTips", 36)]),
            button("btnClosedMaskPanel", (0, -200), (240, 120), "Txt_Confirm"),
        ]),
    ]),
])
write("Panels/UIBianJiRace.json", drive, KEY + "Panels/UIBianJiRace.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])


# The dialogs' controllers are added when they open, so a race screen's test may open them
# as plain panels.
def loss(name, content):
    return ui(name, stretch=True, children=[
        ui("Anchor", stretch=True, children=[
            ui("bg", (0, 0), (900, 500), [image()]),
            ui("title", (0, 160), (800, 80), [text("Txt_GameLose", 48)]),
            ui("lab", (0, 0), (800, 160), [text(content, 32)]),
        ]),
    ])


write("Panels/UIBianJiLose.json", loss("UIBianJiLose", "Txt_UIEdit_LoseTips"),
      KEY + "Panels/UIBianJiLose.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])
write("Panels/UIBianJiRaceLose.json", loss("UIBianJiRaceLose", "Txt_UIEdit_RaceLoseTips"),
      KEY + "Panels/UIBianJiRaceLose.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])

# The win animation: "come" once, then the dialog closes.
write("Spine/UIBianJiTiaoZhanWin.json", {"animations": [
    {"name": "come", "duration": 1.5, "events": []}, {"name": "stand", "duration": 1.0, "events": []}]},
      WIN_ANIM, "skeleton", ["LoadOnStart"])
win = ui("UIBianJiTiaoZhanWin", stretch=True, children=[
    ui("Anchor", stretch=True, children=[
        ui("effect", (0, 100), (800, 500), [comp("SkeletonAnimation", skeletonData={"asset": WIN_ANIM})]),
        ui("effectEnglish", (0, 100), (800, 500), [comp("SkeletonAnimation", skeletonData={"asset": WIN_ANIM})],
           active=False),
    ]),
])
write("Panels/UIBianJiTiaoZhanWin.json", win, KEY + "Panels/UIBianJiTiaoZhanWin.prefab", "prefab",
      ["LoadOnStart", "PanelPrefab"])

pause = ui("UIGamePauseBianJi", stretch=True, children=[
    ui("Anchor", stretch=True, children=[
        ui("bg", (0, 0), (900, 600), children=[
            ui("bg1", (0, 0), (900, 600), [image()]), ui("bg2", (0, 250), (900, 100), [image()])]),
        ui("title", (0, 240), (800, 80), [text("Txt_GamePause", 48)]),
        ui("lab", (0, 60), (800, 160), [text("Txt_GamePauseBianJi_Tips", 32)]),
        button("btn_mian", (-200, -200), (300, 120), "Txt_GamePause_Leave"),
        button("btn_jixu", (200, -200), (300, 120), "Txt_GamePause_Continue"),
    ]),
])
write("Panels/UIGamePauseBianJi.json", pause, KEY + "Panels/UIGamePauseBianJi.prefab", "prefab",
      ["LoadOnStart", "PanelPrefab"])

pack.update_catalog()
