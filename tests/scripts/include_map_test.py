#!/usr/bin/env python3
"""Runs scripts/include-map.py on small trees: two libraries of one floor
that include each other, an include into a higher floor, a program's file,
which counts as the program's own and never as its folder's, and top
folders on one or more floors."""
import contextlib
import io
import os
import tempfile
import unittest

import script_checks

MAP = script_checks.load("include-map.py")


def run(folder, lines, files, *flags):
    src = os.path.join(folder, "src")
    for path, text in files.items():
        full = os.path.join(src, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    layering = os.path.join(folder, "layering.txt")
    with open(layering, "w", encoding="utf-8") as f:
        f.write("floors foundation storage engine game_model game_services presentation shell tools\n"
                + "\n".join(line.replace("SRC", src) for line in lines) + "\n")
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = MAP.main([layering, src, *flags])
    return code, out.getvalue().splitlines()


LINES = ["library a SRC/a game_model static", "library b SRC/b game_model static",
         "library top SRC/top presentation static"]


class IncludeMap(unittest.TestCase):
    def test_counts_each_kind_of_arrow(self):
        cases = [
            ("clean", {"a/A.h": "", "b/B.cpp": '#include "a/A.h"\n', "top/T.cpp": '#include "b/B.h"\n', "b/B.h": ""},
             "0 into a higher floor, 0 running back up"),
            ("a loop inside a floor", {"a/A.cpp": '#include "b/B.h"\n', "b/B.h": "", "b/B.cpp": '#include "a/A.h"\n',
                                       "a/A.h": ""}, "0 into a higher floor, 1 running back up"),
            ("an include into a higher floor", {"a/A.cpp": '#include "top/T.h"\n', "top/T.h": ""},
             "1 into a higher floor, 0 running back up"),
            ("a program's file in a library folder", {"a/tool/Main.cpp": '#include "top/T.h"\n', "top/T.h": ""},
             "0 into a higher floor, 0 running back up"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as folder:
                    program = [f"program tool {os.path.join(folder, 'src', 'a', 'tool', 'Main.cpp')} no_engine a"]
                    code, lines = run(folder, LINES + program, files)
                    self.assertEqual(code, 0)
                    self.assertIn(expected, lines[0])

    def test_counts_top_folders_on_more_than_one_floor_with_ui_aside(self):
        cases = [
            ("one floor", ["library m SRC/m game_model static", "library m_more SRC/m/more game_model static"], 0),
            ("a presentation library in ui/", ["library m SRC/m game_model static",
                                               "library m_ui SRC/m/ui presentation static"], 0),
            ("a presentation library outside ui/", ["library m SRC/m game_model static",
                                                    "library m_view SRC/m/view presentation static"], 1),
            ("a tool beside the model", ["library m SRC/m game_model static",
                                         "library m_tool SRC/m/tools tools static"], 1),
        ]
        for name, lines, spanning in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as folder:
                    code, printed = run(folder, lines, {"m/M.h": ""}, "--max-spanning", "0")
                    self.assertIn(f"{spanning} top folders on more than one floor", printed[0])
                    self.assertEqual(code, 1 if spanning else 0)

    def test_limits_fail_the_run(self):
        with tempfile.TemporaryDirectory() as folder:
            files = {"a/A.cpp": '#include "top/T.h"\n', "top/T.h": ""}
            self.assertEqual(run(folder, LINES, files, "--max-up", "0")[0], 1)
            self.assertEqual(run(folder, LINES, files, "--max-up", "1")[0], 0)


if __name__ == "__main__":
    unittest.main()
