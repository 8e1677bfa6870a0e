#!/usr/bin/env python3
"""Runs scripts/build-cost.py's parts on a small dependency log: which units
parse a watched header, and the report's figures."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

COST = script_checks.load("build-cost.py")

# As `ninja -t deps` prints it: an object, then its dependencies indented.
DEPS = """\
src/a/CMakeFiles/a.dir/One.cpp.o: #deps 3, deps mtime 1 (VALID)
    ../../src/a/One.cpp
    /usr/include/nlohmann/json.hpp
    ../../src/storage/serialization/RecordTraits.h

src/a/CMakeFiles/a.dir/Two.cpp.o: #deps 2, deps mtime 1 (VALID)
    ../../src/a/Two.cpp
    /usr/include/nlohmann/json_fwd.hpp

tests/a/CMakeFiles/a_tests.dir/OneTests.cpp.o: #deps 1, deps mtime 1 (VALID)
    /usr/include/nlohmann/json.hpp
"""
UNITS = {
    "src/a/CMakeFiles/a.dir/One.cpp.o": ("src/a/One.cpp", 3.0),
    "src/a/CMakeFiles/a.dir/Two.cpp.o": ("src/a/Two.cpp", 1.0),
}


class BuildCost(unittest.TestCase):
    def test_units_reaching_a_header_go_by_the_whole_file_name(self):
        deps = COST.read_deps(DEPS)
        self.assertEqual(len(deps), 3)
        self.assertEqual(COST.reaching(deps, "/nlohmann/json.hpp"),
                         {"src/a/CMakeFiles/a.dir/One.cpp.o", "tests/a/CMakeFiles/a_tests.dir/OneTests.cpp.o"})

    def test_the_report_counts_only_units_of_src(self):
        lines, json_units = COST.report(UNITS, COST.read_deps(DEPS), 2000)
        self.assertEqual(json_units, 1)
        self.assertEqual(lines, [
            "2 units of src/: 4 s of compile CPU, 2.0 s per 1,000 lines of code (2000 lines)",
            "1 units parse json.hpp: 3 s, 75 % of the compile CPU",
            "1 units parse RecordTraits.h: 3 s, 75 % of the compile CPU",
        ])

    def test_blank_lines_and_comment_lines_are_no_code(self):
        self.assertEqual(COST.code_lines("int a;\n\n  // why\n   \nint b; // what\n"), 2)


if __name__ == "__main__":
    unittest.main()
