#!/usr/bin/env python3
"""The game's first frame natively on Wayland beside Xvfb, run inside tools/wayland-run.sh.

Starts an Xvfb of its own beside the compositor and, in a new order each round, the same game
on each: on Xvfb (xcb), on the compositor (wayland: the compositor draws the frames, so Qt loads
no EGL), and on the compositor with Qt's own frames asked for (QT_WAYLAND_DISABLE_WINDOWDECORATION=0,
the start as it was: Qt loads its EGL integration to ask whether it may draw them). First frame
is the time from just before exec to the stamp MIRVAK_REPORT_FIRST_FRAME prints; the game is
ended by SIGTERM after it. Medians of the runs go to --json.
"""
import argparse
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def first_frame(program, env, cwd):
    t0 = time.monotonic_ns()
    p = subprocess.Popen([program], env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    stamp = None
    for line in p.stderr:
        if line.startswith("first-frame "):
            stamp = int(line.split()[1])
            break
    p.terminate()
    try:
        p.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        raise RuntimeError(f"SIGTERM did not end the game on {env.get('QT_QPA_PLATFORM')} "
                           "in 10 s") from None
    if stamp is None:
        raise RuntimeError(f"no first frame: {env.get('QT_QPA_PLATFORM')}")
    return (stamp - t0) / 1e6


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--json")
    args = ap.parse_args()
    if not os.environ.get("WAYLAND_DISPLAY"):
        sys.exit("wayland_startup.py: run it inside tools/wayland-run.sh")
    work = tempfile.mkdtemp(prefix="mirvak-wayland-bench.")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                             "-screen", "0", "1024x768x24"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    try:
        display = ":" + xvfb.stdout.readline().strip()
        shutil.copy(os.path.join(args.build, "mirvak"), work)
        wav = os.path.join(args.build, "wav")
        if os.path.isdir(wav):
            shutil.copytree(wav, os.path.join(work, "wav"))
        program = os.path.join(work, "mirvak")
        base = dict(os.environ, MIRVAK_REPORT_FIRST_FRAME="1", SDL_AUDIODRIVER="dummy")
        base.pop("QT_WAYLAND_DISABLE_WINDOWDECORATION", None)
        kinds = {
            "xvfb": dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=display),
            "wayland": dict(base, QT_QPA_PLATFORM="wayland"),
            "wayland qt frames": dict(base, QT_QPA_PLATFORM="wayland",
                                      QT_WAYLAND_DISABLE_WINDOWDECORATION="0"),
        }
        for env in kinds.values():  # the first start of each reads the files from disk
            first_frame(program, env, work)
        times = {k: [] for k in kinds}
        for _ in range(args.runs):
            order = list(kinds)
            random.shuffle(order)
            for k in order:
                times[k].append(first_frame(program, kinds[k], work))
        result = {k: {"first_frame_ms": statistics.median(v), "runs": len(v)}
                  for k, v in times.items()}
        for k, v in result.items():
            print(f"{k}: first frame {v['first_frame_ms']:.1f} ms (median of {v['runs']})")
        if args.json:
            with open(args.json, "w") as f:
                json.dump(result, f, indent=1)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
