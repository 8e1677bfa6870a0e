#!/usr/bin/env python3
"""Runs scripts/check-json-headers.py on tests/data/json_headers: a header
that includes the JSON library directly, one that includes it through
JsonForm.h, and those it must pass (the forward header, commented includes,
a .cpp, JsonForm.h itself)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("json_headers")
CHECK = script_checks.load("check-json-headers.py")

FOUND = {
    ("src/demo/Form.h", 3, "core/json/JsonForm.h"),
    ("src/demo/Whole.h", 4, "nlohmann/json.hpp"),
}
ALLOWED = "src/demo/Form.h: meant\nsrc/demo/Whole.h: meant\n"


def run(allow_text):
    return script_checks.run(lambda allow: CHECK.main(DATA, allow), allow_text)[:2]


class CheckJsonHeaders(unittest.TestCase):
    def test_headers_that_pull_in_the_library_are_found_and_no_others(self):
        self.assertEqual(set(CHECK.whole_library_includes(DATA)), FOUND)

    def test_an_unlisted_header_fails_naming_its_line(self):
        code, lines = run("src/demo/Form.h: meant\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["src/demo/Whole.h:4: a header includes nlohmann/json.hpp; include "
                                 "<nlohmann/json_fwd.hpp> and move the JSON work into the .cpp"])

    def test_allowed_headers_pass_and_the_list_only_shrinks(self):
        self.assertEqual(run(ALLOWED)[0], 0)
        code, lines = run(ALLOWED + "src/demo/Forward.h: meant\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines, ['allowed.txt:3: "src/demo/Forward.h" no longer includes the JSON library; '
                                 'remove the entry'])


if __name__ == "__main__":
    unittest.main()
