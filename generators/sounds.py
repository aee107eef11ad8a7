#!/usr/bin/env python3
"""Writes the ring and the click sounds of the time calculator into data/time/sounds.

Run it from the repository's root after changing a sound: python3 generators/sounds.py
Each sound is a sum of decaying sine partials, written as 16-bit mono wave files.
"""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "data" / "time" / "sounds"


def tone(seconds, partials, attack=0.002, noise=0.0):
    """partials: (frequency, loudness, decay per second)."""
    count = int(seconds * RATE)
    seed = 12345
    samples = []
    for i in range(count):
        t = i / RATE
        value = sum(loud * math.exp(-decay * t) * math.sin(2 * math.pi * freq * t) for freq, loud, decay in partials)
        if noise:
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            value += noise * math.exp(-400 * t) * (seed / 0x3FFFFFFF - 1)
        value *= min(1.0, t / attack)
        fade = min(1.0, (count - i) / (0.004 * RATE))
        samples.append(value * fade)
    return samples


def write(name, samples, peak=0.7):
    top = max(abs(s) for s in samples) or 1
    frames = b"".join(struct.pack("<h", int(s / top * peak * 32767)) for s in samples)
    with wave.open(str(FOLDER / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(frames)


def ring():
    """Two strikes of a small bell, the second a little softer."""
    strike = tone(0.45, [(880, 1.0, 6), (2210, 0.5, 9), (3520, 0.25, 14), (1320, 0.3, 7)])
    second = [s * 0.8 for s in strike]
    gap = [0.0] * int(0.05 * RATE)
    return strike + gap + second


SOUNDS = {
    "ring.wav": ring,
    "tick.wav": lambda: tone(0.05, [(2000, 0.6, 90), (3100, 0.3, 120)], noise=0.5),
    "wood.wav": lambda: tone(0.09, [(720, 1.0, 45), (1850, 0.4, 70)]),
    "beep.wav": lambda: tone(0.12, [(1046, 1.0, 12)], attack=0.006),
    "drop.wav": lambda: tone(0.14, [(1500, 0.8, 30), (600, 0.6, 25)]),
    "chirp.wav": lambda: tone(0.08, [(2637, 1.0, 40), (3951, 0.4, 60)]),
}


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make())
        print(FOLDER / name)
