#!/usr/bin/env python3
"""The layers keep their arrows one way: every C++ file of a folder includes only from the
folders its row of the table in docs/HACKING.md's Layout section names (and from its own
folder), and names Qt only where its row allows it. A folder with sources and no row fails too.
CMake build trees (a folder holding CMakeCache.txt), wherever they are, are not sources.

    layers.py ROOT [TABLE]
"""
import os
import re
import sys

ROOT = sys.argv[1]
TABLE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "HACKING.md")
SOURCES = re.compile(r"\.(c|cc|cpp|h|hpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^(Q[A-Za-z]|qt)")
SKIPPED = {".git", "build"}  # and build-*, and every CMake build tree


def table(path):
    """{folder: (allowed folders, Qt allowed)} from the rows | `folder/` | `a/`, `b/` | yes |."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    section = re.search(r"^## Layout\n(.*?)(?=^## )", text, re.S | re.M)
    if not section:
        sys.exit(f"{path}: no Layout section")
    for line in section.group(1).splitlines():
        m = re.match(r"^\|\s*`([a-z/]+)/`\s*\|([^|]*)\|\s*(yes|no)\s*\|", line)
        if m:
            allowed = set(re.findall(r"`([A-Za-z_./]+?)/?`", m.group(2)))
            rows[m.group(1)] = (allowed, m.group(3) == "yes")
    if not rows:
        sys.exit(f"{path}: the Layout section holds no table of folders")
    return rows


def folder_of(relative, rows):
    """The longest row that holds the file: tests/core/x.cpp is tests/core, not tests."""
    parts = relative.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in rows:
            return candidate
    return "/".join(parts) or "."


def main():
    rows = table(TABLE)
    failures = []
    for directory, subdirs, files in os.walk(ROOT):
        relative_dir = os.path.relpath(directory, ROOT).replace(os.sep, "/")
        subdirs[:] = [d for d in subdirs
                      if d not in SKIPPED and not d.startswith("build-") and not d.startswith(".")
                      and not os.path.exists(os.path.join(directory, d, "CMakeCache.txt"))]
        for name in sorted(files):
            if not SOURCES.search(name):
                continue
            relative = name if relative_dir == "." else f"{relative_dir}/{name}"
            folder = folder_of(relative, rows)
            if folder not in rows:
                failures.append(f"{relative}: its folder {folder}/ has no row in the table")
                continue
            allowed, qt = rows[folder]
            with open(os.path.join(ROOT, relative), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(2)
                    if QT.match(header):
                        if not qt:
                            failures.append(f"{relative}:{number}: names Qt: {header}")
                        continue
                    if m.group(1) == "<":
                        continue  # the system's and the libraries' headers
                    target = folder_of(header, rows)
                    if "/" not in header:
                        target = header  # a generated header, named in the table by its name
                    if target != folder and target not in allowed:
                        failures.append(f"{relative}:{number}: {folder}/ may not include {header}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} include(s) outside the table in {TABLE}")
        return 1
    print(f"every include within the table of {len(rows)} folders")
    return 0


sys.exit(main())
