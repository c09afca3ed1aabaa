#!/usr/bin/env python3
"""Writes the hint replay screen's template "RacePanelBackPlay" (the replayed camera, the
stage holder, the close button, the slot-button row with its hidden button template and the
marker added after the buttons of a stage with several slots) and its catalog entry.

Run from the repository root after changing the layout here:
    python3 tools/content/replay_content.py"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
KEY = "Assets/ResourcesDynamic/Panels/RacePanelBackPlay.prefab"
FILE = "Panels/RacePanelBackPlay.json"
ATLAS = "Assets/ResourcesDynamic/GUIAtlas.spriteatlas"


def rect(pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
                "anchoredPosition": [0, 0]}
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def ui(name, pos=(0, 0), size=(100, 100), components=(), children=(), active=True, stretch=False):
    return {"name": name, "active": active, "layer": 5, "rect": rect(pos, size, stretch),
            "components": list(components), "children": list(children)}


def obj(name, components=()):
    return {"name": name, "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
            "components": list(components), "children": []}


def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def image(sprite=None, raycast=False):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = {"asset": ATLAS, "sub": sprite}
    return comp("Image", **fields)


def lines(node, indent=0):
    """One object per line with its rect and components, children indented below it."""
    pad = " " * indent
    head = {k: v for k, v in node.items() if k != "children"}
    text = json.dumps(head)[:-1]
    if not node["children"]:
        return pad + text + ', "children": []}'
    inner = ",\n".join(lines(c, indent + 2) for c in node["children"])
    return pad + text + ', "children": [\n' + inner + "\n" + pad + "]}"


slot_button = ui("item", (0, 0), (120, 120), [image(raycast=True), comp("Button"), comp("RacePanelBackPlayItem")], [
    ui("lab", size=(120, 60), components=[comp("Text", text="1", fontSize=40, raycastTarget=False)]),
    ui("select", size=(130, 130), components=[image()], active=False),
], active=False)

panel = ui("RacePanelBackPlay", stretch=True, components=[comp("RacePanelBackPlayController")], children=[
    obj("CameraPH", [comp("CameraPlaceHolder")]),
    obj("stageContainer"),
    ui("Anchor", stretch=True, children=[
        ui("btnClsoed", (880, 460), (120, 120), [image(raycast=True), comp("Button")]),
        ui("grid", (0, -440), (900, 140), [comp("HorizontalLayoutGroup", spacing=20)], [slot_button]),
        ui("changed", (0, 0), (60, 120), [image()], active=False),
    ]),
])

with open(os.path.join(ASSETS, FILE), "w") as f:
    f.write(lines(panel) + "\n")

catalog_path = os.path.join(ASSETS, "catalog.json")
with open(catalog_path) as f:
    text = f.read()
# The entry is already in the catalog (every panel is listed there); make sure it stays.
if KEY not in text:
    raise SystemExit("the catalog has no entry for " + KEY)
