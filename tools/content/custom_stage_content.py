#!/usr/bin/env python3
"""Writes the custom stages' content: the list "IUICustomMap" with its row, the unlock
dialog "IUICustomMapConfirm", the code search "IUIEditStageSearch", the race screen
"IUIEditStageRacePanel" (the race screen's template, trimmed, with the stage builder), the
result "IUIEditStageResult" and its win animation, the item holder, a base scene per
EditModel row and a template per marker and scenery row of EditItem (parked cars use the car
templates), with their catalog entries.

Run from the repository root after race_content.py and race_panel.py (it reads the race
screen's template and reuses their meshes and materials), then tools/topbar/write_topbar.py:
    python3 tools/content/custom_stage_content.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import (ASSETS, KEY, Content, block_dump, childless_object, comp, image, obj, ref,  # noqa: E402
                          shorter, text, ui)
from template_kit import button as kit_button  # noqa: E402

WIN = KEY + "Spine/IUIEditStageResult_win.asset"
HOLDER = KEY + "Prefab/EditItem/EditItemParent.prefab"

pack = Content(block_dump(childless_object(110), shorter(110), ensure_ascii=False))
write = pack.write


def button(name, pos, size=(240, 100), label=None, active=True):
    return kit_button(name, pos, size, label or None, active, label_size=32)


def input_field(name, pos, size=(600, 90)):
    return ui(name, pos, size, [image(raycast=True), comp("InputField", textComponent={"ref": f"Anchor/{name}/Text",
                                                                                       "component": "Text"})],
              [ui("Text", size=size, components=[text("", 32)])])


def panel(name, controller, children):
    return ui(name, stretch=True, components=[comp(controller)], children=[ui("Anchor", stretch=True, children=children)])


with open(os.path.join(ASSETS, "Conf", "data.json")) as f:
    config = json.load(f)

# The list: the code field and its search button, the web-editor link, and the recycling
# list whose row is the hidden "item".
row = ui("item", (0, 0), (1400, 140), [image(), comp("IUICustomMapItem")], [
    ui("imgRank", (-600, 0), (100, 100), [image()]),  # the medal is set per row
    ui("labRank", (-600, 0), (100, 100), [text("4", 40)]),
    ui("labCode", (-250, 0), (400, 80), [text("", 36)]),
    ui("labPlayerName", (150, 0), (300, 80), [text("", 32)]),
    ui("labReDu", (420, 0), (180, 80), [text("0", 32)]),
    button("btn", (600, 0), (180, 100), "Txt_IUICustomMap_Play"),
], active=False)
# The rows hang from the top of the content, which hangs from the top of the viewport.
content = ui("content", (0, 0), (1400, 0))
content["rect"].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]})
scroll = ui("scroll", (0, -120), (1400, 800), [
    image(raycast=True),
    comp("ScrollRect", content=ref("Anchor/scroll/viewport/content", "RectTransform"),
         viewport=ref("Anchor/scroll/viewport", "RectTransform"), horizontal=False, vertical=True),
    comp("SuperScrollView", item=ref("Anchor/scroll/item"), itemHeight=150, maxItemCount=6),
], [ui("viewport", stretch=True, children=[content]), row])
write("Panels/IUICustomMap.json", panel("IUICustomMap", "IUICustomMapController", [
    input_field("input", (-300, 400)),
    button("btnSearch", (200, 400), label="Txt_IUICustomMap_Search"),
    button("btnToBianJi", (700, 400), (300, 100), "Txt_IUICustomMap_Editor"),
    scroll,
]), KEY + "Panels/IUICustomMap.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])

write("Panels/IUICustomMapConfirm.json", panel("IUICustomMapConfirm", "IUICustomMapConfirmController", [
    ui("bg", (0, 0), (900, 600), [image()]),
    ui("labContent", (0, 100), (800, 200), [text("Txt_IUICustomMapConfirm_Content", 36)]),
    button("btnAD", (0, -180), (320, 110), "Txt_IUICustomMapConfirm_AD"),
    button("btnClosed", (400, 250), (90, 90)),
]), KEY + "Panels/IUICustomMapConfirm.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])

write("Panels/IUIEditStageSearch.json", panel("IUIEditStageSearch", "IUIEditStageSearchController", [
    ui("bg", (0, 0), (900, 600), [image()]),
    input_field("input", (0, 60)),
    button("btn", (0, -180), (320, 110), "Txt_IUIEditStageSearch_Search"),
    button("btnClosed", (400, 250), (90, 90)),
]), KEY + "Panels/IUIEditStageSearch.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])

# The result: the win animation comes in, then stands.
write("Spine/IUIEditStageResult_win.json", {"animations": [
    {"name": "come", "duration": 1.0, "events": []}, {"name": "stand", "duration": 1.0, "events": []}]},
      WIN, "skeleton", ["LoadOnStart"])
write("Panels/IUIEditStageResult.json", panel("IUIEditStageResult", "IUIEditStageResultController", [
    ui("bg", (0, -40), (1200, 800), [image()]),
    ui("labName", (0, 280), (800, 80), [text("", 40)]),
    ui("labResult", (0, 160), (800, 100), [text("", 56)]),
    ui("effect", (0, 0), (600, 300), [comp("SkeletonAnimation", skeletonData={"asset": WIN})], active=False),
    button("btnClosed", (-400, -300), label="Txt_IUIEditStageResult_Closed"),
    button("btnShop", (-130, -300), label="Txt_IUIEditStageResult_Shop"),
    button("btnSuccContinue", (300, -300), (300, 100), "Txt_IUIEditStageResult_Like", active=False),
    button("btnFailContinue", (300, -300), (300, 100), "Txt_IUIEditStageResult_Retry", active=False),
]), KEY + "Panels/IUIEditStageResult.prefab", "prefab", ["LoadOnStart", "PanelPrefab"])

# The race screen: the race screen's template without the recorder, the hint replay, the
# developer win button, the lost-power badge and the P arrows; a test button of its own and
# the stage builder on the root.
with open(os.path.join(ASSETS, "Panels", "RacePanel.json")) as f:
    race = json.load(f)
race = copy.deepcopy(race)
race["name"] = "IUIEditStageRacePanel"
race["components"] = [comp("IUIEditStageRacePanelController"),
                      comp("IUIEditStageScene", lightParentTrans=ref("stageContainer"),
                           stageParentTrans=ref("stageContainer"))]
dropped = {"btnSave", "testObj", "btnBackPlay", "btnBackPlay1", "objLosePower", "rectLeftPArrow", "rectRightPArrow"}


def retarget(node):
    """The wheel's panel reference names this screen's controller."""
    for c in node.get("components", []):
        for k, v in c.get("fields", {}).items():
            if isinstance(v, dict) and v.get("component") == "RacePanelController":
                v["component"] = "IUIEditStageRacePanelController"
    for child in node.get("children", []):
        retarget(child)


for child in race["children"]:
    if child["name"] == "Anchor":
        child["children"] = [c for c in child["children"] if c["name"] not in dropped]
        child["children"].append(button("btnTest", (-950, 300), (160, 100), active=False))
retarget(race)
write("Panels/IUIEditStageRacePanel.json", race, KEY + "Panels/IUIEditStageRacePanel.prefab", "prefab",
      ["LoadOnStart", "PanelPrefab"])

# The 3D pieces, from the race content's meshes and materials.
MESH = KEY + "Mesh/"
MAT = KEY + "Materials/"


def looks(mesh, mat):
    return [comp("MeshFilter", mesh={"asset": MESH + mesh + ".asset"}),
            comp("MeshRenderer", material={"asset": MAT + mat + ".mat"})]


write("Prefab/EditItem/EditItemParent.json", obj("EditItemParent"), HOLDER, "prefab", ["LoadOnStart"])


def slot(name):
    return obj(name, components=[
        comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[2.6, 2, 5.6]),
        comp("CarspotController", State=0, render=ref("Marking", "MeshRenderer")),
    ], children=[
        obj("Marking", components=looks("CarspotMarking", "Carspot_White")),
        obj("YouXiu", components=[comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[2.5, 2, 5.4])]),
        obj("Perfect", components=[comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[2.3, 2, 5.0])]),
    ])


def scenery(name, size):
    return obj(name, components=[comp("MeshFilter", mesh={"asset": MESH + "UnitBox.asset"}),
                                 comp("MeshRenderer", material={"asset": MAT + "Obstacle.mat"}),
                                 comp("BoxCollider", isTrigger=False, center=[0, size[1] / 2, 0], size=list(size)),
                                 comp("ObstacaleController", mtype=3)])


scenery_sizes = {"Edit_Cone": (0.5, 0.8, 0.5), "Edit_Fence": (4, 1.2, 0.3)}
for item in config["EditItem"]:
    prefab = item["Prefab"]
    if item["Type"] == 2:
        continue  # a parked car is a car template
    if item["Type"] == 1:
        body = slot(prefab) if 1002 <= item["Id"] <= 1004 else obj(prefab, children=[
            obj("Marking", components=looks("CarspotMarking", "Carspot_Yellow"))])
    else:
        body = scenery(prefab, scenery_sizes.get(prefab, (1, 1, 1)))
    write(f"Prefab/EditItem/{prefab}.json", body, f"{KEY}Prefab/EditItem/{prefab}.prefab", "prefab", ["LoadOnStart"])

# Base scenes: the square keeps its items under "other"; the garage has walls far off and
# leaves "other" to the builder.
for model in config["EditModel"]:
    prefab = model["Prefab"]
    kids = [obj("Ground", components=looks("Ground", "Ground"))]
    if prefab == "EditBase_Square":
        kids.append(obj("other", pos=(0, 5, 0)))
        fields = {}
    else:
        kids += [obj("Wall_Left", (-14, 0, 10), components=scenery("w", (0.5, 1.5, 40))["components"]),
                 obj("Wall_Right", (14, 0, 10), components=scenery("w", (0.5, 1.5, 40))["components"])]
        fields = {"targets": []}
    write(f"Prefab/EditModel/{prefab}.json", obj(prefab, components=[comp("StageController", **fields)], children=kids),
          f"{KEY}Prefab/EditModel/{prefab}.prefab", "prefab", ["LoadOnStart"])

pack.update_catalog()
