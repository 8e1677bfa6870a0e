#!/usr/bin/env python3
"""Runs scripts/check-definitions.py on the trees in tests/data/definitions:
`clean` holds constructs that are no second definition, `duplicated` one
duplicate of each kind the check reports."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("definitions")
CHECK = script_checks.load("check-definitions.py")


def run(tree, allow_text=None):
    """The exit code and the printed lines of one run."""
    return script_checks.run(lambda allow: CHECK.main(os.path.join(DATA, tree), allow), allow_text)[:2]


class CheckDefinitions(unittest.TestCase):
    def test_declarations_specializations_members_and_other_namespaces_pass(self):
        code, lines = run("clean")
        self.assertEqual(code, 0, "\n".join(lines))

    def test_only_namespace_scope_definitions_are_found(self):
        found = set()
        for rel in ("a/Widget.h", "a/Widget.cpp", "b/Other.cpp"):
            found |= {(ns, name) for ns, name, _ in CHECK.definitions(os.path.join(DATA, "clean", rel), rel)}
        self.assertEqual(found, {
            ("Demo::Ui", "Box"), ("Demo::Ui", "IPainter"), ("Demo::Ui", "Side"), ("Demo::Ui", "Widget"),
            ("Demo::Ui::(unnamed in a/Widget.cpp)", "Cache"), ("Demo::Ui::(unnamed in b/Other.cpp)", "Cache"),
            ("Demo::Ui::Detail", "Widget"), ("Demo::Board", "Widget"), ("Demo::Board", "Side"),
            ("Demo::Board", "Layout"),
        })

    def test_each_kind_of_duplicate_is_named_with_its_places(self):
        code, lines = run("duplicated")
        self.assertEqual(code, 1)
        report = "\n".join(lines)
        self.assertIn("Demo::Engine::TextAnchor is defined 2 times: Layout.h:7, Text.h:5", report)
        # An alias and a typedef of one name are two definitions too.
        self.assertIn("Demo::Engine::Bytes is defined 2 times: Bytes.h:5, Layout.h:9", report)
        self.assertIn("interface IDeviceKind is defined in 2 namespaces: "
                      "Demo::Engine at Text.h:7; Demo::Windows at Layout.h:16", report)
        self.assertEqual(lines[-1], "3 problem(s) with duplicated definitions")

    def test_allowed_duplicates_pass_and_the_list_is_checked(self):
        allowed = ("# meant twice\n"
                   "Demo::Engine::TextAnchor: both layouts name it\n"
                   "Demo::Engine::Bytes: one is the legacy spelling\n"
                   "IDeviceKind: each layer keeps its own\n")
        self.assertEqual(run("duplicated", allowed)[0], 0)

        code, lines = run("duplicated", allowed.replace(": one is the legacy spelling", ":"))
        self.assertEqual(code, 1)
        self.assertIn('allowed.txt:3: entry "Demo::Engine::Bytes" gives no reason', lines)

        code, lines = run("clean", "Demo::Ui::Widget: no longer twice\n")
        self.assertEqual(code, 1)
        self.assertIn('allowed.txt:1: entry "Demo::Ui::Widget" matches no duplicate; remove it', lines)


if __name__ == "__main__":
    unittest.main()
