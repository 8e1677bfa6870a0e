#!/usr/bin/env python3
"""Runs scripts/check-layering.py on small trees written for each case: a
library on the foundation floor, one on the presentation floor above it, and
a module that plugs into the upper one's table."""
import contextlib
import io
import os
import tempfile
import unittest

import script_checks

CHECK = script_checks.load("check-layering.py")


class Tree:
    """A src/ folder, its layering file, a README with its folder map and
    docs/layers.md with its layer table."""

    def __init__(self, folder, lines, files):
        self.src = os.path.join(folder, "src")
        self.layering = os.path.join(folder, "layering.txt")
        self.readme = os.path.join(folder, "README.md")
        self.layers = os.path.join(folder, "docs", "layers.md")
        for path, text in files.items():
            full = os.path.join(self.src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        with open(self.layering, "w", encoding="utf-8") as f:
            f.write("floors foundation storage engine game_model game_services presentation shell tools\n" + "\n".join(line.replace("SRC", self.src) for line in lines) + "\n")
        with open(self.readme, "w", encoding="utf-8") as f:
            f.write(f"# Tree\n\n{CHECK.MAP_BEGIN}\n{CHECK.MAP_END}\n\nAfter the map.\n")
        os.makedirs(os.path.dirname(self.layers))
        with open(self.layers, "w", encoding="utf-8") as f:
            f.write(f"{CHECK.TABLE_BEGIN}\n{CHECK.TABLE_END}\n")

    def run(self, write=False):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = CHECK.main([self.layering, self.src, self.readme] + (["--write"] if write else []))
        return code, out.getvalue().splitlines()


GOOD_LINES = ["library lo SRC/lo foundation static", "library hi SRC/hi presentation static lo"]
GOOD_FILES = {"lo/README.md": "# lo\n\nThe low library: what the high one builds on. More of it\nhere.\n",
              "hi/README.md": "# hi\n\nThe high library: " + "the screens, " * 12 + "and more.\n", "lo/Lo.h": "#pragma once\n",
              "hi/Hi.cpp": '#include "lo/Lo.h"\n'}


class CheckLayering(unittest.TestCase):
    def test_each_rule_fails_on_its_bad_tree(self):
        cases = [
            ("a link to a higher floor", ["library lo SRC/lo foundation static hi", "library hi SRC/hi presentation static"],
             {"lo/Lo.cpp": '#include "hi/Hi.h"\n', "hi/Hi.h": "#pragma once\n", "hi/Hi.cpp": ""},
             ["lo (foundation) links hi of the higher floor presentation"]),
            ("a link to an interface api/ library of a higher floor",
             ["library lo SRC/lo foundation static hi_api", "library hi_api SRC/hi/api presentation interface",
              "library hi SRC/hi presentation static lo"],
             {"lo/Lo.cpp": '#include "hi/api/IHi.h"\n', "hi/api/IHi.h": "#pragma once\n"},
             ["lo (foundation) links hi_api of the higher floor presentation"]),
            ("an include of a library not named", ["library lo SRC/lo foundation static", "library hi SRC/hi presentation static"],
             {}, ['hi/Hi.cpp:1: includes "lo/Lo.h" of lo; hi does not link it']),
            ("a library named and not included", GOOD_LINES, {"hi/Hi.cpp": ""}, ["hi names lo but includes nothing"]),
            ("a folder without README.md", GOOD_LINES + ["library bare SRC/bare foundation static"], {"bare/B.h": ""},
             ["bare/ has no README.md"]),
        ]
        for name, lines, files, expected in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as folder:
                    tree = Tree(folder, lines, {**GOOD_FILES, **files})
                    code, printed = tree.run(write=True)
                    self.assertEqual(code, 1, printed)
                    for text in expected:
                        self.assertTrue(any(text in line for line in printed), f"{text!r} not in {printed}")

    def test_a_good_tree_passes_once_its_tables_are_written_and_a_stale_table_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            tree = Tree(folder, GOOD_LINES, GOOD_FILES)
            code, printed = tree.run()
            self.assertEqual(code, 1, "the empty tables are stale")
            self.assertEqual(len([line for line in printed if "is stale" in line]), 2, printed)
            self.assertEqual(tree.run(write=True)[0], 0)
            code, printed = tree.run()
            self.assertEqual(code, 0, printed)
            with open(tree.readme, encoding="utf-8") as f:
                readme = f.read()
            # Each top folder from the lowest floor up, with its README's
            # first sentence; the text around the map stays.
            self.assertIn("| `src/lo/` | foundation | The low library: what the high one builds on. | "
                          "[README](src/lo/README.md) |\n"
                          "| `src/hi/` | presentation | The high library. | [README](src/hi/README.md) |", readme)
            self.assertTrue(readme.startswith("# Tree\n") and readme.endswith("After the map.\n"))
            with open(tree.layers, encoding="utf-8") as f:
                table = f.read()
            self.assertIn("| foundation | `lo` | `lo/` |", table)
            self.assertIn("| presentation | `hi` | `hi/` |", table)
            # A README whose first sentence changed makes the map stale.
            with open(os.path.join(tree.src, "hi", "README.md"), "w", encoding="utf-8") as f:
                f.write("# hi\n\nThe screens.\n")
            code, printed = tree.run()
            self.assertEqual(code, 1)
            self.assertIn(f"{tree.readme}: the folder map is stale; run scripts/check-layering.py with --write "
                          "(make layer-table) and commit it", printed)

    def test_a_plugged_module_is_linked_by_its_holder_and_left_out_of_the_table(self):
        # The plug-in beside the module's code, or under its ui/: either way
        # the whole module stays out of the table.
        for install in ["install", "ui/install"]:
            with self.subTest(install):
                lines = GOOD_LINES + ["library mod SRC/hi/mod foundation static lo",
                                      "library mod_ui SRC/hi/mod/ui presentation static mod",
                                      f"library mod_install SRC/hi/mod/{install} presentation static mod_ui",
                                      "links hi mod_install"]
                files = {"hi/mod/Mod.h": '#include "lo/Lo.h"\n', "hi/mod/ui/Ui.h": '#include "hi/mod/Mod.h"\n',
                         f"hi/mod/{install}/Install.h": '#include "hi/mod/ui/Ui.h"\n'}
                with tempfile.TemporaryDirectory() as folder:
                    tree = Tree(folder, lines, {**GOOD_FILES, **files})
                    self.assertEqual(tree.run(write=True)[0], 0)
                    code, printed = tree.run()
                    self.assertEqual(code, 0, printed)
                    with open(tree.layers, encoding="utf-8") as f:
                        table = f.read()
                    self.assertNotIn("`mod", table)
                    # The holder may include what it links through the plug-in.
                    with open(os.path.join(tree.src, "hi", "Hi.cpp"), "a", encoding="utf-8") as f:
                        f.write(f'#include "hi/mod/{install}/Install.h"\n')
                    self.assertEqual(tree.run()[0], 0)


if __name__ == "__main__":
    unittest.main()
