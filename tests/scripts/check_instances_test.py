#!/usr/bin/env python3
"""Runs scripts/check-instances.py on tests/data/instances: `a/` calls
accessors on two code lines (and names one in comments and a literal), `b/`
calls one and keeps two static std::function variables beside a static
function that returns one."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("instances")
CHECK = script_checks.load("check-instances.py")
LISTED = "src/a/Uses.cpp x2: shows texts\nsrc/b/Hooks.h x1: the hook's edge\n"
FUNCTIONS = ["src/b/Hooks.h:11: _hook is a static std::function; hand the function to its owner instead",
             "src/b/Hooks.h:15: installed is a static std::function; hand the function to its owner instead"]


def run(allow_text, root=DATA, rewrite=False):
    """The exit code, the printed lines and the list after the run."""
    return script_checks.run(lambda allow: CHECK.main(root, allow, rewrite), allow_text)


class CheckInstances(unittest.TestCase):
    def test_code_lines_are_counted_and_static_functions_found(self):
        counts, functions = CHECK.instance_lines(DATA)
        self.assertEqual(counts, {"src/a/Uses.cpp": 2, "src/b/Hooks.h": 1})
        self.assertEqual(functions, [("src/b/Hooks.h", 11, "_hook"), ("src/b/Hooks.h", 15, "installed")])

    def test_listed_callers_pass_but_static_functions_fail(self):
        code, lines, _ = run(LISTED)
        self.assertEqual((code, lines), (1, FUNCTIONS))

    def test_a_new_caller_and_a_count_too_high_or_stale_fail(self):
        code, lines, _ = run("src/a/Uses.cpp x1: shows texts\n"
                             "src/b/Hooks.h x3: the hook's edge\n"
                             "src/c/Gone.cpp x1: moved away\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines[:3], [
            "src/a/Uses.cpp: 2 line(s) call ::Instance(), 1 allowed; "
            "pass the service through the constructor or a services struct",
            "allowed.txt:2: src/b/Hooks.h has 1 line(s) calling ::Instance(), not 3; lower the count",
            "allowed.txt:3: src/c/Gone.cpp no longer calls ::Instance(); remove the entry",
        ])
        code, lines, _ = run("src/a/Uses.cpp x2: shows texts\n")
        self.assertIn("src/b/Hooks.h: 1 line(s) call ::Instance(), 0 allowed; "
                      "pass the service through the constructor or a services struct", lines)

    def test_write_keeps_reasons_and_marks_new_files(self):
        with tempfile.TemporaryDirectory() as folder:
            shutil.copytree(os.path.join(DATA, "src"), os.path.join(folder, "src"))
            os.remove(os.path.join(folder, "src", "b", "Hooks.h"))
            code, _, after = run("src/a/Uses.cpp x5: shows texts\nsrc/b/Hooks.h x1: gone\n", folder, True)
            self.assertEqual(code, 0)
            entries = [line for line in after.splitlines() if line and not line.startswith("#")]
            self.assertEqual(entries, ["src/a/Uses.cpp x2: shows texts"])
            code, _, after = run("", DATA, True)
            entries = [line for line in after.splitlines() if line and not line.startswith("#")]
            self.assertEqual(entries, ["src/a/Uses.cpp x2: TODO reason", "src/b/Hooks.h x1: TODO reason"])


if __name__ == "__main__":
    unittest.main()
