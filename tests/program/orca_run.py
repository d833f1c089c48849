#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with one difference: it neither looks for nor stops other
Orca processes of this user. Orca tells them apart by the process name alone, so a test's own
Orca, on a bus of its own, would otherwise refuse to start beside another (or, with --replace,
kill it)."""
import runpy
import sys

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
names = launcher["main"].__globals__
names["otherOrcas"] = lambda: []
names["setProcessName"] = lambda name: False
sys.argv[0] = "orca"
sys.exit(names["main"]())
