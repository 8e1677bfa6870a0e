#!/usr/bin/env python3
"""Runs scripts/check-statics.py on tests/data/statics: its files hold each
kind of mutable static state the check reports, then constants and
declarations it must not report."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("statics")
CHECK = script_checks.load("check-statics.py")

MUTABLE = {
    ("src/demo/State.cpp", 8, "Counter", "at namespace scope"),
    ("src/demo/State.cpp", 9, "Name", "at namespace scope"),
    ("src/demo/State.cpp", 10, "Pointers", "at namespace scope"),
    ("src/demo/State.cpp", 11, "Made", "at namespace scope"),
    ("src/demo/State.cpp", 14, "Cache", "in an unnamed namespace"),
    ("src/demo/State.cpp", 17, "Stats", "in an unnamed namespace"),
    ("src/demo/State.cpp", 21, "next", "a function-local static"),
    ("src/demo/State.cpp", 22, "scratch", "thread_local"),
    ("src/demo/State.cpp", 23, "hook", "a function-local static"),
    ("src/demo/State.cpp", 24, "pool", "a function-local static"),
    ("src/demo/State.h", 7, "Made", "a static data member"),
    ("src/demo/State.h", 8, "PerThread", "thread_local"),
}
ALLOWED = "".join(f"{path}:{name}: meant\n" for path, _, name, _ in sorted(MUTABLE))


def run(allow_text):
    return script_checks.run(lambda allow: CHECK.main(DATA, allow), allow_text)[:2]


class CheckStatics(unittest.TestCase):
    def test_mutable_statics_are_found_and_constants_are_not(self):
        self.assertEqual(set(CHECK.mutable_statics(DATA)), MUTABLE)

    def test_an_unlisted_static_fails_naming_its_kind(self):
        code, lines = run(ALLOWED.replace("src/demo/State.cpp:next: meant\n", ""))
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["src/demo/State.cpp:21: next is mutable static state (a function-local static); "
                                 "keep it in Core::Runtime or its owner"])

    def test_allowed_statics_pass_and_the_list_only_shrinks(self):
        self.assertEqual(run(ALLOWED)[0], 0)
        code, lines = run(ALLOWED + "src/demo/State.cpp:Limit: a constant\n")
        self.assertEqual(code, 1)
        self.assertIn(f'allowed.txt:{len(MUTABLE) + 1}: "src/demo/State.cpp:Limit" is no longer mutable '
                      'static state; remove the entry', lines)


if __name__ == "__main__":
    unittest.main()
