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
if not listing["tests"]:
    faults.append("no tests at all")
for fault in faults:
    print(fault)
print(f"{len(listing['tests'])} tests checked")
sys.exit(1 if faults else 0)
