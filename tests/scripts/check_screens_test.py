#!/usr/bin/env python3
"""Runs scripts/check-screens.py on small screens written here: a clean
one passes; a clipped text, two overlapping buttons, a button off the
screen and a label over a button it is not part of (a card's texts over
its face are part of it; a list's last row cut at its mask's bottom
scrolls into view) and a text drawn as in a mirror (an arrow of signs
alone may be) each fail, unless listed, and a listed finding that is gone
fails too."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

CHECK = script_checks.load("check-screens.py")


def rect(x, y, width, height):
    return {"x": x, "y": y, "width": width, "height": height}


def button(path, x, y, width=100, height=40):
    return {"path": path, "rect": rect(x, y, width, height), "interactable": True}


def text(path, box, drawn, clip=None):
    item = {"path": path, "rect": rect(*box), "text": "Play", "textRect": rect(*drawn)}
    if clip:
        item["clip"] = rect(*clip)
    return item


# A 375x667 screen: a button with its label inside, a list whose masks clip
# a label scrolled out of sight, and a disabled control and one a tap does
# not reach and its label (a page's, slid off the screen), which may lie
# anywhere.
CLEAN = [
    {"path": "Canvas", "rect": rect(0, 0, 375, 667)},
    button("Canvas/Play", 100, 300),
    text("Canvas/Play/Label", (100, 300, 100, 40), (120, 310, 60, 20)),
    text("Canvas/List/Row[7]", (0, -200, 375, 40), (10, -190, 80, 20), clip=(0, 0, 375, 600)),
    {"path": "Canvas/Off", "rect": rect(100, 300, 100, 40), "interactable": False},
    dict(button("Canvas/Page/Back", 350, 300), reachable=False),
    text("Canvas/Page/Back/Arrow", (400, 300, 40, 40), (410, 310, 20, 20)),
]
# A text drawn before a control lies under it: covered, not over it.
CLEAN.insert(1, text("Canvas/List/Row[1]", (0, 300, 375, 40), (10, 310, 200, 20)))
# A card whose face (a control filling its body) has the card's own texts
# over it, in the body and beside it.
CARD = [
    {"path": "Canvas/Card", "rect": rect(20, 100, 104, 200)},
    {"path": "Canvas/Card/Body", "rect": rect(22, 130, 100, 140)},
    button("Canvas/Card/Body/Face", 22, 130, 100, 140),
    text("Canvas/Card/Body/Count", (40, 140, 60, 24), (50, 144, 30, 16)),
    text("Canvas/Card/Description", (24, 180, 96, 28), (30, 184, 80, 20)),
]
CLEAN += CARD
# A list taller than its mask, its last row cut by the mask's bottom edge:
# it scrolls into view.
CLEAN += [
    {"path": "Canvas/Cards", "rect": rect(0, 100, 375, 200)},
    {"path": "Canvas/Cards/Content", "rect": rect(0, 20, 375, 280)},
    text("Canvas/Cards/Content/Last", (0, 90, 375, 20), (10, 92, 80, 16), clip=(0, 100, 375, 200)),
]
# A strip of tabs wider than its mask, its last tab's label cut by the
# mask's right edge: the strip scrolls sideways.
CLEAN += [
    {"path": "Canvas/Tabs", "rect": rect(16, 40, 343, 40)},
    {"path": "Canvas/Tabs/Content", "rect": rect(16, 40, 372, 40)},
    text("Canvas/Tabs/Content/Tab[3]/Label", (292, 44, 84, 32), (305, 54, 58, 12), clip=(16, 40, 343, 40)),
]

# A window whose backdrop (a control filling it) catches taps around its
# card: its own texts sit in it.
WINDOW = [
    {"path": "Canvas", "rect": rect(0, 0, 375, 667)},
    {"path": "Canvas/Popup", "rect": rect(0, 0, 375, 667)},
    button("Canvas/Popup/Dim", 0, 0, 375, 667),
    text("Canvas/Popup/Card/Title", (40, 300, 295, 30), (100, 304, 175, 22)),
]

# A toast of its own canvas, drawn over every window, passing over a
# window's button: its text is the toast's.
CLEAN += [
    {"path": "Overlay", "rect": rect(0, 0, 375, 667)},
    text("Overlay/Toast/Title", (40, 290, 295, 30), (60, 294, 200, 22)),
]
# A back button's arrow, a sign the mirrored layout turns as a picture.
CLEAN += [dict(text("Canvas/Header/Back/Arrow", (10, 600, 40, 40), (20, 610, 20, 20)), text="<",
               mirroredGlyphs=1)]

CASES = {
    "clipped": (CLEAN + [text("Canvas/Title", (0, 600, 375, 30), (-4, 600, 380, 30))],
                ["375x667/screen | text-outside | Canvas/Title"]),
    "clipped by a mask": (CLEAN + [text("Canvas/List/Row[0]", (0, 560, 375, 60), (10, 580, 80, 30),
                                        clip=(0, 0, 375, 600))],
                          ["375x667/screen | text-outside | Canvas/List/Row[0]"]),
    "clipped at the side of a scrolling list": (
        CLEAN + [text("Canvas/Cards/Content/Wide", (0, 105, 375, 20), (-6, 107, 390, 16), clip=(0, 100, 375, 200))],
        ["375x667/screen | text-outside | Canvas/Cards/Content/Wide"]),
    "overlap": (CLEAN + [button("Canvas/Close", 180, 320)],
                ["375x667/screen | overlap | Canvas/Play | Canvas/Close"]),
    "offscreen button": (CLEAN + [button("Canvas/Back", 300, 620)],
                         ["375x667/screen | offscreen | Canvas/Back"]),
    "text over a button": (CLEAN + [text("Canvas/Hint", (80, 290, 60, 20), (80, 290, 50, 20))],
                           ["375x667/screen | text-over | Canvas/Hint | Canvas/Play"]),
    "text over another card's face": (CLEAN + [text("Canvas/Other/Title", (30, 150, 80, 20), (30, 150, 60, 20))],
                                      ["375x667/screen | text-over | Canvas/Other/Title | Canvas/Card/Body/Face"]),
    "cut where its strip of tabs ends": (
        CLEAN + [{"path": "Canvas/Strip", "rect": rect(16, 400, 343, 40)},
                 {"path": "Canvas/Strip/Content", "rect": rect(16, 400, 343, 40)},
                 text("Canvas/Strip/Content/Tab/Label", (292, 404, 84, 32), (305, 414, 58, 12),
                      clip=(16, 400, 343, 40))],
        ["375x667/screen | text-outside | Canvas/Strip/Content/Tab/Label"]),
    "cut where its list ends": (
        CLEAN + [{"path": "Canvas/Rows", "rect": rect(0, 400, 375, 100)},
                 {"path": "Canvas/Rows/Content", "rect": rect(0, 400, 375, 180)},
                 text("Canvas/Rows/Content/Last", (0, 390, 375, 20), (10, 392, 80, 16), clip=(0, 400, 375, 100))],
        ["375x667/screen | text-outside | Canvas/Rows/Content/Last"]),
    "text drawn as in a mirror": (
        CLEAN + [dict(text("Canvas/Banner/Timer", (100, 500, 100, 30), (110, 505, 60, 20)),
                      text="<b>6d</b> 23h", mirroredGlyphs=5)],
        ["375x667/screen | text-mirrored | Canvas/Banner/Timer"]),
    "text of another window over a backdrop": (
        WINDOW + [text("Canvas/Toast/Text", (40, 100, 295, 30), (60, 104, 200, 22))],
        ["375x667/screen | text-over | Canvas/Toast/Text | Canvas/Popup/Dim"]),
}


class CheckScreens(unittest.TestCase):
    def run_check(self, tree, allow_text="", rewrite=False):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, "375x667"))
            with open(os.path.join(folder, "375x667", "screen.json"), "w", encoding="utf-8") as f:
                json.dump(tree, f)
            return script_checks.run(lambda allow: CHECK.main(folder, allow, rewrite), allow_text)

    def test_a_clean_screen_passes(self):
        for name, tree in {"controls, a card and lists": CLEAN, "a window over its backdrop": WINDOW}.items():
            with self.subTest(name):
                code, lines, _ = self.run_check(tree)
                self.assertEqual((code, lines), (0, ["screens: 1 screen(s), 0 listed finding(s)"]))

    def test_each_fault_fails_until_listed(self):
        for name, (tree, expected) in CASES.items():
            with self.subTest(name):
                code, lines, _ = self.run_check(tree)
                self.assertEqual((code, lines), (1, expected))
                listed = "".join(f"{key}: known\n" for key in expected)
                code, lines, _ = self.run_check(tree, listed)
                self.assertEqual(code, 0, lines)

    def test_a_stale_or_malformed_entry_fails(self):
        code, lines, _ = self.run_check(CLEAN, "375x667/screen | overlap | Canvas/A | Canvas/B: fixed since\n"
                                               "no reason here\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["allowed.txt:2: expected 'SIZE/SCREEN | RULE | PATH: reason'",
                                 "allowed.txt:1: 375x667/screen | overlap | Canvas/A | Canvas/B is no longer "
                                 "found; remove the entry"])

    def test_write_keeps_reasons_and_drops_what_is_gone(self):
        tree = CASES["clipped"][0] + CASES["overlap"][0][-1:]
        title, close = CASES["clipped"][1][0], CASES["overlap"][1][0]
        code, _, after = self.run_check(tree, f"{title}: the title is long\nx | overlap | A | B: gone\n", True)
        self.assertEqual(code, 0)
        entries = [line for line in after.splitlines() if line and not line.startswith("#")]
        self.assertEqual(entries, [f"{title}: the title is long", f"{close}: TODO reason"])

    def test_no_trees_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            code, lines, _ = script_checks.run(lambda allow: CHECK.main(folder, allow), "")
        self.assertEqual(code, 1)
        self.assertIn("no screen trees", lines[0])


if __name__ == "__main__":
    unittest.main()
