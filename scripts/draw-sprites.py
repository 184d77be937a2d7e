#!/usr/bin/env python3
"""Draws the sample's interface pictures that are plain shapes (marks and badges) into assets/sample/sprites.

Standard library only: each picture is drawn at four times its size from shape tests and averaged down,
then written as an RGBA PNG. Run it again after changing a shape; it rewrites only the files it draws.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sample", "sprites")
SCALE = 4


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def draw(width, height, layers):
    """layers: (inside(x, y) -> bool, (r, g, b, a)) painted in order; x and y in picture pixels."""
    out = []
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(SCALE):
                for sx in range(SCALE):
                    x, y = px + (sx + 0.5) / SCALE, py + (sy + 0.5) / SCALE
                    cr = cg = cb = ca = 0.0
                    for inside, (lr, lg, lb, la) in layers:
                        if inside(x, y):
                            la /= 255.0
                            cr, cg, cb = lr * la + cr * (1 - la), lg * la + cg * (1 - la), lb * la + cb * (1 - la)
                            ca = la + ca * (1 - la)
                    r, g, b, a = r + cr * ca, g + cg * ca, b + cb * ca, a + ca
            n = SCALE * SCALE
            alpha = a / n
            if alpha > 0:
                out += [round(r / a), round(g / a), round(b / a), round(alpha * 255)]
            else:
                out += [0, 0, 0, 0]
    return out


def rounded_box(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def thick_polyline(points, width):
    def near(x, y):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2:
                return True
        return False
    return near


def check_mark(size=48):
    """A toggle that is on: a green rounded box with a white tick."""
    s = size
    return draw(s, s, [
        (rounded_box(2, 2, s - 2, s - 2, s * 0.18), (38, 150, 72, 255)),
        (rounded_box(4, 4, s - 4, s - 4, s * 0.15), (70, 190, 100, 255)),
        (thick_polyline([(s * 0.24, s * 0.52), (s * 0.43, s * 0.70), (s * 0.77, s * 0.32)], s * 0.13),
         (255, 255, 255, 255)),
    ])


PICTURES = {
    "UI/Common/ui_check.png": (48, 48, check_mark),
}

if __name__ == "__main__":
    for name, (w, h, painter) in PICTURES.items():
        write_png(os.path.join(ROOT, name), w, h, painter())
        print("drawn", name)
