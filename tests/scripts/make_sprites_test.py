#!/usr/bin/env python3
"""Runs scripts/make-sprites.py: into an empty folder it draws each shipped
picture of assets/sprites byte for byte (the board race's cup, torch,
flame, snake and ladder among them); --help and a bad usage write nothing
(an option was once taken for the folder to fill)."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

SCRIPT = os.path.join(script_checks.ROOT, "scripts", "make-sprites.py")
SHIPPED = os.path.join(script_checks.ROOT, "assets", "sprites")


def run(arguments, folder):
    return subprocess.run([sys.executable, SCRIPT] + arguments, cwd=folder, capture_output=True, text=True)


class MakeSprites(unittest.TestCase):
    def test_it_redraws_the_shipped_pictures(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(run([folder], folder).returncode, 0)
            drawn = sorted(os.path.relpath(os.path.join(top, name), folder)
                           for top, _, names in os.walk(folder) for name in names)
            for name in ("board_cup.png", "torch.png", "flame.png", "snake.png", "board_ladder.png"):
                self.assertIn(os.path.join("events", name), drawn)
            for name in drawn:
                with self.subTest(name), open(os.path.join(folder, name), "rb") as new, \
                        open(os.path.join(SHIPPED, name), "rb") as shipped:
                    self.assertEqual(new.read(), shipped.read())

    def test_help_and_a_bad_usage_write_nothing(self):
        cases = [(["--help"], 0), (["-h"], 0), (["--unknown"], 2), (["--postcards"], 2),
                 (["--holiday", "a", "b"], 2), (["a", "b"], 2)]
        for arguments, code in cases:
            with self.subTest(arguments), tempfile.TemporaryDirectory() as folder:
                result = run(arguments, folder)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertEqual(os.listdir(folder), [])
                if code == 0:
                    self.assertIn("--postcards FOLDER", result.stdout)
                else:
                    self.assertIn("--help", result.stderr)


if __name__ == "__main__":
    unittest.main()
