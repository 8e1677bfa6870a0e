#!/usr/bin/env python3
"""Fails on a screen whose layout a player would see as broken, read from
the trees (`tree FILE` of a headless script) of screens the game showed.

The trees lie in one folder per screen size and language, named WxH or
WxH-LANG ("375x667", "375x667-ar"); each file is one screen ("menu.json").
What is seen of an object is its rect within its "clip" (the masks above it);
an object its masks hide whole is not looked at, nor a control a tap does
not reach ("reachable" false: covered, or slid off the screen) or a text
wholly off the screen (on a page slid away). A screen fails on:
  text-outside    a text whose drawn glyphs ("textRect") reach past its rect
                  or its clip, more than a pixel; a list's row (or a
                  strip's tab) cut at an edge of its mask while the list's
                  content runs on past that edge is not one (it scrolls
                  into view)
  overlap         two interactable objects, neither inside the other, whose
                  seen parts overlap
  offscreen       an interactable, or the rect of a drawn text, not whole on
                  the screen (glyphs past a rect are text-outside)
  text-over       a text drawn over (after, in tree order) an interactable
                  it does not sit in; a control that fills its parent is a
                  card's face, and the texts of that card (under the
                  parent's parent) sit in it; a face that fills a window
                  (a backdrop) holds only that window's texts; a text of
                  an overlay of its own drawn over every window (a toast:
                  its root is not the control's) reads as the overlay's,
                  not as a label of what it passes over
  text-mirrored   a text of letters or digits some of whose glyphs are
                  drawn as in a mirror ("mirroredGlyphs": back to front,
                  under a parent that mirrors a right-to-left layout); a
                  text of signs alone (an arrow) is a picture and may turn

A finding is listed with a reason in the allowed list (KEY: reason, the
KEY as printed); an entry that no longer matches fails too, so the list
only shrinks. --write rewrites the list from the findings (keeping reasons,
"TODO reason" for new ones).

Usage: check-screens.py TREES_FOLDER ALLOWED_LIST [--write]"""
import argparse
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_source  # noqa: E402

# A glyph's anti-aliased edge may stray this far past a box that fits it.
SLACK = 1.0
FOLDER = re.compile(r"(?P<width>\d+)x(?P<height>\d+)(-(?P<language>[a-z]+))?")
ENTRY = r"(?P<key>[^:]+): (?P<reason>.+)"
# Rich-text tags, which are not drawn.
TAG = re.compile(r"<[^<>]*>")
HEADER = """\
# Layout findings of scripts/check-screens.py that are known and not fixed
# yet, one a line with why:
#   SIZE/SCREEN | RULE | PATH[ | PATH]: reason
# The check fails on a finding not listed and on an entry nothing matches,
# so the list only shrinks; `check-screens.py TREES scripts/check-screens-allowed.txt
# --write` rewrites it after fixes. Fix the screen instead of adding a line.
"""


class Box:
    def __init__(self, x, y, width, height):
        self.x0, self.y0, self.x1, self.y1 = x, y, x + width, y + height

    @staticmethod
    def of(rect):
        return Box(rect["x"], rect["y"], rect["width"], rect["height"])

    def empty(self):
        return self.x1 <= self.x0 or self.y1 <= self.y0

    def cut(self, other):
        b = Box(0, 0, 0, 0)
        b.x0, b.y0 = max(self.x0, other.x0), max(self.y0, other.y0)
        b.x1, b.y1 = min(self.x1, other.x1), min(self.y1, other.y1)
        return b

    def same(self, other):
        return (self.x0, self.y0, self.x1, self.y1) == (other.x0, other.y0, other.x1, other.y1)

    def overlaps(self, other):
        return not self.cut(other).empty()

    def within(self, outer, slack=0.0):
        return (self.x0 >= outer.x0 - slack and self.y0 >= outer.y0 - slack
                and self.x1 <= outer.x1 + slack and self.y1 <= outer.y1 + slack)


def inside(path, ancestor):
    return path.startswith(ancestor + "/")


def root(path):
    """The object at the top of a path: its canvas."""
    return path.split("/", 1)[0]


def owner(item, rects):
    """(path, the subtree whose texts sit in it) of a control: a face that
    fills its parent owns the card around it."""
    path = item["path"]
    parent = path.rsplit("/", 1)[0]
    if parent != path and rects.get(parent) == item["rect"] and "/" in parent:
        card = parent.rsplit("/", 1)[0]
        # Under a canvas the parent is a window: its backdrop holds the
        # window's texts, not those of every window drawn over it.
        return path, card if "/" in card else parent
    return path, path


def scrolls_into_view(item, drawn, rects):
    """Whether the text is whole in its rect and cut only at edges of a
    mask (an ancestor of its clip's box) whose content, the ancestor's
    child on the text's way, runs on past each edge that cuts it (a list
    scrolling down, a strip of tabs scrolling sideways): content that ends
    at the cut cannot scroll the text into view."""
    if "clip" not in item or not drawn.within(Box.of(item["rect"]), SLACK):
        return False
    clip = Box.of(item["clip"])
    parts = item["path"].split("/")
    for depth in range(len(parts) - 1, 0, -1):
        mask = "/".join(parts[:depth])
        content = "/".join(parts[:depth + 1])
        if mask in rects and Box.of(rects[mask]).same(clip):
            if content not in rects:
                return False
            runs = Box.of(rects[content])
            return ((drawn.x0 >= clip.x0 - SLACK or runs.x0 < clip.x0 - SLACK)
                    and (drawn.x1 <= clip.x1 + SLACK or runs.x1 > clip.x1 + SLACK)
                    and (drawn.y0 >= clip.y0 - SLACK or runs.y0 < clip.y0 - SLACK)
                    and (drawn.y1 <= clip.y1 + SLACK or runs.y1 > clip.y1 + SLACK))
    return False


def seen(item):
    """The part of an object its masks let show, or None when they hide it."""
    box = Box.of(item["rect"])
    if "clip" in item:
        box = box.cut(Box.of(item["clip"]))
    return None if box.empty() and "clip" in item else box


def reads(text):
    """Whether a text has a letter or a digit (else it is signs alone)."""
    return any(c.isalnum() for c in TAG.sub("", text))


def findings(tree, screen):
    """(rule, paths) of one screen's tree, `screen` the screen's Box."""
    found = []
    controls, texts = [], []
    rects = {item["path"]: item["rect"] for item in tree}
    for order, item in enumerate(tree):
        box = seen(item)
        if box is None:
            continue
        if item.get("interactable") and item.get("reachable", True):
            controls.append((owner(item, rects), box, order))
        if "textRect" in item and box.overlaps(screen):
            drawn = Box.of(item["textRect"])
            limit = Box.of(item["rect"])
            if "clip" in item:
                if not drawn.overlaps(Box.of(item["clip"])):
                    continue  # scrolled out of its masks: not seen
                limit = limit.cut(Box.of(item["clip"]))
            if not drawn.within(limit, SLACK) and not scrolls_into_view(item, drawn, rects):
                found.append(("text-outside", [item["path"]]))
            if item.get("mirroredGlyphs") and reads(item.get("text", "")):
                found.append(("text-mirrored", [item["path"]]))
            texts.append((item["path"], box, drawn.cut(limit), order))
    for path, box, *_ in [(c[0][0], c[1]) for c in controls] + texts:
        if not box.within(screen, SLACK):
            found.append(("offscreen", [path]))
    for i, ((a, _), box_a, _) in enumerate(controls):
        for (b, _), box_b, _ in controls[i + 1:]:
            if not inside(a, b) and not inside(b, a) and box_a.overlaps(box_b):
                found.append(("overlap", [a, b]))
    for text, _, box, above in texts:
        for (control, card), area, below in controls:
            if root(text) != root(control) and above > below:
                continue  # an overlay over every window
            if above > below and not inside(text, card) and box.overlaps(area):
                found.append(("text-over", [text, control]))
    return found


def screens(folder):
    """(name "SIZE/SCREEN", screen Box, tree) of every tree in the folder."""
    for size in sorted(os.listdir(folder)):
        m = FOLDER.fullmatch(size)
        if not m or not os.path.isdir(os.path.join(folder, size)):
            continue
        screen = Box(0, 0, int(m.group("width")), int(m.group("height")))
        for file in sorted(os.listdir(os.path.join(folder, size))):
            if file.endswith(".json"):
                with open(os.path.join(folder, size, file), encoding="utf-8") as f:
                    yield f"{size}/{file.removesuffix('.json')}", screen, json.load(f)


def keys(folder):
    """Every finding's key, in order, once."""
    out = []
    for name, screen, tree in screens(folder):
        for rule, paths in findings(tree, screen):
            key = " | ".join([name, rule] + paths)
            if key not in out:
                out.append(key)
    return out


def write(allowed, found, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for key in found:
            old = allowed.entries.get(key)
            f.write(f"{key}: {old[1].group('reason') if old else 'TODO reason'}\n")


def main(folder, allowed_path, rewrite=False):
    allowed = cpp_source.AllowList(allowed_path if os.path.exists(allowed_path) or not rewrite else None,
                                   ENTRY, "SIZE/SCREEN | RULE | PATH: reason")
    count = sum(1 for _ in screens(folder))
    if count == 0:
        print(f"{folder}: no screen trees (folders WxH or WxH-LANG of .json files)")
        return 1
    found = keys(folder)
    if rewrite:
        write(allowed, found, allowed_path)
        print(f"{allowed_path}: {len(found)} finding(s)")
        return 0
    failures = list(allowed.errors)
    for key in found:
        allowed.use(key)
        if key not in allowed:
            failures.append(key)
    name = os.path.basename(allowed_path)
    failures += [f"{name}:{n}: {key} is no longer found; remove the entry" for n, key in allowed.unused()]
    for line in failures:
        print(line)
    if not failures:
        print(f"screens: {count} screen(s), {len(found)} listed finding(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("trees")
    parser.add_argument("allowed")
    parser.add_argument("--write", action="store_true", help="rewrite the list from the findings")
    args = parser.parse_args()
    sys.exit(main(args.trees, args.allowed, args.write))
