"""The pieces every content generator builds templates from: the JSON layouts the template
files are written in, the scene and UI object records, the common components, and the
catalog update.

A generator collects what it writes in a Content and ends with Content.update_catalog():
the entries it wrote replace theirs in place, new ones go last, and every other entry of
assets/catalog.json stays as it is (so running one generator alone changes no other
generator's entries)."""

import json
import os

from string_keys import localize

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
CATALOG = os.path.join(ASSETS, "catalog.json")
KEY = "Assets/ResourcesDynamic/"
ATLAS = KEY + "GUIAtlas.spriteatlas"
PANEL_LABELS = ("LoadOnStart", "PanelPrefab")  # a screen's template, loaded at start


# --- Layouts: how a template's JSON is broken into lines ---

def block_dump(fits_object, fits_list, ensure_ascii=True):
    """A writer that puts an object or list on one line when its fits_* rule says so
    (called with the value and its one-line form), else one member a line, two spaces in."""
    def dump(value, indent=0):
        pad = " " * indent
        if isinstance(value, dict):
            flat = json.dumps(value, ensure_ascii=ensure_ascii)
            if fits_object(value, flat):
                return flat
            items = [f"{pad}  {json.dumps(k)}: {dump(v, indent + 2)}" for k, v in value.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(value, list):
            flat = json.dumps(value, ensure_ascii=ensure_ascii)
            if fits_list(value, flat):
                return flat
            items = [pad + "  " + dump(v, indent + 2) for v in value]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        return json.dumps(value, ensure_ascii=ensure_ascii)
    return dump


def shorter(width):
    """A list (or object) rule: its one-line form is at most width characters."""
    return lambda value, flat: len(flat) <= width


def leaf_object(width):
    """An object rule: short, with no non-empty object among its members."""
    return lambda value, flat: len(flat) <= width and not any(isinstance(v, dict) and v for v in value.values())


def childless_object(width):
    """An object rule: short, and not a node of the tree."""
    return lambda value, flat: len(flat) <= width and "children" not in value


def compact_object(value, flat):
    """An object rule: a short record without long members that is no node of the tree, or
    a somewhat longer one holding no objects at all."""
    nested = any(isinstance(v, dict) or (isinstance(v, list) and any(isinstance(i, dict) for i in v))
                 for v in value.values())
    return ((len(flat) <= 110 and not any(isinstance(v, dict) and len(json.dumps(v)) > 60 for v in value.values())
             and "children" not in value) or (not nested and len(flat) <= 170))


def stepped_dump(value, indent=0):
    """Short lists and objects on one line (counting the indent), one space in a level."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + stepped_dump(v, indent + 1) for v in value) + "\n" + " " * indent + "]"
    return ("{\n" + ",\n".join(pad + json.dumps(k) + ": " + stepped_dump(v, indent + 1) for k, v in value.items())
            + "\n" + " " * indent + "}")


def tree_dump(value, indent=0, component_lines=False):
    """One object of the tree per block; rects and component lists on one line (with
    component_lines, one component a line)."""
    pad = "  " * indent
    lines = []
    for key, item in value.items():
        if key == "children":
            if not item:
                lines.append(f'{pad}  "children": []')
            else:
                kids = ",\n".join(tree_dump(c, indent + 2, component_lines) for c in item)
                lines.append(f'{pad}  "children": [\n{kids}\n{pad}  ]')
        elif key == "components" and item and component_lines:
            comps = ",\n".join(f"{pad}    " + json.dumps(c, ensure_ascii=False) for c in item)
            lines.append(f'{pad}  "components": [\n{comps}\n{pad}  ]')
        else:
            lines.append(f"{pad}  {json.dumps(key)}: {json.dumps(item, ensure_ascii=False)}")
    return pad + "{\n" + ",\n".join(lines) + "\n" + pad + "}"


def line_dump(node, indent=0):
    """One object per line with its rect and components, children indented below it."""
    pad = " " * indent
    head = {k: v for k, v in node.items() if k != "children"}
    text = json.dumps(head)[:-1]
    if not node["children"]:
        return pad + text + ', "children": []}'
    inner = ",\n".join(line_dump(c, indent + 2) for c in node["children"])
    return pad + text + ', "children": [\n' + inner + "\n" + pad + "]}"


# --- Records ---

def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def rect(pos=(0, 0), size=(100, 100), stretch=False):
    """A centred rect of that size at pos, or one stretched over its parent."""
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
                "anchoredPosition": [0, 0]}
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def ui(name, pos=(0, 0), size=(100, 100), components=(), children=(), active=True, stretch=False):
    """A UI object on layer 5."""
    return {"name": name, "active": active, "layer": 5, "rect": rect(pos, size, stretch),
            "components": list(components), "children": list(children)}


def obj(name, pos=(0, 0, 0), euler=(0, 0, 0), components=(), children=(), active=True):
    """A scene object with a unit scale; "active" is written only when it is off."""
    node = {"name": name, "transform": {"position": list(pos), "euler": list(euler), "scale": [1, 1, 1]},
            "components": list(components), "children": list(children)}
    if not active:
        node["active"] = False
    return node


def stated_obj(name, pos=(0, 0, 0), euler=(0, 0, 0), components=(), children=(), active=True):
    """A scene object with a unit scale whose "active" is always written, after its name."""
    return {"name": name, "active": active,
            "transform": {"position": list(pos), "euler": list(euler), "scale": [1, 1, 1]},
            "components": list(components), "children": list(children)}


def bare_node(name, comps=(), children=()):
    """A scene object on layer 0 written without a transform (it stays where its parent is)."""
    return {"name": name, "active": True, "layer": 0, "components": list(comps), "children": list(children)}


def point_obj(name, pos=(0, 0, 0), comps=(), children=(), euler=None, active=True):
    """A scene object written with its position only (and its rotation when turned)."""
    o = {"name": name, "active": active, "transform": {"position": list(pos)}}
    if euler:
        o["transform"]["euler"] = list(euler)
    o["components"] = list(comps)
    o["children"] = list(children)
    return o


# The screens of the stage flow and the car shop lay their objects out by size first, with
# plain images and texts.
def sized_ui(name, size=(100, 100), pos=(0, 0), comps=(), children=(), active=True, stretch=False):
    return ui(name, pos, size, comps, children, active, stretch)


def plain_image(raycast=False):
    return comp("Image", raycastTarget=raycast)


def plain_text(value=""):
    return comp("Text", text=value)


def sized_label(name, size=(400, 60), pos=(0, 0), value="", font=None):
    """A text object; with a font size its text is sized and lets taps through."""
    return sized_ui(name, size, pos, [plain_text(value) if font is None else text(value, font)])


def sized_button(name, size, pos, children=(), caption="", font=None):
    """A button laid out by size first; with a caption a child "lab" of its size shows it."""
    kids = list(children)
    if caption:
        kids.append(sized_label("lab", size, (0, 0), caption, font))
    return sized_ui(name, size, pos, [plain_image(True), comp("Button")], kids)


def node(name, pos=(0, 0, 0), euler=(0, 0, 0), scale=(1, 1, 1), components=(), children=(), tag=None, active=True):
    """A scene object; "tag" is written only when given, "active" only when it is off."""
    n = {"name": name, "transform": {"position": list(pos), "euler": list(euler), "scale": list(scale)}}
    if tag:
        n["tag"] = tag
    if not active:
        n["active"] = False
    n["components"] = list(components)
    n["children"] = list(children)
    return n


def image(sprite=None, raycast=False, **extra):
    """An image, with a sprite of the UI atlas when named (and any further fields, a fill's)."""
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = {"asset": ATLAS, "sub": sprite}
    fields.update(extra)
    return comp("Image", **fields)


def text(value="", size=32):
    return comp("Text", text=value, fontSize=size, raycastTarget=False)


def button(name, pos, size=(160, 100), label=None, active=True, children=(), label_size=28):
    """A button; with a label, a child "lab" of the button's size shows it."""
    kids = list(children)
    if label is not None:
        kids.append(ui("lab", size=size, components=[text(label, label_size)]))
    return ui(name, pos, size, [image(raycast=True), comp("Button")], kids, active=active)


def star_row(card_path, name, pos):
    """One star row of a car card (a UIStarItems): a hidden template star and the layout that
    puts its copies side by side. card_path is the card's path in its template. The star's
    picture is the card's look, as on the main menu's card: a plain image here."""
    path = card_path + "/" + name
    return ui(name, pos, (250, 50), [comp("UIStarItems", parent=ref(path, "RectTransform"), item=ref(path + "/star", "Image")),
                                     comp("HorizontalLayoutGroup", childForceExpandWidth=False, childForceExpandHeight=False)],
              [ui("star", size=(50, 50), components=[image()], active=False)])


def star_rows(card_path, pos):
    """The grey row of five places and the lit row over it, as a car card shows its stars."""
    return [star_row(card_path, "starsGray", pos), star_row(card_path, "stars", pos)]


def star_refs(card_path):
    """The card widget's references to its two rows."""
    return {"sUIStarItems": ref(card_path + "/stars", "UIStarItems"), "sUIStarItemsGray": ref(card_path + "/starsGray", "UIStarItems")}


# --- The race controls ---

def race_operation(prefix, side, mirror, sprites=False):
    """One pedal and gear panel of the race controls under prefix; mirror puts the pads on
    the left for the left hand. With sprites the pads, the letters and the slot marker show
    their atlas pictures (the race screen's); without, plain images."""
    base = f"{prefix}/{side}"

    def x(v):
        return -v if mirror else v

    def pic(name):
        return image(name if sprites else None)

    letters = [ui(n, (230, -90 + 60 * i), (60, 50), [pic(f"start_eq_pic_{n}")]) for i, n in enumerate("prnd")]
    marker = ui("item", (0, 0), (80, 80), [comp("UIOperationParkingSlotItem", labIndex=ref(f"{base}/top/grid/item/lab", "Text"),
                                                imgBg=ref(f"{base}/top/grid/item/bg", "Image")),
                                           comp("TweenAlpha", TimeInterval=0.35)],
                [ui("bg", (0, 0), (80, 80), [pic("tc_pic_wwc")]), ui("lab", (0, 0), (80, 80), [text("1", 28)])])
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
           [ui("bg", size=(180, 260), components=[pic("start_eq_acc")])]),
        ui("btn_preakpad", (x(660), -420), (220, 180), [image(raycast=True), comp("EventListenerEx")],
           [ui("bg", size=(220, 180), components=[pic("start_eq_brake")])]),
        ui("lever", (x(700), -120), (400, 80),
           [image(raycast=True), comp("Slider", minValue=0, maxValue=3, wholeNumbers=True, value=0)],
           letters + [ui("Anim", (230, -90), (70, 60), [image()])]),
    ])


def race_controls(prefix, wheel_field, controller, name="Operation", sprites=False):
    """The race controls at prefix (the holder's own path): the steering wheel pointed at the
    screen's controller through its wheel_field, and both hand layouts."""
    return ui(name, stretch=True,
              components=[comp("UIRaceOperation", scriptLeft=ref(f"{prefix}/left", "UIOperation"),
                               scriptRight=ref(f"{prefix}/right", "UIOperation"))],
              children=[
                  ui("btn_steeringwheel", (-750, -300), (420, 420),
                     [image(raycast=True), comp("SheeringWheelController", **{wheel_field: ref("", controller)})]),
                  race_operation(prefix, "right", False, sprites),
                  race_operation(prefix, "left", True, sprites),
              ])


# --- Files and the catalog ---

class Content:
    """The files one generator writes under assets/, in one layout, and their catalog entries."""

    def __init__(self, dump):
        self.dump = dump
        self.entries = []

    def write_file(self, rel, data, dump=None):
        localize(data)  # a label that holds a key shows the key's text
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write((dump or self.dump)(data))
            f.write("\n")

    def write(self, rel, data, key, kind, labels=(), dump=None):
        self.write_file(rel, data, dump)
        self.add(key, rel, kind, labels)

    def add(self, key, rel, kind, labels=()):
        self.entries.append({"key": key, "file": rel, "kind": kind, "labels": list(labels)})

    def update_catalog(self):
        update_catalog(self.entries)


def update_catalog(entries):
    """Puts these entries into the catalog: a listed key keeps its place, a new one goes last
    (the first of repeated keys counts), every other entry stays."""
    with open(CATALOG) as f:
        catalog = json.load(f)
    fresh = {}
    for e in entries:
        fresh.setdefault(e["key"], e)
    listed = {e["key"] for e in catalog["entries"]}
    out = [fresh.get(e["key"], e) for e in catalog["entries"]]
    out += [e for k, e in fresh.items() if k not in listed]
    with open(CATALOG, "w") as f:
        f.write('{"entries": [\n  ' + ",\n  ".join(json.dumps(e, ensure_ascii=False) for e in out) + "\n]}\n")
