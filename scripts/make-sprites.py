#!/usr/bin/env python3
"""Draws the kit's small sprites as PNG files into assets/sprites: a white
rounded panel (64 x 64, corner radius 16, anti-aliased edge) that themes tint
and slice. The same bytes on every run, so the PNGs are committed as drawn.

  python3 scripts/make-sprites.py [assets/sprites]
"""
import struct
import sys
import zlib
from pathlib import Path


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def rounded_panel(size, radius):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # Distance outside the rounded rectangle, sampled at the pixel centre.
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5 - radius
            alpha = max(0.0, min(1.0, 0.5 - d))
            row += [255, 255, 255, int(round(alpha * 255))]
        rows.append(row)
    return rows


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "panel_rounded.png").write_bytes(png(64, 64, rounded_panel(64, 16)))
    print(f"wrote panel_rounded.png to {folder}")


if __name__ == "__main__":
    main()
