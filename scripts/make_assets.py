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

    def ellipse(self, cx, cy, rx, ry, color):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, color)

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


SKIN = (241, 194, 158, 255)
HAIR = (70, 40, 30, 255)

# One entry per look of the upgrade chain: outfit colour, accessory, background glow.
LOOKS = [
    ((120, 120, 130, 255), None, None),
    ((80, 140, 220, 255), "cap", None),
    ((230, 90, 120, 255), "glasses", None),
    ((250, 200, 60, 255), "glasses", (255, 240, 150, 90)),
    ((150, 90, 220, 255), "crown", (200, 160, 255, 90)),
    ((40, 200, 160, 255), "headphones", (140, 255, 220, 100)),
    ((20, 20, 30, 255), "crown", (255, 215, 0, 120)),
    ((255, 255, 255, 255), "halo", (255, 255, 255, 140)),
]


def draw_phone(c, x, y):
    c.rect(x, y, x + 25, y + 50, (30, 30, 40, 255))
    c.rect(x + 3, y + 4, x + 22, y + 44, (120, 200, 255, 255))


# Where the arms and the phone go, and how the head leans, for each pose.
POSES = [
    {"arms": [(140, 150, 160, 210)], "phone": (150, 100), "lean": 0, "smile": 24},
    {"arms": [(40, 150, 60, 210)], "phone": (25, 100), "lean": -6, "smile": 24},
    {"arms": [(40, 60, 60, 160), (140, 60, 160, 160)], "phone": (88, 4), "lean": 0, "smile": 36},
    {"arms": [(140, 170, 175, 190), (20, 110, 60, 130)], "phone": (150, 150), "lean": 6, "smile": 30},
]


def draw_look(path, outfit, accessory, glow, pose):
    c = Canvas(200, 300)
    if glow:
        c.ellipse(100, 150, 95, 140, glow)
    c.rect(60, 150, 140, 270, outfit)                 # body
    c.rect(70, 270, 90, 295, (50, 50, 70, 255))       # legs
    c.rect(110, 270, 130, 295, (50, 50, 70, 255))
    for arm in pose["arms"]:
        c.rect(*arm, outfit)
    if pose is POSES[3]:
        c.rect(14, 84, 22, 112, SKIN)                 # two fingers of a peace sign
        c.rect(28, 84, 36, 112, SKIN)
    draw_phone(c, *pose["phone"])
    x = 100 + pose["lean"]
    c.ellipse(x, 100, 40, 45, SKIN)                   # head
    c.ellipse(x, 68, 42, 22, HAIR)
    c.ellipse(x - 14, 100, 5, 6, (40, 40, 40, 255))   # eyes
    c.ellipse(x + 14, 100, 5, 6, (40, 40, 40, 255))
    half = pose["smile"] // 2
    c.rect(x - half, 122, x + half, 126, (200, 80, 90, 255))
    if accessory == "cap":
        c.ellipse(x, 62, 44, 18, (30, 80, 200, 255))
        c.rect(x, 62, x + 50, 72, (30, 80, 200, 255))
    elif accessory == "glasses":
        c.rect(x - 26, 94, x - 2, 106, (20, 20, 20, 230))
        c.rect(x + 2, 94, x + 26, 106, (20, 20, 20, 230))
    elif accessory == "crown":
        c.rect(x - 30, 40, x + 30, 58, (255, 200, 0, 255))
        for dx in (-28, -4, 20):
            c.rect(x + dx, 26, x + dx + 10, 42, (255, 200, 0, 255))
    elif accessory == "headphones":
        c.ellipse(x, 60, 48, 14, (30, 30, 30, 255))
        c.ellipse(x - 42, 100, 10, 16, (30, 30, 30, 255))
        c.ellipse(x + 42, 100, 10, 16, (30, 30, 30, 255))
    elif accessory == "halo":
        c.ellipse(x, 30, 40, 9, (255, 230, 120, 255))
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
    for i, (outfit, accessory, glow) in enumerate(LOOKS):
        draw_look(os.path.join(sprites, "look_%d.png" % i), outfit, accessory, glow, POSES[0])
        for p, pose in enumerate(POSES):
            draw_look(os.path.join(sprites, "look_%d_Pose_%d.png" % (i, p)), outfit, accessory, glow, pose)
    draw_ui()
    draw_settings()
    make_sounds()
    make_music()
