#!/usr/bin/env python3
"""The layer check over small trees: it reads its table from docs/HACKING.md, passes over CMake
build trees wherever they stand, and still fails on a stray include or an unlisted folder.

    layers_test.py LAYERS_PY
"""
import os
import subprocess
import sys
import tempfile

LAYERS = sys.argv[1]
TABLE = """# Guide

## Layout

| Folder | May include from | Qt |
|---|---|---|
| `core/` | | no |
| `rules/` | `core/` | no |

## Next
"""


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)) or root, exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, LAYERS, root], capture_output=True, text=True,
                              timeout=20)
        return done.returncode, done.stdout + done.stderr


BASE = {"docs/HACKING.md": TABLE, "core/a.h": "#include <vector>\n",
        "rules/r.cpp": '#include "core/a.h"\n'}
BUILD_TREE = {"b/CMakeCache.txt": "", "b/generated/version.h": '#include "rules/r.h"\n',
              "src/out/CMakeCache.txt": "", "src/out/x.cpp": "#include <QString>\n"}
CASES = [
    # (what, extra files, passes, words the output must hold)
    ("a clean tree", {}, True, "2 folders"),
    ("build trees anywhere, even holding stray includes", BUILD_TREE, True, "2 folders"),
    ("a folder of sources with no CMakeCache.txt and no row", {"b/generated/version.h": "\n"},
     False, "b/generated/ has no row"),
    ("an include up the layers", {"core/c.cpp": '#include "rules/r.h"\n'}, False,
     "core/ may not include rules/r.h"),
    ("Qt where the row says no", {"rules/q.cpp": "#include <QString>\n"}, False, "names Qt"),
    ("a table in the README only", {"docs/HACKING.md": "# Guide\n", "README.md": TABLE}, False,
     "no Layout section"),
]

failed = 0
for what, extra, passes, words in CASES:
    code, out = run({**BASE, **extra})
    if (code == 0) != passes or words not in out:
        failed += 1
        print(f"FAIL {what}: status {code}, wanted {'0' if passes else 'not 0'} and {words!r}:\n{out}")
print(f"{len(CASES) - failed} of {len(CASES)} trees as expected")
sys.exit(1 if failed else 0)
