#!/usr/bin/env python3
"""Runs scripts/save-series.py's reading of a restart on small trees and
states: what the water-sort screen shows, which states are a lost win, which
saved states the play never passes through, and a day of the calendar."""
import os
import sys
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


if __name__ == "__main__":
    unittest.main()
