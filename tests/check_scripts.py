"""Fails when a shell script of the tree does not parse, or pipes into a reader that stops early
(grep -q, grep -m) under pipefail: the writer then dies of SIGPIPE on a busy machine only, and
the whole pipeline fails although the line was found. Usage: check_scripts.py ROOT"""
import os
import re
import subprocess
import sys

EARLY_READER = re.compile(r"\|\s*grep\s+(?:-[A-Za-z]*[qm]|--quiet|--max-count)")


def pipe_faults(text):
    if "pipefail" not in text:
        return []
    # A pipeline may go on over a line ending in | or \.
    joined = re.sub(r"(\||\\)[ \t]*\n\s*", r"\1 ", text)
    found = []
    for line in joined.splitlines():
        code = line.split(" #", 1)[0]
        if not code.lstrip().startswith("#") and EARLY_READER.search(code):
            found.append(code.strip())
    return found


# The check itself, on the lines it must and must not take.
SAMPLE_BAD = "set -o pipefail\nobjdump -p x | grep -q NEEDED || exit 1\nls |\n  grep -qx a\nps | grep -m1 a\n"
SAMPLE_GOOD = ("set -o pipefail\nobjdump -p x | grep NEEDED >/dev/null\ngrep -q a file\n"
               "# a | grep -q b\nx=$(grep -q a <<<\"$y\")\n")
assert len(pipe_faults(SAMPLE_BAD)) == 3, pipe_faults(SAMPLE_BAD)
assert pipe_faults(SAMPLE_GOOD) == [], pipe_faults(SAMPLE_GOOD)
assert pipe_faults(SAMPLE_BAD.replace("set -o pipefail", "")) == []

root = sys.argv[1]
skip = re.compile(r"^(build.*|\.git|node_modules)$")
scripts = [os.path.join(root, ".ci", "run")]
for folder, dirs, files in os.walk(root):
    dirs[:] = sorted(d for d in dirs if not skip.match(d))
    scripts += [os.path.join(folder, f) for f in sorted(files) if f.endswith(".sh")]
faults = []
for path in scripts:
    if not os.path.isfile(path):
        continue
    name = os.path.relpath(path, root)
    parsed = subprocess.run(["bash", "-n", path], capture_output=True, text=True)
    if parsed.returncode != 0:
        faults.append(f"{name}: {parsed.stderr.strip()}")
    with open(path, encoding="utf-8") as f:
        for code in pipe_faults(f.read()):
            faults.append(f"{name}: a pipe into an early-exiting grep under pipefail: {code}")
for fault in faults:
    print(fault)
print(f"{len(scripts)} scripts checked")
sys.exit(1 if faults else 0)
