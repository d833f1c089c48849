#!/usr/bin/env python3
"""Times the window's answer while the game lays a board: Enter (the cursor on a closed cell of
a fresh board without guessing), then an arrow key at once, both through XTest; the top-left
part of the drawing area polled straight from the X server. Passes when the arrow's repaint
shows within the limit and the board's own change comes only after it (it was being laid
meanwhile). Prints the arrow's time in milliseconds.
Usage: busy_board.py WINDOW WIDTH HEIGHT LIMIT_MS: the WIDTH × HEIGHT pixels at the window's
top left are polled."""
import ctypes
import sys
import time

window, width, height, limit = (int(a) for a in sys.argv[1:5])


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
RETURN, RIGHT = 36, 114  # the key codes of an evdev keyboard


def area():
    image = x11.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, ZPIXMAP)
    if not image:
        sys.exit("the window's pixels could not be read")
    im = image.contents
    data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
    x11.XFree(im.data)
    x11.XFree(image)
    return data


def key(code):
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XSync(display, 0)


def wait_change(before, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        now = area()
        if now != before:
            return now, time.monotonic()
        time.sleep(0.001)
    return None, None


before = area()
key(RETURN)
sent = time.monotonic()
key(RIGHT)
moved, at = wait_change(before, 10)
if moved is None:
    sys.exit("the window showed nothing of the arrow within 10 s")
ms = (at - sent) * 1000
print(f"{ms:.1f}")
if ms > limit:
    sys.exit(f"the arrow's repaint took {ms:.1f} ms, more than {limit} ms")
opened, _ = wait_change(moved, 20)
if opened is None:
    sys.exit("the board came with the arrow's repaint, not after it: it was laid on the "
             "window's thread")
