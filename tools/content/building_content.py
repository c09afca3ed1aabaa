#!/usr/bin/env python3
"""Writes the templates of the park's building and facility screens: the two slot menus
"UIBuildMenu" and "UIBuildMenuCreate", the build list "UIBuildList", the level-up, detail and
information screens "UIBuildLevelUp", "UIBuildDetail" and "UIBuildInfo", the removal dialog
"UIBuildRemove" and the facility screen "UIParkingMap" with its preview rig. Each holds the
children its controller binds (park/UI*Controller.cpp lists them), laid out so that every button
can be pressed.

Run from the repository root after changing a layout here, then write the top bar into the hosts:
    python3 tools/content/building_content.py && python3 tools/topbar/write_topbar.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import KEY, PANEL_LABELS, Content, block_dump, comp, leaf_object, shorter  # noqa: E402

pack = Content(block_dump(leaf_object(140), shorter(100), ensure_ascii=False))


def rect(size, pos=(0, 0), anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5], "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
           "anchoredPosition": [0, 0]}


def ui(name, r=None, components=(), children=(), active=True):
    n = {"name": name, "layer": 5, "rect": r or rect((100, 100)), "components": list(components),
         "children": list(children)}
    if not active:
        n["active"] = False
    return n


def group(name, children=(), pos=(0, 0), size=(400, 200), active=True):
    return ui(name, rect(size, pos), children=children, active=active)


def text(name, pos=(0, 0), size=(300, 50), value=""):
    return ui(name, rect(size, pos), [comp("Text", text=value, fontSize=28, raycastTarget=False)])


def image(name, pos=(0, 0), size=(80, 80), children=(), active=True):
    return ui(name, rect(size, pos), [comp("Image", raycastTarget=False)], children, active)


def button(name, pos, size=(200, 90), children=(), caption=None):
    kids = list(children)
    if caption:
        kids.append(text("lab", value=caption, size=(size[0] - 20, 40)))
    return ui(name, rect(size, pos), [comp("Image", raycastTarget=True), comp("Button")], kids)


def value(name, pos):
    """A labelled number: "<name>/num"."""
    return group(name, [text("num", (60, 0), (200, 40))], pos, (360, 44))


def panel(name, anchor_children, top_bar=False):
    kids = ([ui("UITopBar", rect((2208, 120), (0, 0), (0.5, 1)))] if top_bar else []) + anchor_children
    return ui(name, STRETCH, children=[ui("Anchor", STRETCH, children=kids)])


def production(name="putong", pos=(0, -80)):
    return group(name, [value("desc1", (0, 30)), value("desc2", (0, -30))], pos, (400, 120))


def buff(name="teshu", pos=(0, -80)):
    return group(name, [group("buff", [text("title", (0, 30)), text("num", (0, -30), (380, 50))], (0, 0), (400, 120))],
                 pos, (400, 120))


def building_head(name="build", pos=(0, 260)):
    return group(name, [group("build", [text("name", (0, 20)), text("lv", (0, -25), (200, 40))], (0, 40), (400, 100)),
                        image("Icon", (0, -80), (120, 120))], pos, (400, 260))


def write(name, tree):
    pack.write(f"Panels/{name}.json", tree, f"{KEY}Panels/{name}.prefab", "prefab", PANEL_LABELS)


# Slot menus: three buttons, each in a holder of its own, so level-up and remove hide apart.
write("UIBuildMenu", panel("UIBuildMenu", [
    group("obj", [text("name", (0, 30)), group("lv", [text("lv", size=(200, 40))], (0, -20), (200, 40))], (0, 220), (400, 100)),
    group("btns", [
        group("btn", [button("btn_detail", (0, 0), (160, 160), caption="Txt_UIBuildMenu_Detail")], (-240, 0), (180, 180)),
        group("levelup", [button("btn_levelup", (0, 0), (160, 160), caption="Txt_UIBuildMenu_LevelUp")], (0, 0), (180, 180)),
        group("remove", [button("btn_remove", (0, 0), (160, 160), caption="Txt_UIBuildMenu_Remove")], (240, 0), (180, 180)),
    ], (0, 0), (720, 200)),
    group("gold", [button("btn_gold", (0, 0), (120, 120))], (0, -220), (140, 140)),
]))

write("UIBuildMenuCreate", panel("UIBuildMenuCreate", [
    group("obj", [text("name", (0, 30)), group("lv", [text("lv", size=(200, 40))], (0, -20), (200, 40))], (0, 220), (400, 100)),
    group("btns", [group("btn", [button("btn", (0, 0), (160, 160), caption="Txt_UIBuildMenu_Build")], (0, 0), (180, 180))],
          (0, 0), (300, 200)),
]))

# Build list: the items on the left, the selected building's pane on the right.
list_item = button("UIBuildListItem", (0, 0), (300, 400), children=[
    image("bg", size=(300, 400)), image("bg2", size=(300, 400)), group("icon", [image("icon", size=(160, 160))], (0, 60)),
    image("select", size=(310, 410)), group("obj", [text("name", (0, 0), (280, 40)), image("suo", (110, 0), (40, 40))], (0, -120), (300, 50)),
    text("used", (0, -170), (200, 40), "Txt_UIBuildList_Used")])
write("UIBuildList", panel("UIBuildList", [
    ui("ScrollView", rect((1300, 500), (-400, 0)), children=[ui("Viewport", STRETCH, children=[
        ui("Content", STRETCH, [comp("HorizontalLayoutGroup", spacing=20)], [list_item])])]),
    group("item", [
        group("obj", [text("name", (0, 0)), image("suo", (170, 0), (40, 40))], (0, 300), (400, 60)),
        group("access", [text("num", (0, 0), (380, 80))], (0, 180), (400, 100)),
        production("putong", (0, 40)),
        buff("teshu", (0, 40)),
        button("btn", (0, -200), (260, 100), children=[group("cost", [group("cost", [image("icon", (-60, 0), (40, 40))], (0, 0), (200, 50)),
                                                                        text("lab", (20, 0), (120, 40))], (0, -30), (220, 50))],
               caption="Txt_UIBuildList_Build"),
        button("btn_closed", (180, 330), (80, 80)),
    ], (620, 0), (500, 760)),
], top_bar=True))

write("UIBuildLevelUp", panel("UIBuildLevelUp", [
    building_head("build", (0, 280)),
    group("cur", [value("cur_desc1", (0, 30)), value("cur_desc2", (0, -30))], (-250, 0), (400, 120)),
    group("next", [value("next_desc1", (0, 30)), value("next_desc2", (0, -30))], (250, 0), (400, 120)),
    button("btn", (0, -250), (260, 100), children=[group("cost", [group("cost", [image("icon", (-60, 0), (40, 40))], (0, 0), (200, 50)),
                                                                    text("lab", (20, 0), (120, 40))], (0, -30), (220, 50))],
           caption="Txt_UIBuildLevelUp_Btn"),
    button("btn_maxlevel", (0, -250), (260, 100), caption="Txt_UIBuildLevelUp_Max"),
    button("btn_closed", (420, 380), (80, 80)),
]))

write("UIBuildDetail", panel("UIBuildDetail", [
    building_head("build", (0, 280)),
    ui("ScrollView", rect((600, 160), (0, 40)), children=[ui("Viewport", STRETCH, children=[
        ui("Content", STRETCH, children=[text("desc", size=(580, 150))])])]),
    production("putong", (0, -160)),
    buff("teshu", (0, -160)),
    button("btn_closed", (420, 380), (80, 80)),
]))

write("UIBuildInfo", panel("UIBuildInfo", [
    text("title", (0, 200), (500, 60)),
    text("desc", (0, 60), (600, 160)),
    button("btn_confirm", (-160, -200), caption="Txt_Confirm"),
    button("btn_cancel", (160, -200), caption="Txt_Cancel"),
    button("btn_closed", (420, 300), (80, 80)),
]))

write("UIBuildRemove", panel("UIBuildRemove", [
    building_head("constructionData", (0, 280)),
    ui("lab_describe", rect((600, 60), (0, 40)), [comp("Text", text="", fontSize=28, raycastTarget=False)],
       [image("icon", (-60, 0), (40, 40))]),
    production("putong", (0, -80)),
    buff("teshu", (0, -80)),
    button("btn_Refuse", (-180, -260), caption="Txt_UIBuildRemove_Now"),
    button("btn_Accept", (180, -260), caption="Txt_UIBuildRemove_Ad"),
    button("btn_closed", (420, 380), (80, 80)),
]))


# Facility screen: the tab buttons on the left, the preview in the middle, the tab panels on the
# right, and the preview rig, whose camera placeholder rides on the turning pivot.
def tab(name, pos, caption):
    return ui(name, rect((220, 100), pos), [comp("Image", raycastTarget=True), comp("UITabEx")],
              [text("lab", value=caption, size=(200, 40)), image("red", (100, 40), (30, 30))])


def numbers(*names_and_pos):
    return [text(n, p, (200, 40)) for n, p in names_and_pos]


remodel_item = button("item", (0, 0), (160, 160), children=[
    image("bg", size=(160, 160)), image("icon", size=(120, 120)), image("select", size=(170, 170)),
    image("mask", size=(160, 160))])
preview_rig = {"name": "MapScene", "transform": {"position": [0, -1000, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
               "components": [], "children": [
                   {"name": "parentTrans", "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
                    "components": [], "children": []},
                   {"name": "CamParent", "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
                    "components": [], "children": [
                        {"name": "Cam", "transform": {"position": [-10, 16, 0], "euler": [60, 90, 0], "scale": [1, 1, 1]},
                         "components": [], "children": [
                             {"name": "CameraPH", "transform": {"position": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
                              "components": [comp("CameraPlaceHolder")], "children": []}]}]}]}
facility = panel("UIParkingMap", [
    group("temp", [], (0, 0), (10, 10)),
    group("tabs", [tab("btnRemodel", (0, 80), "Txt_UIParkingMap_Remodel"), tab("btnExpand", (0, -80), "Txt_UIParkingMap_Expand")],
          (-950, 0), (240, 300)),
    ui("rawImage", rect((1688, 742), (-150, -60)), [comp("RawImage", raycastTarget=False)]),
    image("effect", (-150, -60), (400, 200)),
    group("Remodel", [
        button("btnLeft", (-180, 300), (80, 80)), button("btnRight", (180, 300), (80, 80)),
        text("labMapName", (0, 300)),
        ui("stars", rect((300, 50), (0, 240)), [comp("HorizontalLayoutGroup", spacing=4)], [image("star", size=(40, 40))]),
        *numbers(("labCarNum", (0, 170)), ("labBuildNum", (0, 120)), ("labSpecialBuildNum", (0, 70)), ("labRewardNum", (0, 20))),
        group("grid", [remodel_item], (0, -100), (400, 180)),
        group("cost", [image("icon", (-60, 0), (40, 40)), text("num", (20, 0), (120, 40))], (0, -210), (220, 50)),
        button("btn", (0, -300), (260, 100), caption="Txt_UIParkingMap_BtnRemode"),
        button("btnUseing", (0, -300), (260, 100), caption="Txt_UIParkingMap_BtnUseing"),
    ], (850, -60), (460, 760)),
    group("Expand", [
        *numbers(("labCarCurNum", (-80, 250)), ("labCarNextNum", (80, 250)), ("labBuildCurNum", (-80, 180)),
                 ("labBuildNexNum", (80, 180)), ("labSpecialBuildCurNum", (-80, 110)), ("labSpecialBuildNextNum", (80, 110)),
                 ("labRewardCurNum", (-80, 40)), ("labRewardNextNum", (80, 40))),
        group("cost", [image("icon", (-60, 0), (40, 40)), text("lab", (20, 0), (120, 40))], (0, -150), (220, 50)),
        button("btn", (0, -300), (260, 100), children=[text("lab", size=(240, 40))]),
    ], (850, -60), (460, 760)),
], top_bar=True)
facility["children"].append(preview_rig)
write("UIParkingMap", facility)
pack.update_catalog()
