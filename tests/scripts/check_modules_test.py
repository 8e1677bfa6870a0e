#!/usr/bin/env python3
"""Runs scripts/check-modules.py on tests/data/modules: a module in the common
layout (alpha) and one that breaks each rule (beta: a folder missing, another
home for its root, a file at its top, an include of the framework's
controller, its type id in a switch of the app and in the game-type table,
a test folder named for no module), and what must pass (a module's own id in
its folder, a size that happens to equal an id, a commented include)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("modules")
CHECK = script_checks.load("check-modules.py")

FOUND = [
    "layout src/events/beta/levels",
    "homes src/events/beta/controller",
    "top src/events/beta/BetaConstants.h",
    "include src/events/beta/module/BetaController.cpp events/framework/controller/SubControllerClient.h",
    "id src/app/Start.cpp 902",
    "id src/session/api/GameType.h 901",
    "id src/session/api/GameType.h 902",
    "tests tests/events_gamma",
]


def run(allow_text):
    return script_checks.run(lambda allow: CHECK.main(DATA, allow), allow_text)[:2]


class CheckModules(unittest.TestCase):
    def test_each_rule_finds_its_fault_and_nothing_else(self):
        self.assertEqual([key for key, _ in CHECK.findings(DATA)], FOUND)

    def test_the_ids_are_those_the_modules_declare(self):
        self.assertEqual(CHECK.type_ids(DATA, "alpha"), {"901"})
        self.assertEqual(CHECK.modules(DATA), ["alpha", "beta"])

    def test_a_finding_not_listed_fails_with_its_line(self):
        code, lines = run("".join(f"{key}: meant\n" for key in FOUND[:-1]))
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["tests/events_gamma: a module's tests are named as its folder "
                                 "(tests/events_MODULE)"])

    def test_listed_findings_pass_and_the_list_only_shrinks(self):
        allowed = "".join(f"{key}: meant\n" for key in FOUND)
        self.assertEqual(run(allowed)[0], 0)
        code, lines = run(allowed + "id src/app/Start.cpp 901: meant\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines, ['allowed.txt:9: "id src/app/Start.cpp 901" no longer breaks its rule; '
                                 'remove the entry'])


if __name__ == "__main__":
    unittest.main()
