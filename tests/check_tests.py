"""Fails when a test CTest knows has no timeout, or a name that carries a parameter's bytes."""
import json
import re
import subprocess
import sys

ctest, build = sys.argv[1], sys.argv[2]
listing = json.loads(subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                                    check=True, capture_output=True, text=True).stdout)
faults = []
for test in listing["tests"]:
    name = test["name"]
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    if float(props.get("TIMEOUT", 0)) <= 0:
        faults.append(f"{name}: no timeout")
    if re.search(r"#|GetParam|byte object|<[0-9A-F]{2}-", name):
        faults.append(f"{name}: the name holds a parameter's value")
    # Tests run side by side (docs/HACKING.md, "Program tests"): one with a display server of
    # its own counts its load, and the stages find it by its label; only one that times the
    # game against a limit runs alone, and it says so.
    labels = props.get("LABELS", [])
    server = any(re.search(r"(xvfb|wayland)-run\.sh$", word) for word in test.get("command", []))
    if server and "program" not in labels:
        faults.append(f"{name}: starts a display server but has no label program")
    if server and int(props.get("PROCESSORS", 1)) < 2:
        faults.append(f"{name}: starts a display server but counts as fewer than 2 processors")
    if props.get("RUN_SERIAL") and "timing" not in labels:
        faults.append(f"{name}: runs alone (RUN_SERIAL) without the label timing")
    if "timing" in labels and not props.get("RUN_SERIAL"):
        faults.append(f"{name}: times the game (label timing) but not alone (RUN_SERIAL)")
if not listing["tests"]:
    faults.append("no tests at all")
for fault in faults:
    print(fault)
print(f"{len(listing['tests'])} tests checked")
sys.exit(1 if faults else 0)
