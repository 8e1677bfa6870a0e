#!/usr/bin/env python3
"""Draws the kit's small sprites as PNG files into assets/sprites: a white
rounded panel (64 x 64, corner radius 16, anti-aliased edge) that themes tint
and slice; the booster buttons' icons (64 x 64, white on transparent, so
that a button tints them): a light bulb for the hint, a hammer and a plus for
the add step; the best score's trophy (64 x 64, tinted the same way); and the
onboarding hand (64 x 64, white with a dark outline, so that it shows on the
white buttons and board alike), its fingertip at (22, 3) from the top left;
the coins counter's coin, the loader's spinner and the sparkles' star (64 x
64, tinted); the events' dice and moves prizes and the boosters' advert
mark (64 x 64, tinted); and the
splash screen's icon (256 x 256: the game's nine-cell mark on a rounded
square, in its own colours). Into awards/: the ranked trophies' four crowns
(64 x 64, gold, silver, bronze and white, outlined darker), the cells'
no-connection icon, the cup and trophy placeholders (64 x 64, tinted). Into
toast/: the toast card's no-network and weak-network icons, the download
arrow of a dropped event coming back, its close cross and the disc behind
its icon (64 x 64, tinted). Into menu/: the Me list's
entry icons, its chevron and back arrow, the game window's store bag, and
the tab bar's tabs (64 x 64,
tinted). Into events/: the events' pictures (64 x 64, tinted): the
tutorial pages' drawings (a puzzle piece, a gift, an open book, a jump, waves,
a chest, a postcard, a ladder, a finish flag), the result cards'
stopwatch, water sort's flask, the croco race's racer and its popups' crocodile,
the race's crocodiles seen from the side (176 x 68, tinted), the board race's
piece (64 x 96); water sort's watering can (128 x 88) and flower pot
(128 x 84) in their own colours; the board race's cup, torch and flame in
theirs, its snake and ladder for the board to tint; and the holiday
promo's winter town (256 x 128, in its own colours, its sky left clear), and
the gallery page's holiday street (300 x 300, opaque, its snow from 240 down)
with its dimmer side (160 x 300), firs (60 x 110, 70 x 130 with lights),
lanterns (28 x 28 gold and orange, 22 x 22 blue) and star (36 x 36). The
same bytes on every run,
so the PNGs are committed as drawn.

  python3 scripts/make-sprites.py [assets/sprites]

With --postcards FOLDER it draws the postcard event sample's two pictures
(128 x 128, opaque) instead, for the sample's package and the gallery page:

  python3 scripts/make-sprites.py --postcards tests/data/events/postcard/two_cards/resources
  python3 scripts/make-sprites.py --postcards assets/gallery/postcards

With --holiday FOLDER it draws the pictures a holiday event sample's package
in FOLDER names (in its JSON files), each of those it knows: the game-screen
widget icon (96 x 96, a gift on transparent); the field, a snowy street of
lit houses at night whose snow starts 461 pixels down (768 x 576, opaque),
and the tablet's dimmer sides of it (256 x 576); and the decorations on
transparency: two fir trees standing on their trunks (90 x 160, and 100 x
180 with lights), two lanterns (56 x 56, gold and orange) and a star (70 x
70):

  python3 scripts/make-sprites.py --holiday tests/data/events/holiday/scorepoints/resources
  python3 scripts/make-sprites.py --holiday tests/data/events/holiday/levels/resources
"""
import json
import math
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


# Icons are shapes given by signed distance (negative inside), in the units of
# a 128 x 128 design square with y down; they are sampled at each pixel's
# centre, and the distance in pixels gives the edge's coverage.

def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def box(px, py, cx, cy, hw, hh, r=0.0):
    """A rectangle of half sizes hw, hh with corners rounded by r."""
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def capsule(px, py, ax, ay, bx, by, r):
    """A segment from a to b thickened by r."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def smooth_union(a, b, k):
    """The union of two shapes with the crease between them filled by k."""
    h = max(k - abs(a - b), 0.0) / k
    return min(a, b) - h * h * k / 4


def rotate(px, py, cx, cy, degrees):
    """The point in a frame turned by `degrees` about (cx, cy)."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    dx, dy = px - cx, py - cy
    return cx + c * dx + s * dy, cy - s * dx + c * dy


def bulb(x, y):
    glass = smooth_union(circle(x, y, 64, 48, 38), box(x, y, 64, 80, 19, 10, 3), 14)
    # A glint on the glass, cut out, shows it is a bulb and not a ball.
    glint = min(capsule(x, y, 40, 52, 44, 36, 5), capsule(x, y, 44, 36, 55, 26, 5))
    screw = min(box(x, y, 64, 103, 19, 6, 5), box(x, y, 64, 120, 12, 5, 5))
    return min(max(glass, -glint), screw)


def hammer(x, y):
    # Turned so the handle runs to the lower left, and moved to the middle.
    u, v = rotate(x + 11, y - 9, 64, 64, 45)
    # The striking face is the taller end of the head.
    head = min(box(u, v, 56, 28, 26, 14, 4), box(u, v, 88, 28, 10, 9, 3))
    handle = capsule(u, v, 64, 38, 64, 108, 8.5)
    return min(head, handle)


def plus(x, y):
    return min(box(x, y, 64, 64, 46, 13, 6), box(x, y, 64, 64, 13, 46, 6))


def trophy(x, y):
    # A cup clipped flat at the rim, two ring handles, a stem and a base.
    cup = max(circle(x, y, 64, 24, 34), 14 - y)
    handles = min(max(abs(circle(x, y, 34, 38, 16)) - 5, x - 40),
                  max(abs(circle(x, y, 94, 38, 16)) - 5, 88 - x))
    stem = box(x, y, 64, 76, 7, 20)
    base = min(box(x, y, 64, 96, 18, 5, 2), box(x, y, 64, 110, 32, 9, 4))
    return min(cup, handles, stem, base)


def hand(x, y):
    """A hand pointing up with its index finger, the tip at (44, 6)."""
    finger = capsule(x, y, 44, 18, 44, 64, 12)
    knuckles = min(circle(x, y, 67, 64, 11), circle(x, y, 88, 67, 11), circle(x, y, 106, 74, 10))
    palm = box(x, y, 76, 92, 32, 26, 16)
    thumb = capsule(x, y, 46, 100, 24, 76, 11)
    return min(smooth_union(min(finger, thumb), smooth_union(palm, knuckles, 8), 6), finger)


def coin(x, y):
    # A disc with a ring cut in, so it reads as a coin and not a dot.
    disc = circle(x, y, 64, 64, 56)
    ring = abs(circle(x, y, 64, 64, 40)) - 5
    return max(disc, -ring)


def star(x, y):
    # A four-pointed sparkle: an astroid, sharp points on the axes.
    dx, dy = abs(x - 64), abs(y - 64)
    return (dx ** (2 / 3) + dy ** (2 / 3)) ** 1.5 - 60


def spinner(x, y):
    # Three quarters of a ring with round ends, open at the top right.
    ring = abs(circle(x, y, 64, 64, 46)) - 10
    angle = math.degrees(math.atan2(64 - y, x - 64)) % 360
    if angle < 90:
        return max(ring, min(math.hypot(x - 110, y - 64), math.hypot(x - 64, y - 18)) - 10)
    return ring


def crown(x, y):
    # Three points on a band; a small ball on each point.
    band = box(x, y, 64, 96, 44, 14, 4)
    body = max(box(x, y, 64, 72, 44, 30), -(min(
        capsule(x, y, 20, 30, 42, 84, 0), capsule(x, y, 64, 22, 42, 84, 0),
        capsule(x, y, 64, 22, 86, 84, 0), capsule(x, y, 108, 30, 86, 84, 0))) + 0,
        -min(circle(x, y, 42, 30, 22), circle(x, y, 86, 30, 22)) + 0)
    balls = min(circle(x, y, 20, 30, 8), circle(x, y, 64, 20, 8), circle(x, y, 108, 30, 8))
    return min(band, body, balls)


def no_wifi(x, y):
    # Three arcs over a dot, struck through.
    arcs = 1e9
    for r in (22, 42, 62):
        ring = abs(circle(x, y, 64, 100, r)) - 6
        arcs = min(arcs, max(ring, y - 100 + abs(x - 64) * 0.9 - 4))
    dot = circle(x, y, 64, 100, 9)
    strike = capsule(x, y, 24, 20, 104, 112, 6)
    return min(max(min(arcs, dot), -(capsule(x, y, 24, 20, 104, 112, 14))), strike)


def weak_network(x, y):
    """The no-network arcs unstruck; only the inner arc is solid. The
    returned pair is (distance, alpha) so the outer arcs draw faint."""
    dot = circle(x, y, 64, 100, 9)
    inner = max(abs(circle(x, y, 64, 100, 22)) - 6, y - 100 + abs(x - 64) * 0.9 - 4)
    outer = 1e9
    for r in (42, 62):
        outer = min(outer, max(abs(circle(x, y, 64, 100, r)) - 6, y - 100 + abs(x - 64) * 0.9 - 4))
    solid = min(dot, inner)
    return (solid, 1.0) if solid <= outer else (outer, 0.3)


def download(x, y):
    # An arrow down into an open tray: what was dropped comes down again.
    shaft = capsule(x, y, 64, 14, 64, 70, 9)
    head = min(capsule(x, y, 40, 50, 64, 76, 9), capsule(x, y, 88, 50, 64, 76, 9))
    tray = min(capsule(x, y, 18, 84, 18, 108, 8), capsule(x, y, 18, 108, 110, 108, 8),
               capsule(x, y, 110, 84, 110, 108, 8))
    return min(shaft, head, tray)


def close_cross(x, y):
    return min(capsule(x, y, 30, 30, 98, 98, 9), capsule(x, y, 98, 30, 30, 98, 9))


def disc(x, y):
    return circle(x, y, 64, 64, 63)


def medal(x, y):
    # A round medal hanging from a two-strap ribbon.
    disc = circle(x, y, 64, 84, 34)
    straps = min(capsule(x, y, 40, 10, 56, 52, 10), capsule(x, y, 88, 10, 72, 52, 10))
    return min(disc, straps)


def dice(x, y):
    # A die showing five, its pips cut out so the tile shows through.
    pips = min(circle(x, y, cx, cy, 11) for cx, cy in ((36, 36), (92, 36), (64, 64), (36, 92), (92, 92)))
    return max(box(x, y, 64, 64, 56, 56, 18), -pips)


def moves(x, y):
    # Two footprints, one ahead of the other: steps to take.
    def foot(cx, cy):
        sole = smooth_union(circle(x, y, cx, cy - 6, 18), capsule(x, y, cx, cy, cx - 2, cy + 18, 13), 10)
        toes = min(circle(x, y, cx + dx, cy - 34 + abs(dx) / 3, 7) for dx in (-13, 0, 13))
        return min(sole, toes)
    return min(foot(38, 86), foot(90, 50))


# The events' pictures (64 x 64, white on transparent, tinted): the tutorial
# pages' drawings, the result cards' timer and gift, water sort's flask.

def puzzle_piece(x, y):
    # A jigsaw piece: knobs on the top and right, a socket on the left.
    body = box(x, y, 60, 70, 34, 34, 6)
    knobs = min(circle(x, y, 60, 30, 13), circle(x, y, 100, 70, 13))
    return max(min(body, knobs), -circle(x, y, 28, 70, 12))


def gift(x, y):
    # A box under its lid, a ribbon gap down the middle and a bow of two loops.
    ribbon = box(x, y, 64, 80, 5, 48)
    body = max(min(box(x, y, 64, 90, 40, 28, 6), box(x, y, 64, 54, 48, 11, 5)), -ribbon)
    loops = min(abs(circle(x, y, 48, 30, 12)) - 5, abs(circle(x, y, 80, 30, 12)) - 5)
    return min(body, max(loops, y - 40))


def open_book(x, y):
    # Two pages either side of the spine, each with lines of text cut out.
    pages = min(box(x, y, 36, 66, 27, 38, 5), box(x, y, 92, 66, 27, 38, 5))
    lines = min(capsule(x, y, cx - 14, ly, cx + 14, ly, 3) for cx in (36, 92) for ly in (46, 62, 78))
    return max(pages, -lines)


def jump(x, y):
    # An arc from the left bank to the right, its arrowhead pointing down.
    arc = max(abs(circle(x, y, 60, 96, 40)) - 7, y - 96)
    head = max(abs(x - 100) * 1.1 + (y - 112), 84 - y)
    return min(arc, head)


def waves(x, y):
    rows = []
    for row in (40, 68, 96):
        wave = abs(y - row - 7 * math.sin((x - 14) / 9.0)) - 5
        rows.append(max(wave, abs(x - 64) - 48))
    return min(rows)


def chest(x, y):
    # A rounded lid over a body, a seam between them and a lock on the seam.
    lid = box(x, y, 64, 46, 46, 20, 14)
    body = box(x, y, 64, 90, 46, 22, 5)
    seam = box(x, y, 64, 68, 48, 2.5)
    lock = box(x, y, 64, 70, 9, 12, 3)
    return min(max(min(lid, body), -seam, -(abs(lock) - 3)), lock - 0.0 if lock < -3 else 1e9)


def postcard(x, y):
    # A card with a stamp in its corner and address lines, cut out.
    card = box(x, y, 64, 64, 56, 40, 6)
    stamp = box(x, y, 94, 44, 12, 12, 2)
    frame = abs(box(x, y, 94, 44, 16, 16, 3)) - 2
    lines = min(capsule(x, y, 22, ly, 58, ly, 3) for ly in (60, 76, 92))
    return max(card, -min(frame, lines), -max(-stamp, box(x, y, 94, 44, 16, 16, 3)))


def stopwatch(x, y):
    # A ring with a hand at five past, a crown and a button on top.
    ring = abs(circle(x, y, 64, 74, 44)) - 9
    hand = min(capsule(x, y, 64, 74, 64, 46, 6), capsule(x, y, 64, 74, 82, 84, 6))
    crown = min(box(x, y, 64, 20, 14, 6, 3), box(x, y, 64, 28, 5, 6))
    return min(ring, hand, crown, capsule(x, y, 98, 34, 104, 28, 6))


def flask(x, y):
    # A round-bottomed flask: a neck with a lip over a bulb.
    neck = box(x, y, 64, 38, 14, 24, 3)
    lip = box(x, y, 64, 14, 22, 6, 4)
    bulb = circle(x, y, 64, 84, 36)
    return min(smooth_union(neck, bulb, 10), lip)


def ladder(x, y):
    rails = min(capsule(x, y, 40, 12, 40, 116, 7), capsule(x, y, 88, 12, 88, 116, 7))
    rungs = min(box(x, y, 64, ry, 24, 5) for ry in (32, 56, 80, 104))
    return min(rails, rungs)


def flag(x, y):
    # A finish flag on its pole, a chequer of squares cut out of the cloth.
    pole = capsule(x, y, 30, 14, 30, 116, 6)
    cloth = box(x, y, 68, 42, 36, 26, 3)
    cx, cy = int((x - 32) // 18), int((y - 16) // 18)
    cut = box(x, y, 32 + 18 * cx + 9, 16 + 18 * cy + 9, 9, 9) if (cx + cy) % 2 else 1e9
    return min(pole, max(cloth, -cut))


# The croco quest race's racers: a figure of head and body with a gap
# between them, the body wide enough for the rival's letter.
def racer(x, y):
    head = circle(x, y, 64, 30, 22)
    body = box(x, y, 64, 92, 42, 32, 20)
    neck = box(x, y, 64, 56, 60, 3.5)
    return min(head, max(body, -neck, 52 - y))


# The board race's piece: a pawn of head, collar, bell and foot, in a design
# space 128 wide and 192 high (drawn 64 x 96), its eye cut out at the head's
# right, the way it looks (a piece walking left is drawn turned).
def pawn(x, y):
    head = circle(x, y, 64, 44, 30)
    collar = box(x, y, 64, 86, 32, 7, 5)
    slope = (y - 92) * 22 / 66
    bell = max(y - 158, 92 - y, (abs(x - 64) - (18 + slope)) * 0.95)
    foot = box(x, y, 64, 170, 52, 14, 9)
    body = min(smooth_union(bell, foot, 8), collar)
    eye = circle(x, y, 78, 38, 8)
    return max(min(head, body), -eye)


# The croco quest's popups (the lead's block): a crocodile seen from the
# side, snout to the right, on the water the popups draw under it.
def crocodile(x, y):
    body = capsule(x, y, 26, 74, 92, 74, 17)
    snout = capsule(x, y, 88, 70, 122, 78, 9)
    bumps = min(circle(x, y, 84, 55, 8), circle(x, y, 60, 58, 5), circle(x, y, 44, 59, 5))
    tail = capsule(x, y, 26, 78, 4, 88, 6)
    legs = min(box(x, y, 44, 95, 6, 9, 3), box(x, y, 80, 95, 6, 9, 3))
    eye = circle(x, y, 85, 54, 3)
    mouth = box(x, y, 108, 77, 14, 1.2)
    return max(min(smooth_union(body, snout, 6), bumps, tail, legs), -eye, -mouth)


# The croco quest race's crocodiles, seen from the side with the snout to
# the left (a crocodile facing right is drawn mirrored), in the design space
# of a 128-wide picture 49.5 high, the race's 88 by 34: tinted by its state.
def crocodile_side(x, y):
    body = capsule(x, y, 42, 27, 98, 29, 12)
    snout = capsule(x, y, 7, 31, 42, 27, 7.5)
    tail = capsule(x, y, 98, 31, 125, 38, 4.5)
    head = circle(x, y, 36, 19, 6)
    scutes = min(circle(x, y, 54, 16, 4), circle(x, y, 67, 16, 4), circle(x, y, 80, 16.5, 4),
                 circle(x, y, 92, 19, 3))
    legs = min(box(x, y, 52, 41, 4, 6, 2), box(x, y, 88, 41, 4, 6, 2))
    eye = circle(x, y, 36, 18, 2)
    mouth = box(x, y, 20, 32.5, 13, 0.8)
    return max(min(smooth_union(smooth_union(body, snout, 5), head, 4), tail, scutes, legs), -eye, -mouth)


def advert(x, y):
    # A screen with a play sign cut out: watch an advert.
    play = max(40 - x + 0 * y, abs(y - 64) * 1.6 + (x - 92))
    return max(box(x, y, 64, 64, 56, 46, 14), -play)

# The menu's icons (64 x 64, white on transparent, tinted): the Me list's
# entries, its chevron and back arrow, the game window's store bag, and the
# tab bar's tabs.

def chevron(x, y):
    return min(capsule(x, y, 50, 30, 82, 64, 9), capsule(x, y, 82, 64, 50, 98, 9))


def back_arrow(x, y):
    return chevron(128 - x, y)


def bag(x, y):
    # A shopping bag: a handle over the body, two eyelets under its ends.
    eyelets = min(circle(x, y, 42, 74, 6), circle(x, y, 86, 74, 6))
    body = max(box(x, y, 64, 88, 48, 28, 8), -eyelets)
    handle = max(abs(circle(x, y, 64, 62, 22)) - 5, y - 62)
    return min(body, handle)


def check_badge(x, y):
    # A round badge with a tick cut out of it, so the card shows through.
    tick = min(capsule(x, y, 36, 66, 56, 86, 9), capsule(x, y, 56, 86, 94, 46, 9))
    return max(circle(x, y, 64, 64, 63), -tick)


def house(x, y):
    roof = min(capsule(x, y, 18, 62, 64, 20, 9), capsule(x, y, 64, 20, 110, 62, 9))
    body = max(box(x, y, 64, 82, 34, 30, 6), -box(x, y, 64, 100, 11, 16, 3), 48 - y)
    return min(roof, body)


def person(x, y):
    head = circle(x, y, 64, 40, 24)
    shoulders = max(circle(x, y, 64, 120, 46), y - 112)
    return min(head, shoulders)


def calendar(x, y):
    # Solid under its binding line, so that its middle shows the tab's tint.
    page = max(box(x, y, 64, 70, 46, 42, 10), -box(x, y, 64, 46, 46, 3))
    rings = min(capsule(x, y, 42, 18, 42, 36, 7), capsule(x, y, 86, 18, 86, 36, 7))
    return min(page, rings)


def face(x, y):
    eyes = min(circle(x, y, 46, 52, 8), circle(x, y, 82, 52, 8))
    smile = max(abs(circle(x, y, 64, 64, 30)) - 6, 74 - y)
    return max(circle(x, y, 64, 64, 56), -min(eyes, smile))


def palette(x, y):
    spots = min(circle(x, y, 40, 54, 10), circle(x, y, 62, 34, 10), circle(x, y, 88, 44, 10),
                circle(x, y, 82, 88, 13))
    return max(circle(x, y, 64, 64, 56), -spots)


def gear(x, y):
    angle = math.atan2(y - 64, x - 64)
    radius = 44 + 10 * max(-1.0, min(1.0, 3 * math.cos(8 * angle)))
    return max(math.hypot(x - 64, y - 64) - radius, -circle(x, y, 64, 64, 18))


def grid(x, y):
    return min(box(x, y, 34 + 30 * i, 34 + 30 * j, 12, 12, 4) for i in range(3) for j in range(3))


def question(x, y):
    hook = max(abs(circle(x, y, 64, 46, 24)) - 9, -max(46 - y, x - 64))
    return min(hook, capsule(x, y, 64, 70, 64, 80, 9), circle(x, y, 64, 106, 10))


def bubble(x, y):
    return min(box(x, y, 64, 56, 50, 36, 14), capsule(x, y, 44, 84, 30, 110, 9))


def info(x, y):
    return min(circle(x, y, 64, 28, 11), capsule(x, y, 64, 56, 64, 106, 11))


def lock(x, y):
    shackle = max(abs(circle(x, y, 64, 52, 26)) - 8, y - 62)
    body = max(box(x, y, 64, 88, 40, 30, 8), -capsule(x, y, 64, 82, 64, 96, 6))
    return min(shackle, body)


def sliders(x, y):
    parts = []
    for row, knob in ((34, 44), (64, 86), (94, 58)):
        parts += [capsule(x, y, 22, row, 106, row, 5), circle(x, y, knob, row, 13)]
    return min(parts)


def gamepad(x, y):
    pad = capsule(x, y, 38, 64, 90, 64, 32)
    cross = min(box(x, y, 40, 64, 15, 5, 2), box(x, y, 40, 64, 5, 15, 2))
    buttons = min(circle(x, y, 84, 56, 7), circle(x, y, 98, 72, 7))
    return max(pad, -min(cross, buttons))


def app_icon(size):
    """The game's mark: a rounded square in the menu's blue with a 3 x 3
    grid of cells, two of them (a matched pair) closed in pale blue."""
    blue, white, pale = (46, 134, 237), (255, 255, 255), (168, 204, 246)
    scale = 128 / size
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = (x + 0.5) * scale, (y + 0.5) * scale
            square = box(px, py, 64, 64, 60, 60, 26)
            alpha = max(0.0, min(1.0, 0.5 - square / scale))
            colour = blue
            for i in range(3):
                for j in range(3):
                    cell = box(px, py, 34 + 30 * i, 34 + 30 * j, 11, 11, 4)
                    cover = max(0.0, min(1.0, 0.5 - cell / scale))
                    if cover > 0:
                        fill = pale if (i, j) in ((0, 0), (2, 2)) else white
                        colour = tuple(c + (f - c) * cover for c, f in zip(colour, fill))
            row += [int(round(c)) for c in colour] + [int(round(alpha * 255))]
        rows.append(row)
    return rows


def icon(size, shape, height=None):
    """White on transparent; a shape may return (distance, alpha) for a part
    drawn faint. `height` pixels high (the design space as much higher) for
    a picture taller than wide."""
    scale = 128 / size
    rows = []
    for y in range(height or size):
        row = []
        for x in range(size):
            d, strength = shape((x + 0.5) * scale, (y + 0.5) * scale), 1.0
            if isinstance(d, tuple):
                d, strength = d
            d /= scale
            alpha = max(0.0, min(1.0, 0.5 - d)) * strength
            row += [255, 255, 255, int(round(alpha * 255))]
        rows.append(row)
    return rows


def wide_icon(width, height, shape):
    """`icon` for a picture `width` by `height` pixels: the design space is 128
    wide and as high as the picture's proportion makes it."""
    scale = 128 / width
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            d = shape((x + 0.5) * scale, (y + 0.5) * scale) / scale
            row += [255, 255, 255, int(round(max(0.0, min(1.0, 0.5 - d)) * 255))]
        rows.append(row)
    return rows


def outlined(size, shape, line_width, fill, line):
    """The shape filled with `fill`, with a `line` border `line_width` design
    units wide inside its edge."""
    scale = 128 / size
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = shape((x + 0.5) * scale, (y + 0.5) * scale)
            alpha = max(0.0, min(1.0, 0.5 - d / scale))
            inner = max(0.0, min(1.0, 0.5 - (d + line_width) / scale))
            row += [int(round(l + (f - l) * inner)) for f, l in zip(fill, line)] + [int(round(alpha * 255))]
        rows.append(row)
    return rows


SPRITES = {
    "panel_rounded.png": lambda: rounded_panel(64, 16),
    "booster_hint.png": lambda: icon(64, bulb),
    "booster_hammer.png": lambda: icon(64, hammer),
    "booster_add.png": lambda: icon(64, plus),
    "booster_advert.png": lambda: icon(64, advert),
    "prize_dice.png": lambda: icon(64, dice),
    "prize_moves.png": lambda: icon(64, moves),
    "events/puzzle_piece.png": lambda: icon(64, puzzle_piece),
    "events/gift.png": lambda: icon(64, gift),
    "events/open_book.png": lambda: icon(64, open_book),
    "events/jump.png": lambda: icon(64, jump),
    "events/waves.png": lambda: icon(64, waves),
    "events/chest.png": lambda: icon(64, chest),
    "events/postcard.png": lambda: icon(64, postcard),
    "events/stopwatch.png": lambda: icon(64, stopwatch),
    "events/flask.png": lambda: icon(64, flask),
    "events/ladder.png": lambda: icon(64, ladder),
    "events/flag.png": lambda: icon(64, flag),
    # The croco quest race.
    "events/racer.png": lambda: icon(64, racer),
    # The board race's piece, on the board and on its race card.
    "events/pawn.png": lambda: icon(64, pawn, 96),
    "events/crocodile.png": lambda: icon(64, crocodile),
    "events/crocodile_side.png": lambda: wide_icon(176, 68, crocodile_side),
    "best_score_trophy.png": lambda: icon(64, trophy),
    "onboarding_hand.png": lambda: outlined(64, hand, 7, (255, 255, 255), (30, 36, 51)),
    "coin.png": lambda: icon(64, coin),
    "loader_spinner.png": lambda: icon(64, spinner),
    "star.png": lambda: icon(64, star),
    "app_icon.png": lambda: app_icon(256),
    "awards/crown_gold.png": lambda: outlined(64, crown, 6, (255, 204, 51), (170, 120, 0)),
    "awards/crown_silver.png": lambda: outlined(64, crown, 6, (214, 220, 228), (120, 130, 142)),
    "awards/crown_bronze.png": lambda: outlined(64, crown, 6, (222, 150, 96), (128, 72, 32)),
    "awards/crown_white.png": lambda: outlined(64, crown, 6, (255, 255, 255), (140, 146, 160)),
    "awards/no_wifi.png": lambda: icon(64, no_wifi),
    "avatars/loading_figure.png": lambda: icon(128, person),
    "avatars/no_internet.png": lambda: icon(64, no_wifi),
    "avatars/lock.png": lambda: icon(64, lock),
    "awards/cup_placeholder.png": lambda: icon(64, trophy),
    "awards/trophy_placeholder.png": lambda: icon(64, medal),
    "toast/no_network.png": lambda: icon(64, no_wifi),
    "toast/weak_network.png": lambda: icon(64, weak_network),
    "toast/download.png": lambda: icon(64, download),
    "toast/close.png": lambda: icon(64, close_cross),
    "toast/disc.png": lambda: icon(64, disc),
    "menu/chevron.png": lambda: icon(64, chevron),
    "menu/back.png": lambda: icon(64, back_arrow),
    "menu/store.png": lambda: icon(64, bag),
    "menu/check.png": lambda: icon(64, check_badge),
    "menu/tab_main.png": lambda: icon(64, house),
    "menu/tab_me.png": lambda: icon(64, person),
    "menu/tab_daily.png": lambda: icon(64, calendar),
    "menu/me_avatars.png": lambda: icon(64, face),
    "menu/me_themes.png": lambda: icon(64, palette),
    "menu/me_awards.png": lambda: icon(64, trophy),
    "menu/me_settings.png": lambda: icon(64, gear),
    "menu/me_how_to_play.png": lambda: icon(64, grid),
    "menu/me_help.png": lambda: icon(64, question),
    "menu/me_tickets.png": lambda: icon(64, bubble),
    "menu/me_about.png": lambda: icon(64, info),
    "menu/me_privacy_rights.png": lambda: icon(64, lock),
    "menu/me_privacy_preferences.png": lambda: icon(64, sliders),
    "menu/me_mini_game.png": lambda: icon(64, gamepad),
    # The holiday's promo picture.
    "events/winter_town.png": lambda: winter_town(),
    # Water sort's garden.
    "events/watering_can.png": lambda: watering_can(),
    "events/flower_pot.png": lambda: flower_pot(),
    # The croco race's banks, islands and chest; water sort's flower; the
    # board race's gift.
    "events/bank_start.png": lambda: start_bank(),
    "events/bank_finish.png": lambda: finish_bank(),
    "events/island.png": lambda: island(),
    "events/shore_strip.png": lambda: shore_strip(),
    "events/chest_body.png": lambda: chest_body(),
    "events/chest_lid.png": lambda: chest_lid(),
    "events/flower_stem.png": lambda: flower_stem(),
    "events/flower_leaves.png": lambda: flower_leaves(),
    "events/flower_bloom.png": lambda: flower_bloom(),
    "events/gift_box.png": lambda: gift_box(),
    # The board race's cup, torches, snakes and ladders.
    "events/board_cup.png": lambda: board_cup(),
    "events/torch.png": lambda: torch_handle(),
    "events/flame.png": lambda: flame(),
    "events/snake.png": lambda: snake(),
    "events/board_ladder.png": lambda: board_ladder(),
}


def coverage(d):
    """How much of a pixel a shape at signed distance d (pixels) covers."""
    return max(0.0, min(1.0, 0.5 - d))


def scene(size, layers, height=None):
    """A square picture (or `height` pixels high) of layers painted in order
    over transparency: a layer is a colour (r, g, b) and a shape (a signed
    distance in the design space, 128 wide, None for the whole picture,
    which makes it opaque); the alpha is the layers' union."""
    scale = size / 128.0
    rows = []
    for y in range(height or size):
        row = []
        for x in range(size):
            px, py = (x + 0.5) / scale, (y + 0.5) / scale
            colour, alpha = [0.0, 0.0, 0.0], 0.0
            for rgb, shape in layers:
                a = 1.0 if shape is None else coverage(shape(px, py) * scale)
                colour = [c * (1 - a) + n * a for c, n in zip(colour, rgb)]
                alpha = alpha + a * (1 - alpha)
            shown = [c / alpha if alpha > 0 else 0 for c in colour]
            row += [min(255, int(round(c))) for c in shown] + [int(round(alpha * 255))]
        rows.append(row)
    return rows


# The postcard event's own postcard, which its promo and time-up popups show
# where the event's package names no picture (128 x 128, opaque, as the
# packages' pictures are): a balloon over green hills. And the holiday
# card's button badge, a round dot (24 x 24, tinted), drawn at twice the
# size it shows so that its edge stays smooth.
def balloon_postcard():
    def envelope(px, py):
        top = circle(px, py, 64, 44, 26)
        skirt = max(py - 76, 52 - py, abs(px - 64) - (22 - (py - 52) * 0.6))
        return smooth_union(top, skirt, 6)

    def cloud(cx, cy, r):
        return lambda px, py: smooth_union(circle(px, py, cx, cy, r), circle(px, py, cx + r * 1.3, cy + 2, r * 0.8),
                                           5)

    return scene(128, [
        ((186, 222, 246), None),
        ((250, 250, 245), cloud(20, 28, 8)),
        ((250, 250, 245), cloud(96, 62, 7)),
        ((130, 196, 120), lambda px, py: circle(px, py, 24, 168, 64)),
        ((86, 160, 96), lambda px, py: circle(px, py, 112, 176, 70)),
        ((226, 74, 96), envelope),
        ((255, 206, 84), lambda px, py: max(envelope(px, py), abs(px - 64) - 7)),
        ((120, 80, 60), lambda px, py: min(capsule(px, py, 54, 78, 59, 88, 1.2),
                                           capsule(px, py, 74, 78, 69, 88, 1.2))),
        ((160, 104, 64), lambda px, py: box(px, py, 64, 93, 7, 6, 1.5)),
    ])


SPRITES.update({
    "events/postcard_balloon.png": balloon_postcard,
    "events/badge.png": lambda: icon(24, disc),
})


def hills_postcard():
    """Green hills under a morning sky with a sun."""
    return scene(128, [
        ((150, 205, 240), None),
        ((255, 214, 90), lambda px, py: circle(px, py, 92, 34, 16)),
        ((110, 180, 90), lambda px, py: circle(px, py, 30, 150, 70)),
        ((70, 150, 80), lambda px, py: circle(px, py, 110, 160, 68)),
        ((250, 250, 245), lambda px, py: smooth_union(circle(px, py, 30, 30, 9),
                                                       circle(px, py, 42, 28, 11), 6)),
    ])


def sea_postcard():
    """A sailing boat on an evening sea."""
    return scene(128, [
        ((245, 170, 120), None),
        ((40, 110, 170), lambda px, py: box(px, py, 64, 108, 80, 28)),
        ((250, 240, 220), lambda px, py: max(px - 60, py - 82, 30 - py, 60 - 0.55 * (py - 30) - px)),
        ((255, 250, 240), lambda px, py: max(66 - px, py - 82, 40 - py, px - 66 - 0.5 * (py - 40))),
        ((120, 70, 50), lambda px, py: box(px, py, 64, 90, 26, 6, 4)),
        ((80, 150, 200), lambda px, py: capsule(px, py, 10, 104, 118, 104, 1.5)),
    ])


def gift_icon():
    """A red gift with a gold ribbon and bow."""
    return scene(96, [
        ((255, 200, 60), lambda px, py: circle(px, py, 48, 26, 13)),
        ((255, 200, 60), lambda px, py: circle(px, py, 80, 26, 13)),
        ((200, 40, 60), lambda px, py: box(px, py, 64, 84, 42, 34, 8)),
        ((170, 30, 50), lambda px, py: box(px, py, 64, 50, 50, 12, 6)),
        ((255, 210, 70), lambda px, py: box(px, py, 64, 80, 8, 44, 2)),
    ])


# The holiday's promo picture where its package has none: a snowy winter
# town at night, lit windows and trees, on transparency so that the event's
# sky gradient shows above the roofs (256 x 128; drawn in a 256 x 128 design
# space, halved into the scene's).
def winter_town():
    def house(px, py, cx, width, wall, roof):
        body = box(px, py, cx, 108 - wall / 2, width / 2, wall / 2)
        top = 108 - wall
        gable = max(py - top - 1, (top - roof) - py + abs(px - cx) * roof / (width / 2 + 4))
        return min(body, gable)

    def snow_roof(px, py, cx, width, wall, roof):
        return max(house(px, py, cx, width, wall, roof), py - (108 - wall + 3))

    def windows(px, py, cx, width, wall):
        best = 1e9
        for r in range(1 if wall < 34 else 2):
            for c in (-1, 1):
                best = min(best, box(px, py, cx + c * width / 4, 108 - wall + 10 + r * 14, 4, 4.5, 1))
        return best

    def tree(px, py, cx, tall):
        tiers = [max(py - (110 - i * tall / 3), (110 - tall + i * tall / 3) - py + abs(px - cx) * 2.4)
                 for i in range(3)]
        return min(box(px, py, cx, 112, 2.5, 5), *tiers)

    def wide(shape):
        return lambda px, py: shape(px * 2, py * 2) / 2

    houses = [(40, 40, 30, 16), (96, 48, 44, 18), (152, 36, 28, 14), (206, 52, 38, 18)]
    walls = [(150, 70, 60), (190, 120, 80), (120, 60, 70), (170, 90, 60)]
    layers = [((255, 250, 220), wide(lambda px, py, i=i: circle(px, py, 18 + 41 * i, 14 + 11 * (i % 3), 1.6)))
              for i in range(6)]
    layers.append(((250, 240, 200), wide(lambda px, py: max(circle(px, py, 226, 24, 11),
                                                             -circle(px, py, 231, 20, 10)))))
    for (cx, width, wall, roof), colour in zip(houses, walls):
        shape = (cx, width, wall, roof)
        layers.append((colour, wide(lambda px, py, a=shape: house(px, py, *a))))
        layers.append(((245, 248, 255), wide(lambda px, py, a=shape: snow_roof(px, py, *a))))
        layers.append(((255, 206, 84), wide(lambda px, py, a=shape[:3]: windows(px, py, *a))))
    for cx, tall in ((12, 34), (68, 28), (124, 38), (180, 26), (244, 32)):
        layers.append(((46, 139, 87), wide(lambda px, py, a=(cx, tall): tree(px, py, *a))))
    layers.append(((240, 246, 255), wide(lambda px, py: min(box(px, py, 128, 122, 130, 8),
                                                             circle(px, py, 60, 190, 76),
                                                             circle(px, py, 196, 186, 72)))))
    return scene(256, layers, 128)


# Water sort's garden: the watering can that fills up with the won levels
# and pours, and the pot the flower grows from, in their own colours (the
# can 128 x 88, its spout up to the right; the pot 128 x 84, the soil on top).
def watering_can():
    tin, shade, light = (92, 141, 201), (62, 106, 166), (150, 190, 232)
    body = lambda px, py: box(px, py, 50, 56, 34, 28, 9)
    return scene(128, [
        (shade, lambda px, py: max(abs(circle(px, py, 50, 30, 24)) - 5, py - 34)),
        (shade, lambda px, py: capsule(px, py, 78, 66, 112, 24, 6)),
        (tin, lambda px, py: max(box(px, py, 114, 20, 12, 6, 3),
                                 -box(px, py, 114, 14, 14, 1, 0))),
        (tin, body),
        (shade, lambda px, py: max(body(px, py), box(px, py, 50, 80, 40, 6))),
        (light, lambda px, py: capsule(px, py, 26, 42, 26, 64, 4)),
        (light, lambda px, py: box(px, py, 50, 32, 30, 3, 2)),
    ], 88)


def flower_pot():
    clay, shade, rim, soil = (201, 106, 58), (168, 82, 42), (222, 128, 76), (92, 58, 36)
    body = lambda px, py: max(py - 82, 26 - py, abs(px - 64) - (50 - (py - 26) * 12 / 56))
    return scene(128, [
        (soil, lambda px, py: box(px, py, 64, 12, 54, 8, 6)),
        (clay, body),
        (shade, lambda px, py: max(body(px, py), 94 - px)),
        (rim, lambda px, py: box(px, py, 64, 22, 60, 9, 4)),
        (shade, lambda px, py: box(px, py, 64, 31, 52, 1.5)),
    ], 84)


# The events' scenery in their own colours, drawn at twice the size the
# screens show them. The croco race's river: the start bank (240 x 56,
# the water above it), an island of the chain (80 x 56), the finish bank
# (264 x 80, the water below it, a chequered finish line on its shore), a
# tablet's shore strip across the river (606 x 40, the river's width), and
# the treasure chest on it in two parts, so that its lid can rise: the body
# (60 x 44; its top, under the shut lid, is the heap of gold an open chest
# shows) and the lid (68 x 18). Water sort's flower in its three parts, as
# its stages scale them: the stem (16 x 180), the pair of leaves (112 x 36)
# and the bloom (88 x 88). The board race's gift (60 x 52), its bow on top.
SAND, SAND_SHADE, SHALLOWS = (232, 209, 139), (205, 178, 106), (127, 203, 227)
GRASS, GRASS_SHADE = (108, 184, 78), (79, 154, 60)
WOOD, WOOD_SHADE, GOLD, GOLD_SHADE = (138, 85, 43), (98, 58, 28), (255, 200, 46), (214, 150, 20)


def ellipse(px, py, cx, cy, rx, ry):
    """Near enough a signed distance for the small ovals drawn here."""
    return (math.hypot((px - cx) / rx, (py - cy) / ry) - 1) * min(rx, ry)


def tufts(px, py, spots, blade):
    """Little V-shaped blades of grass at `spots`, each `blade` high."""
    return min(min(capsule(px, py, x, y, x - blade / 2, y - blade, 0.9),
                   capsule(px, py, x, y, x + blade / 2, y - blade, 0.9)) for x, y in spots)


def shore(height, water_above):
    """A grassy bank 128 wide and `height` high (design units) with a sandy
    beach on its water side; the layers for `scene`, drawn the right way up
    for the start (water above) and turned over for the finish."""
    def flip(shape):
        return shape if water_above else (lambda px, py: shape(px, height - py))
    ripple = lambda px: 1.2 * math.sin(px / 5.0)
    land = lambda px, py: box(px, py, 64, height / 2, 63, height / 2 - 0.5, 10)
    beach = lambda px, py: max(land(px, py), 2 - py + ripple(px))
    grass = lambda px, py: max(box(px, py, 64, height / 2 + 4, 59, height / 2 - 5, 8),
                               height * 0.42 - py + ripple(px + 7))
    pebbles = lambda px, py: min(circle(px, py, 22, 6, 1.6), circle(px, py, 71, 5, 1.3),
                                 circle(px, py, 104, 7, 1.8))
    # The tufts stand up on either bank: only where they grow turns over.
    spots = [(x, y if water_above else height - y + 4)
             for x, y in ((18, height * 0.8), (46, height * 0.66), (84, height * 0.86), (110, height * 0.7))]
    return [(SHALLOWS, flip(land)), (SAND, flip(beach)), (SAND_SHADE, flip(pebbles)),
            (GRASS, flip(grass)), (GRASS_SHADE, lambda px, py: tufts(px, py, spots, 4))]


def start_bank():
    return scene(240, shore(56 * 128 / 240, True), 56)


def finish_bank():
    height = 80 * 128 / 264
    layers = shore(height, False)

    # The finish line along the shore, in squares of 4 in two rows.
    def chequer(px, py):
        line = box(px, py, 64, height - 12, 56, 4)
        col, row = int((px - 8) // 4), int((py - (height - 16)) // 4)
        return line if (col + row) % 2 == 0 else 1e9
    layers += [((250, 250, 245), lambda px, py: box(px, py, 64, height - 12, 56, 4)),
               ((40, 44, 56), chequer)]
    return scene(264, layers, 80)


def island():
    return scene(80, [
        (SHALLOWS, lambda px, py: ellipse(px, py, 64, 45, 63, 44)),
        (SAND, lambda px, py: ellipse(px, py, 64, 47, 52, 34)),
        (SAND_SHADE, lambda px, py: max(ellipse(px, py, 64, 47, 52, 34), -ellipse(px, py, 64, 41, 52, 32))),
        (GRASS, lambda px, py: min(ellipse(px, py, 52, 40, 26, 17), ellipse(px, py, 78, 46, 22, 14))),
        (GRASS_SHADE, lambda px, py: tufts(px, py, [(44, 40), (60, 46), (80, 50)], 9)),
    ], 56)


def shore_strip():
    # The design space is 128 x 8.45: a sandbar from bank to bank in its
    # shallows, wet along its lower edge, with a few patches of grass.
    height = 40 * 128 / 606
    mid = height / 2
    wave = lambda px, phase: 0.3 * math.sin(px / 2.6 + phase)
    sand = lambda px, py: abs(py - mid + 0.2) - (mid - 1.9 + wave(px, 1.3))
    grass = lambda px, py: min(ellipse(px, py, x, mid - 0.5, w, 1.3) for x, w in
                               ((14, 7), (47, 5), (79, 8), (112, 6)))
    spots = [(x, mid + 0.2) for x in (10, 17, 45, 49, 75, 82, 109, 115)]
    return scene(606, [
        (SHALLOWS, lambda px, py: abs(py - mid) - (mid - 0.3 + wave(px, 0))),
        (SAND, sand),
        (SAND_SHADE, lambda px, py: max(sand(px, py), mid + 1.2 - py)),
        (SAND_SHADE, lambda px, py: min(circle(px, py, x, y, 0.5) for x, y in
                                        ((30, mid - 0.6), (63, mid + 0.4), (96, mid - 0.4), (124, mid)))),
        (GRASS, grass),
        # Finer blades than `tufts`: the bar is thin.
        (GRASS_SHADE, lambda px, py: min(min(capsule(px, py, x, y, x - 0.7, y - 1.5, 0.28),
                                             capsule(px, py, x, y, x + 0.7, y - 1.5, 0.28)) for x, y in spots)),
    ], 40)


def chest_body():
    # The design space is 128 x 94; the shut lid covers the top 36.
    front = lambda px, py: box(px, py, 64, 66, 60, 27, 5)
    coins = lambda px, py: min(circle(px, py, cx, cy, 11) for cx, cy in
                               ((24, 38), (44, 32), (64, 28), (84, 32), (104, 38), (34, 22), (56, 18),
                                (76, 18), (94, 24)))
    return scene(60, [
        (WOOD_SHADE, lambda px, py: box(px, py, 64, 30, 58, 22, 5)),
        (GOLD_SHADE, lambda px, py: max(coins(px, py), 8 - py)),
        (GOLD, lambda px, py: max(coins(px, py) + 2.5, 8 - py)),
        (WOOD, front),
        (WOOD_SHADE, lambda px, py: max(front(px, py), min(abs(py - 66) - 1.5, abs(px - 30) - 6,
                                                            abs(px - 98) - 6))),
        (GOLD_SHADE, lambda px, py: box(px, py, 64, 68, 11, 14, 3)),
        (GOLD, lambda px, py: box(px, py, 64, 67, 8, 11, 2)),
        ((40, 24, 10), lambda px, py: min(circle(px, py, 64, 63, 3.5), box(px, py, 64, 70, 1.6, 5))),
    ], 44)


def chest_lid():
    # The design space is 128 x 34: a domed lid over a gold rim, strapped
    # where the body is.
    lid = lambda px, py: smooth_union(box(px, py, 64, 22, 62, 11, 4), ellipse(px, py, 64, 18, 62, 17), 6)
    return scene(68, [
        (WOOD, lid),
        (WOOD_SHADE, lambda px, py: max(lid(px, py), min(abs(px - 34) - 6, abs(px - 94) - 6))),
        (GOLD, lambda px, py: max(lid(px, py), 27 - py)),
    ], 18)


LEAF, LEAF_SHADE, LEAF_LIGHT = (62, 166, 75), (42, 128, 56), (126, 204, 120)


def flower_stem():
    # The design space is 128 x 1440: a stem narrowing upward, lit on its left.
    stem = lambda px, py: abs(px - 64) - (30 + 14 * py / 1440)
    return scene(16, [
        (LEAF_SHADE, lambda px, py: max(stem(px, py), -py)),
        (LEAF, lambda px, py: max(stem(px, py) + 12, -py)),
        (LEAF_LIGHT, lambda px, py: max(abs(px - 50) - 7, 40 - py)),
    ], 180)


def leaf(px, py, ax, ay, degrees, length, width):
    """A pointed leaf from its base at (ax, ay) out along `degrees`
    (clockwise from the right, as y runs down), `width` at its widest."""
    u, v = rotate(px, py, ax, ay, degrees)
    u, v = u - ax, v - ay
    r = ((length / 2) ** 2 + (width / 2) ** 2) / width
    d = r - width / 2
    return max(circle(u, v, length / 2, d, r), circle(u, v, length / 2, -d, r))


def flower_leaves():
    # The design space is 128 x 41; the stem runs up the middle.
    leaves = lambda px, py: min(leaf(px, py, 58, 36, 210, 62, 22), leaf(px, py, 70, 36, 330, 62, 22))
    veins = lambda px, py: min(capsule(px, py, 58, 36, 58 - 46 * math.cos(math.radians(30)),
                                       36 - 46 * math.sin(math.radians(30)), 1.6),
                               capsule(px, py, 70, 36, 70 + 46 * math.cos(math.radians(30)),
                                       36 - 46 * math.sin(math.radians(30)), 1.6))
    return scene(112, [
        (LEAF_SHADE, leaves),
        (LEAF, lambda px, py: leaves(px, py) + 3),
        (LEAF_LIGHT, lambda px, py: max(veins(px, py), leaves(px, py) + 5)),
    ], 36)


def flower_bloom():
    petal = lambda px, py, grow: min(circle(px, py, 64 + 36 * math.cos(a), 64 + 36 * math.sin(a), 26 + grow)
                                     for a in (math.radians(90 + 60 * i) for i in range(6)))
    seeds = lambda px, py: min(circle(px, py, 64 + 9 * math.cos(a), 64 + 9 * math.sin(a), 2.6)
                               for a in (math.radians(30 + 72 * i) for i in range(5)))
    return scene(88, [
        ((214, 72, 122), lambda px, py: petal(px, py, 1.5)),
        ((242, 109, 155), lambda px, py: petal(px, py, -1.5)),
        ((250, 170, 200), lambda px, py: circle(px, py, 64, 64, 34)),
        ((240, 160, 40), lambda px, py: circle(px, py, 64, 64, 22)),
        ((255, 210, 63), lambda px, py: circle(px, py, 64, 64, 19)),
        ((230, 140, 30), seeds),
    ])


def gift_box():
    # The design space is 128 x 111: a bow over the lid, the box under it,
    # a ribbon down the middle of both.
    red, shade, ribbon, ribbon_shade = (224, 79, 95), (184, 52, 70), (255, 214, 74), (222, 166, 30)
    loops = lambda px, py: min(abs(ellipse(px, py, 44, 20, 20, 13)) - 5, abs(ellipse(px, py, 84, 20, 20, 13)) - 5)
    body = lambda px, py: box(px, py, 64, 78, 50, 31, 6)
    return scene(60, [
        (ribbon_shade, loops),
        (red, body),
        (shade, lambda px, py: max(body(px, py), 92 - px)),
        (red, lambda px, py: box(px, py, 64, 42, 60, 11, 5)),
        (shade, lambda px, py: max(box(px, py, 64, 42, 60, 11, 5), 47 - py)),
        (ribbon, lambda px, py: box(px, py, 64, 76, 9, 33)),
        (ribbon_shade, lambda px, py: max(box(px, py, 64, 76, 9, 33), 70 - px)),
        (ribbon, lambda px, py: circle(px, py, 64, 28, 8)),
    ], 52)


# The board race's board things, drawn at twice the size the board shows them
# at scale 1. In their own colours: the last cell's cup (68 x 60, its foot
# in the picture), a torch's handle (20 x 60, its bowl on top) and the flame
# that dances over it (20 x 32). White with grey shading, for the board to
# tint: a snake (48 x 192), its head up and its tail a point at the bottom,
# and a ladder (32 x 192) of eight rungs; the board stretches each between
# two cells.
def board_cup():
    # The design space is 128 x 113: a bowl clipped flat at its rim, ring
    # handles, a stem on a gold step and a wooden plinth.
    light = (255, 236, 150)
    bowl = lambda px, py: max(circle(px, py, 64, 16, 42), 6 - py)
    handles = lambda px, py: min(max(abs(circle(px, py, 26, 30, 15)) - 5, px - 34),
                                 max(abs(circle(px, py, 102, 30, 15)) - 5, 94 - px))
    stem = lambda px, py: smooth_union(box(px, py, 64, 70, 7, 14), circle(px, py, 64, 56, 12), 6)
    return scene(68, [
        (GOLD_SHADE, handles),
        (GOLD_SHADE, stem),
        (GOLD, bowl),
        (GOLD_SHADE, lambda px, py: max(bowl(px, py), 78 - px)),
        (GOLD_SHADE, lambda px, py: box(px, py, 64, 8, 42, 3, 1.5)),
        (light, lambda px, py: max(capsule(px, py, 40, 18, 44, 38, 4), bowl(px, py) + 4)),
        (GOLD, lambda px, py: box(px, py, 64, 88, 20, 5, 2)),
        (WOOD, lambda px, py: box(px, py, 64, 102, 32, 9, 3)),
        (WOOD_SHADE, lambda px, py: max(box(px, py, 64, 102, 32, 9, 3), 104 - py)),
    ], 60)


IRON, IRON_SHADE = (120, 124, 134), (78, 82, 92)


def torch_handle():
    # The design space is 128 x 384: an iron bowl on a wooden handle that
    # narrows to its foot, two iron bands round it.
    handle = lambda px, py: max(abs(px - 64) - (16 + 12 * (384 - py) / 300), 70 - py, py - 378)
    bowl = lambda px, py: max(abs(px - 64) - (36 + 22 * (88 - py) / 64), py - 88, 24 - py)
    return scene(20, [
        (WOOD, handle),
        (WOOD_SHADE, lambda px, py: max(handle(px, py), 70 - px)),
        (IRON_SHADE, lambda px, py: max(handle(px, py) - 4, min(abs(py - 150) - 9, abs(py - 290) - 9))),
        (IRON, bowl),
        (IRON_SHADE, lambda px, py: max(bowl(px, py), 74 - px)),
        (IRON_SHADE, lambda px, py: box(px, py, 64, 26, 60, 8, 4)),
    ], 60)


def teardrop(px, py, top, cy, r):
    """A drop with its round end of radius r about (64, cy), narrowing to a
    point at `top` above it."""
    side = (abs(px - 64) - r * (py - top) / (cy - top)) * (cy - top) / math.hypot(cy - top, r)
    return min(circle(px, py, 64, cy, r), max(side, top - py, py - cy))


def flame():
    # The design space is 128 x 205: three drops, red outside, yellow in the
    # heart.
    return scene(20, [
        ((232, 74, 28), lambda px, py: teardrop(px, py, 4, 140, 60)),
        ((255, 146, 26), lambda px, py: teardrop(px, py, 50, 154, 44)),
        ((255, 222, 92), lambda px, py: teardrop(px, py, 100, 168, 26)),
    ], 32)


def snake_body(px, py, grow):
    """The snake's body, `grow` thicker all round: a wave down from the
    neck, thinning to a point at the tail."""
    wave, slope = 26 * math.sin((py - 80) / 34), 26 / 34 * math.cos((py - 80) / 34)
    half = 30 * min(1.0, max(0.0, (500 - py) / 420)) ** 0.7 + grow
    body = (abs(px - 64 - wave) - half) / math.hypot(1, slope)
    return max(body, 70 - py, py - 502 - grow)


def snake():
    # The design space is 128 x 512.
    head = lambda px, py, grow: ellipse(px, py, 64, 56, 40 + grow, 36 + grow)
    outline = lambda px, py: smooth_union(head(px, py, 0), snake_body(px, py, 0), 14)
    inner = lambda px, py: smooth_union(head(px, py, -6), snake_body(px, py, -6), 14)
    bands = lambda px, py: max(inner(px, py), abs((py - 20) % 48 - 24) - 7, 100 - py)
    tongue = lambda px, py: min(capsule(px, py, 64, 24, 64, 10, 2.5), capsule(px, py, 64, 10, 56, 2, 2.5),
                                capsule(px, py, 64, 10, 72, 2, 2.5))
    eyes = lambda px, py, r: min(circle(px, py, 46, 46, r), circle(px, py, 82, 46, r))
    return scene(48, [
        ((220, 60, 70), tongue),
        ((168, 168, 168), outline),
        ((255, 255, 255), inner),
        ((212, 212, 212), bands),
        ((255, 255, 255), lambda px, py: eyes(px, py, 11)),
        ((30, 30, 36), lambda px, py: eyes(px, py, 7)),
        ((255, 255, 255), lambda px, py: min(circle(px, py, 43, 43, 2.5), circle(px, py, 79, 43, 2.5))),
    ], 192)


def board_ladder():
    # The design space is 128 x 768: two rails shaded on their right, eight
    # rungs between them.
    rails = lambda px, py: min(box(px, py, 22, 384, 14, 380, 8), box(px, py, 106, 384, 14, 380, 8))
    rungs = lambda px, py: min(box(px, py, 64, 48 + 96 * i, 46, 10, 3) for i in range(8))
    return scene(32, [
        ((190, 190, 190), rungs),
        ((225, 225, 225), lambda px, py: max(rungs(px, py), 48 + 96 * round((py - 48) / 96) - py + 2)),
        ((255, 255, 255), rails),
        ((200, 200, 200), lambda px, py: max(rails(px, py), min(abs(px - 31), abs(px - 115)) - 5)),
    ], 192)


# The holiday's field pictures, drawn in pixels: a snowy street of houses at
# night under a starry sky, its snow from a ground line down, and the
# decorations the screen puts over it (fir trees standing on their trunks,
# lanterns and a star, on transparency). A layer is a colour, a shape (a
# signed distance in pixels), the box (x0, y0, x1, y1) outside which it
# covers nothing, and how strongly it shows; `soft` > 0 blurs its edge over
# that many pixels, for a glow.
def painted(width, height, layers, sky=None):
    colour = [[0.0, 0.0, 0.0] for _ in range(width * height)]
    alpha = [0.0] * (width * height)
    if sky:
        for y in range(height):
            rgb = sky(y)
            for x in range(width):
                colour[y * width + x] = [c for c in rgb]
                alpha[y * width + x] = 1.0
    for rgb, shape, bounds, strength, soft in layers:
        x0, y0, x1, y1 = bounds
        for y in range(max(0, int(y0)), min(height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(width, int(math.ceil(x1)))):
                d = shape(x + 0.5, y + 0.5)
                a = coverage(d) if soft <= 0 else max(0.0, min(1.0, 0.5 - d / (2 * soft)))
                a *= strength
                if a <= 0:
                    continue
                i = y * width + x
                colour[i] = [c * (1 - a) + n * a for c, n in zip(colour[i], rgb)]
                alpha[i] = alpha[i] + a * (1 - alpha[i])
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            i = y * width + x
            shown = [c / alpha[i] if alpha[i] > 0 else 0 for c in colour[i]] if not sky else colour[i]
            row += [min(255, int(round(c))) for c in shown] + [int(round(alpha[i] * 255))]
        rows.append(row)
    return rows


def layer(rgb, shape, bounds, strength=1.0, soft=0.0):
    return (rgb, shape, bounds, strength, soft)


def tinted(rgb, dim):
    return tuple(c * d for c, d in zip(rgb, dim))


WINDOW_LIT, WINDOW_GLOW, WINDOW_DARK = (255, 206, 84), (255, 190, 90), (52, 62, 98)
SNOW, SNOW_SHADE, ROOF = (240, 246, 255), (200, 214, 240), (84, 58, 72)


def house_layers(x0, x1, top, ground, wall, seed, dim, u=1.0):
    """A house from x0 to x1 whose walls rise from `ground` to `top`, under a
    snowy gable roof with a chimney, its windows lit but for a few; its
    details are `u` times their size in the field."""
    cx, hw = (x0 + x1) / 2, (x1 - x0) / 2
    rise = hw * 0.7
    eave = top + 2 * u

    def roof(px, py):
        return max(py - eave, (top - rise) - py + abs(px - cx) * rise / (hw + 8 * u))

    def snow_cap(px, py):
        return max(roof(px, py) + 1.5 * u, py - (eave - 7 * u + 1.5 * u * math.sin(px / (7 * u) + seed)))

    chimney_x = cx + hw * (0.45 if seed % 2 else -0.45)
    chimney_top = top - rise * 1.0
    out = [
        layer(tinted(wall, (0.7, 0.7, 0.75)), lambda px, py: box(px, py, chimney_x, chimney_top + 14 * u, 7 * u, 14 * u),
              (chimney_x - 8 * u, chimney_top - 1, chimney_x + 8 * u, chimney_top + 29 * u)),
        layer(tinted(SNOW, dim), lambda px, py: box(px, py, chimney_x, chimney_top, 9 * u, 3.5 * u, 3.5 * u),
              (chimney_x - 10 * u, chimney_top - 5 * u, chimney_x + 10 * u, chimney_top + 5 * u)),
        layer(tinted(wall, dim), lambda px, py: box(px, py, cx, (top + ground) / 2, hw, (ground - top) / 2),
              (x0 - 1, top - 1, x1 + 1, ground + 1)),
        # The wall's shaded right side.
        layer(tinted(tinted(wall, (0.82, 0.82, 0.88)), dim),
              lambda px, py: box(px, py, x1 - hw * 0.15, (top + ground) / 2, hw * 0.15, (ground - top) / 2),
              (x1 - hw * 0.3 - 1, top - 1, x1 + 1, ground + 1)),
        layer(tinted(ROOF, dim), roof, (x0 - 10 * u, top - rise - 2, x1 + 10 * u, eave + 1)),
        layer(tinted(SNOW, dim), snow_cap, (x0 - 10 * u, top - rise - 2, x1 + 10 * u, eave + 1)),
        # Icicle-like snow lip along the eaves.
        layer(tinted(SNOW, dim), lambda px, py: capsule(px, py, x0 - 6 * u, eave - u, x1 + 6 * u, eave - u, 2.5 * u),
              (x0 - 10 * u, eave - 5 * u, x1 + 10 * u, eave + 4 * u)),
    ]
    columns = max(1, int((x1 - x0 - 14 * u) // (32 * u)))
    rows = max(1, int((ground - top - 44 * u) // (48 * u)))
    step_x = (x1 - x0) / columns
    door_column = columns // 2
    for r in range(rows):
        for c in range(columns):
            wx, wy = x0 + step_x * (c + 0.5), top + (30 + r * 48) * u
            if r == rows - 1 and c == door_column:
                continue
            lit = (seed * 7 + r * 3 + c * 5) % 6 != 0
            if lit:
                out.append(layer(tinted(WINDOW_GLOW, dim), lambda px, py, wx=wx, wy=wy: box(px, py, wx, wy, 9 * u, 11 * u, 4 * u),
                                 (wx - 22 * u, wy - 24 * u, wx + 22 * u, wy + 24 * u), 0.35, 6 * u))
            out.append(layer(tinted(WINDOW_LIT if lit else WINDOW_DARK, dim),
                             lambda px, py, wx=wx, wy=wy: box(px, py, wx, wy, 7 * u, 9.5 * u, 1.5 * u),
                             (wx - 9 * u, wy - 11 * u, wx + 9 * u, wy + 11 * u)))
            out.append(layer(tinted(tinted(wall, (0.6, 0.6, 0.65)), dim),
                             lambda px, py, wx=wx, wy=wy: min(box(px, py, wx, wy, 0.9 * u, 9.5 * u), box(px, py, wx, wy, 7 * u, 0.9 * u)),
                             (wx - 9 * u, wy - 11 * u, wx + 9 * u, wy + 11 * u)))
            out.append(layer(tinted(SNOW, dim), lambda px, py, wx=wx, wy=wy: capsule(px, py, wx - 8 * u, wy + 11 * u, wx + 8 * u, wy + 11 * u, 2 * u),
                             (wx - 11 * u, wy + 8 * u, wx + 11 * u, wy + 14 * u)))
    dx = x0 + step_x * (door_column + 0.5)
    out.append(layer(tinted((92, 56, 40), dim), lambda px, py: box(px, py, dx, ground - 13 * u, 9 * u, 14 * u, 5 * u),
                     (dx - 10 * u, ground - 28 * u, dx + 10 * u, ground + 1)))
    out.append(layer(tinted(WINDOW_LIT, dim), lambda px, py: circle(px, py, dx + 5 * u, ground - 12 * u, 1.6 * u),
                     (dx + 2 * u, ground - 15 * u, dx + 8 * u, ground - 9 * u)))
    return out


def fir_shape(cx, top, bottom, half):
    """A fir of three tiers from `top` to `bottom`, `half` wide at its foot."""
    tall = bottom - top

    def shape(px, py):
        best = 1e9
        for i in range(3):
            t0, t1 = top + tall * i * 0.27, top + tall * (0.42 + i * 0.29)
            w = half * (0.55 + 0.225 * i)
            best = min(best, max(py - t1, abs(px - cx) * (t1 - t0) / w - (py - t0)))
        return best
    return shape


def fir_snow(cx, top, bottom, half):
    """The snow lying on each tier's lower edge."""
    tall = bottom - top
    tree = fir_shape(cx, top, bottom, half)

    def shape(px, py):
        best = 1e9
        for i in range(3):
            t1 = top + tall * (0.42 + i * 0.29)
            w = half * (0.55 + 0.225 * i)
            band = max(py - t1, (t1 - 5 - 2 * math.sin(px / 4)) - py, abs(px - cx) - w)
            best = min(best, band)
        return max(best, tree(px, py) - 0.5)
    return shape


def background_fir(cx, ground, tall, dim):
    shape = fir_shape(cx, ground - tall, ground, tall * 0.32)
    return [layer(tinted((34, 74, 86), dim), shape, (cx - tall * 0.4, ground - tall - 1, cx + tall * 0.4, ground + 1)),
            layer(tinted((206, 222, 246), dim), fir_snow(cx, ground - tall, ground, tall * 0.32),
                  (cx - tall * 0.4, ground - tall - 1, cx + tall * 0.4, ground + 1))]


def town(width, height, ground, houses, firs, dim=(1, 1, 1), moon=None, stars=40, seed=1, u=1.0):
    """The street: houses (x0, x1, wall top, wall colour) standing on the
    snow at `ground`, firs (x, height) between them."""
    top_sky, low_sky = tinted((79, 103, 179), dim), tinted((39, 52, 107), dim)

    def sky(y):
        t = min(1.0, y / ground)
        return [a + (b - a) * t for a, b in zip(top_sky, low_sky)]

    layers = []
    for i in range(stars):
        sx = (i * 97 + seed * 31) % width + 0.5
        sy = (i * 53 + seed * 17) % int(ground * 0.55) + 4
        r = 0.8 + (i % 3) * 0.45
        layers.append(layer(tinted((255, 250, 225), dim), lambda px, py, sx=sx, sy=sy, r=r: circle(px, py, sx, sy, r),
                            (sx - 3, sy - 3, sx + 3, sy + 3), 0.55 + 0.15 * (i % 3)))
    if moon:
        mx, my, mr = moon
        layers.append(layer(tinted((250, 240, 200), dim), lambda px, py: circle(px, py, mx, my, mr),
                            (mx - mr * 3, my - mr * 3, mx + mr * 3, my + mr * 3), 0.18, mr))
        layers.append(layer(tinted((250, 240, 200), dim),
                            lambda px, py: max(circle(px, py, mx, my, mr), -circle(px, py, mx + mr * 0.45, my - mr * 0.35, mr * 0.9)),
                            (mx - mr - 1, my - mr - 1, mx + mr + 1, my + mr + 1)))
    for cx, tall in firs:
        layers += background_fir(cx, ground + 4 * u, tall, dim)
    for n, (x0, x1, top, wall) in enumerate(houses):
        layers += house_layers(x0, x1, top, ground, wall, seed + n, dim, u)
    layers.append(layer(tinted(SNOW, dim), lambda px, py: (ground + 1.5 * math.sin(px / 19 + seed)) - py,
                        (0, ground - 3, width, height)))
    for n, (x0, x1, top, wall) in enumerate(houses):
        cx = (x0 + x1) / 2
        layers.append(layer(tinted(SNOW, dim), lambda px, py, cx=cx, w=(x1 - x0): ellipse(px, py, cx, ground + 2 * u, w * 0.6, 7 * u),
                            (cx - (x1 - x0) * 0.6 - 1, ground - 6 * u, cx + (x1 - x0) * 0.6 + 1, ground + 10 * u)))
    # The drifts' shadows in the snow.
    depth = height - ground
    drifts = max(1, int(width // (90 * u)))
    for i in range(drifts):
        sx = (i + 0.5) * width / drifts + ((i * 37 + seed) % 30 - 15)
        sy = ground + depth * (0.22 + 0.5 * ((i * 29 + seed) % 7) / 7)
        layers.append(layer(tinted(SNOW_SHADE, dim), lambda px, py, sx=sx, sy=sy: ellipse(px, py, sx, sy, 22 * u, 3.5 * u),
                            (sx - 26 * u, sy - 6 * u, sx + 26 * u, sy + 6 * u), 0.6, 1.5 * u))
    return painted(width, height, layers, sky)


HOUSE_WALLS = [(160, 82, 71), (178, 96, 70), (140, 76, 80), (186, 118, 82), (150, 70, 64), (170, 104, 92)]


def field_background():
    houses = [(20, 128, 317), (148, 256, 269), (276, 384, 317), (404, 512, 269), (532, 640, 317), (660, 768, 269)]
    return town(768, 576, 461, [h + (HOUSE_WALLS[i],) for i, h in enumerate(houses)],
                [(138, 70), (266, 56), (394, 74), (522, 60), (650, 68)], moon=(704, 84, 20), stars=60, seed=1)


# The tablet's sides carry the street on, dimmer and bluer than the centre.
SIDE_DIM = (0.8, 0.85, 1.0)


def field_left():
    houses = [(-20, 88, 317), (108, 216, 269)]
    return town(256, 576, 461, [h + (HOUSE_WALLS[(i + 2) % 6],) for i, h in enumerate(houses)],
                [(98, 62), (238, 76)], SIDE_DIM, stars=22, seed=4)


def field_right():
    houses = [(20, 128, 317), (148, 256, 269), (276, 384, 317)]
    return town(256, 576, 461, [h + (HOUSE_WALLS[(i + 4) % 6],) for i, h in enumerate(houses)],
                [(10, 58), (138, 66)], SIDE_DIM, stars=22, seed=7)


def fir_tree(width, height, lights=()):
    """A snowy fir standing on its trunk (the picture's bottom tenth),
    `lights` (x, y, colour) hung on it, in fractions of the picture."""
    trunk = height * 0.1
    cx, bottom, half = width / 2, height - trunk + 2, width / 2 - 1
    tree = fir_shape(cx, 1, bottom, half)
    bounds = (0, 0, width, height)
    layers = [
        layer((102, 64, 26), lambda px, py: box(px, py, cx, height - trunk / 2 - 1, width * 0.075, trunk / 2 + 1, 1), bounds),
        layer((26, 110, 64), tree, bounds),
        # The tiers' right halves in shade.
        layer((18, 84, 52), lambda px, py: max(tree(px, py), cx + 1 - px), bounds),
        layer((245, 249, 255), fir_snow(cx, 1, bottom, half), bounds),
    ]
    for fx, fy, rgb in lights:
        lx, ly = fx * width, fy * height
        layers.append(layer(rgb, lambda px, py, lx=lx, ly=ly: circle(px, py, lx, ly, width * 0.04), bounds, 0.45, width * 0.04))
        layers.append(layer(rgb, lambda px, py, lx=lx, ly=ly: circle(px, py, lx, ly, width * 0.035), bounds))
    return painted(width, height, layers)


def lantern(size, glass, frame=(70, 44, 36)):
    """A glowing street lantern in its halo, its ring on top."""
    c, s = size / 2, size / 56
    bounds = (0, 0, size, size)
    body = lambda px, py: box(px, py, c, c + 3 * s, 11 * s, 14 * s, 4 * s)
    return painted(size, size, [
        layer(glass, lambda px, py: circle(px, py, c, c + 3 * s, 14 * s), bounds, 0.5, 12 * s),
        layer(frame, lambda px, py: abs(circle(px, py, c, 7 * s, 4 * s)) - 1.3 * s, bounds),
        layer(frame, lambda px, py: box(px, py, c, 13 * s, 9 * s, 3 * s, 1.5 * s), bounds),
        layer(frame, body, bounds),
        layer(glass, lambda px, py: box(px, py, c, c + 3 * s, 8 * s, 11 * s, 2.5 * s), bounds),
        layer((255, 250, 225), lambda px, py: ellipse(px, py, c - 2 * s, c + 1 * s, 3 * s, 6 * s), bounds, 0.8, 1.2 * s),
        layer(frame, lambda px, py: box(px, py, c, c + 3 * s, 0.9 * s, 11 * s), bounds),
        layer(frame, lambda px, py: box(px, py, c, 45 * s, 12 * s, 2.5 * s, 1.5 * s), bounds),
    ])


def star5(px, py, cx, cy, r, inner):
    """A five-pointed star, a point up, its points `r` out and its notches
    `inner` of that."""
    k1x, k1y = 0.809016994375, -0.587785252292
    x, y = abs(px - cx), cy - py
    for kx, ky in ((k1x, k1y), (-k1x, k1y)):
        dot = max(kx * x + ky * y, 0.0)
        x, y = x - 2 * dot * kx, y - 2 * dot * ky
    x, y = abs(x), y - r
    bax, bay = -inner * k1y, inner * k1x - 1
    h = max(0.0, min(r, (x * bax + y * bay) / (bax * bax + bay * bay)))
    d = math.hypot(x - bax * h, y - bay * h)
    return d if y * bax - x * bay > 0 else -d


def star_item(size, rgb=(255, 236, 128)):
    """A five-pointed star in its glow."""
    c = size / 2
    bounds = (0, 0, size, size)
    return painted(size, size, [
        layer(rgb, lambda px, py: circle(px, py, c, c, size * 0.2), bounds, 0.45, size * 0.18),
        layer(tinted(rgb, (0.95, 0.78, 0.5)), lambda px, py: star5(px, py, c, c + size * 0.03, size * 0.38, 0.5), bounds),
        layer(rgb, lambda px, py: star5(px, py, c, c + size * 0.03, size * 0.38, 0.5) + size * 0.04, bounds),
        layer((255, 252, 235), lambda px, py: circle(px, py, c, c + size * 0.03, size * 0.06), bounds, 0.9, 1),
    ])


FIR_LIGHTS = [(0.38, 0.36, (255, 206, 84)), (0.6, 0.5, (255, 110, 90)), (0.34, 0.64, (120, 200, 255)),
              (0.66, 0.76, (255, 206, 84)), (0.46, 0.82, (255, 110, 90)), (0.52, 0.22, (255, 206, 84))]


# The gallery's holiday page draws its field sample at its own smaller
# size: the street (300 x 300, its snow from 240 down) and one dimmer side
# for both of the tablet's (160 x 300), two firs, three lanterns and a star.
def gallery_street():
    houses = [(8, 60, 140), (68, 120, 165), (128, 180, 140), (188, 240, 165), (248, 300, 140)]
    return town(300, 300, 240, [h + (HOUSE_WALLS[i],) for i, h in enumerate(houses)],
                [(64, 34), (184, 30), (244, 36)], moon=(268, 40, 11), stars=26, seed=2, u=0.55)


def gallery_street_side():
    houses = [(-14, 38, 165), (46, 98, 140), (106, 158, 165)]
    return town(160, 300, 240, [h + (HOUSE_WALLS[(i + 3) % 6],) for i, h in enumerate(houses)],
                [(42, 32), (102, 36)], SIDE_DIM, stars=14, seed=5, u=0.55)


def decorations(fir, lit_fir, lantern_size, star_size):
    """The field's decorations at one scale: a fir and one with lights (each
    width, height), a gold and an orange lantern, and a star."""
    return [lambda: fir_tree(*fir), lambda: fir_tree(*lit_fir, FIR_LIGHTS),
            lambda: lantern(lantern_size, (255, 204, 77)), lambda: lantern(lantern_size, (255, 128, 77)),
            lambda: star_item(star_size)]


SPRITES.update({
    "events/holiday_street.png": gallery_street,
    "events/holiday_street_side.png": gallery_street_side,
    "events/holiday_lantern_blue.png": lambda: lantern(22, (150, 228, 255)),
})
SPRITES.update(zip(["events/holiday_fir.png", "events/holiday_fir_lit.png", "events/holiday_lantern_gold.png",
                    "events/holiday_lantern_orange.png", "events/holiday_star.png"],
                   decorations((60, 110), (70, 130), 28, 36)))


# The holiday samples' pictures, by the names their packages give them.
HOLIDAY = {
    "widget_icon.png": gift_icon,
    "field_background.png": field_background,
    "field_left.png": field_left,
    "field_right.png": field_right,
}
HOLIDAY.update(zip([f"item_{i}.png" for i in range(1, 6)], decorations((90, 160), (100, 180), 56, 70)))


# The postcard event's sample pictures, one a postcard (its stage index in
# the name), for tests/data/events/postcard/two_cards/resources.
POSTCARDS = {
    "postcard_0.png": hills_postcard,
    "postcard_1.png": sea_postcard,
}


def named_pictures(folder):
    """The picture names (without ".png") the package's JSON files in
    `folder` give as values anywhere in them."""
    def strings(value):
        if isinstance(value, str):
            yield value
        elif isinstance(value, dict):
            for v in value.values():
                yield from strings(v)
        elif isinstance(value, list):
            for v in value:
                yield from strings(v)
    names = set()
    for path in sorted(folder.glob("*.json")):
        names.update(strings(json.loads(path.read_text(encoding="utf-8"))))
    return names


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    options = len(sys.argv) == 3 and sys.argv[1] in ("--postcards", "--holiday")
    folder_only = len(sys.argv) == 1 or len(sys.argv) == 2 and not sys.argv[1].startswith("-")
    if not options and not folder_only:
        # Never a folder to fill: an option misread as one would get every picture.
        print(f"make-sprites: usage: {' '.join(sys.argv[1:])} is not [FOLDER], --postcards FOLDER or "
              "--holiday FOLDER; see --help", file=sys.stderr)
        return 2
    if len(sys.argv) == 3 and sys.argv[1] == "--postcards":
        folder, table = Path(sys.argv[2]), POSTCARDS
    elif len(sys.argv) == 3 and sys.argv[1] == "--holiday":
        folder = Path(sys.argv[2])
        if not folder.is_dir():
            print(f"make-sprites: {folder} is no holiday package folder", file=sys.stderr)
            return 2
        # Only what the package names, so that each sample keeps its own set.
        named = named_pictures(folder)
        table = {name: draw for name, draw in HOLIDAY.items() if name[:-len(".png")] in named}
    elif len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1].startswith("-")):
        print("usage: make-sprites.py [FOLDER] | --postcards FOLDER | --holiday FOLDER (--help tells more)",
              file=sys.stderr)
        return 2
    else:
        folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sprites"
        table = SPRITES
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in table.items():
        rows = draw()
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(png(len(rows[0]) // 4, len(rows), rows))
        print(f"wrote {name} to {folder}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
