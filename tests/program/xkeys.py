#!/usr/bin/env python3
"""Presses keys by their X key codes through XTest, so the X server's own layout makes of them
what a real keyboard's keys would give; xdotool instead looks a key up by the symbol it is to
type, and makes one up when the layout lacks it.
Usage: xkeys.py STEP...   a STEP is CODE[+CODE...] (held in order, let go in reverse), or
group:N to lock the layout group N (0 the first).
"""
import ctypes
import ctypes.util
import sys


def main() -> int:
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = x.XOpenDisplay(None)
    if not display:
        print("xkeys.py: cannot open the display", file=sys.stderr)
        return 1
    for step in sys.argv[1:]:
        if step.startswith("group:"):
            x.XkbLockGroup(display, 0x100, int(step[6:]))  # XkbUseCoreKbd
        else:
            codes = [int(c) for c in step.split("+")]
            for c in codes:
                xtst.XTestFakeKeyEvent(display, c, 1, 0)
            for c in reversed(codes):
                xtst.XTestFakeKeyEvent(display, c, 0, 0)
        x.XSync(display, 0)
    x.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main())
