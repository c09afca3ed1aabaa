#!/usr/bin/env python3
"""Writes the content of the challenge flow's first two screens: the start screen "UIStart"
(stage tab over the stage backdrop, challenge tab with the search) and the target search
"UIChallenge" (the visited park, its owner, the countdown, the car choice and the arrival
animations "come" and "go" with their skeleton), with their catalog entries. The children
are those the controllers bind (race/UIStartController.cpp, park/UIChallengeController.cpp
and park/UISelectCarView.cpp list them; a content test checks them).

Run from the repository root, then put the top bar back into its hosts:
    python3 tools/content/challenge_content.py && python3 tools/topbar/write_topbar.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import (KEY, Content, bare_node as node, block_dump, childless_object, comp,  # noqa: E402
                          plain_image as image, plain_text as text, ref, shorter, sized_button as button,
                          sized_label as label, sized_ui as ui)

ARRIVAL = KEY + "Spine/UIChallenge_arrival.asset"
START = KEY + "Panels/UIStart.prefab"
CHALLENGE = KEY + "Panels/UIChallenge.prefab"

# Small arrays and objects on one line, so templates stay readable.
pack = Content(block_dump(childless_object(110), shorter(110), ensure_ascii=False))
write = pack.write


def tab(name, size, pos, caption, children=()):
    base = "Anchor/" + name
    kids = [ui("normal", size, comps=[image()]), ui("pressed", size, comps=[image()], active=False),
            ui("lab", size, comps=[text(caption)])] + list(children)
    return ui(name, size, pos, [image(True), comp("UITabEx", normalObj=ref(base + "/normal"),
                                                   pressedObj=ref(base + "/pressed"))], kids)


def top_bar():
    # The bar's own tool writes the whole bar into every host.
    return ui("UITopBar", (2208, 160), (0, 541), [comp("UITopBar")])


def highlight(name, pos=(0, 0)):
    return ui(name, (160, 160), pos, [image()], active=False)


def start_screen():
    scene = node("Scene", [comp("UIStartMapScene", parentTrans=ref("Scene/stages"), CamParent=ref("Scene/CameraContainer"),
                                Cam=ref("Scene/CameraContainer/CameraPH"))],
                 [node("stages"), node("CameraContainer", children=[node("CameraPH", [comp("CameraPlaceHolder")])])])
    stage_page = ui("rectMap", (2000, 900), (0, -60), children=[
        ui("rawimageMap", (986, 620), (0, 40), [comp("RawImage")]),
        label("labMapName", (600, 80), (0, 400)),
        ui("imgMapLock", (160, 160), (0, 60), [image()]),
        button("btnLeft", (140, 140), (-700, 40), caption="<"),
        button("btnRight", (140, 140), (700, 40), caption=">"),
        button("btnPlayMap", (420, 140), (0, -360), caption="Txt_Start"),
        button("btnPlayMapGray", (420, 140), (0, -360), caption="Txt_Start"),
    ])
    challenge_page = ui("rectChallenge", (2000, 900), (0, -60), active=False, children=[
        ui("rawimageChallenge", (986, 620), (0, 40), [comp("RawImage")]),
        button("btnSearchPlayer", (420, 140), (0, -360), [highlight("effectBtnSearchPlayer")], "Txt_SearchPlayer"),
        label("labCostTiaoZhan", (200, 60), (300, -360)),
    ])
    return ui("UIStart", stretch=True, children=[ui("Anchor", stretch=True, children=[
        top_bar(),
        stage_page,
        challenge_page,
        tab("btn1", (300, 110), (-850, 300), "Txt_UIStart_Map", [highlight("effectBtn1")]),
        tab("btn2", (300, 110), (-850, 150), "Txt_UIStart_Pvp", [highlight("effectBtn2")]),
        button("btnStop", (120, 120), (1000, 400)),
    ]), scene])


def car_choice():
    return ui("uiChallengeCar", (800, 520), (-600, -120),
              [comp("UIChallengeCar", rawImage=ref("Anchor/uiChallengeCar/rawImage", "RawImage"),
                    labBuffValue=ref("Anchor/uiChallengeCar/labBuffValue", "Text"))], [
        ui("rawImage", (400, 400), (0, 20), [comp("RawImage")]),
        label("labBuffValue", (200, 60), (0, -200)),
        ui("car", (500, 80), (0, 230), children=[label("name", (400, 60)),
                                                 ui("lv", (160, 60), (240, 0), children=[label("lv", (160, 60))])]),
        button("btn_left", (120, 120), (-330, 20), caption="<"),
        button("btn_right", (120, 120), (330, 20), caption=">"),
        button("btn_finish", (300, 100), (0, -290), [
            label("lab", (160, 60), (40, 0)),
            ui("cost", (60, 60), (-90, 0), children=[ui("cost", (60, 60), children=[ui("icon", (60, 60), comps=[image()])])]),
        ]),
    ])


def challenge_screen():
    scene = node("Scene", [comp("PlayerParkingMapScene", StageContainer=ref("Scene/stage"), lightParent=ref("Scene/light"),
                                CamParent=ref("Scene/CameraParent"),
                                Cam=ref("Scene/CameraParent/CameraPH", "CameraPlaceHolder"))],
                 [node("stage"), node("light"), node("CameraParent", children=[node("CameraPH", [comp("CameraPlaceHolder")])])])
    return ui("UIChallenge", stretch=True, children=[ui("Anchor", stretch=True, children=[
        top_bar(),
        ui("playerIcon", (140, 140), (-900, 300), [image(), comp("PlayerIcon")]),
        label("playerName", (500, 70), (-550, 300)),
        label("rewardCount", (300, 70), (600, 300)),
        label("labTime", (200, 60), (900, 300)),
        car_choice(),
        button("btnSerachPlayer", (380, 130), (300, -420), [label("btnSerachPlayerCost", (160, 60), (120, 0))],
               "Txt_UIChallenge_Search"),
        button("btnStart", (380, 130), (750, -420), caption="Txt_UIChallenge_Start"),
        ui("effectCome", (800, 400), (0, 0), [comp("SkeletonAnimation", skeletonData={"asset": ARRIVAL})], active=False),
        ui("effectGo", (800, 400), (0, 0), [comp("SkeletonAnimation", skeletonData={"asset": ARRIVAL})], active=False),
        # Last, so it lies over everything while the arrival plays.
        ui("rectMask", stretch=True, comps=[image(True)], active=False),
    ]), scene])


# The arrival: the search sweep comes in, then goes.
write("Spine/UIChallenge_arrival.json", {"animations": [
    {"name": "come", "duration": 0.5, "events": []},
    {"name": "go", "duration": 0.5, "events": []}]}, ARRIVAL, "skeleton", ["LoadOnStart"])
write("Panels/UIStart.json", start_screen(), START, "prefab", ["LoadOnStart", "PanelPrefab"])
write("Panels/UIChallenge.json", challenge_screen(), CHALLENGE, "prefab", ["LoadOnStart", "PanelPrefab"])

pack.update_catalog()
