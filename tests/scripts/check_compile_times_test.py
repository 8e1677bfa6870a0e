#!/usr/bin/env python3
"""Runs scripts/check-compile-times.py on the recorded log in
tests/data/compile_times: two units of src/ over 15 s, one that was slow
and then rebuilt fast, and a test object and a program that do not count;
and the CPU log that scripts/compile-cpu-launcher.py writes, which wins over
the wall times when a tree has one."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

DATA = script_checks.data("compile_times")
CHECK = script_checks.load("check-compile-times.py")
LAUNCHER = os.path.join(script_checks.ROOT, "scripts", "compile-cpu-launcher.py")


def run(allow_text=None, limit=15.0, build=DATA):
    return script_checks.run(lambda allow: CHECK.main(build, limit, allow), allow_text)[:2]


class CheckCompileTimes(unittest.TestCase):
    def test_units_of_src_are_read_with_their_last_duration(self):
        units = dict(CHECK.source_units(CHECK.read_log(os.path.join(DATA, ".ninja_log"))))
        self.assertEqual(units, {"src/app/context/Root.cpp": 40.0, "src/board/model/Board.cpp": 3.0,
                                 "src/board/model/Slow.cpp": 2.0, "src/engine/text/TextGenerator.cpp": 16.0})

    def test_slow_units_fail_after_the_slowest_are_listed(self):
        code, lines = run()
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "slowest of 4 unit(s) of src/ (wall seconds):",
            "    40.0  src/app/context/Root.cpp",
            "    16.0  src/engine/text/TextGenerator.cpp",
            "     3.0  src/board/model/Board.cpp",
            "     2.0  src/board/model/Slow.cpp",
            "src/app/context/Root.cpp: 40.0 s to compile (at most 15 s)",
            "src/engine/text/TextGenerator.cpp: 16.0 s to compile (at most 15 s)",
        ])
        self.assertEqual(run(limit=40)[0], 0)

    def test_allowed_units_pass_and_the_list_only_shrinks(self):
        allowed = "src/app/context/Root.cpp: the root\nsrc/engine/text/TextGenerator.cpp: shaping\n"
        self.assertEqual(run(allowed)[0], 0)
        code, lines = run(allowed + "src/board/model/Slow.cpp: was slow\n")
        self.assertEqual(code, 1)
        self.assertEqual(lines[-1], "allowed.txt:3: src/board/model/Slow.cpp compiles within 15 s "
                                    "or was not built; remove the entry")

    def test_a_unit_whose_source_is_gone_is_left_out(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "board", "model"))
            open(os.path.join(root, "src", "board", "model", "Board.cpp"), "w").close()
            code, lines = script_checks.run(lambda allow: CHECK.main(DATA, 15.0, allow, root), None)[:2]
            self.assertEqual(code, 0)
            self.assertEqual(lines, ["slowest of 1 unit(s) of src/ (wall seconds):",
                                     "     3.0  src/board/model/Board.cpp"])

    def test_a_missing_or_foreign_log_is_a_usage_error(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(run(build=folder)[0], 2)
            with open(os.path.join(folder, ".ninja_log"), "w", encoding="utf-8") as f:
                f.write("# ninja log v4\n")
            code, lines = run(build=folder)
            self.assertEqual(code, 2)
            self.assertIn("expected a ninja log of version 5 or 6, found '# ninja log v4'", lines[0])


class CompileCpuLog(unittest.TestCase):
    def test_the_cpu_log_wins_over_the_wall_times_and_its_last_entry_counts(self):
        with tempfile.TemporaryDirectory() as build:
            shutil.copy(os.path.join(DATA, ".ninja_log"), build)
            with open(os.path.join(build, "compile_cpu.log"), "w", encoding="utf-8") as f:
                f.write("src/app/CMakeFiles/tallyrun_app.dir/context/Root.cpp.o\t16.5\n"
                        "src/app/CMakeFiles/tallyrun_app.dir/context/Root.cpp.o\t9.25\n"
                        "src/board/CMakeFiles/tallyrun_board.dir/model/Board.cpp.o\t15.5\n"
                        "tests/app/CMakeFiles/app_tests.dir/RootTests.cpp.o\t99\n")
            code, lines = run(build=build)
            self.assertEqual(code, 1)
            self.assertEqual(lines, [
                "slowest of 2 unit(s) of src/ (CPU seconds):",
                "    15.5  src/board/model/Board.cpp",
                "     9.2  src/app/context/Root.cpp",
                "src/board/model/Board.cpp: 15.5 s to compile (at most 15 s)",
            ])
            with open(os.path.join(build, "compile_cpu.log"), "a", encoding="utf-8") as f:
                f.write("half a line")
            code, lines = run(build=build)
            self.assertEqual(code, 2)
            self.assertIn("compile_cpu.log:5: expected an output and its CPU seconds", lines[0])

    def test_the_launcher_records_a_successful_compile_and_passes_the_exit_code_on(self):
        with tempfile.TemporaryDirectory() as build:
            def launch(*args):
                return subprocess.run([sys.executable, LAUNCHER, *args], cwd=build).returncode
            # A compile that burns a little CPU in a child of the driver, as cc1plus is.
            busy = "import subprocess, sys; subprocess.run([sys.executable, '-c', 'sum(range(3000000))'])"
            self.assertEqual(launch(sys.executable, "-c", busy, "-o", "a.cpp.o"), 0)
            self.assertEqual(launch(sys.executable, "-c", "raise SystemExit(3)", "-o", "b.cpp.o"), 3)
            self.assertEqual(launch("/no/such/compiler", "-o", "c.cpp.o"), 127)
            with open(os.path.join(build, "compile_cpu.log"), encoding="utf-8") as f:
                lines = f.read().splitlines()
            self.assertEqual(len(lines), 1)
            output, seconds = lines[0].split("\t")
            self.assertEqual(output, "a.cpp.o")
            self.assertGreater(float(seconds), 0.01)


class Recheck(unittest.TestCase):
    def test_a_unit_over_the_limit_counts_with_its_figure_compiled_alone(self):
        alone = {"src/app/context/Root.cpp": 20.0, "src/engine/text/TextGenerator.cpp": 11.0}
        code, lines = script_checks.run(lambda allow: CHECK.main(DATA, 15.0, allow, None, alone.get), None)[:2]
        self.assertEqual(code, 1)
        self.assertEqual(lines[5:], [
            "src/app/context/Root.cpp: 40.0 s in the build, 20.0 s compiled alone",
            "src/engine/text/TextGenerator.cpp: 16.0 s in the build, 11.0 s compiled alone",
            "src/app/context/Root.cpp: 20.0 s to compile (at most 15 s)",
        ])
        # A unit the tree has no command for keeps its build figure.
        code, lines = script_checks.run(lambda allow: CHECK.main(DATA, 15.0, allow, None, lambda s: None), None)[:2]
        self.assertEqual(lines[5:], ["src/app/context/Root.cpp: 40.0 s to compile (at most 15 s)",
                                     "src/engine/text/TextGenerator.cpp: 16.0 s to compile (at most 15 s)"])

    def test_the_command_again_drops_its_launchers_and_dependency_file(self):
        cases = [
            ({"command": "python3 scripts/compile-cpu-launcher.py /usr/bin/ccache /usr/bin/c++ -O3 -MD "
                         "-MT a.cpp.o -MF a.cpp.o.d -o a.cpp.o -c /s/src/a.cpp"},
             ["/usr/bin/c++", "-O3", "-o", "out.o", "-c", "/s/src/a.cpp"]),
            ({"arguments": ["c++", "-Iinc dir", "-c", "b.cpp", "-o", "b.o"]},
             ["c++", "-Iinc dir", "-c", "b.cpp", "-o", "out.o"]),
        ]
        for entry, expected in cases:
            self.assertEqual(CHECK.compile_command(entry, "out.o"), expected)

    def test_a_real_compile_is_measured_from_the_tree_s_commands(self):
        with tempfile.TemporaryDirectory() as build:
            source = os.path.join(build, "src", "a", "Unit.cpp")
            os.makedirs(os.path.dirname(source))
            with open(source, "w", encoding="utf-8") as f:
                f.write("int Answer() { return 42; }\n")
            with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
                json.dump([{"directory": build, "file": source,
                            "command": f"c++ -MD -MF u.d -o u.o -c {source}"}], f)
            measure = CHECK.alone_measure(build)
            self.assertGreater(measure("src/a/Unit.cpp"), 0.0)
            self.assertIsNone(measure("src/a/Other.cpp"))
            self.assertFalse(os.path.exists(os.path.join(build, "u.o")))
            self.assertFalse(os.path.exists(os.path.join(build, "u.d")))


if __name__ == "__main__":
    unittest.main()
