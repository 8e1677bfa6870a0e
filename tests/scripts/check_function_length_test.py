#!/usr/bin/env python3
"""Runs scripts/check-function-length.py on tests/data/function_length with
a limit of 5 lines: the tree holds one function of each kind the check
measures, and class, enum and initializer bodies it must not."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("function_length")
CHECK = script_checks.load("check-function-length.py")


def run(allow_text):
    """The exit code and the printed lines of one run with a limit of 5."""
    return script_checks.run(lambda allow: CHECK.main(DATA, allow, limit=5), allow_text)[:2]


ALL = ("src/demo/Shapes.cpp:Widget::Long: a\n"
       "src/demo/Shapes.cpp:Widget::Widget: b\n"
       "src/demo/Shapes.cpp:Lambda::(lambda): c\n"
       "src/demo/Shapes.cpp:Steps::(lambda): d\n"
       "src/demo/Shapes.cpp:operator==: e\n"
       "src/demo/Shapes.h:Holder::Set: f\n")


class CheckFunctionLength(unittest.TestCase):
    def test_each_kind_of_function_is_measured_from_brace_to_brace(self):
        found = {(path, name): (line, lines) for path, name, line, lines in CHECK.long_functions(DATA, 5)}
        self.assertEqual(found, {
            ("src/demo/Shapes.cpp", "Widget::Long"): (18, 7),
            # Braces of member initializers do not open the body.
            ("src/demo/Shapes.cpp", "Widget::Widget"): (32, 6),
            ("src/demo/Shapes.cpp", "Lambda::(lambda)"): (39, 6),
            # A lambda inside a namespace-scope initializer counts on its own.
            ("src/demo/Shapes.cpp", "Steps::(lambda)"): (47, 6),
            # A brace in a comment inside the body is not matched.
            ("src/demo/Shapes.cpp", "operator=="): (65, 7),
            ("src/demo/Shapes.h", "Holder::Set"): (11, 6),
        })

    def test_the_limit_is_inclusive(self):
        names = {name for _, name, _, _ in CHECK.long_functions(DATA, 6)}
        self.assertEqual(names, {"Widget::Long", "operator=="})

    def test_offenders_fail_with_their_line_counts(self):
        code, lines = run("")
        self.assertEqual(code, 1)
        self.assertIn("src/demo/Shapes.cpp:18: Widget::Long is 7 lines long (at most 5)", lines)
        self.assertIn("      6  src/demo/Shapes.h:11 Holder::Set", lines)

    def test_allowed_functions_pass_and_the_list_only_shrinks(self):
        self.assertEqual(run("# every one\n" + ALL)[0], 0)

        code, lines = run(ALL + "src/demo/Shapes.h:Holder::Get: short now\n")
        self.assertEqual(code, 1)
        self.assertIn('allowed.txt:7: "src/demo/Shapes.h:Holder::Get" is no longer over 5 lines; '
                      'remove the entry', lines)

        code, lines = run(ALL.replace(": f\n", ":\n"))
        self.assertEqual(code, 1)
        self.assertIn("allowed.txt:6: expected 'path:Function: reason'", lines)


if __name__ == "__main__":
    unittest.main()
