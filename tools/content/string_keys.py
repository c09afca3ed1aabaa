"""Labels that show a string-table text.

A template label whose text is a string-table key (a word and an underscore-joined name, as
"Txt_UIMain_Start") would show the key itself: the text widget prints what it holds. Such a
label gets a StringItem with that key, which puts the table's text on it when it starts; the
template keeps the key, so the layout still says which text goes where. A label that also
carries a StringItem is left as it is, and texts that are no keys (numbers, names, words) are
left alone. The rows of every key a template names live in assets/Conf/data.json; a content
test fails for a key without one."""

import re

_KEY = re.compile(r"^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]+$")


def is_key(text):
    return isinstance(text, str) and bool(_KEY.match(text))


def localize(node):
    """Gives every label of the tree that holds a key its StringItem, in place; returns the tree."""
    if not isinstance(node, dict):
        return node
    comps = node.get("components")
    if isinstance(comps, list):
        texts = [c for c in comps if isinstance(c, dict) and c.get("type") == "Text"]
        has_item = any(isinstance(c, dict) and c.get("type") == "StringItem" for c in comps)
        for t in texts:
            value = t.get("fields", {}).get("text")
            if is_key(value) and not has_item:
                comps.append({"type": "StringItem", "fields": {"stringKey": value}})
                has_item = True
    for child in node.get("children", []) or []:
        localize(child)
    return node
