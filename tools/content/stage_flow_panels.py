#!/usr/bin/env python3
"""Writes the stage-flow panel templates: the stage selection "IUIMap", the result "UIResult",
the pause "UIGamePause", the race dialogs "IUIMapFuHuo", "IUIMapReward", "IUIMapBackPlay",
"IUIMapCarTrialShow", "IUIMapCarTrialBuy" and the per-stage ranking "IUIRankStage", with the
children their controllers bind (race/*Controller.cpp list them; a content test checks them),
and the result's win animation (it comes in, then stands) with its catalog entry.

Run from the repository root, then put the top bar back into its hosts:
    python3 tools/content/stage_flow_panels.py && python3 tools/topbar/write_topbar.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import KEY, PANEL_LABELS, Content, comp, ref, star_refs, star_rows, tree_dump  # noqa: E402
from template_kit import plain_image as image, plain_text as text, sized_ui as ui  # noqa: E402

WIN = KEY + "Spine/UIResult_win.asset"


def button(name, size, pos, children=(), label=""):
    kids = list(children)
    if label:
        kids.append(ui("lab", size, (0, 0), [text(label)]))
    return ui(name, size, pos, [image(True), comp("Button")], kids)


def label(name, size=(400, 60), pos=(0, 0), value=""):
    return ui(name, size, pos, [text(value)])


def top_bar():
    # The bar's own tool writes the whole bar into every host.
    return ui("UITopBar", (2208, 160), (0, 541), [comp("UITopBar")])


def panel(name, anchor_children, extra=()):
    return ui(name, stretch=True, children=[ui("Anchor", stretch=True, children=anchor_children)] + list(extra))


def car_power(at):
    path = at + "/IUICarPower"
    return ui("IUICarPower", (300, 80), (0, 0), [comp("IUICarPower", labCurPower=ref(path + "/labCurPower"),
                                                      bgCarPower=ref(path + "/bgCarPower"))],
              [ui("bgCarPower", (300, 80), comps=[image()]), label("labCurPower", (200, 60))])


def moved(node, pos):
    node["rect"]["anchoredPosition"] = list(pos)
    return node


def my_rank(pos):
    return ui("IUIMapMyRank", (600, 100), pos, [comp("IUIMapMyRank")],
              [label("labMyRank", (360, 60), (-100, 0)), button("btnRank", (160, 80), (200, 0), label="Txt_Rank")])


def sub_power(pos):
    return ui("objSubPower", (160, 60), pos, children=[label("labSubPower", (160, 60))])


def stage_selection():
    scene = ui("Scene", stretch=True, comps=[comp("UIStartMapScene", parentTrans=ref("Scene/stages"),
                                                  CamParent=ref("Scene/CameraContainer"),
                                                  Cam=ref("Scene/CameraContainer/CameraPH"))],
               children=[ui("stages", (10, 10)),
                         ui("CameraContainer", (10, 10), children=[ui("CameraPH", (10, 10), comps=[comp("CameraPlaceHolder")])])])
    return panel("IUIMap", [
        top_bar(),
        label("mapName", (600, 80), (0, 380)),
        button("btnLeft", (140, 140), (-900, 0), label="<"),
        button("btnRight", (140, 140), (900, 0), label=">"),
        ui("objMapLock", (160, 160), (0, 100), [image()]),
        button("btnPlayMap", (420, 140), (0, -420), label="Txt_Start"),
        button("btnPlayMapGray", (420, 140), (0, -420), label="Txt_Start"),
        sub_power((300, -420)),
        ui("handEffect", (120, 120), (120, -470), [image()]),
        button("btnClosed", (120, 120), (-1000, 380)),
        button("btnShop", (160, 160), (900, -420), [ui("btnShopRed", (40, 40), (60, 60), [image()])]),
        moved(car_power("Anchor"), (-700, -420)),
        button("btnAddPower", (80, 80), (-500, -420), label="+"),
        my_rank((0, 260)),
    ], [scene])


def result():
    return panel("UIResult", [
        top_bar(),
        label("labResultTitle", (800, 100), (0, 330)),
        label("labMapName", (600, 60), (0, 240)),
        ui("effect", (400, 400), (0, 60), [comp("SkeletonAnimation", skeletonData={"asset": WIN})]),
        ui("rectReward", (500, 100), (0, -60), children=[ui("iconReward", (80, 80), (-150, 0), [image()]),
                                                          label("labReward", (300, 80), (60, 0))]),
        my_rank((0, 140)),
        button("btnNext", (360, 120), (300, -380), label="Txt_Next"),
        button("btnTryPlay", (360, 120), (300, -380), label="Txt_TryAgain"),
        button("btnReturn", (360, 120), (-300, -380), label="Txt_Return"),
        button("btnShop", (160, 160), (900, -380), [ui("btnShopRed", (40, 40), (60, 60), [image()])]),
        button("btnAdFuHuo", (360, 120), (0, -220), label="Txt_Race_FuHuo"),
        moved(car_power("Anchor"), (-800, -380)),
        button("btnAddPower", (80, 80), (-600, -380), label="+"),
        sub_power((520, -300)),
    ])


def pause():
    return panel("UIGamePause", [
        label("labTitle", (800, 100), (0, 200)),
        button("btnJiXu", (400, 140), (0, 0), label="Txt_JiXu"),
        button("btnMain", (400, 140), (0, -200), label="Txt_Main"),
    ])


def revive():
    return panel("IUIMapFuHuo", [
        label("labTitle", (800, 80), (0, 250)),
        label("labDesc", (900, 160), (0, 100)),
        ui("oneBtns", (900, 160), (0, -150), children=[button("btnFuHuo", (400, 130), (0, 0), label="Txt_Race_FuHuoBtn2")]),
        ui("twoBtns", (900, 160), (0, -150), children=[button("btnFuHuo2", (380, 130), (220, 0), label="Txt_Race_FuHuoBtn2"),
                                                        button("btnShop", (380, 130), (-220, 0), label="Txt_CarShop")]),
        button("btnClosed", (100, 100), (500, 300)),
    ])


def double_reward():
    return panel("IUIMapReward", [
        label("labCost", (400, 80), (0, 120)),
        label("labBei", (200, 80), (0, 20)),
        button("btnReward", (400, 130), (0, -180), label="Txt_DoubleReward"),
        button("btnClosed", (100, 100), (500, 300)),
    ])


def hint_advert():
    return panel("IUIMapBackPlay", [
        label("labDesc", (800, 120), (0, 100), "Txt_IUIMapBackPlay_Desc"),
        button("btnAD", (400, 130), (0, -150), label="Txt_IUIMapBackPlay_Btn"),
        button("btnClosed", (100, 100), (500, 300)),
    ])


def car_card():
    path = "Anchor/UICarItem"
    return ui("UICarItem", (420, 300), (0, 80), [comp("IUICarItem", tex=ref(path + "/tex", "Image"), labName=ref(path + "/labName", "Text"), **star_refs(path))],
              [ui("tex", (360, 200), (0, 30), [image()]), label("labName", (360, 50), (0, -120))] + star_rows(path, (0, -75)))


def trial(name, confirm_text):
    return lambda: panel(name, [
        car_card(),
        button("btnConfrim", (360, 120), (220, -250), label=confirm_text),
        button("btnCancel", (360, 120), (-220, -250), label="Txt_Cancel"),
    ])


def rank_row():
    return ui("item", (1400, 100), (0, 0), [comp("IUIRankStageItem")], [
        ui("imgRank", (80, 80), (-600, 0), [image()]),
        label("labRank", (100, 60), (-600, 0)),
        label("labPlayer", (360, 60), (-330, 0)),
        label("labCarName", (300, 60), (40, 0)),
        label("labTimer", (260, 60), (340, 0)),
        label("labScore", (160, 60), (580, 0)),
    ], active=False)


def rank_stage():
    view = "Anchor/SuperScrollView"
    return panel("IUIRankStage", [
        label("labTitle", (900, 80), (0, 450)),
        ui("SuperScrollView", (1400, 700), (0, 20),
           [comp("ScrollRect", content=ref(view + "/Viewport/Content", "RectTransform")),
            comp("SuperScrollView", mScrollRect=ref(view, "ScrollRect"), mContentRect=ref(view + "/Viewport/Content", "RectTransform"),
                 item=ref(view + "/item"), itemHeight=100.0, maxItemCount=7)],
           [ui("Viewport", (1400, 700), children=[ui("Content", (1400, 700))]), rank_row()]),
        label("labMyRank", (300, 60), (0, -420)),
        button("btnRank", (300, 110), (500, -420), label="Txt_Rank"),
        button("btnClosed", (100, 100), (700, 450)),
    ])


PANELS = {
    "IUIMap": stage_selection,
    "UIResult": result,
    "UIGamePause": pause,
    "IUIMapFuHuo": revive,
    "IUIMapReward": double_reward,
    "IUIMapBackPlay": hint_advert,
    "IUIMapCarTrialShow": trial("IUIMapCarTrialShow", "Txt_IUIMapCarTrialShow_Btn"),
    "IUIMapCarTrialBuy": trial("IUIMapCarTrialBuy", "Txt_IUIMapCarTrialBuy_Btn"),
    "IUIRankStage": rank_stage,
}


def main():
    pack = Content(tree_dump)
    pack.write("Spine/UIResult_win.json", {"animations": [{"name": "come", "duration": 1.0, "events": []},
                                                         {"name": "stand", "duration": 1.0, "events": []}]},
               WIN, "skeleton", ["LoadOnStart"])
    for name, build in PANELS.items():
        pack.write(f"Panels/{name}.json", build(), f"{KEY}Panels/{name}.prefab", "prefab", PANEL_LABELS)
    pack.update_catalog()


if __name__ == "__main__":
    main()
