#!/usr/bin/env python3
"""Draws the ten 32x32 tool cursors of the tile paint program and writes them as .cur files
(32-bit pixels with an AND mask) into this folder. Run it again after changing a drawing."""
import os
import struct

S = 32
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (150, 150, 150, 255)
BLUE = (40, 90, 210, 255)
RED = (210, 40, 40, 255)
PINK = (240, 150, 170, 255)
YELLOW = (240, 200, 40, 255)
BROWN = (150, 90, 40, 255)


class Pic:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * S for _ in range(S)]

    def dot(self, x, y, c):
        if 0 <= x < S and 0 <= y < S:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, w=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            for ox in range(-(w // 2), w - w // 2):
                for oy in range(-(w // 2), w - w // 2):
                    self.dot(x0 + ox, y0 + oy, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def poly(self, pts, fill, outline=BLACK):
        ys = [p[1] for p in pts]
        for y in range(max(0, min(ys)), min(S - 1, max(ys)) + 1):
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.dot(x, y, fill)
        for i in range(len(pts)):
            self.line(*pts[i], *pts[(i + 1) % len(pts)], outline)

    def rect(self, x0, y0, x1, y1, fill, outline=BLACK):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline)

    def circle(self, cx, cy, r, fill, outline=BLACK):
        for y in range(S):
            for x in range(S):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= r + 0.5:
                    self.dot(x, y, outline if d > r - 0.6 else fill)


def cross(p, x, y, n=5):
    p.line(x - n, y, x + n, y, WHITE, 3)
    p.line(x, y - n, x, y + n, WHITE, 3)
    p.line(x - n, y, x + n, y, BLACK)
    p.line(x, y - n, x, y + n, BLACK)


def norm_draw():
    p = Pic()
    p.poly([(24, 1), (30, 7), (9, 28), (3, 22)], YELLOW)
    p.poly([(3, 22), (9, 28), (1, 30)], WHITE)
    p.line(1, 30, 2, 29, BLACK)
    return p, (1, 30)


def text():
    p = Pic()
    for w, c in ((3, WHITE), (1, BLACK)):
        p.line(15, 4, 15, 27, c, w)
        p.line(11, 4, 19, 4, c, w)
        p.line(11, 27, 19, 27, c, w)
    return p, (15, 15)


def brush():
    p = Pic()
    p.line(28, 2, 14, 16, BROWN, 3)
    p.poly([(12, 14), (17, 19), (8, 27), (2, 29), (4, 23)], BLUE)
    return p, (2, 29)


def copy():
    p = Pic()
    cross(p, 6, 6)
    p.rect(14, 12, 24, 24, WHITE)
    p.rect(18, 16, 28, 28, BLUE)
    return p, (6, 6)


def cut():
    p = Pic()
    p.line(10, 2, 20, 20, BLACK, 2)
    p.line(22, 2, 12, 20, BLACK, 2)
    p.circle(9, 25, 4, WHITE, RED)
    p.circle(23, 25, 4, WHITE, RED)
    return p, (16, 13)


def hammer():
    p = Pic()
    p.line(14, 14, 28, 28, BROWN, 3)
    p.poly([(2, 10), (12, 2), (20, 10), (10, 18)], GREY)
    return p, (3, 10)


def hook():
    p = Pic()
    p.line(22, 2, 22, 20, BLACK, 3)
    for x0, y0, x1, y1 in ((22, 20, 19, 26), (19, 26, 13, 28), (13, 28, 8, 25), (8, 25, 6, 19)):
        p.line(x0, y0, x1, y1, BLACK, 3)
    p.line(22, 2, 22, 20, GREY)
    p.poly([(6, 19), (3, 22), (9, 22)], GREY)
    return p, (6, 18)


def fill_region():
    p = Pic()
    p.poly([(4, 14), (14, 4), (26, 16), (16, 26)], GREY)
    p.poly([(4, 14), (26, 16), (16, 26)], BLUE)
    p.circle(28, 27, 2, BLUE)
    return p, (28, 29)


def pinp():
    p = Pic()
    p.poly([(18, 6), (25, 13), (9, 29), (2, 30), (3, 23)], WHITE)
    p.line(3, 29, 10, 22, BLUE, 2)
    p.circle(25, 6, 5, RED)
    return p, (2, 30)


def erase():
    p = Pic()
    p.poly([(12, 6), (29, 6), (20, 24), (3, 24)], PINK)
    p.poly([(8, 15), (25, 15), (20, 24), (3, 24)], WHITE)
    return p, (3, 24)


def write_cur(path, pic, hot):
    rows = []
    mask = []
    for y in range(S - 1, -1, -1):
        row = b''
        bits = 0
        for x in range(S):
            r, g, b, a = pic.px[y][x]
            row += bytes((b, g, r, a))
            bits = (bits << 1) | (1 if a == 0 else 0)
        rows.append(row)
        mask.append(struct.pack('>I', bits))
    pixels = b''.join(rows) + b''.join(mask)
    header = struct.pack('<IiiHHIIiiII', 40, S, 2 * S, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    body = header + pixels
    directory = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', S, S, 0, 0, hot[0], hot[1], len(body), 22)
    with open(path, 'wb') as f:
        f.write(directory + body)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    for name, draw in (('Text.cur', text), ('Brush.cur', brush), ('Copy.cur', copy), ('Cut.cur', cut),
                       ('Hammer.cur', hammer), ('Hook.cur', hook), ('NormDraw.cur', norm_draw),
                       ('FillRgn.cur', fill_region), ('Pinp.cur', pinp), ('Erase.cur', erase)):
        pic, hot = draw()
        write_cur(os.path.join(here, name), pic, hot)
