#!/usr/bin/env python3
"""Synthesises the game's sound effects and its music loop as mono 16-bit WAV files.

Usage: tools/make_sounds.py [OUTPUT_FOLDER]    (default: assets/sounds)

Everything is in F major, so that effects never clash with the music behind them.
"""

import math
import struct
import sys
import wave
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}


@dataclass(frozen=True)
class Instrument:
    """A sum of fading sine waves, each (multiple of the pitch, level, seconds to fade to 1/e)."""

    attack: float
    overtones: tuple


HARP = Instrument(0.006, ((1, 1, 0.75), (2, 0.36, 0.38), (3, 0.14, 0.2), (4, 0.05, 0.12)))
CELESTA = Instrument(0.008, ((1, 1, 0.8), (2, 0.14, 0.45), (4, 0.05, 0.14)))
BASS = Instrument(0.025, ((1, 1, 1.1), (2, 0.4, 0.7), (3, 0.1, 0.4)))
CHIME = Instrument(0.002, ((1, 1, 0.11), (2, 0.25, 0.06), (3, 0.08, 0.03)))
MARIMBA = Instrument(0.003, ((1, 1, 0.09), (2, 0.2, 0.05), (4, 0.22, 0.02)))
WOODBLOCK = Instrument(0.001, ((1, 1, 0.018), (2.4, 0.4, 0.009), (4.1, 0.15, 0.005)))


def frequency(note):
    """The pitch in hertz of a note such as "Bb3"."""
    semitones_above_a4 = SEMITONES[note[:-1]] - 9 + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones_above_a4 / 12)


@lru_cache(maxsize=None)
def tone(instrument, note):
    """The samples of one note, left to ring out."""
    length = int(RATE * 4 * max(fade for _, _, fade in instrument.overtones))
    samples = [0.0] * length
    for multiple, level, fade in instrument.overtones:
        step = math.tau * frequency(note) * multiple / RATE
        if step >= math.pi:  # Too high for the sample rate: it would fold back out of tune.
            continue
        for i in range(length):
            samples[i] += level * math.sin(step * i) * math.exp(-i / (fade * RATE))
    attack, release = instrument.attack * RATE, length / 4
    return [s * min(1, i / attack, (length - 1 - i) / release) for i, s in enumerate(samples)]


def mix(notes):
    """Adds up notes given as (start in seconds, instrument, note, level)."""
    track = []
    for start, instrument, note, level in notes:
        samples = tone(instrument, note)
        offset = round(start * RATE)
        track.extend([0.0] * (offset + len(samples) - len(track)))
        for i, sample in enumerate(samples, offset):
            track[i] += level * sample
    return track


def run(instrument, notes, gap, start=0.0, level=1.0):
    """Notes one after another, `gap` seconds apart."""
    return [(start + i * gap, instrument, note, level) for i, note in enumerate(notes.split())]


def fade_out(track, seconds):
    """Cuts a track to a length, fading over the second half."""
    length = int(seconds * RATE)
    return [s * min(1, 2 * (length - 1 - i) / length) for i, s in enumerate(track[:length])]


def with_room(track):
    """Adds a few quiet, unevenly spaced echoes."""
    result = track + [0.0] * RATE
    for delay, level in ((0.043, 0.16), (0.097, 0.13), (0.173, 0.1), (0.281, 0.08), (0.457, 0.06)):
        for i, sample in enumerate(track, int(delay * RATE)):
            result[i] += level * sample
    return result


def looped(track, seconds):
    """Wraps whatever rings past the end around to the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    result = [0.0] * length
    for i, sample in enumerate(track):
        result[i % length] += sample
    return result


def tap():
    return mix([(0, WOODBLOCK, "C5", 1)])


def fail():
    return mix(run(MARIMBA, "D4 A3", 0.11))


def coin():
    return mix(run(CHIME, "C6", 0, level=0.7) + run(CHIME, "F6", 0, start=0.06))


def build():
    return mix(run(WOODBLOCK, "F4 A4", 0.09) + run(MARIMBA, "F4 C5", 0, start=0.18, level=0.55))


def level_up():
    climb = run(HARP, "F4 A4 C5 F5", 0.1)
    chord = run(CELESTA, "C5 F5 A5 C6", 0.015, start=0.46, level=0.6)
    return fade_out(with_room(mix(climb + chord + [(0.46, BASS, "F3", 0.7)])), 2.0)


def reward():
    sparkle = run(CHIME, "F5 A5 C6 D6 F6", 0.06)
    return fade_out(with_room(mix(sparkle + run(CELESTA, "A5 F6", 0, start=0.3, level=0.4))), 1.2)


BEAT = 0.68
BEATS_PER_BAR = 3

# The bass note, then the three notes that the harp walks up and down.
CHORDS = {
    "F": "F2 F3 A3 C4",
    "Am": "A2 E3 A3 C4",
    "Bb": "Bb2 F3 Bb3 D4",
    "C": "C3 G3 C4 E4",
    "Dm": "D3 F3 A3 D4",
    "Gm": "G2 G3 Bb3 D4",
}

# A slow waltz, one bar to a line: its chord, and the tune in half beats ("." lets a note ring).
WALTZ = (
    ("F", "A4 . C5 . F5 ."),
    ("Am", "E5 . . D5 C5 ."),
    ("Bb", "D5 . F5 . D5 ."),
    ("F", "C5 . . . . ."),
    ("Gm", "Bb4 . D5 . C5 Bb4"),
    ("Dm", "A4 . . . F4 ."),
    ("Gm", "G4 . A4 . Bb4 ."),
    ("C", "G4 . . . . ."),
    ("Dm", "A4 . D5 . F5 ."),
    ("Am", "A5 . . G5 E5 ."),
    ("Bb", "F5 . . E5 D5 ."),
    ("F", "C5 . . . A4 ."),
    ("Gm", "Bb4 . D5 . F5 ."),
    ("C", "E5 . C5 . G4 ."),
    ("F", "A4 . . G4 F4 ."),
    ("C", ". . . . G4 ."),
)


def music():
    notes = []
    for bar, (chord, tune) in enumerate(WALTZ):
        start = bar * BEATS_PER_BAR * BEAT
        bass, low, middle, high = CHORDS[chord].split()
        notes.append((start, BASS, bass, 0.4))
        notes.append((start, HARP, low, 0.2))
        notes += run(HARP, f"{middle} {high} {middle}", BEAT / 2, start + BEAT / 2, 0.17)
        notes.append((start + 2 * BEAT, HARP, high, 0.14))
        for step, note in enumerate(tune.split()):
            if note != ".":
                notes.append((start + step * BEAT / 2, CELESTA, note, 0.5 if step == 0 else 0.4))
    return looped(with_room(mix(notes)), len(WALTZ) * BEATS_PER_BAR * BEAT)


# Each sound with its peak level: the more often it is heard, the quieter it is.
SOUNDS = {
    "Tap": (tap, 0.3),
    "Fail": (fail, 0.4),
    "Coin": (coin, 0.3),
    "Build": (build, 0.45),
    "LevelUp": (level_up, 0.55),
    "Reward": (reward, 0.45),
    "Music": (music, 0.25),
}


def write(path, track, peak):
    gain = peak * 32767 / max(map(abs, track))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(track)}h", *(round(s * gain) for s in track)))


def main():
    default = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    for name, (compose, peak) in SOUNDS.items():
        write(folder / f"{name}.wav", compose(), peak)


if __name__ == "__main__":
    main()
