#!/usr/bin/env python3
"""Synthesizes the game's eight wave files into wav/: 16-bit PCM, 22050 Hz, mono, each short.

The first scheme is a soft sine voice, the second a brighter plucked/square one, each with a
start chime, a click for an opened cell, a tick for a flag and a low thud for a mine. The
output is deterministic, so running this again reproduces the checked-in files byte for byte.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, decay, shape="sine", attack=0.004, glide=0.0, harmonics=()):
    """One note: attack ramp, exponential decay of time constant `decay`, optional pitch glide."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + glide * t / seconds) if glide else freq
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            # A softened square: the first odd harmonics only, so it buzzes without aliasing.
            v = sum(math.sin(k * phase) / k for k in (1, 3, 5, 7)) * 0.8
        elif shape == "triangle":
            v = (2 / math.pi) * math.asin(math.sin(phase))
        else:
            raise ValueError(shape)
        for k, a in harmonics:
            v += a * math.sin(k * phase)
        env = min(1.0, t / attack) if attack else 1.0
        env *= math.exp(-t / decay)
        out.append(v * env)
    return out


def noise(seconds, decay, seed, smooth=0.0):
    """A decaying noise burst; `smooth` (0..1) is a one-pole low-pass that softens it."""
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    out = []
    y = 0.0
    for i in range(n):
        x = rnd.uniform(-1.0, 1.0)
        y = smooth * y + (1 - smooth) * x
        out.append(y * math.exp(-(i / RATE) / decay))
    return out


def mix(*parts):
    """Sums (offset_seconds, samples, gain) parts into one track."""
    length = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, s, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(s):
            out[start + i] += v * gain
    return out


def finish(samples, peak=0.7, fade=0.006):
    """Normalizes to `peak` of full scale and fades both ends, so no sound starts or ends with a click."""
    top = max(abs(v) for v in samples) or 1.0
    n = len(samples)
    f = max(1, int(RATE * fade))
    out = []
    for i, v in enumerate(samples):
        g = min(1.0, i / f, (n - 1 - i) / f)
        out.append(v / top * peak * g)
    return out


def write(path, samples):
    data = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def sounds():
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.5
    bell = ((2, 0.25), (3, 0.08))
    first = {
        # A rising major arpeggio of soft bells.
        "началоигры": mix(
            (0.00, tone(c5, 0.40, 0.12, harmonics=bell), 1.0),
            (0.08, tone(e5, 0.32, 0.12, harmonics=bell), 0.9),
            (0.16, tone(g5, 0.28, 0.12, harmonics=bell), 0.8),
        ),
        # A soft wooden click: a short mellow noise tap over a low knock.
        "ход": mix(
            (0.0, noise(0.05, 0.006, seed=1, smooth=0.6), 0.6),
            (0.0, tone(900, 0.05, 0.010, attack=0.001), 0.5),
        ),
        # A dry high tick, shorter and brighter than the click.
        "флаг": mix((0.0, tone(2400, 0.035, 0.005, attack=0.0005), 1.0),
                    (0.0, noise(0.02, 0.002, seed=2), 0.3)),
        # A low thud: a falling sub tone with a dull noise body.
        "ошибка": mix(
            (0.0, tone(90, 0.40, 0.10, attack=0.002, glide=-0.45), 1.0),
            (0.0, noise(0.25, 0.04, seed=3, smooth=0.93), 0.8),
        ),
    }
    second = {
        # A falling fourth-and-fifth figure in a square voice, like a little organ.
        "началоигры": mix(
            (0.00, tone(c6, 0.18, 0.08, shape="square"), 0.8),
            (0.12, tone(g5, 0.18, 0.08, shape="square"), 0.8),
            (0.24, tone(c5, 0.22, 0.10, shape="square"), 0.9),
        ),
        # A round pop: a triangle tone bending upwards.
        "ход": tone(420, 0.06, 0.015, shape="triangle", attack=0.001, glide=0.9),
        # A double tick in a square voice.
        "флаг": mix((0.0, tone(1600, 0.025, 0.005, shape="square", attack=0.0005), 1.0),
                    (0.04, tone(1900, 0.025, 0.005, shape="square", attack=0.0005), 0.8)),
        # A buzzing low crunch: a square tone falling under a rough noise.
        "ошибка": mix(
            (0.0, tone(140, 0.38, 0.09, shape="square", attack=0.002, glide=-0.6), 0.9),
            (0.0, noise(0.30, 0.05, seed=4, smooth=0.7), 0.6),
        ),
    }
    return first, second


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "wav"
    folder.mkdir(parents=True, exist_ok=True)
    first, second = sounds()
    for scheme, suffix in ((first, ""), (second, "1")):
        for name, samples in scheme.items():
            write(folder / f"{name}{suffix}.wav", finish(samples))
    for p in sorted(folder.glob("*.wav")):
        with wave.open(str(p)) as w:
            print(f"{p.name}: {w.getnframes() / w.getframerate():.3f} s, {p.stat().st_size} bytes")


if __name__ == "__main__":
    main()
