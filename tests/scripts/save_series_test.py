#!/usr/bin/env python3
"""Runs scripts/save-series.py's reading of a restart on small trees and
states: what the water-sort screen shows, which states are a lost win, which
saved states the play never passes through, a day of the calendar, which of
a module's files are saved files with which backup, and which damaged
module file's starts are a fault."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import script_checks  # noqa: E402

SERIES = script_checks.load("save-series.py")
SCREEN = SERIES.WS_SCREEN


def tree(moves, gauge, flasks):
    entries = [{"path": SCREEN}, {"path": SCREEN + "/Garden/Gauge/Levels", "text": gauge}]
    if moves is not None:
        entries.append({"path": SCREEN + "/Moves/Text", "text": str(moves)})
    entries += [{"path": f"{SCREEN}/Field/Flask{i}"} for i in range(flasks)]
    return entries


class SaveSeries(unittest.TestCase):
    def test_the_screen_reads_as_moves_and_whether_the_first_level_is_won(self):
        cases = [
            ("first level", tree(19, "0/2", 4), (19, False)),
            ("second level", tree(17, "1/2", 5), (17, True)),
            ("five flasks, the gauge not filled", tree(17, "0/2", 5), (17, False)),
            ("no screen", tree(None, "", 0), None),
        ]
        for name, shown, state in cases:
            with self.subTest(name):
                self.assertEqual(SERIES.level_state(shown), state)

    def test_a_win_lost_moves_paid_again_and_pours_not_kept_are_faults(self):
        cases = [
            ((20, False), None),
            ((18, False), None),
            ((17, True), None),
            ((17, False), "17 moves and no win: the win lost"),
            ((21, False), "21 moves: the first moves paid again"),
            ((18, True), "won with 18 moves: the pours not kept"),
            (None, "the screen did not open"),
        ]
        for state, fault in cases:
            with self.subTest(state):
                self.assertEqual(SERIES.level_verdict(state), fault)

    def test_a_save_holds_only_the_states_its_play_passes_through(self):
        passed = {(5, 1), (4, 30), (3, 33)}
        self.assertIsNone(SERIES.race_verdict((4, 30), passed))
        self.assertEqual(SERIES.race_verdict((4, 1), passed), "(4, 1): not a state the play passes through")
        self.assertEqual(SERIES.race_verdict(None, passed), "nothing saved")
        self.assertIsNone(SERIES.race_verdict(None, passed | {None}))
        self.assertEqual(SERIES.race_verdict(100, {0, 207}), "100: not a state the play passes through")

    def test_a_calendar_day_reads_from_its_month_only(self):
        text = ("2024-03  1/31 days complete\n"
                "   1 0.00   2 0.00   3 0.00   4 0.00   5 0.00   6 0.00   7 1.00\n"
                "   8 0.00\n"
                "2024-04  0/30 days complete\n"
                "   1 0.00   2 0.00   3 0.00   4 0.00   5 0.00   6 0.00   7 0.50\n")
        self.assertEqual(SERIES.calendar_day(text, "2024-03", 7), 1.0)
        self.assertEqual(SERIES.calendar_day(text, "2024-04", 7), 0.5)
        self.assertEqual(SERIES.calendar_day(text, "2024-03", 9), None)
        self.assertEqual(SERIES.calendar_day(text, "2024-05", 1), None)

    def test_scripts_get_a_tree_after_each_wait_and_lose_their_own(self):
        lines = ["step 10", "tree a.json", "press X", "screenshot b.png", "step 20"]
        self.assertEqual(SERIES.with_trees(lines),
                         "step 10\ntree tree0.json\npress X\nstep 20\ntree tree4.json\n")

    def test_only_save_lines_count_as_told(self):
        lines = ["sound Pour", "[warning] save: x did not read", "[error] save: cannot write y", "[log] save"]
        self.assertEqual(SERIES.told(lines), lines[1:3])

    def test_a_modules_saved_files_pair_with_the_copy_that_answers_for_them(self):
        with tempfile.TemporaryDirectory() as data:
            def put(name, text, mtime=None):
                path = os.path.join(data, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                if mtime is not None:
                    os.utime(path, ns=(mtime, mtime))
            put("m/local_storage_migrated", "")
            for name in ("m/common_data", "m/common_data.backup", "m/.common_data.crc32c", "m/progresses/2",
                         "m/progresses/2.corrupt", "m/progresses/.2.tmp-Ab12Cd", "m/a.bin", "m/a.backup.bin"):
                put(name, name)
            put("m/results_back00", "older", 1_000_000_000)
            put("m/results_back01", "newer", 3_000_000_000)
            put("m/only_back03", "alone")
            self.assertEqual(SERIES.saved_files(data, "m"), [
                ("m/a.bin", "m/a.bin", "m/a.backup.bin"),
                ("m/common_data", "m/common_data", "m/common_data.backup"),
                ("m/only", "m/only_back03", None),
                ("m/progresses/2", "m/progresses/2", None),
                ("m/results", "m/results_back01", "m/results_back00"),
            ])
            # What answers afterwards: the file itself, or the newest copy.
            self.assertEqual(SERIES.answering(data, "m/a.bin", "m/a.bin"), b"m/a.bin")
            self.assertEqual(SERIES.answering(data, "m/results", "m/results_back01"), b"newer")
            os.remove(os.path.join(data, "m/results_back01"))
            self.assertEqual(SERIES.answering(data, "m/results", "m/results_back01"), b"older")
            self.assertIsNone(SERIES.answering(data, "m/progresses/3", "m/progresses/3"))

    def test_a_damaged_module_file_is_told_once_and_its_backup_answers(self):
        told = ["[warning] save: x did not read"]
        cases = [
            ("held", [(True, told, 0), (False, [], 0)], b"s", b"s", []),
            ("no backup, a fresh start", [(True, told, 0), (False, [], 0)], None, None, []),
            ("not told", [(False, [], 0), (False, [], 0)], b"s", b"s",
             ["the first start told it 0 time(s), toast not shown"]),
            ("a line without the toast", [(False, told, 0), (False, [], 0)], b"s", b"s",
             ["the first start told it 1 time(s), toast not shown"]),
            ("told twice", [(True, told * 2, 0), (False, [], 0)], b"s", b"s",
             ["the first start told it 2 time(s), toast shown"]),
            ("told again", [(True, told, 0), (True, told, 0)], b"s", b"s", ["the second start told it again"]),
            ("a failed start", [(True, told, 1), (False, [], 0)], b"s", b"s", ["exit 1, 0"]),
            ("lost", [(True, told, 0), (False, [], 0)], b"s", None, ["the progress its backup held lost"]),
            ("replaced", [(True, told, 0), (False, [], 0)], b"s", b"t", ["the progress its backup held replaced"]),
        ]
        for name, seen, held, answered, faults in cases:
            with self.subTest(name):
                self.assertEqual(SERIES.module_verdict(seen, held, answered), faults)
        # Other bytes that keep the backup's progress: the module's tool reads
        # the same from both, or the starts rewrite the file without damage too.
        starts = [(True, told, 0), (False, [], 0)]
        rewritten_cases = [
            ("the same progress read", False, ((4, 30), (4, 30)), []),
            ("another progress read", True, ((4, 30), (5, 1)),
             ["the progress its backup held replaced: (4, 30), then (5, 1)"]),
            ("rewritten by any start", True, None, []),
        ]
        for name, rewritten, progress, faults in rewritten_cases:
            with self.subTest(name):
                self.assertEqual(SERIES.module_verdict(starts, b"s", b"t", rewritten, progress), faults)
        self.assertEqual(SERIES.module_verdict(starts, b"s", None, True, None), ["the progress its backup held lost"])
        # The bytes from before the damage, rebuilt from what is on disk.
        self.assertEqual(SERIES.module_verdict(starts, b"s", b"n", False, None, b"n"), [])

    def test_a_backup_is_named_before_the_extension(self):
        self.assertEqual(SERIES.backup_path("m/common_data"), "m/common_data.backup")
        self.assertEqual(SERIES.backup_path("m/data.bin"), "m/data.backup.bin")
        self.assertEqual(SERIES.backup_path("m/.hidden"), "m/.hidden.backup")


if __name__ == "__main__":
    unittest.main()
