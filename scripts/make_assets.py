#!/usr/bin/env python3
"""Draws the game's sprites and synthesises its sound effects and music into resources/.

Run it again after changing a look; the outputs are committed so a build needs no Python.
"""
import math
import os
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4)

    def put(self, x, y, color):
        """Paints one pixel over what is there (straight alpha)."""
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            alpha = color[3] / 255.0
            below = self.pixels[i + 3] / 255.0
            out = alpha + below * (1 - alpha)
            if out == 0:
                return
            for k in range(3):
                mixed = (color[k] * alpha + self.pixels[i + k] * below * (1 - alpha)) / out
                self.pixels[i + k] = int(round(mixed))
            self.pixels[i + 3] = int(round(out * 255))

    def rect(self, x0, y0, x1, y1, color):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.put(x, y, color)

    def shape(self, distance, box, color):
        """Paints where `distance` (signed, in pixels, negative inside) says, with edges
        smoothed over one pixel. `box` bounds the shape: (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = (int(math.floor(box[0])) - 1, int(math.floor(box[1])) - 1,
                          int(math.ceil(box[2])) + 1, int(math.ceil(box[3])) + 1)
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                cover = 0.5 - distance(x + 0.5, y + 0.5)
                if cover <= 0:
                    continue
                alpha = color[3] * min(1.0, cover)
                self.put(x, y, (color[0], color[1], color[2], alpha))

    def cut_ellipse(self, cx, cy, rx, ry):
        """Clears a smooth-edged ellipse out of what is painted (a hole in a silhouette)."""
        for y in range(max(0, int(cy - ry) - 1), min(self.height, int(cy + ry) + 2)):
            for x in range(max(0, int(cx - rx) - 1), min(self.width, int(cx + rx) + 2)):
                q = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                cover = min(1.0, max(0.0, 0.5 - (q - 1.0) * min(rx, ry)))
                i = (y * self.width + x) * 4 + 3
                self.pixels[i] = int(round(self.pixels[i] * (1 - cover)))

    def smooth_ellipse(self, cx, cy, rx, ry, color):
        def distance(x, y):
            # Scaled distance from the unit circle: exact for circles, close enough for ellipses.
            q = math.hypot((x - cx) / rx, (y - cy) / ry)
            return (q - 1.0) * min(rx, ry)
        self.shape(distance, (cx - rx, cy - ry, cx + rx, cy + ry), color)

    def rounded_rect(self, x0, y0, x1, y1, radius, color):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

        def distance(x, y):
            dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
            outside = math.hypot(max(dx, 0), max(dy, 0))
            return outside + min(max(dx, dy), 0) - radius
        self.shape(distance, (x0, y0, x1, y1), color)

    def polygon(self, points, color):
        """A convex polygon, its points in either turning order."""
        area = sum(points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
                   for i in range(len(points)))
        turn = 1 if area > 0 else -1
        edges = []
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
            length = math.hypot(bx - ax, by - ay) or 1.0
            edges.append((ax, ay, turn * (by - ay) / length, -turn * (bx - ax) / length))

        def distance(x, y):
            return max((x - ax) * nx + (y - ay) * ny for ax, ay, nx, ny in edges)
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(distance, (min(xs), min(ys), max(xs), max(ys)), color)

    def line(self, ax, ay, bx, by, width, color):
        """A thick line with round ends."""
        length2 = (bx - ax) ** 2 + (by - ay) ** 2 or 1.0

        def distance(x, y):
            t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length2))
            return math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) - width / 2
        r = width / 2
        self.shape(distance, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), color)

    def ring(self, cx, cy, radius, width, color):
        def distance(x, y):
            return abs(math.hypot(x - cx, y - cy) - radius) - width / 2
        r = radius + width
        self.shape(distance, (cx - r, cy - r, cx + r, cy + r), color)

    def heart(self, cx, cy, size, color):
        """A heart `size` wide, its centre at (cx, cy)."""
        lobe = size * 0.27
        self.smooth_ellipse(cx - lobe * 0.95, cy - size * 0.12, lobe * 1.02, lobe * 1.02, color)
        self.smooth_ellipse(cx + lobe * 0.95, cy - size * 0.12, lobe * 1.02, lobe * 1.02, color)
        self.polygon([(cx - size * 0.49, cy - size * 0.05), (cx + size * 0.49, cy - size * 0.05),
                      (cx, cy + size * 0.42)], color)

    def save(self, path):
        write_png(path, self.width, self.height, self.pixels)


SKIN = (241, 196, 160, 255)
SKIN_SHADE = (222, 170, 134, 255)
EYE = (52, 36, 48, 255)
BLUSH = (240, 130, 150, 110)
MOUTH = (196, 70, 92, 255)
SHADOW = (74, 41, 84, 50)

# Where the hands and elbows go in each pose (design units of a 200 x 300 figure), which
# hand holds the device, and how the head leans.
POSES = [
    {"right": ((150, 125), (160, 84)), "left": ((54, 186), (72, 208)), "device": "right", "lean": 3, "peace": False},
    {"right": ((148, 184), (160, 212)), "left": ((50, 125), (40, 84)), "device": "left", "lean": -4, "peace": False},
    {"right": ((140, 200), (112, 178)), "left": ((60, 200), (88, 178)), "device": "both", "lean": 0, "peace": False},
    {"right": ((154, 160), (180, 140)), "left": ((44, 150), (40, 110)), "device": "right", "lean": 4, "peace": True},
]

# One entry per look of the upgrade chain, in chain order: what the name promises is what
# the picture shows.
LOOKS = [
    # Old Phone: a plain grey hoodie and a chunky old phone with an aerial.
    {"top": (150, 150, 162, 255), "bottom": (70, 90, 130, 255), "hair": (88, 56, 40, 255), "hairdo": "short",
     "device": "old", "scene": None, "hood": True},
    # Ring Light: a ring light glowing behind the head.
    {"top": (60, 178, 170, 255), "bottom": (60, 64, 96, 255), "hair": (96, 60, 42, 255), "hairdo": "bun",
     "device": "phone", "scene": "ring"},
    # Selfie Stick: the phone far out on a stick.
    {"top": (242, 140, 60, 255), "bottom": (64, 80, 120, 255), "hair": (60, 40, 32, 255), "hairdo": "ponytail",
     "device": "stick", "scene": None},
    # New Phone: a slim phone with a bright screen, sparkling; a denim jacket.
    {"top": (84, 130, 200, 255), "bottom": (44, 48, 70, 255), "hair": (40, 30, 30, 255), "hairdo": "quiff",
     "device": "new", "scene": "sparkles", "undershirt": (250, 250, 250, 255)},
    # Designer Outfit: a purple blazer with gold buttons, sunglasses, a gold phone.
    {"top": (126, 60, 170, 255), "bottom": (30, 28, 40, 255), "hair": (24, 20, 28, 255), "hairdo": "bob",
     "device": "gold", "scene": "spot", "buttons": True, "glasses": True},
    # Studio Camera: a big camera instead of the phone, headphones, a studio light behind.
    {"top": (40, 40, 48, 255), "bottom": (92, 96, 70, 255), "hair": (120, 70, 40, 255), "hairdo": "short",
     "device": "camera", "scene": "studio", "headphones": True},
    # Beach Trip: the sea, the sand and the sun behind; a sun hat and a flowery shirt.
    {"top": (255, 214, 80, 255), "bottom": (60, 160, 200, 255), "hair": (150, 90, 50, 255), "hairdo": "short",
     "device": "phone", "scene": "beach", "hat": True, "glasses": True, "flowers": True, "shorts": True},
    # Red Carpet: a gold gown on a red carpet between gold posts, spotlights above.
    {"top": (236, 180, 40, 255), "bottom": (236, 180, 40, 255), "hair": (70, 36, 30, 255), "hairdo": "updo",
     "device": "gold", "scene": "carpet", "gown": True, "tiara": True},
]


class Figure:
    """Draws in the design units of a 200 x 300 figure onto a canvas `scale` times as large."""

    def __init__(self, canvas, scale):
        self.c, self.s = canvas, scale

    def ellipse(self, cx, cy, rx, ry, color):
        self.c.smooth_ellipse(cx * self.s, cy * self.s, rx * self.s, ry * self.s, color)

    def box(self, x0, y0, x1, y1, radius, color):
        self.c.rounded_rect(x0 * self.s, y0 * self.s, x1 * self.s, y1 * self.s, radius * self.s, color)

    def line(self, ax, ay, bx, by, width, color):
        self.c.line(ax * self.s, ay * self.s, bx * self.s, by * self.s, width * self.s, color)

    def poly(self, points, color):
        self.c.polygon([(x * self.s, y * self.s) for x, y in points], color)

    def ring(self, cx, cy, r, width, color):
        self.c.ring(cx * self.s, cy * self.s, r * self.s, width * self.s, color)

    def arc(self, cx, cy, rx, ry, start, end, width, color, steps=10):
        points = [(cx + rx * math.cos(math.radians(start + (end - start) * k / steps)),
                   cy + ry * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            self.line(ax, ay, bx, by, width, color)

    def sparkle(self, cx, cy, size, color):
        for angle in (0, 90, 180, 270):
            a, side = math.radians(angle), math.radians(angle + 90)
            self.poly([(cx + math.cos(a) * size, cy + math.sin(a) * size),
                       (cx + math.cos(side) * size * 0.22, cy + math.sin(side) * size * 0.22),
                       (cx - math.cos(side) * size * 0.22, cy - math.sin(side) * size * 0.22)], color)


def darker(color, amount=0.75):
    return (int(color[0] * amount), int(color[1] * amount), int(color[2] * amount), color[3])


def draw_scene_behind(f, look):
    scene = look["scene"]
    if scene == "ring":
        f.line(100, 100, 100, 262, 5, (90, 90, 100, 255))           # the stand
        f.line(100, 262, 80, 292, 4, (90, 90, 100, 255))
        f.line(100, 262, 120, 292, 4, (90, 90, 100, 255))
        f.ellipse(100, 95, 70, 70, (255, 244, 200, 90))              # its glow
        f.ring(100, 95, 60, 12, (255, 250, 226, 255))
        f.ring(100, 95, 60, 3, (255, 214, 120, 255))
    elif scene == "spot":
        f.ellipse(100, 160, 84, 128, (200, 160, 240, 70))
    elif scene == "studio":
        f.line(30, 70, 30, 290, 4, (70, 70, 80, 255))                # a softbox on its stand
        f.line(30, 290, 14, 296, 3, (70, 70, 80, 255))
        f.line(30, 290, 46, 296, 3, (70, 70, 80, 255))
        f.poly([(8, 40), (52, 40), (46, 104), (14, 104)], (60, 60, 70, 255))
        f.poly([(14, 46), (46, 46), (42, 98), (18, 98)], (255, 252, 236, 255))
        f.ellipse(176, 40, 8, 8, (230, 60, 60, 255))                 # recording
    elif scene == "beach":
        f.box(2, 20, 198, 300, 30, (140, 210, 245, 255))             # sky
        f.ellipse(150, 70, 26, 26, (255, 220, 90, 255))              # sun
        f.box(2, 160, 198, 230, 0, (40, 150, 200, 255))              # sea
        f.line(10, 180, 60, 180, 3, (200, 240, 255, 255))
        f.line(120, 200, 180, 200, 3, (200, 240, 255, 255))
        f.box(2, 222, 198, 300, 30, (246, 220, 160, 255))            # sand
        f.box(2, 222, 198, 260, 0, (246, 220, 160, 255))
    elif scene == "carpet":
        for x in (40, 160):                                          # spotlight beams
            f.poly([(x - 6, 0), (x + 6, 0), (100 + (x - 100) * 0.2 + 40, 300), (100 + (x - 100) * 0.2 - 40, 300)],
                   (255, 250, 220, 110))
        f.poly([(64, 268), (136, 268), (196, 300), (4, 300)], (200, 30, 50, 255))
        for x in (14, 186):                                          # gold posts and the rope
            f.box(x - 4, 220, x + 4, 296, 3, (214, 160, 30, 255))
            f.ellipse(x, 218, 8, 8, (250, 206, 70, 255))
        f.arc(100, 218, 86, 26, 0, 180, 6, (170, 20, 40, 255), steps=16)


def draw_scene_front(f, look):
    if look["scene"] == "sparkles":
        for x, y, size in ((28, 60, 10), (176, 46, 12), (170, 150, 8), (26, 170, 7)):
            f.sparkle(x, y, size, (255, 215, 90, 255))
    if look["scene"] == "carpet":
        for x, y, size in ((30, 40, 9), (172, 96, 11), (40, 130, 7), (164, 30, 7)):
            f.sparkle(x, y, size, (255, 236, 150, 255))


def draw_device(f, look, pose):
    kind = look["device"]
    side = pose["device"]
    if side == "both":
        x, y = 100, 168  # held in front, read at the chest
    else:
        x, y = pose[side][1]
        y -= 20
    if kind == "stick":
        # The stick goes up and out from the hand; the phone at its end looks back.
        hx, hy = (112, 178) if side == "both" else pose[side][1]
        if side == "both":
            tx, ty = 168, 112
        else:
            out = 1 if side == "right" or hx > 100 else -1
            tx, ty = min(186.0, max(14.0, hx + out * 30)), max(hy - 60, 36)
        f.line(hx, hy, tx, ty, 4, (50, 50, 60, 255))
        x, y = tx, ty - 10
    if kind == "camera":
        f.box(x - 24, y - 14, x + 24, y + 18, 6, (36, 36, 42, 255))
        f.box(x - 18, y - 22, x - 4, y - 12, 3, (36, 36, 42, 255))
        f.ellipse(x + 2, y + 2, 13, 13, (90, 90, 100, 255))
        f.ellipse(x + 2, y + 2, 8, 8, (40, 80, 140, 255))
        f.ellipse(x - 1, y - 1, 3, 3, (200, 230, 255, 255))
        return
    if kind == "old":
        f.line(x + 8, y - 22, x + 10, y - 40, 3, (60, 60, 66, 255))  # the aerial
        f.box(x - 14, y - 24, x + 14, y + 28, 6, (96, 100, 104, 255))
        f.box(x - 10, y - 18, x + 10, y - 2, 2, (150, 200, 130, 255))
        for row in range(3):
            for column in range(3):
                f.ellipse(x - 7 + column * 7, y + 6 + row * 7, 2, 2, (50, 50, 56, 255))
        return
    body = {"phone": (40, 40, 52, 255), "stick": (40, 40, 52, 255), "new": (24, 24, 30, 255),
            "gold": (214, 160, 30, 255)}[kind]
    width, height = (11, 24) if kind == "new" else (12, 22)
    f.box(x - width, y - height, x + width, y + height, 5, body)
    if kind == "new":
        for k, band in enumerate(((255, 120, 170, 255), (190, 120, 255, 255), (100, 170, 255, 255), (90, 230, 210, 255))):
            f.box(x - width + 3, y - height + 4 + k * 10.5, x + width - 3, y - height + 15 + k * 10.5, 2, band)
    else:
        f.box(x - width + 3, y - height + 4, x + width - 3, y + height - 6, 2, (130, 200, 255, 255))


def draw_hand(f, x, y, peace):
    f.ellipse(x, y, 9, 9, SKIN)
    if peace:
        f.line(x - 3, y - 4, x - 6, y - 22, 5, SKIN)
        f.line(x + 3, y - 4, x + 6, y - 22, 5, SKIN)


def draw_arm(f, shoulder, elbow, hand, sleeve, peace=False):
    f.line(shoulder[0], shoulder[1], elbow[0], elbow[1], 17, sleeve)
    f.line(elbow[0], elbow[1], hand[0], hand[1], 15, sleeve)
    draw_hand(f, hand[0], hand[1], peace)


def draw_hair_back(f, look, x):
    hair, hairdo = look["hair"], look["hairdo"]
    if hairdo == "ponytail":
        f.ellipse(x + 42, 92, 14, 30, hair)
    elif hairdo == "bob":
        f.box(x - 44, 70, x + 44, 132, 18, hair)
    elif hairdo == "updo":
        f.ellipse(x, 52, 26, 20, hair)
    elif hairdo == "bun":
        f.ellipse(x, 50, 16, 14, hair)


def draw_hair_front(f, look, x):
    hair, hairdo = look["hair"], look["hairdo"]
    f.ellipse(x, 74, 40, 24, hair)                                  # the top of every hairdo
    if hairdo == "quiff":
        f.ellipse(x + 10, 58, 30, 16, hair)
    elif hairdo == "bob":
        f.box(x - 40, 64, x - 26, 118, 7, hair)
        f.box(x + 26, 64, x + 40, 118, 7, hair)
    else:
        f.ellipse(x - 34, 88, 8, 16, hair)
        f.ellipse(x + 34, 88, 8, 16, hair)
    if look.get("tiara"):
        f.poly([(x - 18, 56), (x + 18, 56), (x + 12, 48), (x + 6, 53), (x, 40), (x - 6, 53), (x - 12, 48)],
               (255, 226, 120, 255))
        f.ellipse(x, 46, 3, 3, (120, 200, 255, 255))
    if look.get("hat"):
        f.ellipse(x, 66, 62, 14, (236, 206, 130, 255))              # the brim
        f.ellipse(x, 52, 34, 22, (236, 206, 130, 255))
        f.box(x - 34, 54, x + 34, 62, 3, (220, 80, 100, 255))       # its ribbon


def draw_face(f, look, x, pose):
    f.ellipse(x - 38, 100, 7, 9, SKIN_SHADE)                        # ears
    f.ellipse(x + 38, 100, 7, 9, SKIN_SHADE)
    f.ellipse(x, 98, 38, 41, SKIN)
    if look.get("glasses"):
        for dx in (-15, 15):
            f.box(x + dx - 12, 88, x + dx + 12, 104, 6, (30, 26, 40, 245))
            f.ellipse(x + dx - 5, 93, 3, 2, (255, 255, 255, 160))
        f.line(x - 3, 94, x + 3, 94, 3, (30, 26, 40, 255))
    else:
        for dx in (-14, 14):
            f.ellipse(x + dx, 98, 5, 7, EYE)
            f.ellipse(x + dx + 2, 95, 2, 2, (255, 255, 255, 255))
    f.ellipse(x - 24, 112, 7, 4, BLUSH)
    f.ellipse(x + 24, 112, 7, 4, BLUSH)
    wide = 12 if pose["peace"] or pose["device"] == "both" else 9
    f.arc(x, 112, wide, 8, 20, 160, 3.5, MOUTH)
    if look.get("headphones"):
        f.arc(x, 96, 43, 44, 190, 350, 6, (30, 30, 36, 255), steps=14)
        f.box(x - 48, 88, x - 36, 112, 5, (30, 30, 36, 255))
        f.box(x + 36, 88, x + 48, 112, 5, (30, 30, 36, 255))


def draw_body(f, look):
    top, bottom = look["top"], look["bottom"]
    if look.get("gown"):
        f.poly([(74, 190), (126, 190), (150, 286), (50, 286)], top)  # a gown down to the carpet
        f.poly([(86, 200), (96, 200), (80, 280), (66, 280)], (255, 226, 120, 255))
    else:
        legs = SKIN if look.get("shorts") else bottom
        f.box(74, 222, 97, 284, 8, legs)
        f.box(103, 222, 126, 284, 8, legs)
        if look.get("shorts"):
            f.box(70, 214, 130, 248, 10, bottom)
        f.ellipse(85, 287, 15, 8, (50, 44, 60, 255))                 # shoes
        f.ellipse(115, 287, 15, 8, (50, 44, 60, 255))
    if look.get("hood"):
        f.ellipse(100, 140, 36, 14, darker(top, 0.85))
    f.box(66, 136, 134, 232, 18, top)
    if look.get("undershirt"):
        f.poly([(88, 138), (112, 138), (106, 200), (94, 200)], look["undershirt"])
        f.line(90, 140, 84, 226, 3, darker(top))
        f.line(110, 140, 116, 226, 3, darker(top))
    if look.get("buttons"):
        f.poly([(92, 138), (108, 138), (100, 166)], (250, 250, 250, 255))
        for y in (176, 196):
            f.ellipse(100, y, 3.5, 3.5, (250, 206, 70, 255))
    if look.get("flowers"):
        for x, y in ((80, 160), (118, 170), (92, 200), (124, 210), (76, 218)):
            for k in range(5):
                a = math.radians(72 * k)
                f.ellipse(x + math.cos(a) * 4, y + math.sin(a) * 4, 3.2, 3.2, (236, 90, 130, 255))
            f.ellipse(x, y, 2, 2, (255, 255, 255, 255))
    if look["device"] == "camera":
        f.line(72, 140, 128, 210, 4, (150, 110, 60, 255))            # the camera strap
    f.box(92, 126, 108, 140, 4, SKIN_SHADE)                          # neck


def draw_figure(path, look, pose, scale=2):
    c = Canvas(200 * scale, 300 * scale)
    f = Figure(c, scale)
    draw_scene_behind(f, look)
    f.ellipse(100, 290, 56, 8, SHADOW)                               # ground shadow
    x = 100 + pose["lean"]
    draw_hair_back(f, look, x)
    sleeve = look["top"]
    draw_body(f, look)
    left_shoulder, right_shoulder = (72, 150), (128, 150)
    # The arm holding the device goes in front of the body; the other may hang behind it.
    draw_arm(f, left_shoulder, pose["left"][0], pose["left"][1], sleeve, pose["peace"])
    draw_arm(f, right_shoulder, pose["right"][0], pose["right"][1], sleeve)
    draw_face(f, look, x, pose)
    draw_hair_front(f, look, x)
    draw_device(f, look, pose)
    if pose["device"] == "both":
        draw_hand(f, pose["left"][1][0], pose["left"][1][1], False)
        draw_hand(f, pose["right"][1][0], pose["right"][1][1], False)
    draw_scene_front(f, look)
    c.save(path)


WHITE = (255, 255, 255, 255)
PLUM = (74, 41, 84, 255)
RASPBERRY = (232, 77, 135, 255)
GOLD = (255, 199, 46, 255)
DEEP_GOLD = (214, 142, 20, 255)


def sprite(name):
    return os.path.join(ROOT, "sprites", name + ".png")


def draw_ui():
    white = Canvas(8, 8)
    white.rect(0, 0, 8, 8, WHITE)
    white.save(sprite("white"))
    # White shapes the game tints: a heart, a disc, a rounded card (sliced at 48 pixels).
    heart = Canvas(128, 116)
    heart.heart(64, 60, 124, WHITE)
    heart.save(sprite("heart"))
    disc = Canvas(256, 256)
    disc.smooth_ellipse(128, 128, 126, 126, WHITE)
    disc.save(sprite("disc"))
    rounded = Canvas(160, 160)
    rounded.rounded_rect(0, 0, 160, 160, 48, WHITE)
    rounded.save(sprite("rounded"))
    # Coloured icons of the counters.
    likes = Canvas(128, 128)
    likes.heart(64, 66, 120, RASPBERRY)
    likes.smooth_ellipse(40, 46, 12, 9, (255, 255, 255, 120))
    likes.save(sprite("icon_likes"))
    coin = Canvas(128, 128)
    coin.smooth_ellipse(64, 64, 62, 62, DEEP_GOLD)
    coin.smooth_ellipse(64, 60, 56, 56, GOLD)
    coin.ring(64, 60, 42, 5, DEEP_GOLD)
    star = [(64 + math.cos(math.radians(-90 + 36 * k)) * (26 if k % 2 == 0 else 11),
             60 + math.sin(math.radians(-90 + 36 * k)) * (26 if k % 2 == 0 else 11)) for k in range(10)]
    for k in range(0, 10, 2):  # the star as five convex points around a centre
        coin.polygon([(64, 60), star[k - 1], star[k], star[(k + 1) % 10]], DEEP_GOLD)
    coin.save(sprite("coin"))
    followers = Canvas(128, 128)
    followers.smooth_ellipse(86, 44, 18, 18, (150, 110, 170, 255))      # a second person behind
    followers.rounded_rect(58, 68, 114, 118, 24, (150, 110, 170, 255))
    followers.smooth_ellipse(50, 40, 24, 24, PLUM)
    followers.rounded_rect(12, 70, 88, 126, 30, PLUM)
    followers.save(sprite("icon_followers"))
    # White signs the round buttons tint: three bars for the menu, a podium for the
    # ranking, a palette for the theme, a camera for pictures.
    menu = Canvas(128, 128)
    for y in (30, 58, 86):
        menu.rounded_rect(16, y, 112, y + 14, 7, WHITE)
    menu.save(sprite("icon_menu"))
    ranking = Canvas(128, 128)  # a podium: the winner's step in the middle
    ranking.rounded_rect(6, 62, 44, 122, 8, WHITE)
    ranking.rounded_rect(45, 30, 83, 122, 8, WHITE)
    ranking.rounded_rect(84, 78, 122, 122, 8, WHITE)
    ranking.save(sprite("icon_ranking"))
    theme = Canvas(128, 128)  # a painter's palette with its thumb hole and paint wells
    theme.smooth_ellipse(64, 64, 60, 52, WHITE)
    theme.cut_ellipse(84, 88, 13, 11)
    for cx, cy in ((38, 44), (64, 32), (90, 44), (34, 74)):
        theme.cut_ellipse(cx, cy, 9, 9)
    theme.save(sprite("icon_theme"))
    camera = Canvas(128, 128)  # a camera body, its top bump and a lens
    camera.rounded_rect(6, 34, 122, 112, 16, WHITE)
    camera.rounded_rect(38, 18, 90, 44, 8, WHITE)
    camera.cut_ellipse(64, 73, 30, 30)
    camera.smooth_ellipse(64, 73, 19, 19, WHITE)
    camera.save(sprite("icon_camera"))
    looks = Canvas(128, 128)  # a T-shirt: shoulders, sleeves, body and a round neck
    looks.polygon([(40, 16), (88, 16), (96, 46), (32, 46)], WHITE)
    looks.polygon([(42, 16), (4, 44), (22, 68), (40, 54)], WHITE)
    looks.polygon([(86, 16), (124, 44), (106, 68), (88, 54)], WHITE)
    looks.rounded_rect(32, 30, 96, 118, 8, WHITE)
    looks.cut_ellipse(64, 14, 17, 13)
    looks.save(sprite("icon_looks"))
    lock = Canvas(96, 96)  # a padlock: the shackle's arch over a rounded body with a keyhole
    lock.ring(48, 36, 20, 10, WHITE)
    lock.rounded_rect(14, 40, 82, 92, 12, WHITE)
    lock.cut_ellipse(48, 60, 7, 7)
    lock.save(sprite("icon_lock"))
    # A four-pointed glint for celebrations, tinted gold by the game.
    sparkle = Canvas(96, 96)
    for angle in range(0, 360, 90):
        a = math.radians(angle)
        tip = (48 + math.cos(a) * 46, 48 + math.sin(a) * 46)
        side = math.radians(angle + 90)
        sparkle.polygon([tip, (48 + math.cos(side) * 9, 48 + math.sin(side) * 9),
                         (48 - math.cos(side) * 9, 48 - math.sin(side) * 9)], WHITE)
    sparkle.smooth_ellipse(48, 48, 12, 12, WHITE)
    sparkle.save(sprite("sparkle"))
    ring = Canvas(128, 128)
    ring.ring(64, 64, 54, 10, WHITE)
    ring.save(sprite("ring"))
    # A gift for the daily rewards: lid and box split by the ribbon's gap, a bow of two loops.
    sign = Canvas(128, 128)
    sign.ring(44, 30, 14, 7, WHITE)
    sign.ring(84, 30, 14, 7, WHITE)
    for lid, box in (((12, 57), (20, 57)), ((71, 116), (71, 108))):
        sign.rounded_rect(lid[0], 44, lid[1], 66, 6, WHITE)
        sign.rounded_rect(box[0], 72, box[1], 120, 8, WHITE)
    sign.save(sprite("icon_gift"))
    draw_gift()
    draw_badge()


def draw_gift():
    """The mystery box: a raspberry box with a golden ribbon and bow, in its own colours."""
    gift = Canvas(128, 128)
    lid = (246, 112, 160, 255)
    gift.smooth_ellipse(44, 28, 20, 13, GOLD)  # the bow's loops, behind the lid
    gift.smooth_ellipse(84, 28, 20, 13, GOLD)
    gift.smooth_ellipse(44, 28, 9, 5, DEEP_GOLD)
    gift.smooth_ellipse(84, 28, 9, 5, DEEP_GOLD)
    gift.rounded_rect(18, 58, 110, 122, 10, RASPBERRY)
    gift.rounded_rect(10, 38, 118, 62, 8, lid)
    gift.rect(56, 38, 72, 122, GOLD)
    gift.rect(18, 62, 110, 66, (0, 0, 0, 40))  # the lid's shadow on the box
    gift.smooth_ellipse(64, 34, 10, 9, DEEP_GOLD)
    gift.save(sprite("gift"))


def draw_badge():
    """The creator badge: a golden rosette with a white star, on two raspberry ribbon tails."""
    badge = Canvas(128, 128)
    for x0, x1 in ((34, 58), (70, 94)):  # the tails, notched at their ends (two convex halves each)
        middle = (x0 + x1) / 2
        badge.polygon([(x0, 70), (middle, 70), (middle, 112), (x0, 124)], RASPBERRY)
        badge.polygon([(middle, 70), (x1, 70), (x1, 124), (middle, 112)], RASPBERRY)
    for k in range(16):  # the rosette's scalloped rim
        a = math.radians(22.5 * k)
        badge.smooth_ellipse(64 + math.cos(a) * 38, 52 + math.sin(a) * 38, 12, 12, DEEP_GOLD)
    badge.smooth_ellipse(64, 52, 42, 42, DEEP_GOLD)
    badge.smooth_ellipse(64, 50, 36, 36, GOLD)
    star = [(64 + math.cos(math.radians(-90 + 36 * k)) * (24 if k % 2 == 0 else 10),
             50 + math.sin(math.radians(-90 + 36 * k)) * (24 if k % 2 == 0 else 10)) for k in range(10)]
    for k in range(0, 10, 2):  # five convex points around the centre
        badge.polygon([(64, 50), star[k - 1], star[k], star[(k + 1) % 10]], WHITE)
    badge.save(sprite("badge"))


def write_wave(path, samples, rate=22050):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 20000)) for s in samples))


def draw_settings():
    """The Settings button's gear (white, tinted by the game) and the two faces of a switch."""
    gear = Canvas(128, 128)
    gear.ring(64, 64, 31, 26, WHITE)
    for k in range(8):
        angle = math.radians(45 * k)

        def at(radius, offset):
            return (64 + math.cos(angle + offset) * radius, 64 + math.sin(angle + offset) * radius)
        gear.polygon([at(40, -0.24), at(60, -0.17), at(60, 0.17), at(40, 0.24)], WHITE)
    gear.save(sprite("icon_settings"))
    for name, track, knob_x in (("switch_off", (222, 214, 227, 255), 60), ("switch_on", RASPBERRY, 160)):
        switch = Canvas(220, 120)
        switch.rounded_rect(0, 0, 220, 120, 60, track)
        switch.smooth_ellipse(knob_x, 60, 46, 46, WHITE)
        switch.save(sprite(name))


def make_sounds(rate=22050):
    shutter = []
    for n in range(int(rate * 0.12)):
        t = n / rate
        noise = math.sin(n * 12.9898) * 43758.5453 % 1 * 2 - 1
        shutter.append(noise * math.exp(-t * 40) * (1 if t < 0.04 or t > 0.06 else 0.3))
    write_wave(os.path.join(ROOT, "sounds", "selfie.wav"), shutter)
    chime = []
    for note, start in ((523.25, 0.0), (659.25, 0.1), (783.99, 0.2), (1046.5, 0.3)):
        for n in range(int(rate * 0.35)):
            t = n / rate
            index = int((start + t) * rate)
            while len(chime) <= index:
                chime.append(0.0)
            chime[index] += 0.35 * math.sin(2 * math.pi * note * t) * math.exp(-t * 6)
    write_wave(os.path.join(ROOT, "sounds", "level_up.wav"), chime)
    # A purchase: a bright two-note "ka-ching" over a short shimmer.
    ching = [0.0] * int(rate * 0.6)
    for note, start, length in ((1318.5, 0.0, 0.12), (1975.5, 0.08, 0.5)):
        for n in range(int(rate * length)):
            t = n / rate
            tone = math.sin(2 * math.pi * note * t) + 0.4 * math.sin(2 * math.pi * note * 2.01 * t)
            ching[int((start + t) * rate)] += 0.3 * tone * math.exp(-t * 9)
    for n in range(int(rate * 0.25)):
        t = n / rate
        noise = math.sin(n * 78.233) * 43758.5453 % 1 * 2 - 1
        ching[n] += 0.12 * noise * math.exp(-t * 30)
    write_wave(os.path.join(ROOT, "sounds", "purchase.wav"), ching)


def make_music(rate=22050):
    """A light loop of sixteen seconds: a pad, a plucked arpeggio and a soft bass over
    C - G - Am - F at 120 beats a minute. Notes that ring past the end come back at the
    start, so the loop has no seam."""
    beat = 0.5
    length = int(rate * 32 * beat)
    mix = [0.0] * length

    def note(frequency, start, seconds, volume, attack, decay, overtone=0.0):
        first = int(start * rate)
        for n in range(int(seconds * rate)):
            t = n / rate
            # A short release at the end, so no note stops with a click.
            envelope = min(1.0, t / attack, (seconds - t) / 0.05) * math.exp(-t * decay)
            phase = 2 * math.pi * frequency * t
            mix[(first + n) % length] += volume * envelope * (math.sin(phase) + overtone * math.sin(2 * phase))

    def pitch(semitones_from_a4):
        return 440.0 * 2 ** (semitones_from_a4 / 12.0)

    # Each chord: its notes as semitones from A4, and its bass.
    chords = [((-9, -5, -2), -33), ((-14, -10, -7), -26), ((-12, -9, -5), -24), ((-16, -12, -9), -28)]
    arpeggio = (0, 1, 2, 1, 0, 2, 1, 2)
    for bar in range(8):
        tones, bass = chords[bar // 2]
        start = bar * 4 * beat
        for tone in tones:
            note(pitch(tone), start, 4 * beat + 0.6, 0.06, 0.35, 0.9)
        note(pitch(bass), start, 2 * beat, 0.16, 0.02, 2.2, overtone=0.3)
        note(pitch(bass), start + 2 * beat, 2 * beat, 0.12, 0.02, 2.2, overtone=0.3)
        for step, which in enumerate(arpeggio):
            note(pitch(tones[which] + 12), start + step * beat / 2, 0.5, 0.07, 0.005, 7.0, overtone=0.2)
    loudest = max(abs(sample) for sample in mix)
    write_wave(os.path.join(ROOT, "sounds", "theme.wav"), [sample * 0.9 / loudest for sample in mix], rate)


if __name__ == "__main__":
    sprites = os.path.join(ROOT, "sprites")
    for i, look in enumerate(LOOKS):
        draw_figure(os.path.join(sprites, "look_%d.png" % i), look, POSES[0])
        for p, pose in enumerate(POSES):
            draw_figure(os.path.join(sprites, "look_%d_Pose_%d.png" % (i, p)), look, pose)
    draw_ui()
    draw_settings()
    make_sounds()
    make_music()
