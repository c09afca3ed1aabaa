#!/usr/bin/env python3
"""Writes the garage screens' templates of the sample pack: the car menu over the park
"UICarMenu", the car information "UICarInformation", the level-up "UICarLevelUp" and sale
"UICarSell" dialogs, the car-box shop "UICarShop" over its box scene, its new-car dialog
"UICarShopGetNewCar" and its level-up "UICarShopLevelUp", with their catalog entries.
The car-box shop's boxes (one per Carbox row) come from car_content.py.

Run from the repository root after car_content.py, then put the top bar back into the hosts:
    python3 tools/content/garage_content.py && python3 tools/topbar/write_topbar.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from car_content import button, comp, image, label, panel, ref, text, top_bar, ui  # noqa: E402
from template_kit import KEY, PANEL_LABELS, Content, stepped_dump  # noqa: E402


def lab(name, size=(300, 60), pos=(0, 0), children=()):
    return ui(name, size, pos, [text()], children)


def icon(name, size=(60, 60), pos=(0, 0)):
    return ui(name, size, pos, [image()])


def old_card(at, pos=(0, 0)):
    # The older car card: a rendered picture, the name and the (hidden) level.
    path = at + "UICarItem"
    return ui("UICarItem", (420, 300), pos,
              [comp("UICarItem", rawImage=ref(path + "/rawImage", "RawImage"), labName=ref(path + "/labName", "Text"),
                    labLv=ref(path + "/labLv", "Text"))],
              [ui("rawImage", (360, 200), (0, 20), [comp("RawImage")]), lab("labName", (360, 50), (0, -120)),
               lab("labLv", (200, 50), (150, 120))])


def car_menu():
    # Over the park: only the menu's own widgets take taps, so the park stays touchable.
    return panel("UICarMenu", [ui("Anchor", stretch=True, children=[
        lab("labName", (500, 60), (0, -300), [lab("labLevel", (200, 60), (300, 0))]),
        ui("rectReady", (300, 60), (0, -370), [image()]),
        ui("rectBusy", (300, 60), (0, -370), [image()], [lab("labBusyCd", (260, 60))]),
        button("btnLeft", (100, 100), (-400, -450)),
        button("btnRight", (100, 100), (400, -450)),
        ui("btns", (600, 120), (0, -480), children=[
            button("btnInfo", (160, 100), (-200, 0)), button("btnLvUp", (160, 100), (0, 0)), button("btnSell", (160, 100), (200, 0))]),
        ui("rectNullBtns", (600, 120), (0, -480), [image()])])])


def car_information():
    content = "Anchor/ScrollView/Viewport/Content"
    stars = [ui(f"xing_{i}", (50, 50), (-120 + 60 * (i - 1), 0), [image()], [icon("Yes", (50, 50))]) for i in range(1, 6)]
    skill = ui("UIISkilltem", (120, 120), comps=[comp("UISkillItem")], children=[ui("skillIcon", (100, 100), comps=[image(True)])])
    return panel("UICarInformation", [ui("Anchor", (1600, 1000), children=[
        button("btn_closed", (100, 100), (750, 450)),
        ui("cheData", (600, 80), (300, 380), children=[lab("cheName", (400, 70), (-100, 0)), lab("cheLv", (200, 70), (200, 0))]),
        lab("lab_describe", (700, 160), (300, 250)),
        ui("time", (400, 70), (100, 120), children=[lab("num", (240, 60), (80, 0))]),
        ui("prize", (400, 70), (500, 120), children=[lab("num", (240, 60), (80, 0))]),
        ui("box_xing", (320, 60), (300, 30), children=stars),
        ui("ScrollView", (700, 160), (300, -200), [comp("ScrollRect", content=ref(content, "RectTransform"), vertical=False)], [
            ui("Viewport", (700, 160), children=[
                ui("Content", (700, 160), comps=[comp("GridLayoutGroup", cellSize=[120, 120], spacing=[20, 0])], children=[skill])])]),
        ui("rawImage", (600, 400), (-450, 50), [comp("RawImage")])])])


def car_level_up():
    return panel("UICarLevelUp", [ui("Anchor", (1400, 900), children=[
        old_card("Anchor/", (-400, 150)),
        ui("buffs", (700, 300), (300, 250), children=[
            icon("iconBaseBuff", (80, 80), (-300, 60)), lab("labBaseBuff", (560, 80), (60, 60)),
            icon("iconRandomBuff", (80, 80), (-300, -60)), lab("labRandomBuff", (560, 80), (60, -60))]),
        ui("reward", (700, 80), (300, 20), children=[lab("labRewardNum", (300, 60), (-150, 0)), lab("labRewardAddNum", (200, 60), (150, 0))]),
        ui("delay", (700, 80), (300, -80), children=[lab("labDelayTime", (300, 60), (-150, 0)), lab("labDelayAddTime", (200, 60), (150, 0))]),
        button("btn", (360, 120), (0, -330), [lab("labCost", (200, 60), (40, 0)), icon("iconCost", (60, 60), (-100, 0))]),
        button("btnClosed", (100, 100), (650, 400))])])


def car_sell():
    return panel("UICarSell", [ui("Anchor", (1000, 600), children=[
        lab("labName", (500, 60), (0, 150), [lab("labLv", (200, 60), (300, 0))]),
        ui("reward", (400, 80), (0, 30), children=[icon("iconReard", (60, 60), (-100, 0)), lab("labReard", (240, 60), (50, 0))]),
        button("btnOK", (260, 100), (150, -180)), button("btnCancel", (260, 100), (-150, -180)),
        button("btnClosed", (100, 100), (450, 250))])])


def car_box_shop():
    scene = ui("Scene", stretch=True, comps=[comp("UICarShopScene", _cameraContainer=ref("Scene/camera_pivot"),
                                                   _smokeEffect=ref("Scene/smoke"),
                                                   _boxCarParentTrans=ref("Scene/scene_shop/boxes", "RectTransform"),
                                                   _carStand=ref("Scene/scene_shop/stand", "RectTransform"))],
               children=[ui("scene_shop", stretch=True, children=[ui("scene", stretch=True), ui("boxes", (10, 10)), ui("stand", (10, 10))]),
                         ui("camera_pivot", (10, 10)), ui("smoke", (10, 10), active=False)])
    return panel("UICarShop", [
        ui("CameraPH", (10, 10), comps=[comp("CameraPlaceHolder")]),
        scene,
        ui("pad", (1600, 800), (0, 0), [image(True), comp("UICameraTouchController", panel=ref("Scene"))]),
        ui("Anchor", stretch=True, children=[
            top_bar(),
            button("btnClosed", (100, 100), (1000, 560)),
            ui("btns", stretch=True, children=[
                button("btnBuy", (360, 120), (500, -450), [lab("labCost", (200, 60), (40, 0)), icon("iconCost", (60, 60), (-100, 0))]),
                button("btnBuyFree", (360, 120), (500, -450)),
                button("btnLvUp", (260, 120), (-500, -450))]),
            ui("maskPanel", stretch=True, comps=[image(True)], active=False)])])


def get_new_car():
    def skill(name, kind, y):
        return ui(name, (700, 100), (300, y), children=[
            icon("icon" + kind, (80, 80), (-300, 0)), lab("lab" + kind + "Lv", (120, 60), (-190, 0)), lab("lab" + kind + "Desc", (440, 80), (110, 0))])
    return panel("UICarShopGetNewCar", [button("btnMask", (2208, 1242), (0, 0)), ui("Anchor", (1400, 900), children=[
        old_card("Anchor/", (-400, 150)),
        lab("labReward", (300, 60), (300, 250)), lab("labDelayTime", (300, 60), (300, 170)),
        skill("baseSkill", "BaseSkill", 50), skill("randomSkill", "RandomSkill", -70),
        ui("btns", (800, 140), (0, -330), children=[button("btnAgain", (300, 120), (-200, 0)), button("btnOk", (300, 120), (200, 0))]),
        button("btnOk2", (300, 120), (0, -330))])])


def car_box_level_up():
    row = ui("item", (300, 240), children=[old_card("Anchor/cars/item/")])
    return panel("UICarShopLevelUp", [ui("Anchor", (1600, 1000), children=[
        button("btnClosed", (100, 100), (750, 450)),
        lab("labName", (400, 70), (-400, 380)), lab("labLv", (200, 70), (-150, 380)), lab("labLvEnglish", (200, 70), (-150, 380)),
        ui("rawImage", (400, 400), (-450, 80), [comp("RawImage")]),
        lab("labReward", (300, 60), (300, 380)), lab("labDelayTime", (300, 60), (300, 300)),
        ui("cars", (900, 260), (300, 80), [comp("HorizontalLayoutGroup")], [row]),
        button("btn", (360, 120), (300, -350), [lab("labCost", (200, 60), (40, 0)), icon("iconCost", (60, 60), (-100, 0))]),
        ui("access", (600, 100), (300, -350), [image()], [lab("labAccess", (560, 80))])])])


PANELS = {"UICarMenu": car_menu, "UICarInformation": car_information, "UICarLevelUp": car_level_up, "UICarSell": car_sell,
          "UICarShop": car_box_shop, "UICarShopGetNewCar": get_new_car, "UICarShopLevelUp": car_box_level_up}


def main():
    pack = Content(stepped_dump)
    for name, build in PANELS.items():
        pack.write(f"Panels/{name}.json", build(), f"{KEY}Panels/{name}.prefab", "prefab", PANEL_LABELS)
    pack.update_catalog()


if __name__ == "__main__":
    main()
