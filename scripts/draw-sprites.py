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


def check_box(size=48):
    """A toggle that is off: the empty box the tick of `check_mark` fills, a light rim round a dark well."""
    s = size
    return draw(s, s, [
        (rounded_box(2, 2, s - 2, s - 2, s * 0.18), (190, 200, 215, 255)),
        (rounded_box(5, 5, s - 5, s - 5, s * 0.14), (24, 30, 40, 255)),
    ])


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def gun_icon(plate, rim, barrel_length, barrel_width, turret_radius, brake):
    """A gun's icon: a rounded plate in the tank's colours with the turret and its barrel from above."""
    def paint(size=48):
        s = size
        cy = s / 2
        tx = s * 0.36
        layers = [
            (rounded_box(1, 1, s - 1, s - 1, s * 0.2), rim),
            (rounded_box(3, 3, s - 3, s - 3, s * 0.17), plate),
            (box(tx, cy - barrel_width / 2, tx + barrel_length, cy + barrel_width / 2), (245, 243, 230, 255)),
            (circle(tx, cy, turret_radius), (245, 243, 230, 255)),
            (circle(tx, cy, turret_radius * 0.45), (plate[0] // 2 + 60, plate[1] // 2 + 60, plate[2] // 2 + 60, 255)),
        ]
        if brake:
            end = tx + barrel_length
            layers.append((box(end - 4, cy - barrel_width * 0.9, end, cy + barrel_width * 0.9), (245, 243, 230, 255)))
        return draw(s, s, layers)
    return paint


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def shade(colour, f):
    return tuple(max(0, min(255, round(c * f))) for c in colour[:3]) + (255,)


def driver_portrait(hair, shirt):
    """A driver's portrait on a clear ground, so that the crew carousel's dark tint of a driver who is
    not yet for hire shows the driver's outline."""
    def paint(size=128):
        s = size
        skin = (235, 200, 160, 255)
        shoulders = rounded_box(s * 0.16, s * 0.66, s * 0.84, s * 1.2, s * 0.16)
        return draw(s, s, [
            (shoulders, shirt),
            (box(s * 0.42, s * 0.56, s * 0.58, s * 0.72), shade(skin, 0.9)),
            (thick_polyline([(s * 0.40, s * 0.67), (s * 0.5, s * 0.76), (s * 0.60, s * 0.67)], s * 0.05),
             shade(shirt, 0.7)),
            (ellipse(s * 0.5, s * 0.34, s * 0.21, s * 0.22), hair),
            (ellipse(s * 0.5, s * 0.42, s * 0.17, s * 0.2), skin),
            (lambda x, y: ellipse(s * 0.5, s * 0.30, s * 0.2, s * 0.13)(x, y) and y < s * 0.31, hair),
            (ellipse(s * 0.43, s * 0.42, s * 0.018, s * 0.022), (60, 45, 40, 255)),
            (ellipse(s * 0.57, s * 0.42, s * 0.018, s * 0.022), (60, 45, 40, 255)),
            (thick_polyline([(s * 0.45, s * 0.52), (s * 0.55, s * 0.52)], s * 0.02), (170, 100, 90, 255)),
        ])
    return paint


def clock(size=24):
    """The countdown's clock: a white dial with two hands, drawn to be tinted with its text."""
    s = size
    c = s / 2
    ring = lambda x, y: (s * 0.36) ** 2 <= (x - c) ** 2 + (y - c) ** 2 <= (s * 0.46) ** 2
    return draw(s, s, [
        (ring, (255, 255, 255, 255)),
        (thick_polyline([(c, c), (c, s * 0.24)], s * 0.1), (255, 255, 255, 255)),
        (thick_polyline([(c, c), (s * 0.72, c)], s * 0.1), (255, 255, 255, 255)),
    ])


def power_arc(width=240, height=120):
    """The power dial's gauge: the upper half of a white ring around the bottom centre, tinted by its image
    and swept from the left end to the right one by a half-circle fill."""
    c = width / 2
    band = lambda x, y: y <= height and (c * 0.76) ** 2 <= (x - c) ** 2 + (y - height) ** 2 <= (c * 0.98) ** 2
    return draw(width, height, [(band, (255, 255, 255, 255))])


def empty_slot(mark):
    """An empty slot of the refit screen: a dark rounded box with a faint outline of what goes in it."""
    def paint(s=52):
        frame = rounded_box(1, 1, s - 1, s - 1, s * 0.14)
        inner = rounded_box(3, 3, s - 3, s - 3, s * 0.11)
        return draw(s, s, [(frame, (78, 90, 112, 255)), (inner, (38, 46, 62, 255))] +
                    [(shape, (104, 116, 140, 255)) for shape in mark(s)])
    return paint


def cartridge(s):
    """A shell standing upright: a round-nosed body over a wider rim."""
    c = s / 2
    nose = lambda x, y: (x - c) ** 2 + (y - s * 0.34) ** 2 <= (s * 0.12) ** 2 and y <= s * 0.34
    return [nose, box(c - s * 0.12, s * 0.34, c + s * 0.12, s * 0.70), box(c - s * 0.16, s * 0.70, c + s * 0.16, s * 0.78)]


def star(s):
    """A five-pointed star in the middle of the slot."""
    c, outer, inner = s / 2, s * 0.30, s * 0.13
    points = [(c + (outer if i % 2 == 0 else inner) * math.sin(i * math.pi / 5),
               c - (outer if i % 2 == 0 else inner) * math.cos(i * math.pi / 5)) for i in range(10)]

    def inside(x, y):
        hit = False
        for i in range(10):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % 10]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return [inside]


def achievement_none(size=48):
    """An achievement not earned yet: a dim medal with the outline of its star, until its own icon shows."""
    s = size
    c = s / 2
    return draw(s, s, [(circle(c, c, s * 0.47), (112, 120, 136, 255)), (circle(c, c, s * 0.40), (50, 56, 68, 255))] +
                [(shape, (92, 100, 116, 255)) for shape in star(s)])


def ring(size=44):
    """The upgrade countdown's gauge: a white ring, tinted by its image and swept round by a radial fill."""
    c = size / 2
    return draw(size, size, [(lambda x, y: (c * 0.62) ** 2 <= (x - c) ** 2 + (y - c) ** 2 <= (c * 0.96) ** 2,
                              (255, 255, 255, 255))])


def level_pip(size=28):
    """One level of a part's row of levels: a white chevron pointing up, tinted lit or unlit."""
    s = size
    return draw(s, s, [(thick_polyline([(s * 0.18, s * 0.74), (s * 0.5, s * 0.30), (s * 0.82, s * 0.74)], s * 0.2),
                        (255, 255, 255, 255))])


def selection_frame(size=108):
    """The mark of the chosen slot: a gold rounded outline, open in the middle so the slot shows through."""
    s = size
    outer = rounded_box(1, 1, s - 1, s - 1, s * 0.12)
    inner = rounded_box(5, 5, s - 5, s - 5, s * 0.09)
    return draw(s, s, [(lambda x, y: outer(x, y) and not inner(x, y), (255, 217, 77, 255))])


def trend_icon(kind):
    """A strength of the tank on a small coloured badge: attack a shell, armour a shield, speed a chevron pair."""
    def paint(size=32):
        s = size
        c = s / 2
        ground = {"attack": (196, 70, 52, 255), "armor": (60, 110, 190, 255), "speed": (58, 160, 84, 255)}[kind]
        white = (250, 248, 240, 255)
        layers = [(rounded_box(1, 1, s - 1, s - 1, s * 0.22), shade(ground, 0.7)),
                  (rounded_box(2.5, 2.5, s - 2.5, s - 2.5, s * 0.19), ground)]
        if kind == "attack":
            layers += [(lambda x, y: (x - c) ** 2 + (y - s * 0.36) ** 2 <= (s * 0.13) ** 2 and y <= s * 0.36, white),
                       (box(c - s * 0.13, s * 0.36, c + s * 0.13, s * 0.70), white),
                       (box(c - s * 0.17, s * 0.72, c + s * 0.17, s * 0.80), white)]
        elif kind == "armor":
            top, bottom, half = s * 0.20, s * 0.82, s * 0.30

            def shield(x, y):
                if not (top <= y <= bottom):
                    return False
                if y <= s * 0.52:
                    return abs(x - c) <= half
                return abs(x - c) <= half * (bottom - y) / (bottom - s * 0.52)
            layers += [(shield, white), (box(c - s * 0.04, s * 0.28, c + s * 0.04, s * 0.70), shade(ground, 0.85))]
        else:
            layers += [(thick_polyline([(s * 0.26, s * 0.24), (s * 0.48, c), (s * 0.26, s * 0.76)], s * 0.12), white),
                       (thick_polyline([(s * 0.50, s * 0.24), (s * 0.72, c), (s * 0.50, s * 0.76)], s * 0.12), white)]
        return draw(s, s, layers)
    return paint


def letter_slot(size=84):
    """A letter not yet gathered: the card's place as a dashed cream outline on a dark, see-through ground,
    with a question mark where the letter goes."""
    s = size
    cream = (250, 240, 215, 255)
    outer = rounded_box(2, 2, s - 2, s - 2, s * 0.10)
    inner = rounded_box(5, 5, s - 5, s - 5, s * 0.07)
    dash = s / 7

    def dashed(x, y):
        if not (outer(x, y) and not inner(x, y)):
            return False
        along = x if min(y, s - y) < min(x, s - x) else y
        return (along - s * 0.06) % dash < dash * 0.6
    c = s / 2
    arc = [(c + s * 0.13 * math.cos(a), s * 0.38 + s * 0.13 * math.sin(a))
           for a in [math.pi * (1.0 + i / 8) for i in range(13)]]
    hook = arc + [(c, s * 0.56), (c, s * 0.62)]
    return draw(s, s, [(inner, (12, 28, 24, 140)), (dashed, cream),
                       (thick_polyline(hook, s * 0.07), cream),
                       (lambda x, y: (x - c) ** 2 + (y - s * 0.73) ** 2 <= (s * 0.045) ** 2, cream)])


def skill_icon(kind):
    """A driver skill on a round-cornered badge: gunnery a crosshair on red, stealth a closed eye on green,
    driving a steering wheel on blue, loading a shell on amber."""
    def paint(size=64):
        s = size
        c = s / 2
        ground = {"gunnery": (176, 62, 48, 255), "stealth": (52, 120, 92, 255), "driving": (52, 96, 170, 255),
                  "loading": (190, 130, 40, 255)}[kind]
        white = (250, 248, 240, 255)
        layers = [(rounded_box(1, 1, s - 1, s - 1, s * 0.2), shade(ground, 0.6)),
                  (rounded_box(3.5, 3.5, s - 3.5, s - 3.5, s * 0.17), ground)]
        if kind == "gunnery":
            rim = lambda x, y: (s * 0.25) ** 2 <= (x - c) ** 2 + (y - c) ** 2 <= (s * 0.32) ** 2
            gap = s * 0.10
            layers += [(rim, white),
                       (box(c - s * 0.035, s * 0.12, c + s * 0.035, c - gap), white),
                       (box(c - s * 0.035, c + gap, c + s * 0.035, s * 0.88), white),
                       (box(s * 0.12, c - s * 0.035, c - gap, c + s * 0.035), white),
                       (box(c + gap, c - s * 0.035, s * 0.88, c + s * 0.035), white),
                       (circle(c, c, s * 0.045), white)]
        elif kind == "driving":
            rim = lambda x, y: (s * 0.24) ** 2 <= (x - c) ** 2 + (y - c) ** 2 <= (s * 0.32) ** 2
            layers += [(rim, white), (circle(c, c, s * 0.08), white),
                       (thick_polyline([(c - s * 0.27, c + s * 0.02), (c + s * 0.27, c + s * 0.02)], s * 0.07), white),
                       (thick_polyline([(c, c), (c, c + s * 0.28)], s * 0.07), white)]
        elif kind == "loading":
            layers += [(rounded_box(c - s * 0.11, s * 0.36, c + s * 0.11, s * 0.82, s * 0.03), white),
                       (ellipse(c, s * 0.36, s * 0.11, s * 0.2), white),
                       (box(c - s * 0.15, s * 0.74, c + s * 0.15, s * 0.82), shade(ground, 0.6))]
        else:
            lid = [(s * 0.18 + i * s * 0.64 / 12, c - s * 0.02 + s * 0.16 * math.sin(i * math.pi / 12)) for i in range(13)]
            lashes = [thick_polyline([(x, y), (x + (x - c) * 0.12, y + s * 0.12)], s * 0.05)
                      for x, y in (lid[3], lid[6], lid[9])]
            layers += [(thick_polyline(lid, s * 0.07), white)] + [(lash, white) for lash in lashes]
        return draw(s, s, layers)
    return paint


def seat_mark(kind):
    """A mark in the corner of a crew seat: free a plus, can level up an up arrow, levelling up a clock,
    level-up finished a tick, each white on a round coloured badge."""
    def paint(size=24):
        s = size
        c = s / 2
        ground = {"free": (46, 170, 72, 255), "lvup": (210, 50, 36, 255),
                  "lvuping": (230, 160, 30, 255), "lvuped": (60, 130, 230, 255)}[kind]
        white = (255, 255, 255, 255)
        layers = [(circle(c, c, s * 0.49), shade(ground, 0.6)), (circle(c, c, s * 0.42), ground)]
        w = s * 0.14
        if kind == "free":
            layers += [(box(c - w, s * 0.24, c + w, s * 0.76), white), (box(s * 0.24, c - w, s * 0.76, c + w), white)]
        elif kind == "lvup":
            layers += [(thick_polyline([(s * 0.28, s * 0.50), (c, s * 0.24), (s * 0.72, s * 0.50)], s * 0.14), white),
                       (box(c - s * 0.07, s * 0.30, c + s * 0.07, s * 0.76), white)]
        elif kind == "lvuping":
            layers += [(thick_polyline([(c, s * 0.22), (c, c), (s * 0.72, c)], s * 0.12), white)]
        else:
            layers += [(thick_polyline([(s * 0.27, s * 0.52), (s * 0.44, s * 0.68), (s * 0.74, s * 0.32)], s * 0.14),
                        white)]
        return draw(s, s, layers)
    return paint


def change_arrow(direction):
    """The mark beside a property's change: a white arrow, pointing up for a gain and down for a loss,
    tinted by its image."""
    def paint(size=24):
        s = size
        c = s / 2

        def head(x, y):
            # A triangle from the tip to a base across the middle of the picture.
            t = (y - s * 0.10) / (s * 0.46) if direction == "up" else (s * 0.90 - y) / (s * 0.46)
            return 0 <= t <= 1 and abs(x - c) <= t * s * 0.42
        stem = box(c - s * 0.15, s * 0.50, c + s * 0.15, s * 0.90) if direction == "up" else \
            box(c - s * 0.15, s * 0.10, c + s * 0.15, s * 0.50)
        return draw(s, s, [(head, (255, 255, 255, 255)), (stem, (255, 255, 255, 255))])
    return paint


def map_marker(colour, shape, rim=(20, 24, 28, 255)):
    """A tank's or a pick-up's marker on the minimap: its colour inside a rim, as a dot, a diamond or the own
    tank's arrow, which stands on the map point near its base (no rim there)."""
    def paint(size=16):
        c = size / 2
        if shape == "arrow":
            def arrow(top, half):
                return lambda x, y: top <= y and abs(x - c) <= (y - top) / (size - top) * half
            return draw(size, size, [(arrow(0.5, c - 0.5), rim), (arrow(2.8, c - 1.9), colour)])
        if shape == "diamond":
            return draw(size, size, [(lambda x, y: abs(x - c) + abs(y - c) <= c, rim),
                                     (lambda x, y: abs(x - c) + abs(y - c) <= c - 1.4, colour)])
        return draw(size, size, [(circle(c, c, c - 0.5), rim), (circle(c, c, c - 2), colour)])
    return paint


def new_mark(size=24):
    """The mark of something new or waiting on a button or a tab: a red round badge with a white
    exclamation mark, rimmed darker so it stands apart from the button under it."""
    s = size
    c = s / 2
    ground = (220, 40, 30, 255)
    white = (255, 255, 255, 255)
    return draw(s, s, [(circle(c, c, s * 0.49), shade(ground, 0.55)), (circle(c, c, s * 0.41), ground),
                       (rounded_box(c - s * 0.075, s * 0.20, c + s * 0.075, s * 0.60, s * 0.07), white),
                       (circle(c, s * 0.76, s * 0.085), white)])


def level_grade(lv):
    """A player level's grade insignia: a badge in the colour of its band of twenty levels, as many
    chevrons as the grade's place in the band's four titles and, under them, a pip per step of the title."""
    def paint(size=40):
        s = size
        c = s / 2
        bands = [(150, 100, 60, 255), (150, 160, 170, 255), (215, 170, 40, 255),
                 (70, 170, 160, 255), (90, 130, 220, 255), (190, 60, 70, 255)]
        ground = bands[min((lv - 1) // 20, len(bands) - 1)]
        chevrons = (lv - 1) // 5 % 4 + 1
        pips = (lv - 1) % 5 + 1
        white = (255, 255, 255, 255)
        layers = [(rounded_box(1, 1, s - 1, s - 1, s * 0.2), shade(ground, 0.55)),
                  (rounded_box(3, 3, s - 3, s - 3, s * 0.16), ground)]
        top, step = s * 0.16, s * 0.13
        for i in range(chevrons):
            y = top + i * step
            layers.append((thick_polyline([(s * 0.26, y + s * 0.14), (c, y), (s * 0.74, y + s * 0.14)], s * 0.07),
                           white))
        gap = s * 0.13
        left = c - (pips - 1) * gap / 2
        for i in range(pips):
            layers.append((circle(left + i * gap, s * 0.82, s * 0.045), white))
        return draw(s, s, layers)
    return paint


PICTURES = {
    "UI/Common/ui_clock.png": (24, 24, clock),
    "icon_driver/icon_driver_5001.png": (128, 128, driver_portrait((35, 60, 100, 255), (70, 120, 200, 255))),
    "icon_driver/icon_driver_5002.png": (128, 128, driver_portrait((100, 45, 30, 255), (200, 90, 60, 255))),
    "icon_driver/icon_driver_5003.png": (128, 128, driver_portrait((40, 80, 45, 255), (80, 160, 90, 255))),
    "icon_driver/icon_driver_5004.png": (128, 128, driver_portrait((80, 55, 95, 255), (160, 110, 190, 255))),
    "UI/Common/ui_check.png": (48, 48, check_mark),
    "UI/Common/ui_check_off.png": (48, 48, check_box),
    "UI/Icon/icon_achieve/icon_achieve_none.png": (48, 48, achievement_none),
    "UI/Common/ui_power_arc.png": (240, 120, power_arc),
    "UI/Common/ui_ring.png": (44, 44, ring),
    "UI/Common/ui_lv_pip.png": (28, 28, level_pip),
    "UI/SignIn/letter_slot.png": (84, 84, letter_slot),
    "UI/Accessory/slot_ammo.png": (52, 52, empty_slot(cartridge)),
    "UI/Accessory/slot_super.png": (52, 52, empty_slot(star)),
    "UI/Accessory/slot_selected.png": (108, 108, selection_frame),
    # Bastion: a heavy gun, short and thick with a muzzle brake, on a grey steel plate.
    "icon_item/icon_equip_2002.png": (48, 48, gun_icon((92, 104, 96, 255), (58, 66, 60, 255), 17, 8, 10, True)),
    # Ranger: a long thin gun on a sand plate.
    "icon_item/icon_equip_2005.png": (48, 48, gun_icon((150, 128, 78, 255), (96, 80, 46, 255), 27, 4, 7, False)),
    # The strengths bars of the equipment window: attack, armour and speed.
    "icon_item/ui_trend_attack.png": (32, 32, trend_icon("attack")),
    "icon_item/ui_trend_armor.png": (32, 32, trend_icon("armor")),
    "icon_item/ui_trend_speed.png": (32, 32, trend_icon("speed")),
    # The driver skills, as their skill rows and their buffs name them: gunnery (more damage), stealth,
    # driving (speed) and loading (fire rate).
    "icon_item/icon_dskill_201.png": (64, 64, skill_icon("gunnery")),
    "icon_item/icon_dskill_202.png": (64, 64, skill_icon("stealth")),
    "icon_item/icon_buff_201.png": (64, 64, skill_icon("gunnery")),
    "icon_item/icon_buff_202.png": (64, 64, skill_icon("stealth")),
    "icon_item/icon_dskill_204.png": (64, 64, skill_icon("driving")),
    "icon_item/icon_dskill_203.png": (64, 64, skill_icon("loading")),
    "icon_item/icon_buff_204.png": (64, 64, skill_icon("driving")),
    "icon_item/icon_buff_203.png": (64, 64, skill_icon("loading")),
    # The buff slots of the battle screen take the same two from the buff icons' own folder.
    "icon_buff/icon_buff_204.png": (64, 64, skill_icon("driving")),
    "icon_buff/icon_buff_203.png": (64, 64, skill_icon("loading")),
    # The marks of the crew window's seat bar.
    "UI/Garage/seat_mark_free.png": (24, 24, seat_mark("free")),
    "UI/Garage/seat_mark_lvup.png": (24, 24, seat_mark("lvup")),
    "UI/Garage/seat_mark_lvuping.png": (24, 24, seat_mark("lvuping")),
    "UI/Garage/seat_mark_lvuped.png": (24, 24, seat_mark("lvuped")),
    # The marks of a property's change in the level-up lists: a gain and a loss.
    "UI/Common/ui_arrow_up.png": (24, 24, change_arrow("up")),
    "UI/Common/ui_arrow_down.png": (24, 24, change_arrow("down")),
    # The mark of something new on the garage's buttons and the refit window's tabs.
    "UI/Common/ui_new_mark.png": (24, 24, new_mark),
    # The level grades of the players' cards, as the texts "ui_rank_1" to "ui_rank_120" name them.
    **{f"rank/ui_rank_{lv}.png": (40, 40, level_grade(lv)) for lv in range(1, 121)},
    # The minimap's markers: the own tank, an ally, an enemy and a pick-up.
    "UI/MiniMap/own.png": (16, 16, map_marker((40, 230, 60, 255), "arrow")),
    "UI/MiniMap/team.png": (16, 16, map_marker((40, 120, 255, 255), "dot")),
    "UI/MiniMap/enemy.png": (16, 16, map_marker((240, 40, 40, 255), "dot")),
    "UI/MiniMap/pickup.png": (8, 8, map_marker((250, 210, 30, 255), "diamond")),
}

if __name__ == "__main__":
    for name, (w, h, painter) in PICTURES.items():
        write_png(os.path.join(ROOT, name), w, h, painter())
        print("drawn", name)
