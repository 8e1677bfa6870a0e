#!/usr/bin/env python3
"""Runs scripts/check-docs.py on tests/data/docs: a small tree whose README
files and comments hold each kind of line the check reports (a line over
400 characters, a claim that something is missing that names no issue)
beside the lines it must let through, and an event module table with its
list in src/app/README.md."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("docs")
CHECK = script_checks.load("check-docs.py")

FOUND = [
    ("README.md", "long", "README.md:4: a line of 401 characters (at most 400)"),
    ("README.md", "stale", 'README.md:6: "not built yet" without the issue it waits for; say what is there, '
                           "or name the issue"),
    ("README.md", "stale", 'README.md:17: "empty today" without the issue it waits for; say what is there, '
                           "or name the issue"),
    ("src/events/gamma/Gamma.h", "stale", 'src/events/gamma/Gamma.h:3: "for now the placeholder" without the issue '
                                          "it waits for; say what is there, or name the issue"),
    ("src/events/gamma/Gamma.h", "stale", 'src/events/gamma/Gamma.h:9: "to come" without the issue it waits for; '
                                          "say what is there, or name the issue"),
    ("src/events/gamma/Gamma.h", "stale", 'src/events/gamma/Gamma.h:10: "comes later" without the issue it waits '
                                          "for; say what is there, or name the issue"),
    ("README.md", "top", "README.md:20: src/events/alpha/ui/install/Missing.cpp is not there"),
    ("README.md", "top", "README.md:21: docs/none.md is not there"),
    ("README.md", "top", "README.md:21: src/nowhere/ is not there"),
    ("docs/contributing.md", "fuzz", "fuzz/alpha/CMakeLists.txt: the fuzz target alpha_unnamed_fuzz is not in "
                                     "docs/contributing.md's fuzz table"),
]
ALLOWED = ("README.md:long: a fixture\nREADME.md:stale: a fixture\nsrc/events/gamma/Gamma.h:stale: a fixture\n"
           "README.md:top: a fixture\ndocs/contributing.md:fuzz: a fixture\n")


def run(root, allow_text):
    return script_checks.run(lambda allow: CHECK.main(root, allow), allow_text)[:2]


class CheckDocs(unittest.TestCase):
    def test_long_lines_and_unanchored_claims_are_found_and_the_rest_is_not(self):
        # Lines of 400 characters, claims naming their issue or Part, "comes
        # later in", "later than", "may come later", "to come back", "still
        # to come", a loading placeholder, a string literal, tests/data/ and
        # build trees all pass.
        self.assertEqual(list(CHECK.problems(DATA)), FOUND)

    def test_a_file_off_the_list_fails_and_the_list_only_shrinks(self):
        code, lines = run(DATA, ALLOWED.replace("README.md:long: a fixture\n", ""))
        self.assertEqual(code, 1)
        self.assertEqual(lines[:-1], ["README.md:4: a line of 401 characters (at most 400)"])
        self.assertEqual(run(DATA, ALLOWED)[0], 0)
        code, lines = run(DATA, ALLOWED + "src/app/README.md:long: a fixture\n")
        self.assertEqual(code, 1)
        self.assertIn('allowed.txt:6: "src/app/README.md:long" breaks the rule no longer; remove the entry', lines)

    def test_the_top_readme_is_short(self):
        # 200 lines pass, 201 do not; a file named after its folder's path
        # is read in that folder.
        with tempfile.TemporaryDirectory() as folder:
            root = os.path.join(folder, "tree")
            shutil.copytree(DATA, root)
            readme = os.path.join(root, "README.md")
            with open(readme, encoding="utf-8") as f:
                text = f.read()
            for lines, expected in ((200, []), (201, ["README.md: 201 lines (at most 200); move the detail to "
                                                      "docs/ or a folder's README"])):
                with open(readme, "w", encoding="utf-8") as f:
                    f.write("See `src/events/beta/ui/install/` (`BetaInstall.h`).\n" + "\n" * (lines - 1))
                with self.subTest(lines=lines):
                    self.assertEqual([m for _, rule, m in CHECK.problems(root) if rule == "top"], expected)
            with open(readme, "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    unittest.main()
