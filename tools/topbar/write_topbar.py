#!/usr/bin/env python3
"""Writes the top bar into every host screen's template.

The bar is written once, in assets/Panels/Parts/UITopBar.json; each host template carries a
copy as the child "UITopBar" of its "Anchor" (added as the first child when missing, replaced
when present, so a change to the bar reaches every host on the next run). The bar's own
controller (ui/screens/UITopBar.h) lists the paths it binds, and a content test checks every
host against that list.

    tools/topbar/write_topbar.py            # rewrite the hosts
    tools/topbar/write_topbar.py --check    # exit 1 when a host is out of date
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
PANELS = ROOT / "assets" / "Panels"
PART = PANELS / "Parts" / "UITopBar.json"

# The screens that show the bar. A host whose template does not exist yet is skipped.
HOSTS = [
    "IUIMain", "IUIMap", "UIResult", "IUICustomMap", "IUIEditStageResult", "UIStart", "UIChallenge", "UILog",
    "IUICarAtlas", "IUICarShop", "UICarShop", "IUIRank", "UITask", "UIAchievement", "UIShop", "UISeting",
    "UIMain", "UIBuildList", "UIParkingMap",
]


def dumps(value, indent=0):
    """JSON with one object of the tree per block and small values (rects, fields) on one line."""
    pad = "  " * indent
    if isinstance(value, dict) and "children" in value:
        lines = []
        for key, item in value.items():
            if key == "children":
                if not item:
                    lines.append(f'{pad}  "children": []')
                else:
                    kids = ",\n".join(dumps(c, indent + 2) for c in item)
                    lines.append(f'{pad}  "children": [\n{kids}\n{pad}  ]')
            elif key == "components":
                if not item:
                    lines.append(f'{pad}  "components": []')
                else:
                    comps = ",\n".join(f"{pad}    " + json.dumps(c, ensure_ascii=False) for c in item)
                    lines.append(f'{pad}  "components": [\n{comps}\n{pad}  ]')
            else:
                lines.append(f"{pad}  {json.dumps(key)}: {json.dumps(item, ensure_ascii=False)}")
        return pad + "{\n" + ",\n".join(lines) + "\n" + pad + "}"
    return pad + json.dumps(value, ensure_ascii=False)


def with_bar(host, bar):
    anchor = next((c for c in host.get("children", []) if c.get("name") == "Anchor"), None)
    if anchor is None:
        raise SystemExit(f"{host.get('name')}: the template has no Anchor child for the top bar")
    kids = anchor.setdefault("children", [])
    for i, child in enumerate(kids):
        if child.get("name") == "UITopBar":
            kids[i] = bar
            break
    else:
        kids.insert(0, bar)
    return host


def main(argv):
    check = "--check" in argv
    bar = json.loads(PART.read_text(encoding="utf-8"))
    stale = []
    for name in HOSTS:
        path = PANELS / f"{name}.json"
        if not path.exists():
            continue
        old = path.read_text(encoding="utf-8")
        new = dumps(with_bar(json.loads(old), json.loads(json.dumps(bar)))) + "\n"
        if new != old:
            stale.append(name)
            if not check:
                path.write_text(new, encoding="utf-8")
    if check and stale:
        print("top bar out of date in: " + ", ".join(stale), file=sys.stderr)
        return 1
    for name in stale:
        print(f"wrote the top bar into {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
