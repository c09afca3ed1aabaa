#!/usr/bin/env python3
"""Writes the park content of the sample pack: one park map template per MapEdit row of the
configuration (slots laid out for the row's group), the two slot bases, one building model per
BuildingLevelUp row, the park scene "ParkingMapScene" and the park hub template "UIMain", with
their catalog entries. The meshes and materials come from the race content.

Run from the repository root after changing a layout here (after race_content.py):
    python3 tools/content/park_content.py
It rewrites the files under assets/ it owns and replaces its entries in assets/catalog.json
(every other entry is kept as it is)."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import ASSETS, KEY, Content, block_dump, comp, leaf_object, node, shorter  # noqa: E402

PRELOAD = ["LoadOnStart"]

pack = Content(block_dump(leaf_object(100), shorter(100)))


def write(rel, data, key, labels):
    pack.write(rel, data, key, "prefab", labels)


def asset(kind, name):
    return {"asset": f"{KEY}{kind}/{name}"}


unit_box = asset("Mesh", "UnitBox.asset")
ground_mesh = asset("Mesh", "Ground.asset")
marking_mesh = asset("Mesh", "CarspotMarking.asset")
wall_mat = asset("Materials", "Obstacle.mat")
ground_mat = asset("Materials", "Ground.mat")
zone_mat = asset("Materials", "NoParkingZone.mat")
slot_white = asset("Materials", "Carspot_White.mat")


def looks(mesh, mat):
    return [comp("MeshFilter", mesh=mesh), comp("MeshRenderer", material=mat)]


def box(center, size, trigger=False):
    return comp("BoxCollider", isTrigger=trigger, center=list(center), size=list(size))


def spot(name, path, pos, yaw=0.0, graded=False):
    """A parking slot: its box trigger notices a car standing on it."""
    children = [node("Marking", components=looks(marking_mesh, slot_white))]
    if graded:
        children += [node("YouXiu", components=[box((0, 1, 0), (2.5, 2, 5.4), True)]),
                     node("Perfect", components=[box((0, 1, 0), (2.3, 2, 5.0), True)])]
    return node(name, pos=pos, euler=(0, yaw, 0), components=[
        box((0, 1, 0), (2.6, 2, 5.6), True),
        comp("CarspotController", State=0, render={"ref": f"{path}/Marking", "component": "MeshRenderer"}),
    ], children=children)


def slot(number, pos):
    """A building slot: the author's placeholder box, switched off when the slot is set up."""
    return node(str(number), pos=pos, children=[node("boxCollider", components=[box((0, 0.5, 0), (4, 1, 4))])])


with open(os.path.join(ASSETS, "Conf", "data.json")) as f:
    config = json.load(f)
groups = {g["Id"]: g for g in config["MapEditGroup"]}

# Every layout: common slots along +x, special slots along -x, the gold slot at the far end,
# new-car places in a row in front of the entrance, parked-car places behind them.
for row in config["MapEdit"]:
    g = groups[row["MapGroup"]]
    size = 60 + 10 * (g["Level"] - 1)
    common = [slot(i, (14, 0, -14 + 8 * (i - 1))) for i in range(1, g["BuildingNum"] + 1)]
    special = [slot(i, (-14, 0, -10 + 10 * (i - 1))) for i in range(1, g["BuildingTeshuNum"] + 1)]
    new_places = [spot(str(i), f"newCarPoint/{i}", (-8 + 4 * (i - 1), 0, -4), graded=True) for i in range(1, g["CarNum"] + 1)]
    # Parked-car places face every way in turn, so a car carried to another layout is set
    # back along its own place's direction.
    yaws = (90, 270, 0, 180)
    places = [node(str(i), pos=(-8 + 4 * (i - 1), 0, 8), euler=(0, yaws[(i - 1) % 4], 0))
              for i in range(1, g["CarNum"] + 1)]
    prefab = row["Prefab"]
    children = [
        node("Ground", components=looks(ground_mesh, ground_mat) + [box((0, -0.05, 0), (80, 0.1, 80))]),
        node("GroundBox", scale=(size, 1, size)),
        node("initPoint", pos=(0, 0, -16)),
        node("camPoint", pos=(0, 0, 0), children=[node("Cam", pos=(-10, 16, 0), euler=(60, 90, 0))]),
        node("Carspots", children=[spot("Carspot_1", "Carspots/Carspot_1", (0, 0, 16), graded=True)]),
        node("Obstacles", children=[
            node("Wall_Left", pos=(0, 0, -24), components=looks(unit_box, wall_mat) + [
                box((0, 0.75, 0), (40, 1.5, 0.5)), comp("ObstacaleController", mtype=3)]),
            node("Wall_Right", pos=(0, 0, 24), components=looks(unit_box, wall_mat) + [
                box((0, 0.75, 0), (40, 1.5, 0.5)), comp("ObstacaleController", mtype=3)]),
            # Beside the way from the start point to the target: a drive that strays hits it.
            node("Bollard", pos=(4, 0, 0), components=looks(unit_box, wall_mat) + [
                box((0, 0.75, 0), (1, 1.5, 1)), comp("ObstacaleController", mtype=3)]),
        ]),
        node("NoParkingZone", pos=(-6, 0, 16), components=looks(unit_box, zone_mat) + [
            box((0, 1, 0), (4, 2, 6), True), comp("NoCanSave", isInitPoint=False)]),
        node("Tolls", children=[node("ETC_Gate", pos=(8, 0, -16), components=[
            box((0, 1, 0), (3, 2, 0.5)), comp("ETCTrigger", mtype=4)])]),
        node("buildings", children=common),
        node("buildings_teshu", children=special),
        node("buildings_money", children=[slot(1, (14, 0, 20))]),
        node("newCarPoint", children=new_places),
        node("carspots", children=places),
        node("buildings_door", children=[node("1", pos=(4, 0, -20), children=[
            node("door", components=looks(unit_box, wall_mat))])]),
    ]
    stage = node(prefab, components=[comp("StageController", initPoint={"ref": "initPoint"},
                                          camPoint={"ref": "camPoint"},
                                          targets=[{"ref": "Carspots/Carspot_1", "component": "CarspotController"}])],
                 children=children)
    write(f"Prefab/Stages/{prefab}.json", stage, f"{KEY}Prefab/Stages/{prefab}.prefab", PRELOAD)

# Slot bases and building models: each root carries the collider a tap on it meets.
for name, size in (("SM_Prop_Crate_01_Top", (4, 0.5, 4)), ("SM_Env_Port_Drydock_Small_Corner_01", (4, 1.5, 4))):
    base = node(name, components=looks(unit_box, wall_mat) + [box((0, size[1] / 2, 0), size)])
    write(f"Prefab/Slots/{name}.json", base, f"{KEY}Prefab/Slots/{name}.prefab", PRELOAD)
for row in config["BuildingLevelUp"]:
    h = 2 + row["Level"]
    model = node(row["Prefab"], components=looks(unit_box, wall_mat) + [box((0, h / 2, 0), (4, h, 4))])
    write(f"Prefab/Slots/{row['Prefab']}.json", model, f"{KEY}Prefab/Slots/{row['Prefab']}.prefab", PRELOAD)

# The park scene: the own and the editor's views, the light's parent, and the camera rig
# whose placeholder looks down along +x.
scene = node("ParkingMapScene", components=[comp(
    "UIMapEditScene",
    scriptUIMainScene={"ref": "MainScene", "component": "MeParkingMapScene"},
    scriptUIBianJiScene={"ref": "BianJiScene", "component": "MeEditParkingMapScene"},
    lightParent={"ref": "LightParent"},
    CameraPH={"ref": "DragScene/CameraPH", "component": "CameraPlaceHolder"},
    dragScene={"ref": "DragScene", "component": "DragScene"})], children=[
    node("MainScene", components=[comp("MeParkingMapScene")]),
    node("BianJiScene", active=False, components=[comp(
        "MeEditParkingMapScene", CameraPH={"ref": "DragScene/CameraPH", "component": "CameraPlaceHolder"},
        dragScene={"ref": "DragScene", "component": "DragScene"})]),
    node("LightParent"),
    node("DragScene", pos=(0, 40, 0), components=[comp("DragScene")], children=[
        node("CameraPH", euler=(70, 90, 0), components=[comp("CameraPlaceHolder")])]),
])
write("Panels/ParkingMapScene.json", scene, f"{KEY}Panels/ParkingMapScene.prefab", PRELOAD)


# The park hub: its buttons at the screen's edges and the gold-button layer over the park.
# Neither the root nor the layers catch pointers, so a touch between the buttons reaches the park.
def rect(anchor, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
           "anchoredPosition": [0, 0]}


def ui(name, r, components=(), children=(), active=True):
    n = {"name": name, "layer": 5, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(target=True):
    return comp("Image", raycastTarget=target)


def label(text, size=(200, 40), pos=(0, -70)):
    return ui("lab", rect((0.5, 0.5), size, pos), [comp("Text", text=text, fontSize=28, raycastTarget=False)])


def button(name, pos, text, extra=()):
    return ui(name, rect((0.5, 0.5), (140, 140), pos), [image(), comp("Button")],
              [ui("icon", rect((0.5, 0.5), (100, 100)), [image(False)]), label(text)] + list(extra))


def red(name="red"):
    return ui(name, rect((0.5, 0.5), (30, 30), (55, 55)), [image(False)])


hub = ui("UIMain", STRETCH, children=[ui("Anchor", STRETCH, children=[
    ui("UITopBar", rect((0.5, 1), (2208, 120), (0, 0), (0.5, 1))),
    ui("left", rect((0, 0.5), (200, 700), (110, 0)), children=[ui("btns", STRETCH, children=[
        button("btn_UICarShop", (0, 220), "Txt_UIMain_CarShop"),
        button("btn_UIShop", (0, 40), "Txt_UIMain_Shop", [red()]),
        button("btn_UISheShi", (0, -140), "Txt_UIMain_SheShi", [red()]),
    ])]),
    ui("bottom", rect((0.5, 0), (2208, 220), (0, 0), (0.5, 0)), children=[
        ui("bottom_left", rect((0, 0.5), (400, 220), (200, 0)), children=[
            button("btn_UIBianJi", (0, 0), "Txt_UIMain_BianJi", [red()]),
            button("btn_UIBianJiGray", (0, 0), "Txt_UIMain_BianJi"),
        ]),
        ui("bottom_right", rect((1, 0.5), (400, 220), (-200, 0)), children=[
            ui("btn_Sart", rect((0.5, 0.5), (300, 140)), [image(), comp("Button")], [
                label("Txt_UIMain_Start", (280, 60), (0, 0)),
                ui("effect", rect((0.5, 0.5), (300, 140)), [image(False)])]),
        ]),
    ]),
    ui("UIBuildingMoneyPanel", STRETCH, [comp(
        "UIBuildingMoneyPanel", parent={"ref": "Anchor/UIBuildingMoneyPanel", "component": "RectTransform"},
        item={"ref": "Anchor/UIBuildingMoneyPanel/money"})], [
        ui("money", rect((0.5, 0.5), (120, 120)), [
            image(), comp("Button"),
            comp("UIBuildingMoneyItem", btnMoney={"ref": "Anchor/UIBuildingMoneyPanel/money", "component": "Button"})],
           [ui("icon", rect((0.5, 0.5), (80, 80)), [image(False)])]),
    ]),
    ui("effect_hand", rect((0.5, 0.5), (120, 120)), [image(False)], active=False),
])])
write("Panels/UIMain.json", hub, f"{KEY}Panels/UIMain.prefab", ["LoadOnStart", "PanelPrefab"])

pack.update_catalog()
