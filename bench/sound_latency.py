#!/usr/bin/env python3
"""From an input event to the first sample at a real sound server's sink (run it inside xvfb-run).

A PulseAudio server of the harness's own (a null sink without rewinds, in a private
XDG_RUNTIME_DIR) plays the game; parec records the sink's monitor with a latency of 1 ms, and a
thread stamps each block of it with the monotonic clock as it arrives. The harness sends right
presses on a cell of the beginner's board through XTEST (each one a flag and its sound), stamping
the same clock as it flushes the press to the X server. The latency of a press is the arrival of
the block holding the first audible sample after it, so it includes the monitor's own way to
parec: an upper bound, by about a millisecond. Each round times one press with the device
closed (no stream at the server: the sound opens it) and one 120 ms later, while it is still
open from the first. Then mirvak_bench_sound times the player's own side of a reopening, from
the request to the sound queued, against a server of the same kind.
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup import area, find_window, game_folder  # noqa: E402

RATE = 44100
AUDIBLE = 64  # beyond rounding: the recording is exact zeros between sounds


class Server:
    """PulseAudio in a folder of its own, started and stopped by its PID."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="mirvak-bench-pulse.")
        with open(os.path.join(self.dir, "server.pa"), "w") as f:
            f.write("load-module module-null-sink sink_name=mirvak rate=44100 channels=2 "
                    "norewinds=1\n"
                    "load-module module-native-protocol-unix auth-anonymous=1\n"
                    "set-default-sink mirvak\n")
        with open(os.path.join(self.dir, "client.conf"), "w") as f:
            f.write("autospawn = no\n")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("PULSE_SERVER", "PULSE_SINK", "SDL_AUDIODRIVER")}
        self.env.update(XDG_RUNTIME_DIR=self.dir,
                        PULSE_CLIENTCONFIG=os.path.join(self.dir, "client.conf"))
        server_env = {k: v for k, v in self.env.items()
                      if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        server_env.update(HOME=self.dir, XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                          XDG_STATE_HOME=os.path.join(self.dir, "state"))
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=file:" + os.path.join(self.dir, "pulse.log"),
             "-F", os.path.join(self.dir, "server.pa")],
            env=server_env, stdin=subprocess.DEVNULL)
        end = time.monotonic() + 10
        while subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode:
            if time.monotonic() > end:
                raise RuntimeError("the sound server did not start")
            time.sleep(0.05)

    def streams(self):
        out = subprocess.run(["pactl", "list", "sink-inputs", "short"], env=self.env,
                             capture_output=True, text=True, check=True).stdout
        return len(out.splitlines())

    def stop(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


class Recorder:
    """The monitor through parec, each block stamped as it arrives."""

    def __init__(self, server):
        self.process = subprocess.Popen(
            ["parec", "-d", "mirvak.monitor", "--raw", "--format=s16le", "--rate=44100",
             "--channels=2", "--latency-msec=1"], env=server.env, stdout=subprocess.PIPE)
        self.data = bytearray()
        self.blocks = []  # (arrival ns, bytes so far)
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        fd = self.process.stdout.fileno()
        while True:
            b = os.read(fd, 1 << 16)
            if not b:
                return
            t = time.monotonic_ns()
            with self.lock:
                self.data += b
                self.blocks.append((t, len(self.data)))

    def first_sound_after(self, t, timeout=2.0):
        """The arrival of the first block after t that holds an audible sample."""
        end = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < end:
            # Looked at only after a pause: a scan would hold the interpreter's lock while the
            # reader waits to stamp a block.
            time.sleep(0.1)
            with self.lock:
                blocks = list(self.blocks)
                data = bytes(self.data)
            start = 0
            for i, (arrival, upto) in enumerate(blocks):
                if arrival <= t:
                    start = upto
                    continue
                frames = memoryview(data[start // 4 * 4:upto // 4 * 4]).cast("h")
                if any(abs(v) > AUDIBLE for v in frames):
                    return arrival
                start = upto
            seen = len(blocks)
        raise RuntimeError(f"no sound within {timeout} s of a press ({seen} blocks)")

    def stop(self):
        self.process.kill()
        self.process.wait()


class Pointer:
    """Presses through XTEST, stamped as they are flushed to the server."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.t = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                ctypes.c_int, ctypes.c_ulong]
        self.t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")

    def move(self, x, y):
        self.t.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x.XFlush(self.display)

    def press(self, button):
        self.t.XTestFakeButtonEvent(self.display, button, 1, 0)
        t = time.monotonic_ns()
        self.x.XFlush(self.display)
        self.t.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.x.XFlush(self.display)
        return t


def wait_for(check, timeout, what):
    end = time.monotonic() + timeout
    while not check():
        if time.monotonic() > end:
            raise RuntimeError(what)
        time.sleep(0.01)


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(round(p / 100 * (len(s) - 1))))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--runs", type=int, default=30)
    ap.add_argument("--json")
    args = ap.parse_args()
    sys.setswitchinterval(0.0005)  # the reader stamps a block as soon as it has it

    server = Server()
    recorder = Recorder(server)
    folder = game_folder(args.build, 1, 1, 8, 8, 10)
    game = None
    closed, opened = [], []
    try:
        env = dict(server.env, MIRVAK_REPORT_FIRST_FRAME="1")
        game = subprocess.Popen([os.path.join(folder, "mirvak"), "--seed", "3"], env=env,
                                cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        for line in game.stderr:
            if line.startswith(b"first-frame "):
                break
        threading.Thread(target=lambda: game.stderr.read(), daemon=True).start()
        window = find_window(game.pid)
        geometry = dict(l.split("=") for l in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
            text=True, check=True).stdout.split())
        menu = int(geometry["HEIGHT"]) - area(args.build, 8, 8)[1]
        cx, cy = (int(v) for v in subprocess.run(
            [os.path.join(args.build, "tools", "mirvak_geometry"), "centre", "4", "4"],
            capture_output=True, text=True, check=True).stdout.split())
        pointer = Pointer()
        pointer.move(int(geometry["X"]) + cx, int(geometry["Y"]) + menu + cy)
        # The start sound has played when the device has come and gone.
        wait_for(lambda: server.streams() > 0, 10, "the start sound opened no stream")
        for i in range(args.runs):
            wait_for(lambda: server.streams() == 0, 5, "the device stayed open")
            time.sleep(0.1)
            t = pointer.press(3)
            closed.append((recorder.first_sound_after(t) - t) / 1e6)
            # The flag sound lasts 35 ms and the device stays open 200 ms after it.
            time.sleep(0.12)
            if server.streams() == 0:
                raise RuntimeError("the device closed before the second press")
            t = pointer.press(3)
            opened.append((recorder.first_sound_after(t) - t) / 1e6)
            print(f"sound latency round {i + 1}/{args.runs}: {closed[-1]:.1f} / "
                  f"{opened[-1]:.1f} ms", file=sys.stderr)
    finally:
        if game:
            game.kill()
            game.wait()
        recorder.stop()
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)

    # The player's own side of a reopening, request to sound queued, against a server of the
    # same kind (a new one: the game's is gone with it).
    server = Server()
    try:
        reopen = json.loads(subprocess.run(
            [os.path.join(args.build, "bench", "mirvak_bench_sound"),
             os.path.join(args.build, "wav", "флаг.wav"), str(args.runs)],
            env=server.env, capture_output=True, text=True, check=True).stdout)
    finally:
        server.stop()

    summary = {
        "runs": len(closed),
        "player_reopen_median_ms": reopen["reopen_median_us"] / 1000,
        "player_reopen_p95_ms": reopen["reopen_p95_us"] / 1000,
        "closed_median_ms": statistics.median(closed),
        "closed_p95_ms": percentile(closed, 95),
        "open_median_ms": statistics.median(opened),
        "open_p95_ms": percentile(opened, 95),
        "closed_ms": closed,
        "open_ms": opened,
    }
    text = json.dumps(summary, indent=2)
    if args.json:
        with open(args.json, "w") as f:
            f.write(text)
    else:
        print(text)


if __name__ == "__main__":
    main()
