#!/usr/bin/env python3
"""Writes the car-screen content of the sample pack: the car pictures' "RenderModel" object
with its stage template, the car shop's scene "Scene_UICar",
its light "light_uicar_box", one box per CarShop row with the opening clip "Take 001", and
their catalog entries (every other entry is kept as it is).

Run from the repository root after changing a layout here:
    python3 tools/content/car_content.py"""
import json

CONF = "assets/Conf/data.json"
CATALOG = "assets/catalog.json"
OPEN_ANIM = "Assets/ResourcesDynamic/Anim/CarBox_Open.anim"
MANAGED = ("/CarBox/", "/Anim/CarBox_", "/SceneObjs/RenderModel", "/SceneObjs/light_uicar_box")


def obj(name, pos=(0, 0, 0), comps=(), children=(), euler=None, active=True):
    o = {"name": name, "active": active, "transform": {"position": list(pos)}}
    if euler:
        o["transform"]["euler"] = list(euler)
    o["components"] = list(comps)
    o["children"] = list(children)
    return o


def comp(t, **f):
    return {"type": t, "fields": f}


def ref(p, c=None):
    r = {"ref": p}
    if c:
        r["component"] = c
    return r


def render_model():
    # Far below the world, so the picture stages never show in a race's camera.
    stage = obj("stage", comps=[comp("RenderModelItem", camera=ref("stage/camera", "Camera"),
                                     carParent=ref("stage/car"))],
                children=[obj("camera", comps=[comp("Camera", fieldOfView=30.0, depth=-10.0)]), obj("car")])
    return obj("RenderModel", (0, -1000, 0),
               [comp("RenderModelController", item=ref("stage"), parent=ref("stages"))],
               [stage, obj("stages")])


def box(name):
    return obj(name, comps=[comp("Animation", clips={"asset": OPEN_ANIM}, playAutomatically=False)],
               children=[obj("lid", (0, 0.8, 0)), obj("body")])


def dumps(o, indent=0):
    # Short lists and objects on one line, so a template reads like the hand-kept ones.
    flat = json.dumps(o, ensure_ascii=False)
    if len(flat) + indent <= 110 or not isinstance(o, (dict, list)) or not o:
        return flat
    pad = " " * (indent + 1)
    if isinstance(o, list):
        return "[\n" + ",\n".join(pad + dumps(v, indent + 1) for v in o) + "\n" + " " * indent + "]"
    return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in o.items()) + "\n" + " " * indent + "}"


def write(path, data):
    with open(path, "w") as f:
        f.write(dumps(data) + "\n")


def main():
    conf = json.load(open(CONF))
    entries = []
    write("assets/Anim/CarBox_Open.json", {"clips": [{"name": "Take 001", "length": 2.0}]})
    entries.append({"key": OPEN_ANIM, "file": "Anim/CarBox_Open.json", "kind": "animation", "labels": ["LoadOnStart"]})
    write("assets/Prefab/SceneObjs/RenderModel.json", render_model())
    entries.append({"key": "Assets/ResourcesDynamic/Prefab/SceneObjs/RenderModel.prefab",
                    "file": "Prefab/SceneObjs/RenderModel.json", "kind": "prefab", "labels": ["LoadOnStart"]})
    write("assets/Prefab/SceneObjs/light_uicar_box.json",
          obj("light_uicar_box", (0, 6, -2), euler=(50, -30, 0)))
    entries.append({"key": "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uicar_box.prefab",
                    "file": "Prefab/SceneObjs/light_uicar_box.json", "kind": "prefab", "labels": ["LoadOnStart"]})
    write("assets/Prefab/CarBox/Scene_UICar.json", obj("Scene_UICar", children=[obj("ground"), obj("backdrop", (0, 0, 8))]))
    entries.append({"key": "Assets/ResourcesDynamic/Prefab/CarBox/Scene_UICar.prefab",
                    "file": "Prefab/CarBox/Scene_UICar.json", "kind": "prefab", "labels": ["LoadOnStart"]})
    for row in conf["CarShop"]:
        name = row["CarBoxPrefab"]
        write(f"assets/Prefab/CarBox/{name}.json", box(name))
        entries.append({"key": f"Assets/ResourcesDynamic/Prefab/CarBox/{name}.prefab",
                        "file": f"Prefab/CarBox/{name}.json", "kind": "prefab", "labels": ["LoadOnStart"]})

    catalog = json.load(open(CATALOG))
    kept = [e for e in catalog["entries"] if not any(m in e["key"] for m in MANAGED)]
    catalog["entries"] = kept + entries
    with open(CATALOG, "w") as f:
        f.write('{"entries": [\n')
        f.write(",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in catalog["entries"]))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
