#!/usr/bin/env python3
"""Writes the game's short mono sound effects (16-bit WAV) from the
parameters in assets/sounds/sounds.json: each sound is a run of notes
(start Hz, end Hz, seconds) of one wave shape, with a short attack and an
exponential release so that no note clicks. The output is the same bytes on
every run (the noise is seeded), so the WAVs are committed as generated.

  python3 scripts/make-sounds.py [assets/sounds]
"""
import json
import math
import random
import struct
import sys
import wave
from pathlib import Path


def sample(shape, phase, rng):
    if shape == "sine":
        return math.sin(2 * math.pi * phase)
    if shape == "triangle":
        return 4 * abs((phase % 1) - 0.5) - 1
    if shape == "square":
        return 1.0 if (phase % 1) < 0.5 else -1.0
    if shape == "noise":
        return rng.uniform(-1, 1)
    raise ValueError(f"unknown wave shape {shape}")


def render(sound, rate, seed):
    rng = random.Random(seed)
    out = []
    phase = 0.0
    for start, end, seconds in sound["Notes"]:
        frames = int(round(seconds * rate))
        attack = max(1, int(0.005 * rate))
        for i in range(frames):
            t = i / frames
            frequency = start + (end - start) * t
            phase += frequency / rate
            envelope = min(1.0, i / attack) * math.exp(-4.0 * t)
            value = sample(sound["Wave"], phase, rng)
            if sound["Wave"] == "noise":
                # A swept band of noise: noise times a tone of the sweep.
                value *= math.sin(2 * math.pi * phase)
            out.append(value * envelope * sound["Volume"])
    return out


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    params = json.loads((folder / "sounds.json").read_text())
    rate = params["SampleRate"]
    for index, (name, sound) in enumerate(sorted(params["Sounds"].items())):
        samples = render(sound, rate, index)
        with wave.open(str(folder / f"{name}.wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    print(f"wrote {len(params['Sounds'])} sounds to {folder}")


if __name__ == "__main__":
    main()
