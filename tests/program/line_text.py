"""Prints what the running program's line of messages says to assistive technology: the name of
the label whose description is DESCRIPTION ("Сообщения" or its translation), empty when the line
is hidden. Usage: line_text.py DESCRIPTION"""
import sys

import pyatspi

for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "mirvak":
        continue
    stack = [app]
    while stack:
        node = stack.pop()
        try:
            if node.description == sys.argv[1] and node.getState().contains(pyatspi.STATE_SHOWING):
                print(node.name)
                sys.exit(0)
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:  # a node gone meanwhile
            pass
