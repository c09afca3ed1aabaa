#!/usr/bin/env python3
"""Writes the race content of the sample pack: the car templates (one per row of the
configuration's Cars table), the stage templates (one per Maps row), the coin, light and
slot-arrow templates, their meshes, materials and textures, and their catalog entries.

Run from the repository root after changing a car's or a stage's layout here:
    python3 tools/content/race_content.py
It rewrites the files under assets/ it owns and replaces its entries in assets/catalog.json
(every other entry is kept as it is)."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import ASSETS, KEY, Content, block_dump, comp, leaf_object, node, shorter  # noqa: E402

pack = Content(block_dump(leaf_object(100), shorter(100)))
write = pack.write


def mesh(name, center, size):
    key = f"{KEY}Mesh/{name}.asset"
    write(f"Mesh/{name}.json", {"center": center, "size": size}, key, "mesh", ["LoadOnStart"])
    return {"asset": key}


def material(name, shader, properties):
    key = f"{KEY}Materials/{name}.mat"
    write(f"Materials/{name}.json", {"shader": shader, "properties": properties}, key, "material", ["LoadOnStart"])
    return {"asset": key}


def texture(name, w=512, h=512):
    key = f"{KEY}Texture/{name}.png"
    write(f"Texture/{name}.json", {"width": w, "height": h}, key, "texture", ["LoadOnStart"])
    return {"asset": key}


def looks(mesh_ref, mat_ref):
    return [comp("MeshFilter", mesh=mesh_ref), comp("MeshRenderer", material=mat_ref)]


# Shared materials and meshes.
slot_white = material("Carspot_White", "Carspot", {"_Color": [1, 1, 1, 1]})
material("Carspot_Yellow", "Carspot", {"_Color": [1, 0.85, 0, 1]})
material("Carspot_Green", "Carspot", {"_Color": [0, 1, 0, 1]})
ground_mat = material("Ground", "Standard", {"_MainTex": "ground", "_Color": [1, 1, 1, 1]})
wall_mat = material("Obstacle", "Standard", {"_MainTex": "obstacle", "_Color": [1, 1, 1, 1]})
zone_mat = material("NoParkingZone", "Zone", {"_Twinkle": 0, "_Luminescence": 0, "_TintColor": [1, 1, 1, 1]})
coin_mat = material("Coin", "Standard", {"_MainTex": "coin"})
arrow_mat = material("SlotArrow", "Unlit", {"_Color": [1, 0.85, 0, 1]})
sign_mat = material("Sign", "Standard", {"_MainTex": "sign_1"})
texture("car_1003_red")
sign_textures = [texture("sign_1", 256, 256), texture("sign_2", 256, 256), texture("sign_3", 256, 256)]
unit_box = mesh("UnitBox", [0, 0, 0], [1, 1, 1])
ground_mesh = mesh("Ground", [0, -0.05, 0], [80, 0.1, 80])
marking_mesh = mesh("CarspotMarking", [0, 0.01, 0], [2.6, 0.02, 5.6])
wheel_mesh = mesh("Wheel", [0, 0, 0], [0.25, 0.7, 0.7])
coin_mesh = mesh("Coin", [0, 0, 0], [0.3, 0.3, 0.05])
arrow_mesh = mesh("SlotArrow", [0, 0, 0], [1, 0.1, 1.5])

# Cars: the outline box from the row's width and length, the body shifted by a z offset.
with open(os.path.join(ASSETS, "Conf", "data.json")) as f:
    config = json.load(f)

body_offsets = {1001: 0.05, 1002: 0.1, 1003: -0.05, 1004: 0.15, 1005: 0.2, 9001: 0.08, 20113: 0.1}
for row in config["Cars"]:
    prefab, w, l = row["Prefab"], row["Width"], row["Length"]
    body_mat = material(prefab, "CarBody", {"_MainTex": prefab.lower(), "_TurnOnTheLight": 0, "_InSelect": 0,
                                            "_Color": [1, 1, 1, 1]})
    outline = mesh(f"{prefab}_ColliderBox", [0, 0.75, 0], [w, 1.5, l])
    body = mesh(f"{prefab}_Body", [0, 0.7, 0], [w, 1.4, l])
    x, zf, zr, y = w / 2 - 0.15, l / 2 - 0.85, -(l / 2 - 0.85), 0.35

    def wheel(name):
        return node(name, components=looks(wheel_mesh, wall_mat))

    car = node(prefab, components=[
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("CarController", isRealPhysics=False, TruckObj=None,
             FL={"ref": "FL"}, FR={"ref": "FR"},
             displayWheelFL={"ref": "FL/Wheel_FL"}, displayWheelFR={"ref": "FR/Wheel_FR"},
             displayWheelRL={"ref": "Wheel_RL"}, displayWheelRR={"ref": "Wheel_RR"},
             chenshen={"ref": "chenshen"}),
        comp("CarMaterials", meshRenderer={"ref": "chenshen/body", "component": "MeshRenderer"}),
    ], children=[
        node("chenshen", pos=(0, 0, body_offsets[row["Id"]]), children=[
            node("body", components=looks(body, body_mat))]),
        node("ColliderBox", components=[comp("MeshFilter", mesh=outline), comp("MeshCollider", isTrigger=False)]),
        node("FL", pos=(-x, y, zf), children=[wheel("Wheel_FL")]),
        node("FR", pos=(x, y, zf), children=[wheel("Wheel_FR")]),
        node("Wheel_RL", pos=(-x, y, zr), components=looks(wheel_mesh, wall_mat)),
        node("Wheel_RR", pos=(x, y, zr), components=looks(wheel_mesh, wall_mat)),
    ])
    # Preloaded: the park places cars straight from the asset cache.
    write(f"Prefab/Cars/{prefab}.json", car, f"{KEY}Prefab/Cars/{prefab}.prefab", "prefab", ["LoadOnStart"])

# Scene objects.
write("Prefab/SceneObjs/jinbi_01.json",
      node("jinbi_01", children=[node("jinbi_01", components=looks(coin_mesh, coin_mat))]),
      f"{KEY}Prefab/SceneObjs/jinbi_01.prefab", "prefab", ["LoadOnStart"])
write("Prefab/SceneObjs/light_uiplay.json", node("light_uiplay", pos=(0, 20, 0), euler=(50, -30, 0)),
      f"{KEY}Prefab/SceneObjs/light_uiplay.prefab", "prefab", ["LoadOnStart"])
write("Prefab/Stages/ParkingSlotArrow.json",
      node("ParkingSlotArrow", children=[node("Arrow", pos=(0, 0.05, 0), components=looks(arrow_mesh, arrow_mat))]),
      f"{KEY}Prefab/Stages/ParkingSlotArrow.prefab", "prefab", ["LoadOnStart"])


def slot(name, pos, yaw=0.0, youxiu=(2.5, 5.4), perfect=(2.3, 5.0)):
    return node(name, pos=pos, euler=(0, yaw, 0), components=[
        comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[2.6, 2, 5.6]),
        comp("CarspotController", State=0, render={"ref": f"Carspots/{name}/Marking", "component": "MeshRenderer"}),
    ], children=[
        node("Marking", components=looks(marking_mesh, slot_white)),
        node("YouXiu", components=[comp("BoxCollider", isTrigger=True, center=[0, 1, 0],
                                         size=[youxiu[0], 2, youxiu[1]])]),
        node("Perfect", components=[comp("BoxCollider", isTrigger=True, center=[0, 1, 0],
                                          size=[perfect[0], 2, perfect[1]])]),
    ])


def wall(name, pos, size, yaw=0.0, mesh_collider=False):
    m = mesh(f"Wall_{size[0]}x{size[2]}".replace(".", "_"), [0, size[1] / 2, 0], list(size))
    collider = comp("MeshCollider", isTrigger=False) if mesh_collider else \
        comp("BoxCollider", isTrigger=False, center=[0, size[1] / 2, 0], size=list(size))
    return node(name, pos=pos, euler=(0, yaw, 0),
                components=[comp("MeshFilter", mesh=m), comp("MeshRenderer", material=wall_mat), collider,
                            comp("ObstacaleController", mtype=3)])


def region(name, pos, size):
    return node(name, pos=pos, components=[comp("BoxCollider", isTrigger=True, center=[0, 1, 0], size=list(size)),
                                           comp("AreaDetectionController")])


def toll(name, pos, kind):
    return node(name, pos=pos, components=[comp("BoxCollider", isTrigger=False, center=[0, 1, 0], size=[3, 2, 0.5]),
                                           comp("ETCTrigger", mtype=kind)])


def sign(pos, texture_id):
    return node("Sign", pos=pos, components=[
        comp("MeshFilter", mesh=unit_box), comp("MeshRenderer", material=sign_mat),
        comp("ChangeDiffTextureEx", textureId=texture_id, Material=sign_mat, textures=sign_textures)])


def label(pos):
    text = {"name": "Text", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                     "sizeDelta": [200, 50], "anchoredPosition": [0, 0]},
            "components": [], "children": []}
    return node("Label", pos=pos, components=[comp("LookAtCamera", objs=[{"ref": "Props/Label/Text"}])],
                children=[text])


# Stages: (slots, obstacles, extras, camera anchor). Stage 1 parks ahead, stage 2 behind.
side_walls = [wall("Wall_Left", (-9, 0, 5), (0.5, 1.5, 40)), wall("Wall_Right", (9, 0, 5), (0.5, 1.5, 40))]
stages = {
    1: dict(slots=[slot("Carspot_1", (0, 0, 12))], walls=side_walls + [wall("Wall_End", (0, 0, 20), (18, 1.5, 0.5))]),
    2: dict(slots=[slot("Carspot_1", (0, 0, -10))], walls=side_walls + [wall("Wall_Back", (0, 0, -18), (18, 1.5, 0.5))]),
    3: dict(slots=[slot("Carspot_1", (0, 0, 12), youxiu=(2.2, 4.8), perfect=(2.4, 5.2)), slot("Carspot_2", (5, 0, 18), 90)],
            walls=side_walls + [wall("Pillar", (4, 0, 8), (1, 3, 1), mesh_collider=True)],
            regions=[region("Region_Entry", (0, 0, 5), (6, 2, 1))],
            tolls=[toll("ETC_Gate", (-5, 0, 4), 4), toll("Toll_Gate", (-5, 0, 10), 3)], looks=True),
    4: dict(slots=[slot("Carspot_1", (0, 0, 12)), slot("Carspot_2", (-5, 0, 2), 90)],
            walls=side_walls + [wall("Barrier", (5, 0, 8), (2, 1, 1))], regions=[region("Region_Lane", (0, 0, 6), (6, 2, 1))]),
    5: dict(slots=[slot("Carspot_1", (0, 0, 14)), slot("Carspot_2", (5, 0, 4), 90), slot("Carspot_3", (0, 0, -9))],
            walls=side_walls, tolls=[toll("ETC_Gate", (0, 0, 6), 4)], camera=False),
    6: dict(slots=[slot("Carspot_1", (-4, 0, 12)), slot("Carspot_2", (4, 0, 12))],
            walls=side_walls + [wall("Divider", (0, 0, 13), (0.5, 1, 5))], looks=True),
    7: dict(slots=[slot("Carspot_1", (0, 0, 12)), slot("Carspot_2", (5, 0, 18), 90), slot("Carspot_3", (-5, 0, 18), -90)],
            walls=side_walls + [wall("Wall_End", (0, 0, 24), (18, 1.5, 0.5))],
            regions=[region("Region_Entry", (0, 0, 5), (6, 2, 1))]),
    8: dict(slots=[slot("Carspot_1", (0, 0, 12)), slot("Carspot_2", (5, 0, 18), 90), slot("Carspot_3", (-5, 0, 4), 90)],
            walls=side_walls + [wall("Wall_End", (0, 0, 24), (18, 1.5, 0.5)), wall("Pillar_1", (4, 0, 8), (1, 3, 1)),
                                wall("Pillar_2", (-4, 0, 10), (1, 3, 1), mesh_collider=True)],
            regions=[region("Region_Entry", (0, 0, 5), (6, 2, 1)), region("Region_Back", (0, 0, -4), (6, 2, 1))],
            tolls=[toll("ETC_Gate", (-6, 0, 14), 4), toll("Toll_Gate", (6, 0, 2), 3)], looks=True),
}
for row in config["Maps"]:
    s = stages[row["Id"]]
    prefab = row["Prefab"]
    children = [node("Ground", components=looks(ground_mesh, ground_mat)), node("initPoint")]
    if s.get("camera", True):
        children.append(node("camPoint", children=[node("Cam", pos=(0, 14, -12), euler=(45, 0, 0))]))
    children.append(node("Carspots", children=s["slots"]))
    children.append(node("Obstacles", children=s["walls"]))
    if s.get("regions"):
        children.append(node("Regions", children=s["regions"]))
    if s.get("tolls"):
        children.append(node("Tolls", children=s["tolls"]))
    if s.get("looks"):
        children.append(node("Props", children=[sign((7, 0, 0), row["Id"] % 4), label((-7, 2, 0))]))
    fields = dict(initPoint={"ref": "initPoint"},
                  camPoint={"ref": "camPoint"} if s.get("camera", True) else None,
                  targets=[{"ref": f"Carspots/{c['name']}", "component": "CarspotController"} for c in s["slots"]])
    stage = node(prefab, components=[comp("StageController", **fields)], children=children)
    write(f"Prefab/Stages/{prefab}.json", stage, f"{KEY}Prefab/Stages/{prefab}.prefab", "prefab")

pack.update_catalog()
