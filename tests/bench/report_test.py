"""bench/report.py over the results of a partial run (partial_results/: a benchmark filtered
out, one that reported an error, a results file not written, start-up runs missing, one run
repeated, as tools/bench.sh runs them, whose counters come as aggregates): the table
is printed whole, each absent measure's row says "not measured", and the last line names them.
Usage: report_test.py REPORT_PY"""
import os
import subprocess
import sys
import unittest

REPORT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "bench", "report.py")
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "partial_results")


class PartialRun(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        done = subprocess.run([sys.executable, REPORT, FIXTURE], capture_output=True, text=True)
        cls.status, cls.out, cls.err = done.returncode, done.stdout, done.stderr
        cls.lines = cls.out.splitlines()
        # Each row of the table, by its first cell.
        cls.rows = [[c.strip() for c in line.strip("|").split("|")]
                    for line in cls.lines if line.startswith("| ") and "---" not in line]

    def figure(self, title):
        found = [r[1] for r in self.rows if r[0] == title.strip()]
        self.assertEqual(len(found), 1, f"{title!r} in {self.out}")
        return found[0]

    def test_the_table_is_printed_whole(self):
        self.assertEqual(self.status, 0, self.err)
        self.assertEqual(self.err, "")
        # The rows after the absent ones are there too: the last one the table has.
        self.assertTrue(any(r[0].startswith("Start to first frame, 30 × 24") for r in self.rows))

    def test_each_measure_shows_what_was_measured(self):
        for title, figure in (
                ("New game, 30 × 24, 360 mines", "12.0 µs"),
                ("  cascade speed-up over the reference", "15.0 ×"),
                ("Board without guessing after the first press, 8 × 8, 10 mines: median", "250.0 µs"),
                ("Board without guessing after the first press, 16 × 16, 40 mines", "error"),
                ("Key plus its repaint in the window, 30 × 24, an arrow moving the cursor", "40.0 µs"),
                ("Board without guessing after the first press, 30 × 16, 99 mines", "not measured"),
                ("Left press opening the largest region, 106 × 103 (rules only)", "not measured"),
                ("Clock tick, 30 × 24", "not measured"),
                ("Press plus its repaint in the window, 106 × 103, opening the largest region, DPR 2",
                 "not measured"),
                ("Start to first frame, 8 × 8: game / empty Qt window", "60.0 / 58.0 ms = 1.03 ×"),
                ("  first frame, scheme 1 default driver minus SDL dummy driver",
                 "+0.5 ms (noise ±1.4)"),
                ("  first frame, scheme 1 default driver minus scheme 0 (no sound files read)",
                 "not measured"),
                ("Start to first frame, 30 × 24: game / empty Qt window", "not measured")):
            with self.subTest(title=title):
                self.assertEqual(self.figure(title), figure)

    def test_an_absent_measure_leaves_one_row_not_a_part_of_its_block(self):
        # The dialog's share is there, its times are not: of its two rows, one says so.
        titles = [r[0] for r in self.rows]
        at = titles.index("Field size dialog: sizes × densities that qualify within the bound")
        self.assertEqual(self.rows[at][1], "not measured")
        self.assertTrue(titles[at + 1].startswith("Solver, "), titles[at + 1])

    def test_the_last_line_names_each_absent_measure_once(self):
        last = self.lines[-1]
        self.assertTrue(last.startswith("Not measured ("), last)
        named = last.split(": ", 1)[1].split(", ")
        for key in ("NoGuess/generate/30/16/99", "ClockTick/30x24/360",
                    "ReferenceSweep/largest-region/106/103", "NoGuess/dialog-share median_ms",
                    "game 8x8 scheme 0", "game 30x24 scheme 1"):
            self.assertIn(key, named)
        self.assertEqual(len(named), len(set(named)), last)
        self.assertEqual(last, f"Not measured ({len(named)}): " + ", ".join(named))
        for key in ("NewGame/30x24/360", "NoGuess/generate/8/8/10", "NoGuess/generate/16/16/40"):
            self.assertNotIn(key, named)


if __name__ == "__main__":
    unittest.main(verbosity=2)
