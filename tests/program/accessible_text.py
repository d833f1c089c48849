#!/usr/bin/python3
# Prints the description (else the text) of the accessible object named NAME that is on screen
# in the program of process PID, as a screen reader would read it; status 1 when there is none
# (within 5 s).
# Usage: accessible_text.py PID NAME
import sys
import time

import pyatspi


def find(node, name, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        for child in node:
            found = find(child, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


pid, name = int(sys.argv[1]), sys.argv[2]
deadline = time.time() + 5
while time.time() < deadline:
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        node = find(app, name)
        if node is not None:
            text = node.description
            if not text:
                try:
                    t = node.queryText()
                    text = t.getText(0, -1)
                except NotImplementedError:
                    text = ""
            print(text)
            sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
