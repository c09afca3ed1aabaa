#!/usr/bin/env python3
"""Writes the hint replay screen's template "RacePanelBackPlay" (the replayed camera, the
stage holder, the close button, the slot-button row with its hidden button template and the
marker added after the buttons of a stage with several slots) and its catalog entry.

Run from the repository root after changing the layout here:
    python3 tools/content/replay_content.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_kit import KEY, PANEL_LABELS, Content, comp, image, line_dump, obj, ui  # noqa: E402

pack = Content(line_dump)


slot_button = ui("item", (0, 0), (120, 120), [image(raycast=True), comp("Button"), comp("RacePanelBackPlayItem")], [
    ui("lab", size=(120, 60), components=[comp("Text", text="1", fontSize=40, raycastTarget=False)]),
    ui("select", size=(130, 130), components=[image()], active=False),
], active=False)

panel = ui("RacePanelBackPlay", stretch=True, components=[comp("RacePanelBackPlayController")], children=[
    obj("CameraPH", components=[comp("CameraPlaceHolder")]),
    obj("stageContainer"),
    ui("Anchor", stretch=True, children=[
        ui("btnClsoed", (880, 460), (120, 120), [image(raycast=True), comp("Button")]),
        ui("grid", (0, -440), (900, 140), [comp("HorizontalLayoutGroup", spacing=20)], [slot_button]),
        ui("changed", (0, 0), (60, 120), [image()], active=False),
    ]),
])

pack.write("Panels/RacePanelBackPlay.json", panel, KEY + "Panels/RacePanelBackPlay.prefab", "prefab", PANEL_LABELS)
pack.update_catalog()
