#!/usr/bin/env python3
"""Writes the challenge race's content: the "UIChallengeRace" template (the visited park,
the camera, the race controls, the stop buttons, the slot arrow, the two loss dials, the
warning overlay, the countdown and the park effect), the loss dialog "UIChallengeRaceLose"
and the park effect's skeletal animation, with their catalog entries.

Run from the repository root after changing the layout here:
    python3 tools/content/challenge_race_content.py
It rewrites the files it owns and replaces its entries in assets/catalog.json."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import (KEY, Content, button, comp, image, race_controls, ref, stated_obj as obj,  # noqa: E402
                          text, ui)

COUNTDOWN = KEY + "Spine/RacePanel_cd.asset"
SPIN = KEY + "Spine/UIChallengeRace_spin.asset"
PANEL = KEY + "Panels/UIChallengeRace.prefab"
LOSE = KEY + "Panels/UIChallengeRaceLose.prefab"

pack = Content(lambda data: json.dumps(data, indent=1))
write = pack.write


def dial(name, x):
    """A loss dial: the win share's radial fill, the slice that falls off at a loss (second
    child, moved to the front while it falls), and the corner place the dial shrinks to."""
    base = f"Anchor/{name}"
    return ui(name, (x, 200), (300, 300), [comp(
        "UIZhuanPanLose", dialItem=ref(f"{base}/dialItem"), dialPos=ref(f"{base}/dialPos"),
        leftImg=ref(f"{base}/dialItem/leftImg", "Image"), rightImg=ref(f"{base}/dialItem/rightImg", "Image"))], [
        ui("dialPos", (0, 250), (60, 60)),
        ui("dialItem", (0, 0), (300, 300), children=[
            ui("bg", size=(300, 300), components=[image()]),
            ui("leftImg", size=(300, 300), components=[image(type=3, fillMethod=4, fillAmount=0.05)], active=False),
            ui("rightImg", size=(300, 300), components=[image(type=3, fillMethod=4, fillAmount=0.901)]),
            ui("frame", size=(300, 300), components=[image()]),
        ]),
    ])


# The park effect: "come3" once after a won round.
write("Spine/UIChallengeRace_spin.json", {"animations": [{"name": "come3", "duration": 1.5, "events": []}]},
      SPIN, "skeleton", ["LoadOnStart"])

# The race: the camera, the visited park (its map, buildings, parked cars and the driven
# car go under "Park"), the 3D slot arrow, and over them the controls and overlays.
race = ui("UIChallengeRace", stretch=True, components=[comp("UIChallengeRaceController")], children=[
    obj("CameraPH", components=[comp("CameraPlaceHolder")]),
    obj("StageContainer", children=[
        obj("sceneScript", components=[comp("PlayerParkingMapScene", StageContainer=ref("StageContainer/sceneScript/Park"),
                                            lightParent=ref("StageContainer/sceneScript/LightParent"))],
            children=[obj("Park"), obj("LightParent")]),
    ]),
    obj("ParkingSlotArrow", active=False, children=[obj("arrow", euler=(90, 0, 0))]),
    ui("Anchor", stretch=True, children=[
        ui("touchLayer", (0, 420), (1400, 200), [image(raycast=True), comp("CameraTouchController", panel=ref(""))]),
        ui("UIArrow", (0, 0), (120, 120), [comp("UIArrow", arrow=ref("Anchor/UIArrow/arrowRoot"))],
           [ui("arrowRoot", size=(120, 120), children=[ui("arrow", size=(80, 120), components=[image()], active=False)])]),
        race_controls("Anchor/UIRaceOperation", "panel_tiaozhan", "UIChallengeRaceController", name="UIRaceOperation"),
        button("leftBtnStop", (-900, 480), (120, 100)),
        button("rightBtnStop", (900, 480), (120, 100)),
        dial("UIZhuanPanLoseLeft", -800),
        dial("UIZhuanPanLoseRight", 800),
        ui("SpinEffect", (0, 100), (800, 500), [comp("SkeletonAnimation", skeletonData={"asset": SPIN})], active=False),
        ui("rectCDPanel", stretch=True, active=False, children=[
            ui("cd", (0, 100), (600, 400), [comp("SkeletonAnimation", skeletonData={"asset": COUNTDOWN})])]),
        button("btnWin", (-950, 300), (160, 100), active=False),
        ui("maskLose", stretch=True, components=[image(raycast=True)], active=False),
        ui("warnMaskPanel", stretch=True, active=False, components=[image(raycast=True)], children=[
            ui("labWarn", (0, 100), (1000, 200), [text("Txt_UIChallengeRace_Tips", 36)]),
            button("btnClosedwarnMaskPanel", (0, -200), (240, 120), "Txt_Confirm", label_size=32),
        ]),
    ]),
])
write("Panels/UIChallengeRace.json", race, PANEL, "prefab", ["LoadOnStart", "PanelPrefab"])

# The loss dialog: no buttons; a tap on the backdrop closes it and starts the next round.
lose = ui("UIChallengeRaceLose", stretch=True, components=[comp("UIChallengeRaceLoseController")], children=[
    ui("Anchor", stretch=True, children=[
        ui("bg", (0, 0), (900, 500), [image()]),
        ui("title", (0, 160), (800, 80), [text("Txt_GameLose", 48)]),
        ui("lab", (0, 0), (800, 160), [text("Txt_UIChallengeRace_LoseTips", 32)]),
    ]),
])
write("Panels/UIChallengeRaceLose.json", lose, LOSE, "prefab", ["LoadOnStart", "PanelPrefab"])

pack.update_catalog()
