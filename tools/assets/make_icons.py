#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon: three balls in a diagonal run on a light board,
in 16 colours. Writes the two sizes the window carries as XPM (C source built
into the program), every size the desktop entry and the web page take as
PNG, the same picture as SVG for any other size, the Windows icon
resource (16, 32, 48 and 256 pixels) as ICO, and the web page's maskable
icon: the picture, smaller, on a square of the page's background that a
launcher may cut to any shape.

    python3 tools/assets/make_icons.py      (writes into assets/)
"""
import math
import os
import struct
import zlib

# The pictures go into the repository's assets/ folder.
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')

# The 16 colours; index 0 is transparent.
PALETTE = [
    None,
    (168, 202, 255),  # board
    (104, 136, 196),  # board edge
    (40, 52, 80),  # grid and outline
    (120, 0, 0), (224, 24, 24), (255, 128, 128),  # red: dark, mid, light
    (128, 112, 0), (240, 224, 0), (255, 250, 160),  # yellow
    (0, 0, 120), (32, 64, 232), (128, 156, 255),  # blue
    (255, 255, 255),  # highlight
    (136, 168, 224),  # board shade
    (72, 96, 148),  # ball shadow
]
BALLS = [((0.26, 0.26), (4, 5, 6)), ((0.50, 0.50), (7, 8, 9)), ((0.74, 0.74), (10, 11, 12))]
RADIUS = 0.16
SHADOW_OFFSET = 0.05  # down and to the right
SUB = 4  # samples per pixel edge
# The maskable icon: a launcher keeps at least the disc of this radius (of
# the side) round the middle, where the balls are drawn whole; the rest of
# the square is the page's background colour.
SAFE_RADIUS = 0.4
MASKABLE_BACKGROUND = (58, 110, 165)


def sample(u, v, size):
    """Palette index at the point (u, v) of the unit square; grid lines are one
    pixel of `size` wide."""
    for (cx, cy), (dark, mid, light) in BALLS:
        nx, ny = (u - cx) / RADIUS, (v - cy) / RADIUS
        d = nx * nx + ny * ny
        if d <= 1.0:
            nz = math.sqrt(1.0 - d)
            if (nx + 0.35) ** 2 + (ny + 0.35) ** 2 < 0.06:
                return 13
            lit = -0.45 * nx - 0.55 * ny + 0.70 * nz
            return light if lit > 0.75 else mid if lit > 0.25 else dark
    for (cx, cy), _ in BALLS:  # shadows fall to the lower right
        if ((u - cx - SHADOW_OFFSET) / RADIUS) ** 2 + ((v - cy - SHADOW_OFFSET) / RADIUS) ** 2 <= 1.0:
            return 15
    if not (0.04 <= u <= 0.96 and 0.04 <= v <= 0.96):
        return 0
    if u > 0.90 or v > 0.90:
        return 2
    line = 0.5 / size
    if any(abs(u - g) < line or abs(v - g) < line for g in (0.14, 0.38, 0.62, 0.86)):
        return 14
    return 1


def maskable_scale():
    """How much the picture shrinks about its middle so that every ball and
    its shadow lie in the safe disc."""
    reach = max(math.hypot(cx + offset - 0.5, cy + offset - 0.5) + RADIUS
                for (cx, cy), _ in BALLS for offset in (0, SHADOW_OFFSET))
    return SAFE_RADIUS / reach


def draw(size, scale=1.0):
    """Rows of palette indices: the most frequent sample of each pixel, of
    the picture shrunk by `scale` about its middle."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            counts = {}
            for sy in range(SUB):
                for sx in range(SUB):
                    u = 0.5 + ((x + (sx + 0.5) / SUB) / size - 0.5) / scale
                    v = 0.5 + ((y + (sy + 0.5) / SUB) / size - 0.5) / scale
                    i = sample(u, v, size * scale)
                    counts[i] = counts.get(i, 0) + 1
            row.append(max(sorted(counts), key=lambda i: counts[i]))
        rows.append(row)
    return rows


KEYS = ' .+@#$%&*=-;>,\')'


def write_xpm(rows, path, name):
    size = len(rows)
    lines = ['%d %d %d 1' % (size, size, len(PALETTE))]
    for key, colour in zip(KEYS, PALETTE):
        lines.append('%s c %s' % (key, 'None' if colour is None else '#%02X%02X%02X' % colour))
    lines += [''.join(KEYS[i] for i in row) for row in rows]
    body = ',\n'.join('"%s"' % line.replace('\\', '\\\\').replace('"', '\\"') for line in lines)
    with open(path, 'w') as f:
        f.write('/* XPM */\n/* Made by make_icons.py. */\n')
        f.write('static const char* const %s[] = {\n%s};\n' % (name, body))


def write_png(rows, path, background=None):
    """A PNG of the rows; index 0 is transparent, or the colour `background`."""
    size = len(rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))

    palette = b''.join(bytes(c or background or (0, 0, 0)) for c in PALETTE)
    alpha = bytes([255 if background else 0] + [255] * (len(PALETTE) - 1))
    raw = b''.join(b'\0' + bytes(row) for row in rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 3, 0, 0, 0)))
        f.write(chunk(b'PLTE', palette))
        f.write(chunk(b'tRNS', alpha))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def png_rgba(rows):
    """The picture as a true-colour PNG with alpha, the kind an ICO holds."""
    size = len(rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b''.join(b'\0' + b''.join(bytes(PALETTE[i] or (0, 0, 0)) + bytes([0 if i == 0 else 255])
                                     for i in row) for row in rows)
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def dib(rows):
    """The picture as an ICO's bitmap: 32-bit BGRA rows from the bottom, then
    the (unused, all clear) 1-bit mask, each row padded to 4 bytes."""
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(b''.join(bytes(reversed(PALETTE[i] or (0, 0, 0))) + bytes([0 if i == 0 else 255])
                               for i in row) for row in reversed(rows))
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def write_ico(pictures, path):
    """An ICO of the pictures {size: rows}: bitmaps for the small sizes, PNG for
    256 pixels, as Windows reads them."""
    images = [(size, png_rgba(rows) if size >= 256 else dib(rows))
              for size, rows in sorted(pictures.items())]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        data += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(data + b''.join(image for _, image in images))


# The SVG's own units: a square of this many, like the largest PNG.
SVG_SIZE = 256
# Corners of the shaded bands of a ball's outline.
SVG_OUTLINE_POINTS = 96


def lit_at(nx, ny):
    """The light on a ball's visible surface over (nx, ny) of the unit disc."""
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    return -0.45 * nx - 0.55 * ny + 0.70 * nz


def lit_band_outline(threshold):
    """The outline of the part of the unit disc where the light exceeds
    `threshold`, as points of the disc: along rays from the brightest point,
    the first point that is darker, or the disc's edge."""
    peak = (-0.45 / 0.9975, -0.55 / 0.9975)
    points = []
    for k in range(SVG_OUTLINE_POINTS):
        angle = 2.0 * math.pi * k / SVG_OUTLINE_POINTS
        dx, dy = math.cos(angle), math.sin(angle)
        reach = 0.0
        while True:
            step = reach + 1.0 / 512
            x, y = peak[0] + dx * step, peak[1] + dy * step
            if x * x + y * y > 1.0 or lit_at(x, y) <= threshold:
                break
            reach = step
        points.append((peak[0] + dx * reach, peak[1] + dy * reach))
    return points


def write_svg(path):
    """The picture of sample() in shapes, drawn in the reverse of the order
    in which sample() tests them."""
    unit = SVG_SIZE

    def colour(index):
        return '#%02X%02X%02X' % PALETTE[index]

    def num(value):
        return ('%.3f' % (value * unit)).rstrip('0').rstrip('.')

    shapes = ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' %
              (num(0.04), num(0.04), num(0.92), num(0.92), colour(1))]
    for g in (0.14, 0.38, 0.62, 0.86):
        shapes.append('<path d="M%s %sV%sM%s %sH%s" stroke="%s" stroke-width="%s"/>' %
                      (num(g), num(0.04), num(0.90), num(0.04), num(g), num(0.90),
                       colour(14), num(1.0 / 256)))
    shapes.append('<path d="M%s %sH%sV%sH%sV%sH%sZ" fill="%s"/>' %
                  (num(0.90), num(0.04), num(0.96), num(0.96), num(0.04), num(0.90),
                   num(0.90), colour(2)))
    for (cx, cy), _ in BALLS:
        shapes.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' %
                      (num(cx + SHADOW_OFFSET), num(cy + SHADOW_OFFSET), num(RADIUS), colour(15)))
    for (cx, cy), (dark, mid, light) in BALLS:
        shapes.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' %
                      (num(cx), num(cy), num(RADIUS), colour(dark)))
        for threshold, index in ((0.25, mid), (0.75, light)):
            corners = ' '.join('%s,%s' % (num(cx + RADIUS * x), num(cy + RADIUS * y))
                               for x, y in lit_band_outline(threshold))
            shapes.append('<polygon points="%s" fill="%s"/>' % (corners, colour(index)))
        shapes.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' %
                      (num(cx - 0.35 * RADIUS), num(cy - 0.35 * RADIUS),
                       num(math.sqrt(0.06) * RADIUS), colour(13)))
    with open(path, 'w') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write('<!-- SPDX-License-Identifier: MIT -->\n<!-- Made by make_icons.py. -->\n')
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n' % (unit, unit, unit, unit))
        f.write(''.join('  %s\n' % shape for shape in shapes))
        f.write('</svg>\n')


def main():
    write_svg(os.path.join(ASSETS, 'icon.svg'))
    ico = {}
    # Up to 256 pixels for the desktop entry; 192 and 512 for the web page.
    for size in (16, 24, 32, 48, 64, 128, 192, 256, 512):
        rows = draw(size)
        write_png(rows, os.path.join(ASSETS, 'icon%d.png' % size))
        if size in (16, 32):
            write_xpm(rows, os.path.join(ASSETS, 'icon%d.xpm' % size), 'velmoran_icon%d' % size)
        if size in (16, 32, 48, 256):
            ico[size] = rows
    write_ico(ico, os.path.join(ASSETS, 'velmoran.ico'))
    write_png(draw(512, maskable_scale()), os.path.join(ASSETS, 'icon512-maskable.png'),
              MASKABLE_BACKGROUND)


if __name__ == '__main__':
    main()
