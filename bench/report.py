#!/usr/bin/env python3
"""Prints the table of tools/bench.sh from the JSON files the benchmarks wrote into FOLDER."""
import datetime
import json
import os
import platform
import sys


def load(path):
    """A results file; one a run did not write reads as empty, so its rows show as not measured."""
    if not os.path.exists(path):
        return {"benchmarks": []}
    with open(path) as f:
        return json.load(f)


def medians(path):
    """Google Benchmark JSON: the median of the repetitions (or the one run), in microseconds."""
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    data = load(path)
    found = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            found[b.get("run_name", b["name"])] = float("nan")
            continue
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        found[b.get("run_name", b["name"])] = b["real_time"] * scale[b["time_unit"]]
    return found


class Counters(dict):
    """One benchmark's counters; a counter it did not report names the benchmark as well."""

    def __init__(self, name, values):
        super().__init__(values)
        self.name = name

    def __missing__(self, key):
        raise KeyError(f"{self.name} {key}")


def counters(path):
    """The counters of the benchmarks that run once over many boards, by their name."""
    found = {}
    for b in load(path)["benchmarks"]:
        # With repetitions the counters come as aggregates named after the run: the median's.
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"]).removesuffix("/iterations:1")
        found[name] = Counters(name, b)
    return found


def us(v):
    if v != v:
        return "error"
    return f"{v / 1000:.2f} ms" if v >= 1000 else f"{v:.1f} µs"


def main():
    folder = sys.argv[1]
    b = medians(os.path.join(folder, "rules.json"))
    b.update(medians(os.path.join(folder, "qt.json")))
    dpr2 = {}
    if os.path.exists(os.path.join(folder, "qt-dpr2.json")):
        dpr2 = medians(os.path.join(folder, "qt-dpr2.json"))
    s = {}
    if os.path.exists(os.path.join(folder, "startup.json")):
        with open(os.path.join(folder, "startup.json")) as f:
            s = json.load(f)

    rows = []
    missing = []

    def row(what, figure, target="", verdict=""):
        rows.append((what, figure, target, verdict))

    def measured(what, fill):
        """The rows fill() adds; when a measure they need is absent (a benchmark filtered out,
        a results file a run did not write), one row under WHAT says so instead."""
        start = len(rows)
        try:
            fill()
        except KeyError as e:
            del rows[start:]
            row(what, "not measured")
            missing.append(str(e.args[0]))

    def ok(good):
        return "met" if good else "**missed**"

    measured("New game, 30 × 24, 360 mines",
             lambda: row("New game, 30 × 24, 360 mines", us(b["NewGame/30x24/360"])))
    for w, h in ((30, 24), (106, 103)):
        def cascade():
            press = b[f"Press/largest-region/{w}/{h}"]
            ref = b[f"ReferenceSweep/largest-region/{w}/{h}"]
            row(f"Left press opening the largest region, {w} × {h} (rules only)", us(press))
            row(f"  the same board by the bounded two-pass sweeps (reference)", us(ref))
            ratio = ref / press
            if (w, h) == (30, 24):
                row("  cascade speed-up over the reference", f"{ratio:.1f} ×", "≥ 10 ×",
                    ok(ratio >= 10))
            else:
                row("  cascade speed-up over the reference", f"{ratio:.1f} ×")
        measured(f"Left press opening the largest region, {w} × {h} (rules only)", cascade)
    for arg, what in ((0, "fresh game"), (1, "every safe cell open (flags all it can)")):
        measured(f"Space key, 30 × 24, {what}", lambda: row(
            f"Space key, 30 × 24, {what}", us(b[f"Space/30x24/360/all-open:{arg}"])))
    measured("Clock tick, 30 × 24",
             lambda: row("Clock tick, 30 × 24", us(b["ClockTick/30x24/360"])))
    c = counters(os.path.join(folder, "rules.json"))
    for key, what, median_target, p99_target in (
            ("NoGuess/generate/30/16/99", "30 × 16, 99 mines", 20, 200),
            ("NoGuess/generate/16/16/40", "16 × 16, 40 mines", 5, None),
            ("NoGuess/generate/8/8/10", "8 × 8, 10 mines", None, None)):
        def no_guess():
            g = c[key]
            if g.get("error_occurred"):
                row(f"Board without guessing after the first press, {what}", "error")
                return
            m, p = g["median_ms"], g["p99_ms"]
            row(f"Board without guessing after the first press, {what}: median",
                us(m * 1000), f"≤ {median_target} ms" if median_target else "",
                ok(m <= median_target) if median_target else "")
            row(f"  99th percentile / worst", f"{us(p * 1000)} / {us(g['worst_ms'] * 1000)}",
                f"≤ {p99_target} ms" if p99_target else "",
                ok(p <= p99_target) if p99_target else "")
            row(f"  boards qualified / won by a player who only presses proven safe cells",
                f"{g['qualified']:.0f} / {g['won']:.0f} of {g['boards']:.0f}", "all won",
                ok(g["won"] == g["boards"]))
        measured(f"Board without guessing after the first press, {what}", no_guess)

    # The larger boards, up to the largest a settings file holds: not played afterwards.
    for key, what, median_target, tail, tail_target in (
            ("NoGuess/generate/30/24/144", "30 × 24, 144 mines", 2, "p99", 10),
            ("NoGuess/generate/60/60/720", "60 × 60, 720 mines", 10, "worst", 50),
            ("NoGuess/generate/106/103/2183", "106 × 103, 2,183 mines", 100, "worst", 400)):
        def larger():
            g = c[key]
            if g.get("error_occurred"):
                row(f"Board without guessing after the first press, {what}", "error")
                return
            m, t = g["median_ms"], g[f"{tail}_ms"]
            row(f"Board without guessing after the first press, {what}: median", us(m * 1000),
                f"≤ {median_target} ms", ok(m <= median_target))
            row(f"  {'99th percentile' if tail == 'p99' else 'worst'}", us(t * 1000),
                f"≤ {tail_target} ms", ok(t <= tail_target))
            row("  boards that qualified within the bound (the rest keep the safe first press)",
                f"{g['qualified']:.0f} of {g['boards']:.0f}", "all", ok(g["qualified"] == g["boards"]))
        measured(f"Board without guessing after the first press, {what}", larger)

    def in_place():
        g = c["NoGuess/in-place"]
        row(f"Board without guessing laid on the window's thread (at most 256 cells: "
            f"{g['boards']:.0f} boards, ten shapes, 10 to 50 % mined): median / worst",
            f"{us(g['median_ms'] * 1000)} / {us(g['worst_ms'] * 1000)}", "≤ 50 ms",
            ok(g["worst_ms"] <= 50))
    measured("Board without guessing laid on the window's thread", in_place)

    for key, what, target in (("Hint/random-play/8/8/10", "8 × 8, 10 mines", None),
                              ("Hint/random-play/16/16/40", "16 × 16, 40 mines", None),
                              ("Hint/random-play/30/16/99", "30 × 16, 99 mines", None),
                              ("Hint/random-play/60/60/720", "60 × 60, 720 mines", None),
                              ("Hint/random-play/106/103/2183", "106 × 103, 2,183 mines", 30),
                              ("Hint/106x103/scattered/1000", "106 × 103, 1,000 mines", 30),
                              ("Hint/106x103/scattered/2183", "106 × 103, 2,183 mines", 30),
                              ("Hint/106x103/scattered/3000", "106 × 103, 3,000 mines", 30)):
        def hint():
            h = c[key]
            kind = "opened in scattered cells" if "scattered" in key else "of random play"
            row(f"Hint, {what}, {h['positions']:.0f} positions {kind}: median",
                us(h["median_ms"] * 1000))
            row("  worst (positions the solver could not count within its bound)",
                f"{us(h['worst_ms'] * 1000)} ({h['not_counted']:.0f})",
                f"≤ {target} ms" if target else "", ok(h["worst_ms"] <= target) if target else "")
        measured(f"Hint, {what}", hint)

    def window_thread():
        qt = counters(os.path.join(folder, "qt.json"))
        for w, h, m in ((8, 8, 10), (16, 16, 40), (16, 16, 80), (30, 16, 99), (30, 24, 144),
                        (60, 60, 720), (106, 103, 2183)):
            q = qt.get(f"WindowThread/{w}/{h}/{m}")
            if q is None:
                continue
            row(f"Longest turn of the window's event loop, {w} × {h}, {m:,} mines, while the "
                f"board without guessing is laid ({q['boards']:.0f} boards; the lay took "
                f"{q['lay_mean_ms']:.1f} ms on average)", f"{q['lay_longest_frame_ms']:.1f} ms",
                "≤ 50 ms", ok(q["lay_longest_frame_ms"] <= 50))
            row(f"  the same while the hint of the opened board is counted (on average "
                f"{q['hint_mean_ms']:.1f} ms)", f"{q['hint_longest_frame_ms']:.1f} ms", "≤ 50 ms",
                ok(q["hint_longest_frame_ms"] <= 50))
    measured("Longest turn of the window's event loop while a board is laid", window_thread)

    def dialog_share():
        d = c["NoGuess/dialog-share"]
        detail = ", ".join(f"{p} % {d[f'share_{p}pct'] * 100:.0f} %"
                           for p in (10, 15, 20, 25, 30, 40, 50))
        row("Field size dialog: sizes × densities that qualify within the bound",
            f"{d['share'] * 100:.0f} % of {d['sizes']:.0f} (by density: {detail})")
        row("  time to lay one of them, median / 99th percentile / worst (fallbacks included)",
            f"{us(d['median_ms'] * 1000)} / {us(d['p99_ms'] * 1000)} / {us(d['worst_ms'] * 1000)}")
    measured("Field size dialog: sizes × densities that qualify within the bound", dialog_share)

    def solver():
        v = c["Solver/30x16/99/random-play"]
        row(f"Solver, 30 × 16, 99 mines, {v['positions']:.0f} positions of random play: median",
            us(v["median_ms"] * 1000), "≤ 5 ms", ok(v["median_ms"] <= 5))
        row("  worst (positions it could not finish within its bound)",
            f"{us(v['worst_ms'] * 1000)} ({v['incomplete']:.0f})", "≤ 50 ms",
            ok(v["worst_ms"] <= 50 and v["incomplete"] == 0))
    measured("Solver, 30 × 16, 99 mines, random play", solver)
    for dpr in (1, 2):
        for arg, what in ((0, "fresh game"), (1, "every safe cell open")):
            title = f"Full repaint on the Qt surface, 30 × 24, {what}, DPR {dpr}"
            measured(title, lambda: row(title, us(b[f"Repaint/30x24/360/dpr:{dpr}/all-open:{arg}"])))
    for dpr in (1, 2):
        for arg, what in ((0, "fresh game"), (1, "every safe cell open")):
            title = f"Modern look's full repaint, 30 × 24, {what}, DPR {dpr}: modern / classic"

            def modern_look():
                classic = b[f"Repaint/30x24/360/dpr:{dpr}/all-open:{arg}"]
                modern = b[f"RepaintModern/30x24/360/dpr:{dpr}/all-open:{arg}"]
                r = modern / classic
                if arg == 1:
                    row(title, f"{us(modern)} / {us(classic)} = {r:.2f} ×", "≤ 1.5 ×", ok(r <= 1.5))
                else:
                    # Closed cells: the classic look leaves them to the background, the modern
                    # one paints each raised.
                    row(title, f"{us(modern)} / {us(classic)} = {r:.2f} ×")
            measured(title, modern_look)
    for look, name in (("classic", "PressAndRepaint"), ("modern", "PressAndRepaintModern")):
        for arg, what in ((0, "opening one numbered cell"), (1, "opening the largest region")):
            title = f"Press plus its repaint in the window, {look} look, 30 × 24, {what}"

            def press_and_repaint():
                v = b[f"{name}/30x24/largest-region:{arg}"]
                row(title, us(v), "< 1 ms", ok(v < 1000))
            measured(title, press_and_repaint)
    # The largest board game.ini can ask for, at DPR 1 here and at DPR 2 from its own run.
    title = "Press plus its repaint in the window, 106 × 103, opening the largest region, DPR 1"
    measured(title, lambda: row(title, us(b["PressAndRepaint/106x103/largest-region:1"])))
    title = "Press plus its repaint in the window, 106 × 103, opening the largest region, DPR 2"

    def largest_dpr2():
        v = dpr2["PressAndRepaint/106x103/largest-region:1"]
        row(title, us(v), "< 8 ms", ok(v < 8000))
    measured(title, largest_dpr2)
    for arg, what in ((0, "an arrow moving the cursor"),
                      (1, "Enter opening the largest region")):
        title = f"Key plus its repaint in the window, 30 × 24, {what}"

        def key_and_repaint():
            v = b[f"KeyAndRepaint/30x24/enter:{arg}"]
            row(title, us(v), "< 1 ms", ok(v < 1000))
        measured(title, key_and_repaint)

    for board in ("8x8", "30x24"):
        nice = board.replace("x", " × ")
        g, e = s.get(f"game {board} scheme 1"), s.get(f"empty {board}")
        if not g or not e:
            missing.append(f"game {board} scheme 1" if not g else f"empty {board}")
            row(f"Start to first frame, {nice}: game / empty Qt window", "not measured")
            continue
        # The default board holds the tighter bounds: it is what every start shows. Memory is
        # judged for the game's own part, the silent build, and for the game with SDL2 and the
        # libraries Debian links it with.
        frame = "1.05" if board == "8x8" else "1.10"
        memory, own = "1.30", "1.15"
        r = g["first_frame_ms"] / e["first_frame_ms"]
        row(f"Start to first frame, {nice}: game / empty Qt window",
            f"{g['first_frame_ms']:.1f} / {e['first_frame_ms']:.1f} ms = {r:.2f} ×",
            f"≤ {frame} ×", ok(r <= float(frame)))
        r = g["peak_kb"] / e["peak_kb"]
        row(f"Peak memory, {nice}: game / empty Qt window",
            f"{g['peak_kb'] / 1024:.1f} / {e['peak_kb'] / 1024:.1f} MiB = {r:.2f} ×",
            f"≤ {memory} ×", ok(r <= float(memory)))
        row(f"Ctrl+Q to exit, {nice}: game / empty Qt window",
            f"{g['exit_ms']:.1f} / {e['exit_ms']:.1f} ms")
        q = s.get(f"silent {board}")
        if q:
            # The same source without SDL2: what the sound costs the start, if anything.
            row(f"  first frame, silent build (no SDL2) / empty Qt window",
                f"{q['first_frame_ms']:.1f} / {e['first_frame_ms']:.1f} ms = "
                f"{q['first_frame_ms'] / e['first_frame_ms']:.2f} ×")
            r = q["peak_kb"] / e["peak_kb"]
            row(f"  peak memory, silent build (no SDL2) / empty Qt window",
                f"{q['peak_kb'] / 1024:.1f} / {e['peak_kb'] / 1024:.1f} MiB = {r:.2f} ×",
                f"≤ {own} ×", ok(r <= float(own)))
            row(f"  first frame, game / silent build",
                f"{g['first_frame_ms']:.1f} / {q['first_frame_ms']:.1f} ms = "
                f"{g['first_frame_ms'] / q['first_frame_ms']:.2f} ×")
            row(f"  peak memory, game / silent build",
                f"{g['peak_kb'] / 1024:.1f} / {q['peak_kb'] / 1024:.1f} MiB = "
                f"{g['peak_kb'] / q['peak_kb']:.2f} ×")
        # Sound adds nothing measurable unless the default setup is slower by more than twice
        # the standard error of the difference of the medians (from each side's MAD), and 1 ms.
        # Faster is noise: the sound can only add work.
        def se(x):
            return 1.2533 * 1.4826 * x["first_frame_ms_mad"] / x["runs"] ** 0.5
        for other, what in ((f"game {board} scheme 0", "scheme 0 (no sound files read)"),
                            (f"game {board} scheme 1 SDL dummy", "SDL dummy driver"),
                            (f"game {board} scheme 1 SDL disk", "SDL disk driver")):
            title = f"  first frame, scheme 1 default driver minus {what}"

            def sound_cost():
                o = s[other]
                d = g["first_frame_ms"] - o["first_frame_ms"]
                bound = max(2 * (se(g) ** 2 + se(o) ** 2) ** 0.5, 1.0)
                row(title, f"{d:+.1f} ms (noise ±{bound:.1f})", "not measurable", ok(d <= bound))
            measured(title, sound_cost)
        # The translation is loaded only for a language that has one: English against Russian.
        en, ru = s.get(f"game {board} scheme 1 English"), s.get(f"game {board} scheme 1 Russian")
        if en and ru:
            d = en["first_frame_ms"] - ru["first_frame_ms"]
            bound = max(2 * (se(en) ** 2 + se(ru) ** 2) ** 0.5, 1.0)
            row("  first frame, English (translation loaded) minus Russian (none)",
                f"{d:+.1f} ms (noise ±{bound:.1f})", "not measurable", ok(d <= bound))
            row("  peak memory, English minus Russian",
                f"{(en['peak_kb'] - ru['peak_kb']) / 1024:+.2f} MiB")
        row(f"Idle CPU over a few seconds after the start, {nice}: game / empty",
            f"{g['idle_cpu_percent']:.2f} % / {e['idle_cpu_percent']:.2f} %", "≈ 0",
            ok(g["idle_cpu_percent"] < 0.5))

    g, e = s.get("game 106x103 DPR 2"), s.get("empty 106x103 DPR 2")
    if g and e:
        row("Start to first frame, 106 × 103 at DPR 2: game / empty Qt window",
            f"{g['first_frame_ms']:.1f} / {e['first_frame_ms']:.1f} ms = "
            f"{g['first_frame_ms'] / e['first_frame_ms']:.2f} ×")
        row("Peak memory, 106 × 103 at DPR 2: game / empty Qt window",
            f"{g['peak_kb'] / 1024:.1f} / {e['peak_kb'] / 1024:.1f} MiB = "
            f"{g['peak_kb'] / e['peak_kb']:.2f} ×")

    # With an audio device open at some time in the run: SDL's disk and dummy drivers.
    for driver in ("disk", "dummy"):
        d = s.get(f"device {driver}")
        if not d:
            continue
        worst = d["max"]
        for what, k, target, bound in (("idle", "idle", "0", 0.5),
                                       ("paused", "paused", "0", 0.5),
                                       ("minimised", "minimised", "0", 0.5),
                                       ("clock running", "clock", "≤ 1", 1.5)):
            if k not in d:
                continue
            row(f"Wake-ups per second, 8 × 8, SDL {driver} driver, {what}, from 1.5 s after "
                f"the last sound (median, worst of {d['runs']})",
                f"{d[k]:.1f} ({worst[k]:.1f})", target, ok(worst[k] <= bound))
        e = s.get(f"empty 8x8 beside device {driver}")
        if e:
            diff = d["exit_ms"] - e["exit_ms"]
            row(f"Ctrl+Q to exit while a sound plays, 8 × 8, SDL {driver} driver: game / "
                f"empty Qt window", f"{d['exit_ms']:.1f} / {e['exit_ms']:.1f} ms "
                f"({diff:+.1f} ms)", "within 5 ms", ok(diff <= 5))

    # The same game natively on a Wayland compositor beside Xvfb (bench/wayland_startup.py).
    wl = load(os.path.join(folder, "wayland.json"))
    title = "Start to first frame, 8 × 8: native Wayland (sway, headless) / Xvfb"

    def wayland():
        w, x = wl["wayland"]["first_frame_ms"], wl["xvfb"]["first_frame_ms"]
        row(title, f"{w:.1f} / {x:.1f} ms = {w / x:.2f} ×", "≤ 1.10 ×", ok(w / x <= 1.10))
        q = wl["wayland qt frames"]["first_frame_ms"]
        row("  first frame, Qt's own window frames (its EGL loaded) / Xvfb",
            f"{q:.1f} / {x:.1f} ms = {q / x:.2f} ×")
    measured(title, wayland)

    # Through a real sound server (bench/sound_latency.py): PulseAudio, a null sink.
    a = Counters("sound.json", load(os.path.join(folder, "sound.json")))
    title = ("Press to its first sample at the sink, PulseAudio, 8 × 8, a flag, the device closed "
             "before (the sound opens it): median / 95th percentile")

    def sound_server():
        row(f"{title} of {a['runs']}", f"{a['closed_median_ms']:.1f} / {a['closed_p95_ms']:.1f} ms")
        row("  the same, the device still open from a sound 120 ms before",
            f"{a['open_median_ms']:.1f} / {a['open_p95_ms']:.1f} ms")
        row("Reopening the device at a sound after it closed, request to sound queued, "
            "PulseAudio: median / 95th percentile",
            f"{a['player_reopen_median_ms']:.2f} / {a['player_reopen_p95_ms']:.2f} ms",
            "a few ms", ok(a["player_reopen_median_ms"] <= 5))
    measured(title, sound_server)

    print(f"Measured {datetime.date.today().isoformat()} on {platform.machine()}, "
          f"{os.cpu_count()} CPUs, Release build, medians.\n")
    print("| Measure | Figure | Target | |")
    print("|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")
    if missing:
        # A benchmark filtered out, or a results file a run did not write: the table is short of
        # these, and says so rather than stopping at the first.
        missing = list(dict.fromkeys(missing))
        print(f"\nNot measured ({len(missing)}): " + ", ".join(missing))


if __name__ == "__main__":
    main()
