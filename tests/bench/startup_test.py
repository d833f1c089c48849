"""bench/startup.py's summary and its run counts: --device-runs 0 leaves the device rows out
rather than failing on the empty list, and a count a median cannot come from is refused.
Usage: startup_test.py STARTUP_PY"""
import os
import subprocess
import sys
import unittest

STARTUP = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "bench", "startup.py")
# Imported from its own folder, whatever folder the test runs in, leaving no cache in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(STARTUP)))
import startup  # noqa: E402


def run(first_frame, exit_ms=30.0, peak_kb=30000, idle=None):
    return {"first_frame_ms": first_frame, "exit_ms": exit_ms, "peak_kb": peak_kb,
            "idle_cpu_percent": idle}


class Summary(unittest.TestCase):
    def test_programs_without_runs_have_no_entry(self):
        summary = startup.summarize({
            "empty 8x8": [run(50.0, idle=0.0), run(54.0), run(52.0)],
            "device disk": [],
            "device dummy": [],
            "empty 8x8 beside device disk": [],
        })
        self.assertEqual(list(summary), ["empty 8x8"])
        e = summary["empty 8x8"]
        self.assertEqual((e["first_frame_ms"], e["first_frame_ms_min"], e["first_frame_ms_mad"]),
                         (52.0, 50.0, 2.0))
        self.assertEqual((e["idle_cpu_percent"], e["runs"]), (0.0, 3))

    def test_device_runs_give_their_median_and_worst(self):
        summary = startup.summarize({"device disk": [
            {"idle": 0.0, "clock": 1.0}, {"idle": 0.5, "clock": 3.0}, {"idle": 0.0, "clock": 1.0}]})
        d = summary["device disk"]
        self.assertEqual((d["idle"], d["clock"], d["max"]["clock"], d["runs"]), (0.0, 1.0, 3.0, 3))


class Counts(unittest.TestCase):
    def parse(self, *args):
        return subprocess.run([sys.executable, STARTUP, "--build", "/nonexistent", *args],
                              capture_output=True, text=True)

    def test_counts_no_median_can_come_from_are_refused(self):
        for args in (["--runs", "0"], ["--runs", "-2"], ["--device-runs", "-1"],
                     ["--runs", "many"]):
            with self.subTest(args=args):
                done = self.parse(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn("usage:", done.stderr)


if __name__ == "__main__":
    unittest.main()
