#!/usr/bin/env python3
"""Writes the challenge race's content: the "UIChallengeRace" template (the visited park,
the camera, the race controls, the stop buttons, the slot arrow, the two loss dials, the
warning overlay, the countdown and the park effect), the loss dialog "UIChallengeRaceLose"
and the park effect's skeletal animation, with their catalog entries.

Run from the repository root after changing the layout here:
    python3 tools/content/challenge_race_content.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from string_keys import localize  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
KEY = "Assets/ResourcesDynamic/"
COUNTDOWN = KEY + "Spine/RacePanel_cd.asset"
SPIN = KEY + "Spine/UIChallengeRace_spin.asset"
PANEL = KEY + "Panels/UIChallengeRace.prefab"
LOSE = KEY + "Panels/UIChallengeRaceLose.prefab"

entries = []


def write(rel, data, key, kind, labels=()):
    localize(data)  # a label that holds a key shows the key's text
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    entries.append({"key": key, "file": rel, "kind": kind, "labels": list(labels)})


def rect(pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
                "anchoredPosition": [0, 0]}
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def ui(name, pos=(0, 0), size=(100, 100), components=(), children=(), active=True, stretch=False):
    return {"name": name, "active": active, "layer": 5, "rect": rect(pos, size, stretch),
            "components": list(components), "children": list(children)}


def obj(name, pos=(0, 0, 0), euler=(0, 0, 0), components=(), children=(), active=True):
    return {"name": name, "active": active, "transform": {"position": list(pos), "euler": list(euler), "scale": [1, 1, 1]},
            "components": list(components), "children": list(children)}


def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def image(raycast=False, **extra):
    fields = {"raycastTarget": raycast}
    fields.update(extra)
    return comp("Image", **fields)


def text(value="", size=32):
    return comp("Text", text=value, fontSize=size, raycastTarget=False)


def button(name, pos, size=(160, 100), label=None, active=True):
    children = [ui("lab", size=size, components=[text(label, 32)])] if label else []
    return ui(name, pos, size, [image(raycast=True), comp("Button")], children, active=active)


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def operation(prefix, side, mirror):
    """One pedal and gear panel of the race controls; mirror puts the pads on the left."""
    base = f"{prefix}/{side}"

    def x(v):
        return -v if mirror else v

    letters = [ui(n, (230, -90 + 60 * i), (60, 50), [image()]) for i, n in enumerate("prnd")]
    marker = ui("item", (0, 0), (80, 80), [comp("UIOperationParkingSlotItem", labIndex=ref(f"{base}/top/grid/item/lab", "Text"),
                                                imgBg=ref(f"{base}/top/grid/item/bg", "Image")),
                                           comp("TweenAlpha", TimeInterval=0.35)],
                [ui("bg", (0, 0), (80, 80), [image()]), ui("lab", (0, 0), (80, 80), [text("1", 28)])])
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
           [ui("bg", size=(180, 260), components=[image()])]),
        ui("btn_preakpad", (x(660), -420), (220, 180), [image(raycast=True), comp("EventListenerEx")],
           [ui("bg", size=(220, 180), components=[image()])]),
        ui("lever", (x(700), -120), (400, 80),
           [image(raycast=True), comp("Slider", minValue=0, maxValue=3, wholeNumbers=True, value=0)],
           letters + [ui("Anim", (230, -90), (70, 60), [image()])]),
    ])


def dial(name, x):
    """A loss dial: the win share's radial fill, the slice that falls off at a loss (second
    child, moved to the front while it falls), and the corner place the dial shrinks to."""
    base = f"Anchor/{name}"
    return ui(name, (x, 200), (300, 300), [comp(
        "UIZhuanPanLose", dialItem=ref(f"{base}/dialItem"), dialPos=ref(f"{base}/dialPos"),
        leftImg=ref(f"{base}/dialItem/leftImg", "Image"), rightImg=ref(f"{base}/dialItem/rightImg", "Image"))], [
        ui("dialPos", (0, 250), (60, 60)),
        ui("dialItem", (0, 0), (300, 300), children=[
            ui("bg", size=(300, 300), components=[image()]),
            ui("leftImg", size=(300, 300), components=[image(type=3, fillMethod=4, fillAmount=0.05)], active=False),
            ui("rightImg", size=(300, 300), components=[image(type=3, fillMethod=4, fillAmount=0.901)]),
            ui("frame", size=(300, 300), components=[image()]),
        ]),
    ])


# The park effect: "come3" once after a won round.
write("Spine/UIChallengeRace_spin.json", {"animations": [{"name": "come3", "duration": 1.5, "events": []}]},
      SPIN, "skeleton", ["LoadOnStart"])

# The race: the camera, the visited park (its map, buildings, parked cars and the driven
# car go under "Park"), the 3D slot arrow, and over them the controls and overlays.
race = ui("UIChallengeRace", stretch=True, components=[comp("UIChallengeRaceController")], children=[
    obj("CameraPH", components=[comp("CameraPlaceHolder")]),
    obj("StageContainer", children=[
        obj("sceneScript", components=[comp("PlayerParkingMapScene", StageContainer=ref("StageContainer/sceneScript/Park"),
                                            lightParent=ref("StageContainer/sceneScript/LightParent"))],
            children=[obj("Park"), obj("LightParent")]),
    ]),
    obj("ParkingSlotArrow", active=False, children=[obj("arrow", euler=(90, 0, 0))]),
    ui("Anchor", stretch=True, children=[
        ui("touchLayer", (0, 420), (1400, 200), [image(raycast=True), comp("CameraTouchController", panel=ref(""))]),
        ui("UIArrow", (0, 0), (120, 120), [comp("UIArrow", arrow=ref("Anchor/UIArrow/arrowRoot"))],
           [ui("arrowRoot", size=(120, 120), children=[ui("arrow", size=(80, 120), components=[image()], active=False)])]),
        ui("UIRaceOperation", stretch=True,
           components=[comp("UIRaceOperation", scriptLeft=ref("Anchor/UIRaceOperation/left", "UIOperation"),
                            scriptRight=ref("Anchor/UIRaceOperation/right", "UIOperation"))],
           children=[
               ui("btn_steeringwheel", (-750, -300), (420, 420),
                  [image(raycast=True), comp("SheeringWheelController",
                                             panel_tiaozhan=ref("", "UIChallengeRaceController"))]),
               operation("Anchor/UIRaceOperation", "right", False),
               operation("Anchor/UIRaceOperation", "left", True),
           ]),
        button("leftBtnStop", (-900, 480), (120, 100)),
        button("rightBtnStop", (900, 480), (120, 100)),
        dial("UIZhuanPanLoseLeft", -800),
        dial("UIZhuanPanLoseRight", 800),
        ui("SpinEffect", (0, 100), (800, 500), [comp("SkeletonAnimation", skeletonData={"asset": SPIN})], active=False),
        ui("rectCDPanel", stretch=True, active=False, children=[
            ui("cd", (0, 100), (600, 400), [comp("SkeletonAnimation", skeletonData={"asset": COUNTDOWN})])]),
        button("btnWin", (-950, 300), (160, 100), active=False),
        ui("maskLose", stretch=True, components=[image(raycast=True)], active=False),
        ui("warnMaskPanel", stretch=True, active=False, components=[image(raycast=True)], children=[
            ui("labWarn", (0, 100), (1000, 200), [text("Txt_UIChallengeRace_Tips", 36)]),
            button("btnClosedwarnMaskPanel", (0, -200), (240, 120), "Txt_Confirm"),
        ]),
    ]),
])
write("Panels/UIChallengeRace.json", race, PANEL, "prefab", ["LoadOnStart", "PanelPrefab"])

# The loss dialog: no buttons; a tap on the backdrop closes it and starts the next round.
lose = ui("UIChallengeRaceLose", stretch=True, components=[comp("UIChallengeRaceLoseController")], children=[
    ui("Anchor", stretch=True, children=[
        ui("bg", (0, 0), (900, 500), [image()]),
        ui("title", (0, 160), (800, 80), [text("Txt_GameLose", 48)]),
        ui("lab", (0, 0), (800, 160), [text("Txt_UIChallengeRace_LoseTips", 32)]),
    ]),
])
write("Panels/UIChallengeRaceLose.json", lose, LOSE, "prefab", ["LoadOnStart", "PanelPrefab"])

catalog_path = os.path.join(ASSETS, "catalog.json")
with open(catalog_path) as f:
    catalog = json.load(f)
# An owned entry keeps its place; new ones go before the first owned one, so the animation
# is loaded before the templates that name it.
by_key = {e["key"]: e for e in entries}
present = {e["key"] for e in catalog["entries"]}
fresh = [e for e in entries if e["key"] not in present]
out = []
for e in catalog["entries"]:
    if e["key"] in by_key:
        out += fresh
        fresh = []
        out.append(by_key.pop(e["key"]))
    else:
        out.append(e)
out += fresh
lines = [json.dumps(e) for e in out]
with open(catalog_path, "w") as f:
    f.write('{"entries": [\n  ' + ",\n  ".join(lines) + "\n]}\n")
