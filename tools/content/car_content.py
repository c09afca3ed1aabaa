#!/usr/bin/env python3
"""Writes the car-screen content of the sample pack: the car pictures' "RenderModel" object
with its stage template, the car shop's scene "Scene_UICar",
its light "light_uicar_box", one box per CarShop row and one per Carbox row (the car-box
shop's levels) with the opening clip "Take 001", and
their catalog entries (every other entry is kept as it is).

Run from the repository root after changing a layout here, then put the top bar back into
the hosts:
    python3 tools/content/car_content.py && python3 tools/topbar/write_topbar.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import ASSETS, KEY, PANEL_LABELS, Content, comp, ref, stepped_dump  # noqa: E402
from template_kit import star_refs, star_rows  # noqa: E402
from template_kit import plain_image as image, plain_text as text, point_obj as obj, sized_ui as ui  # noqa: E402

OPEN_ANIM = KEY + "Anim/CarBox_Open.anim"

pack = Content(stepped_dump)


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


# --- Panel templates ---

def button(name, size, pos, children=(), extra=()):
    return ui(name, size, pos, [image(True), comp("Button")] + list(extra), children)


def label(name, size=(300, 60), pos=(0, 0)):
    return ui(name, size, pos, [text()])


def top_bar():
    # The bar's own tool fills in the rest of the bar in every host.
    return ui("UITopBar", (2208, 120), (0, 560), children=[
        ui("top_left", (600, 120), (-800, 0), children=[
            ui("return", (600, 120), children=[button("btn_return", (100, 100), (-250, 0)), label("title", (400, 80), (50, 0))])])])


def panel(name, children):
    return ui(name, comps=[], children=children, stretch=True)


def car_card(at, name="IUICarItem", size=(420, 300), pos=(0, 0)):
    # The card widget binds its icon, name and star rows; `at` is the card's path in its template.
    # The lit row lies over the grey one, so the card always shows five star places.
    path = at + name
    return ui(name, size, pos, [comp("IUICarItem", tex=ref(path + "/tex", "Image"), labName=ref(path + "/labName", "Text"), **star_refs(path))],
              [ui("tex", (360, 200), (0, 30), [image()]), label("labName", (360, 50), (0, -120))] + star_rows(path, (0, -75)))


def car_shop():
    stand = "Scene/scene_shop/stand"
    scene = ui("Scene", stretch=True, comps=[comp("IUICarShopScene", _cameraContainer=ref("Scene/camera_pivot"),
                                                   _smokeEffect=ref("Scene/smoke"),
                                                   _boxCarParentTrans=ref("Scene/scene_shop/boxes", "RectTransform"),
                                                   _carStand=ref(stand, "RectTransform"))],
               children=[ui("scene_shop", stretch=True, children=[ui("scene", stretch=True), ui("boxes", (10, 10)), ui("stand", (10, 10))]),
                         ui("camera_pivot", (10, 10)), ui("smoke", (10, 10), active=False)])
    buy_ad = ui("objAdBuy", (400, 140), (500, -400), children=[
        button("btnAdBuy", (360, 120), (0, 0), [ui("red", (30, 30), (170, 50), [image()])],
               [comp("UIGuideCloneNode", btn="btn_buy")])])
    money_row = ui("IUICarShopMoneyItem", (600, 120), (0, -150), [comp("IUICarShopMoneyItem")], [
        button("btnADBuy", (200, 100), (180, 0)),
        button("btnCD", (200, 100), (180, 0), [label("lab", (180, 60))]),
        ui("rectReward", (300, 100), (-120, 0), children=[ui("iconReward", (60, 60), (-100, 0), [image()]), label("labReward", (200, 60), (40, 0))])])
    buy_money = ui("objMoneyBuy", (600, 300), (500, -350), children=[
        button("btnMoneyBuy", (360, 120), (0, -50), [label("labCost", (200, 60), (40, 0)), ui("iconCost", (60, 60), (-100, 0), [image()])]),
        money_row])
    return panel("IUICarShop", [
        ui("CameraPH", (10, 10), comps=[comp("CameraPlaceHolder")]),
        scene,
        ui("pad", (1600, 800), (0, 0), [image(True), comp("UICameraTouchController", panel=ref("Scene"))]),
        ui("Anchor", stretch=True, children=[
            top_bar(),
            button("btnClosed", (100, 100), (1000, 560)),
            ui("tabs", (600, 120), (-700, 300), children=[
                ui("btn1", (260, 100), (-150, 0), [image(True), comp("UITabEx")]),
                ui("btn2", (260, 100), (150, 0), [image(True), comp("UITabEx")], [ui("red", (30, 30), (120, 40), [image()])])]),
            ui("btns", stretch=True, children=[buy_ad, buy_money, ui("objBuyFullEd", (360, 120), (500, -400), [image()]),
                                                button("btnDetail", (200, 100), (-500, -400))]),
            ui("effect", (400, 160), (500, -400), [image()], active=False),
            ui("maskPanel", stretch=True, comps=[image(True)], active=False)])])


def car_atlas():
    row = ui("item", (440, 320), comps=[comp("IUICarAtlasItem")], children=[
        button("btn", (440, 320), (0, 0)), car_card("Anchor/scroll/content/item/"), ui("objNullPOwer", (120, 60), (150, 120), [image()]),
        ui("objMask", (440, 320), comps=[image()]), ui("objSelect", (440, 320), comps=[image()])])
    return panel("IUICarAtlas", [ui("Anchor", stretch=True, children=[
        top_bar(), button("btnClosed", (100, 100), (1000, 560)), label("labNum", (200, 60), (800, 450)),
        button("btnShop", (200, 100), (800, -500)),
        ui("scroll", (2000, 900), (0, -40), children=[ui("content", (2000, 900), comps=[comp("GridLayoutGroup", cellSize=[440, 320], spacing=[20, 20])], children=[row])])])])


def car_info():
    return panel("IUICarInfo", [ui("Anchor", (1400, 900), children=[
        car_card("Anchor/", pos=(-400, 100)), label("labDesc", (600, 200), (300, 200)), ui("size", (600, 80), (300, 0), children=[label("labSize", (600, 80))]),
        label("labCurPower", (200, 60), (300, -100)), button("btnAd", (300, 100), (300, -300), [label("lab", (280, 60))]),
        button("btnClosed", (100, 100), (650, 400)), button("btnSelect", (300, 100), (-400, -300)), ui("btnSelectEd", (300, 100), (-400, -300), [image()])])])


def car_buy_power():
    return panel("IUICarBuyPower", [ui("Anchor", (1000, 600), children=[
        label("labDesc", (800, 200), (0, 100)), button("btnAD", (300, 100), (0, -180)), button("btnClosed", (100, 100), (450, 250))])])


def show_car():
    return panel("IUIShowCar", [button("btnMask", (2208, 1242), (0, 0)), ui("Anchor", (1400, 900), children=[
        car_card("Anchor/", pos=(0, 150)), label("labCarDesc", (800, 120), (0, -100)), label("labSize", (800, 60), (0, -200)), label("labPower", (300, 60), (0, -280))])])


def rank_row(name, pos=(0, 0), active=True):
    # The row's name colours are its own defaults; a template may set them.
    return ui(name, (1600, 120), pos, [comp("IUIRankItem")], [
        ui("icon", (100, 100), (-700, 0), children=[ui("icon", (100, 100), comps=[image(), comp("PlayerIcon")])]), label("name", (500, 60), (-350, 0)),
        ui("rank", (100, 100), (-600, 0), [image()]), label("rank_num", (100, 60), (-600, 0)), label("score", (200, 60), (400, 0)),
        ui("scoreicon", (60, 60), (280, 0), [image()]),
        ui("win", (300, 60), (-600, 0), [text("Txt_NoInRank"), comp("StringItem", stringKey="Txt_NoInRank")])], active)


def rank():
    content = "Anchor/right/ScrollView/Viewport/Content"
    return panel("IUIRank", [ui("Anchor", stretch=True, children=[
        top_bar(), button("btnClosed", (100, 100), (1000, 560)),
        ui("right", (1700, 1000), (0, -60), children=[
            ui("ScrollView", (1600, 760), (0, 80), [comp("ScrollRect", content=ref(content, "RectTransform"), viewport=ref("Anchor/right/ScrollView/Viewport", "RectTransform"), horizontal=False),
                                                   comp("SuperScrollView", item=ref(content + "/UIIRankItem"), itemHeight=130.0, maxItemCount=6)], [
                ui("Viewport", (1600, 760), children=[ui("Content", (1600, 760), children=[rank_row("UIIRankItem")])])]),
            rank_row("UIIRankItem_me", (0, -420))])])])


PANELS = {"IUICarShop": car_shop, "IUICarAtlas": car_atlas, "IUICarInfo": car_info, "IUICarBuyPower": car_buy_power,
          "IUIShowCar": show_car, "IUIRank": rank}


def main():
    with open(os.path.join(ASSETS, "Conf", "data.json")) as f:
        conf = json.load(f)
    pack.write("Anim/CarBox_Open.json", {"clips": [{"name": "Take 001", "length": 2.0}]}, OPEN_ANIM, "animation",
               ["LoadOnStart"])
    pack.write("Prefab/SceneObjs/RenderModel.json", render_model(), KEY + "Prefab/SceneObjs/RenderModel.prefab", "prefab",
               ["LoadOnStart"])
    pack.write("Prefab/SceneObjs/light_uicar_box.json", obj("light_uicar_box", (0, 6, -2), euler=(50, -30, 0)),
               KEY + "Prefab/SceneObjs/light_uicar_box.prefab", "prefab", ["LoadOnStart"])
    pack.write("Prefab/CarBox/Scene_UICar.json", obj("Scene_UICar", children=[obj("ground"), obj("backdrop", (0, 0, 8))]),
               KEY + "Prefab/CarBox/Scene_UICar.prefab", "prefab", ["LoadOnStart"])
    # The car shop's boxes, then the car-box shop's, one per shop level.
    for name in [row["CarBoxPrefab"] for row in conf["CarShop"]] + [row["Prefab"] for row in conf.get("Carbox", [])]:
        pack.write(f"Prefab/CarBox/{name}.json", box(name), f"{KEY}Prefab/CarBox/{name}.prefab", "prefab", ["LoadOnStart"])
    for name, build in PANELS.items():
        pack.write(f"Panels/{name}.json", build(), f"{KEY}Panels/{name}.prefab", "prefab", PANEL_LABELS)
    pack.update_catalog()


if __name__ == "__main__":
    main()
