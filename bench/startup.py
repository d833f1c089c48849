#!/usr/bin/env python3
"""Start-up of the game against a bare Qt window, under an X server (run it inside xvfb-run).

Each run starts a program with MIRVAK_REPORT_FIRST_FRAME=1, which makes it print a monotonic
timestamp from the first paint of its drawing area; the time from just before exec to that
stamp is "first frame". Half a second later Ctrl+Q goes to the window and the time to the process's
exit is "exit". Peak memory is the child's ru_maxrss from wait4. Programs are run in turn, in a new order
each round, so a change in the machine's load falls on all of them alike; the median of the runs is reported. The first
run of each also measures idle CPU: utime + stime from /proc over a few quiet seconds.

With an audio device (SDL's disk and dummy drivers stand in for a sound server), a run of the
8 × 8 game also counts its wake-ups per second, idle, with the clock running, paused and
minimised, from more than a second after the last sound, and times Ctrl+Q while a sound plays.
A wake-up is a voluntary context switch of any of its threads, from /proc.
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


def area(build, width, height):
    """The drawing area of the game's window in pixels, as a new game lays it out."""
    out = subprocess.run([os.path.join(build, "tools", "mirvak_geometry"), "area", str(width),
                          str(height)], check=True, capture_output=True, text=True).stdout
    return tuple(int(n) for n in out.split())


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def wakeups(pid):
    """The voluntary context switches of all the process's threads so far."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def wakeups_per_second(pid, seconds):
    before = wakeups(pid)
    time.sleep(seconds)
    return (wakeups(pid) - before) / seconds


def find_window(pid, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[0]
        time.sleep(0.02)
    raise RuntimeError(f"no window for process {pid}")


def run_once(cmd, env, cwd, idle_seconds=0.0):
    t0 = time.monotonic_ns()
    p = subprocess.Popen(cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE)
    frame = None
    for line in p.stderr:
        if line.startswith(b"first-frame "):
            frame = int(line.split()[1])
            break
    # Keep reading, so a chatty program never blocks on a full pipe.
    threading.Thread(target=lambda: p.stderr.read(), daemon=True).start()
    if frame is None:
        p.kill()
        raise RuntimeError(f"{cmd[0]} painted no frame")
    window = find_window(p.pid)
    idle = None
    # Let the start settle (the sound device opens after the first frame), so "exit" is the
    # exit of a running game.
    time.sleep(0.5)
    if idle_seconds:
        before = cpu_ticks(p.pid)
        time.sleep(idle_seconds)
        idle = (cpu_ticks(p.pid) - before) / CLK_TCK / idle_seconds * 100.0
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False,
                   stderr=subprocess.DEVNULL)
    t1 = time.monotonic_ns()
    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    _, status, usage = os.wait4(p.pid, 0)
    t2 = time.monotonic_ns()
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        raise RuntimeError(f"{cmd[0]} ended with {p.returncode}")
    return {"first_frame_ms": (frame - t0) / 1e6, "exit_ms": (t2 - t1) / 1e6,
            "peak_kb": usage.ru_maxrss, "idle_cpu_percent": idle}


def game_folder(build, scheme, level, width, height, mines, safe_first_press=False):
    folder = tempfile.mkdtemp(prefix="mirvak-bench.")
    shutil.copy2(os.path.join(build, "mirvak"), folder)
    if os.path.isdir(os.path.join(build, "wav")):
        shutil.copytree(os.path.join(build, "wav"), os.path.join(folder, "wav"))
    with open(os.path.join(folder, "game.ini"), "wb") as f:
        f.write(f"{scheme}\r\n{level}\r\n{height}\r\n{width}\r\n{mines}\r\n".encode())
    if safe_first_press:
        with open(os.path.join(folder, "options.ini"), "wb") as f:
            f.write(b"safe_first_press = 1\r\n")
    return folder


def window_state(window, iconic):
    """Minimises or restores the window as a window manager does, for Xvfb has none: WM_STATE
    Iconic (3) or Normal (1), and the window unmapped or mapped again."""
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XMapWindow.argtypes = x.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the display")
    w = int(window, 0)
    atom = x.XInternAtom(display, b"WM_STATE", 0)
    data = (ctypes.c_long * 2)(3 if iconic else 1, 0)  # 32-bit items go as longs in Xlib
    x.XChangeProperty(display, w, atom, atom, 32, 0, data, 2)  # PropModeReplace
    (x.XUnmapWindow if iconic else x.XMapWindow)(display, w)
    x.XSync(display, 0)
    x.XCloseDisplay(display)


def key(window, name):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False,
                   stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", name], check=True)


def with_device(build, folder, env, seconds):
    """One run of the 8 × 8 game with an audio device: wake-ups per second idle, with the
    clock running, paused and minimised (while the clock ran: the game pauses itself), each
    from 1.5 s after the last sound; then, restored, Ctrl+Q while the start sound of a new
    game plays."""
    env = dict(env)
    p = subprocess.Popen([os.path.join(folder, "mirvak"), "--seed", "3"], env=env, cwd=folder,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for line in p.stderr:
        if line.startswith(b"first-frame "):
            break
    threading.Thread(target=lambda: p.stderr.read(), daemon=True).start()
    window = find_window(p.pid)
    out = {}
    settle = 1.5  # the start sound, the device's moment after it, and the second of the target
    time.sleep(settle)
    out["idle"] = wakeups_per_second(p.pid, seconds)
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                              capture_output=True, text=True, check=True).stdout
    height = int(dict(l.split("=") for l in geometry.split())["HEIGHT"])
    menu = height - area(build, 8, 8)[1]
    x, y = subprocess.run([os.path.join(build, "tools", "mirvak_geometry"), "centre", "4", "4"],
                          capture_output=True, text=True, check=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False,
                   stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "mousemove", "--window", window, x, str(int(y) + menu),
                    "click", "1"], check=True)  # the first press: safe, and the clock starts
    time.sleep(settle)
    out["clock"] = wakeups_per_second(p.pid, seconds)
    key(window, "p")
    time.sleep(settle)
    out["paused"] = wakeups_per_second(p.pid, seconds)
    key(window, "p")  # the clock runs again
    time.sleep(settle)
    window_state(window, iconic=True)
    time.sleep(settle)
    out["minimised"] = wakeups_per_second(p.pid, seconds)
    window_state(window, iconic=False)
    time.sleep(0.5)
    key(window, "F2")
    time.sleep(0.1)  # the start sound plays for 0.44 s: the device is open
    t1 = time.monotonic_ns()
    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    _, status, usage = os.wait4(p.pid, 0)
    out["exit_ms"] = (time.monotonic_ns() - t1) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("the game ended with status %d" % os.waitstatus_to_exitcode(status))
    return out


def summarize(results):
    """Medians of each program's runs; a program without runs (0 asked for) has no entry."""
    summary = {}
    for name, runs in results.items():
        if not runs:
            continue
        if name.startswith("device "):
            summary[name] = {k: statistics.median(r[k] for r in runs) for k in runs[0]}
            summary[name]["max"] = {k: max(r[k] for r in runs) for k in runs[0]}
            summary[name]["runs"] = len(runs)
            continue
        summary[name] = {
            "first_frame_ms": statistics.median(r["first_frame_ms"] for r in runs),
            "first_frame_ms_min": min(r["first_frame_ms"] for r in runs),
            # The run-to-run spread: the median distance from the median.
            "first_frame_ms_mad": statistics.median(
                abs(r["first_frame_ms"] - statistics.median(x["first_frame_ms"] for x in runs))
                for r in runs),
            "exit_ms": statistics.median(r["exit_ms"] for r in runs),
            "peak_kb": statistics.median(r["peak_kb"] for r in runs),
            "idle_cpu_percent": next((r["idle_cpu_percent"] for r in runs
                                      if r["idle_cpu_percent"] is not None), None),
            "runs": len(runs),
        }
    return summary


def count(text):
    n = int(text)
    if n < 0:
        raise argparse.ArgumentTypeError(f"{text} is not a count of runs")
    return n


def positive(text):
    n = count(text)
    if n == 0:
        raise argparse.ArgumentTypeError("at least one run is needed for a median")
    return n


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--runs", type=positive, default=15)
    ap.add_argument("--idle", type=float, default=3.0)
    ap.add_argument("--silent-build", help="the same source built without SDL2")
    ap.add_argument("--device-runs", type=count, default=3,
                    help="runs with an audio device per driver; 0 leaves those rows out")
    ap.add_argument("--json")
    args = ap.parse_args()

    base = dict(os.environ)
    base["MIRVAK_REPORT_FIRST_FRAME"] = "1"
    base.pop("SDL_AUDIODRIVER", None)
    disk = tempfile.NamedTemporaryFile(prefix="mirvak-bench.", suffix=".raw", delete=False)
    empty = os.path.join(args.build, "bench", "mirvak_empty_window")

    folders = []
    cases = {}
    for name, w, h, level, mines in (("8x8", 8, 8, 1, 10), ("30x24", 30, 24, 4, 360)):
        for scheme in (1, 0):
            folder = game_folder(args.build, scheme, level, w, h, mines)
            folders.append(folder)
            cases[f"game {name} scheme {scheme}"] = ([os.path.join(folder, "mirvak")], base, folder)
        cases[f"game {name} scheme 1 SDL dummy"] = (
            cases[f"game {name} scheme 1"][0], dict(base, SDL_AUDIODRIVER="dummy"),
            cases[f"game {name} scheme 1"][2])
        cases[f"game {name} scheme 1 SDL disk"] = (
            cases[f"game {name} scheme 1"][0],
            dict(base, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=disk.name),
            cases[f"game {name} scheme 1"][2])
        cases[f"empty {name}"] = ([empty, "%dx%d" % area(args.build, w, h)], base, None)
        if args.silent_build:
            folder = game_folder(args.silent_build, 1, level, w, h, mines)
            folders.append(folder)
            cases[f"silent {name}"] = ([os.path.join(folder, "mirvak")], base, folder)
    # The largest board game.ini can ask for, on a screen of DPR 2.
    folder = game_folder(args.build, 1, 4, 106, 103, 360)
    folders.append(folder)
    cases["game 106x103 DPR 2"] = ([os.path.join(folder, "mirvak")],
                                   dict(base, QT_SCALE_FACTOR="2"), folder)
    cases["empty 106x103 DPR 2"] = ([empty, "%dx%d" % area(args.build, 106, 103)],
                                    dict(base, QT_SCALE_FACTOR="2"), None)
    # The beginner's board in each language: English loads its translation, Russian nothing.
    for language, lang in (("English", "en_US.UTF-8"), ("Russian", "ru_RU.UTF-8")):
        env = {k: v for k, v in base.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        cases[f"game 8x8 scheme 1 {language}"] = (
            cases["game 8x8 scheme 1"][0], dict(env, LANG=lang), cases["game 8x8 scheme 1"][2])

    results = {name: [] for name in cases}
    try:
        for name, (cmd, env, cwd) in cases.items():  # warm the caches; not counted
            run_once(cmd, env, cwd)
        order = list(cases.items())
        shuffle = random.Random(20261222)
        for i in range(args.runs):
            # A fresh order each round, so no program always follows the same one.
            shuffle.shuffle(order)
            for name, (cmd, env, cwd) in order:
                idle = args.idle if i == 0 and (name.startswith("empty") or
                                                name.endswith("scheme 1")) else 0.0
                results[name].append(run_once(cmd, env, cwd, idle))
            print(f"run {i + 1}/{args.runs}", file=sys.stderr)
        # With a device, each run beside one of the bare window for its exit.
        device = game_folder(args.build, 1, 1, 8, 8, 10, safe_first_press=True)
        folders.append(device)
        drivers = {"disk": dict(base, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=disk.name),
                   "dummy": dict(base, SDL_AUDIODRIVER="dummy")}
        for driver, env in drivers.items():
            runs = []
            for i in range(args.device_runs):
                runs.append(with_device(args.build, device, env, args.idle))
                results.setdefault(f"empty 8x8 beside device {driver}", []).append(
                    run_once(*cases["empty 8x8"]))
                print(f"device {driver} run {i + 1}/{args.device_runs}", file=sys.stderr)
            results[f"device {driver}"] = runs
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
        os.unlink(disk.name)

    summary = summarize(results)
    text = json.dumps(summary, indent=2, ensure_ascii=False)
    if args.json:
        with open(args.json, "w") as f:
            f.write(text)
    else:
        print(text)


if __name__ == "__main__":
    main()
