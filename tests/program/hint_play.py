"""Plays a game of the running program by its hint alone, as a player would: H, then a press
on the cell the ring outlines, the left button on a green ring (a safe cell), the right on a
magenta one (a mine to flag), until H outlines nothing. Prints the number of presses.
An orange ring (a guess) ends it with an error: a board without guessing never needs one.
Usage: hint_play.py WINDOW MENU_HEIGHT X0 Y0 CELL COLUMNS ROWS
X0, Y0: the top-left pixel of cell (1, 1) in the drawing area; CELL its edge in pixels."""
import ctypes
import subprocess
import sys
import time

window, menu, x0, y0, cell, columns, rows = (int(a) for a in sys.argv[1:8])
RINGS = {b"\x00\xff\x00": 1, b"\xff\x00\xff": 3, b"\xff\x80\x00": None}


# The window's pixels straight from the X server: an external screenshot per move would cost
# more than the game does.
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage = None  # a macro in Xlib; the image's own destroy function frees it
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
board_width = x0 + columns * cell + 1
board_height = y0 + rows * cell + menu + 1


def pixel_rows():
    """The board's part of the window: a function from (x, y) to (r, g, b)."""
    image = x11.XGetImage(display, window, 0, 0, board_width, board_height, ALL_PLANES, ZPIXMAP)
    if not image:
        return None
    im = image.contents
    data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
    line, step = im.bytes_per_line, im.bits_per_pixel // 8
    x11.XFree(im.data)
    x11.XFree(image)
    return lambda x, y: (data[y * line + x * step + 2], data[y * line + x * step + 1],
                         data[y * line + x * step])


def ring():
    """The cell of the ring on the board and its colour, or None."""
    at = pixel_rows()
    if at is None:
        return None
    for y in range(rows):
        for x in range(columns):
            # The ring runs 6 pixels inside the cell's left edge, through its middle.
            px, py = x0 + x * cell + 6, y0 + y * cell + cell // 2 + menu
            colour = bytes(at(px, py))
            if colour in RINGS:
                return x + 1, y + 1, colour
    return None


def wait_ring(seconds, before):
    """A ring on another cell than the one before: that one goes with its press."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = ring()
        if found and found[:2] != before:
            return found
        time.sleep(0.02)
    return None


YELLOW = b"\xff\xff\x00"


def cursor_on(x, y):
    """The keyboard's yellow frame, just inside the cell's left edge: the hint moved it there."""
    at = pixel_rows()
    return at is not None and bytes(at(x0 + (x - 1) * cell + 1, y0 + (y - 1) * cell + cell // 2 + menu)) == YELLOW


# The first presses with the mouse on the ring's cell, the rest with the keyboard on the cursor
# the hint put there (the mouse's every move costs the X server a tenth of a second).
BY_MOUSE = 10
presses = 0
before = None
subprocess.run(["xdotool", "key", "h"], check=True)
while True:
    found = wait_ring(3, before)
    if not found:
        break
    x, y, colour = found
    button = RINGS[colour]
    if button is None:
        sys.exit(f"H asked for a guess at ({x}, {y}) after {presses} presses")
    if presses < BY_MOUSE:
        subprocess.run(["xdotool", "mousemove", "--window", str(window),
                        str(x0 + (x - 1) * cell + cell // 2),
                        str(y0 + (y - 1) * cell + cell // 2 + menu), "click", str(button)],
                       check=True)
        subprocess.run(["xdotool", "key", "h"], check=True)
    else:
        if not cursor_on(x, y):
            sys.exit(f"the hint's ring on ({x}, {y}) without the cursor")
        subprocess.run(["xdotool", "key", "Return" if button == 1 else "f", "h"], check=True)
    presses += 1
    before = (x, y)
print(presses)
