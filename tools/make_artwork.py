#!/usr/bin/python3
"""Draws every picture the config tool carries and writes them under resources/.

    /usr/bin/python3 tools/make_artwork.py        (needs Pillow; run from anywhere)

Output, all committed so the build never needs Python:
  resources/pictures/main_banner.png   530x120 RGB   title logo with a dark moon
  resources/pictures/keys_banner.png   530x80  RGB   smaller logo + "Key Settings"
  resources/pictures/other_banner.png  500x80  RGB   smaller logo + "More Options"
  resources/pictures/skin_strip.png    54x360  RGB   logo on its side + "Skin Selection"
  resources/pictures/placeholder.png   198x360 P     white question mark on black
  resources/skins/SKIN000..SKIN311.png 198x360 P     one drawn figure per catalogue entry
  resources/icon/icon.png              256x256 RGBA  and resources/icon/dravelinkcfg.ico (13 sizes)

The skin list is read from src/skins/skin_catalogue.cpp, so the pictures follow the tables the
program uses. Figures are drawn at 4x and scaled down for clean edges, then reduced to a small
palette. Everything about a figure comes from its model name (see ped_look) plus a hash of the
name for the small choices, so a re-run gives the same files byte for byte.

Fonts, all from Debian packages whose licences allow embedding rendered text in pictures:
  fonts-kaushanscript  KaushanScript-Regular.otf     SIL Open Font License 1.1 (title logo)
  fonts-dejavu-core    DejaVuSans-Bold.ttf            Bitstream Vera / DejaVu licence (texts)
  fonts-dejavu-extra   DejaVuSansCondensed(-Bold).ttf Bitstream Vera / DejaVu licence (texts)
"""

import hashlib
import io
import math
import os
import random
import re
import struct
import sys
from dataclasses import dataclass, field

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
CATALOGUE_SOURCE = os.path.join(ROOT, "src", "skins", "skin_catalogue.cpp")

FONT_SCRIPT = "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_COND_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
FONT_COND = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"

TITLE = "Dravelink: Korrith"
SKIN_W, SKIN_H = 198, 360
SS = 4  # supersampling factor for figures
PALETTE_COLOURS = 64
ICO_SIZES = [8, 10, 14, 16, 22, 24, 32, 40, 48, 64, 96, 128, 256]

_font_cache = {}


def font(path, size):
    key = (path, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, size)
    return _font_cache[key]


def fitted_font(path, text, max_width, start, smallest):
    """Largest size from start down to smallest at which text fits max_width."""
    for size in range(start, smallest - 1, -1):
        f = font(path, size)
        if f.getlength(text) <= max_width:
            return f
    return font(path, smallest)


def name_rng(name):
    return random.Random(int.from_bytes(hashlib.md5(name.encode()).digest()[:8], "big"))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c[:3])


# --------------------------------------------------------------------------------------------
# Catalogue (read from the C++ tables)
# --------------------------------------------------------------------------------------------


@dataclass
class Entry:
    number: int  # picture number
    kind: str  # player, normal, special, girlfriend
    title: str  # list text or display name
    model: str  # model name ("" for the player)
    model_id: int = 0


def read_catalogue():
    src = open(CATALOGUE_SOURCE, encoding="ascii").read()

    def block(name):
        m = re.search(name + r"\[\d+\]\s*=\s*\{(.*?)\n\};", src, re.S)
        if not m:
            sys.exit("cannot find %s in %s" % (name, CATALOGUE_SOURCE))
        return m.group(1)

    normal = re.findall(r'"(\d+) \[([A-Za-z0-9]+)\]"', block("NormalSkinTable"))
    special = re.findall(r'\{"([^"]+)",\s*"([^"]+)"\}', block("SpecialSkinTable"))
    girls = re.findall(r'\{"([^"]+)",\s*"([^"]+)"\}', block("GirlfriendSkinTable"))
    if (len(normal), len(special), len(girls)) != (265, 40, 6):
        sys.exit("unexpected table sizes %d/%d/%d" % (len(normal), len(special), len(girls)))
    entries = [Entry(0, "player", "The Player", "")]
    for i, (mid, model) in enumerate(normal):
        entries.append(Entry(1 + i, "normal", "%s [%s]" % (mid, model), model, int(mid)))
    for i, (disp, model) in enumerate(special):
        entries.append(Entry(266 + i, "special", disp, model))
    for i, (disp, model) in enumerate(girls):
        entries.append(Entry(306 + i, "girlfriend", disp, model))
    return entries


# --------------------------------------------------------------------------------------------
# Drawing surface in 1x coordinates over a supersampled RGBA image
# --------------------------------------------------------------------------------------------


class Pen:
    def __init__(self, img, scale):
        self.img = img
        self.s = scale
        self.d = ImageDraw.Draw(img, "RGBA")

    def _p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0):
        s = self.s
        self.d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=fill,
                       outline=outline, width=int(width * s))

    def chord(self, cx, cy, rx, ry, a0, a1, fill):
        s = self.s
        self.d.chord([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], a0, a1,
                     fill=fill)

    def pie(self, cx, cy, rx, ry, a0, a1, fill):
        s = self.s
        self.d.pieslice([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], a0, a1,
                        fill=fill)

    def arc(self, cx, cy, rx, ry, a0, a1, fill, width):
        s = self.s
        self.d.arc([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], a0, a1,
                   fill=fill, width=max(1, int(width * s)))

    def poly(self, pts, fill):
        self.d.polygon(self._p(pts), fill=fill)

    def rect(self, x0, y0, x1, y1, fill, radius=0):
        s = self.s
        if radius:
            self.d.rounded_rectangle([x0 * s, y0 * s, x1 * s, y1 * s], radius * s, fill=fill)
        else:
            self.d.rectangle([x0 * s, y0 * s, x1 * s, y1 * s], fill=fill)

    def line(self, pts, fill, width):
        self.d.line(self._p(pts), fill=fill, width=max(1, int(width * self.s)), joint="curve")

    def limb(self, p1, p2, w1, w2, fill, cap=True):
        """A tapered segment with round ends: arms, legs, sleeves."""
        (x1, y1), (x2, y2) = p1, p2
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n, dx / n
        self.poly([(x1 + nx * w1 / 2, y1 + ny * w1 / 2), (x2 + nx * w2 / 2, y2 + ny * w2 / 2),
                   (x2 - nx * w2 / 2, y2 - ny * w2 / 2), (x1 - nx * w1 / 2, y1 - ny * w1 / 2)],
                  fill)
        if cap:
            self.ellipse(x1, y1, w1 / 2, w1 / 2, fill)
            self.ellipse(x2, y2, w2 / 2, w2 / 2, fill)

    def text(self, xy, txt, fnt, fill, anchor="la"):
        s = self.s
        f = ImageFont.truetype(fnt.path, fnt.size * s)
        self.d.text((xy[0] * s, xy[1] * s), txt, font=f, fill=fill, anchor=anchor)


def lerp_pt(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


# --------------------------------------------------------------------------------------------
# What a figure looks like
# --------------------------------------------------------------------------------------------

BLACK = (24, 24, 28)
WHITE = (236, 236, 232)
DENIM = (52, 78, 128)
DARK_DENIM = (36, 48, 80)
KHAKI = (176, 150, 104)
NAVY = (30, 40, 78)
GOLD = (222, 182, 60)
BROWN = (104, 70, 40)
GREY = (120, 122, 128)
DARK = (44, 44, 50)


@dataclass
class Look:
    gender: str = "M"  # M / F
    old: bool = False
    skin: tuple = (220, 170, 140)
    build: str = "normal"  # slim, normal, fat, muscle, huge
    height: float = 1.0
    hair: str = "short"
    hair_colour: tuple = (40, 30, 24)
    facial: str = ""  # beard, goatee, moustache, stubble
    hat: str = ""
    hat_colour: tuple = BLACK
    glasses: str = ""  # sun, clear
    top: str = "tee"  # tank, tee, long, jacket, suit, dress, swim, crop, coat, overalls, gi, hoodie
    top_colour: tuple = WHITE
    top_colour2: tuple = WHITE  # shirt under a jacket, trim
    bottom: str = "trousers"  # trousers, baggy, shorts, skirt, longskirt, swim
    bottom_colour: tuple = DENIM
    shoes: tuple = BLACK
    extras: set = field(default_factory=set)
    prop: str = ""
    prop_colour: tuple = BROWN
    pose: str = "down"  # down, hip, shoulder, raise
    chest_text: str = ""
    accent: tuple = (200, 40, 40)  # background tint and caption colour
    role: str = ""  # first caption line
    who: str = ""  # second caption line


class Body:
    """Joint positions in 1x picture coordinates for a Look."""

    def __init__(self, lk, cx=99.0, foot=318.0):
        u = 31.5 * lk.height
        if lk.build == "huge":
            u *= 1.02
        self.u, self.cx, self.foot = u, cx, foot
        top = foot - 8 * u
        self.head_cy = top + 0.55 * u
        self.head_rx = (0.36 if lk.gender == "F" else 0.39) * u
        self.head_ry = 0.52 * u
        if lk.build in ("fat", "huge"):
            self.head_rx *= 1.08
        self.chin = self.head_cy + self.head_ry
        self.sh_y = top + 1.42 * u
        self.chest_y = top + 2.2 * u
        self.waist_y = top + 3.05 * u
        self.belt_y = top + 3.45 * u
        self.hip_y = top + 3.9 * u
        self.crotch_y = top + 4.25 * u
        self.knee_y = top + 6.0 * u
        self.ankle_y = foot - 0.28 * u
        f = lk.gender == "F"
        bulk = {"slim": -0.08, "normal": 0.0, "fat": 0.28, "muscle": 0.18, "huge": 0.55}[lk.build]
        self.sw = ((0.86 if f else 1.05) + bulk * 0.6) * u
        self.ww = ((0.56 if f else 0.74) + bulk * 1.1) * u
        self.hw = ((0.92 if f else 0.8) + bulk * 0.7) * u
        self.bust = 0.1 * u if f else 0.0
        self.arm_w = ((0.3 if f else 0.36) + bulk * 0.3) * u
        self.thigh_w = ((0.56 if f else 0.58) + bulk * 0.5) * u
        self.calf_w = ((0.36 if f else 0.4) + bulk * 0.25) * u
        self.leg_x = self.hw * 0.5
        # arms
        side = []
        for s in (-1, 1):
            shoulder = (cx + s * (self.sw - 0.22 * u), self.sh_y + 0.22 * u)
            pose = lk.pose if s == 1 else ("hip" if lk.pose == "hip" else "down")
            if pose == "hip":
                elbow = (cx + s * (self.sw + 0.5 * u), self.waist_y - 0.25 * u)
                wrist = (cx + s * (self.ww + 0.22 * u), self.belt_y - 0.05 * u)
            elif pose == "shoulder":
                elbow = (cx + s * (self.sw + 0.55 * u), self.chest_y + 0.35 * u)
                wrist = (cx + s * (self.sw + 0.05 * u), self.sh_y + 0.25 * u)
            elif pose == "raise":
                elbow = (cx + s * (self.sw + 0.45 * u), self.chest_y + 0.2 * u)
                wrist = (cx + s * (0.45 * u), self.chin + 0.05 * u)
            elif pose == "hold":
                elbow = (cx + s * (self.sw + 0.12 * u), self.waist_y)
                wrist = (cx + s * (self.ww + 0.1 * u), self.belt_y)
            else:
                elbow = (cx + s * (self.sw + 0.1 * u), self.waist_y - 0.05 * u)
                wrist = (cx + s * (self.sw + 0.12 * u), self.crotch_y - 0.15 * u)
            side.append((shoulder, elbow, wrist))
        self.arms = side
        legs = []
        for s in (-1, 1):
            hip = (cx + s * self.leg_x, self.hip_y)
            knee = (cx + s * self.leg_x * 0.9, self.knee_y)
            ankle = (cx + s * self.leg_x * 0.85, self.ankle_y)
            legs.append((hip, knee, ankle))
        self.legs = legs

    def hand(self, s):
        return self.arms[0 if s < 0 else 1][2]


def draw_figure(pen, lk):
    b = Body(lk)
    u, cx = b.u, b.cx
    skin = lk.skin
    skin_dark = shade(skin, 0.78)
    ex = lk.extras

    # hair that falls behind the body
    if lk.hair in ("long", "bob", "afro", "longgrey"):
        draw_back_hair(pen, b, lk)

    # legs (skin first; clothing covers what it covers)
    for hip, knee, ankle in b.legs:
        pen.limb(hip, knee, b.thigh_w, b.calf_w * 1.12, skin)
        pen.limb(knee, ankle, b.calf_w * 1.12, b.calf_w * 0.78, skin)
    draw_bottom(pen, b, lk)
    # shoes
    for s, (hip, knee, ankle) in zip((-1, 1), b.legs):
        sx = ankle[0] + s * 0.1 * u
        if "skates" in ex:
            pen.rect(sx - 0.32 * u, b.foot - 0.5 * u, sx + 0.32 * u, b.foot - 0.12 * u,
                     lk.shoes, 0.1 * u)
            for wx in (-0.2, 0.0, 0.2):
                pen.ellipse(sx + wx * u, b.foot - 0.06 * u, 0.08 * u, 0.08 * u, (250, 210, 40))
        elif "barefoot" in ex:
            pen.ellipse(sx, b.foot - 0.12 * u, 0.24 * u, 0.13 * u, skin_dark)
        else:
            pen.ellipse(sx, b.foot - 0.15 * u, 0.31 * u, 0.17 * u, lk.shoes)
            pen.rect(sx - 0.31 * u, b.foot - 0.15 * u, sx + 0.31 * u, b.foot - 0.05 * u,
                     shade(lk.shoes, 0.8))
    if "kneepads" in ex:
        for hip, knee, ankle in b.legs:
            pen.ellipse(knee[0], knee[1], 0.26 * u, 0.2 * u, (40, 40, 44))

    # neck
    pen.rect(cx - 0.17 * u, b.chin - 0.25 * u, cx + 0.17 * u, b.sh_y + 0.2 * u, skin_dark)

    # arms behind the torso edge (skin), sleeves drawn with the top
    draw_arms(pen, b, lk, skin)
    draw_top(pen, b, lk)
    draw_sleeves(pen, b, lk)
    draw_extras_body(pen, b, lk)
    for s in (-1, 1):
        hx, hy = b.hand(s)
        if "gloves" in ex:
            pen.ellipse(hx, hy + 0.05 * u, 0.3 * u, 0.33 * u, (200, 30, 30))
        else:
            pen.ellipse(hx, hy + 0.05 * u, 0.17 * u, 0.2 * u, skin)

    draw_head(pen, b, lk)
    draw_prop(pen, b, lk)
    return b


def draw_back_hair(pen, b, lk):
    u, cx, c = b.u, b.cx, lk.hair_colour
    if lk.hair == "afro":
        pen.ellipse(cx, b.head_cy - 0.2 * u, b.head_rx * 1.55, b.head_ry * 1.2, c)
    elif lk.hair == "bob":
        pen.rect(cx - b.head_rx * 1.18, b.head_cy - 0.3 * u, cx + b.head_rx * 1.18,
                 b.chin + 0.05 * u, c, 0.2 * u)
    else:
        pen.rect(cx - b.head_rx * 1.2, b.head_cy - 0.35 * u, cx + b.head_rx * 1.2,
                 b.sh_y + 0.75 * u, c, 0.35 * u)


def draw_bottom(pen, b, lk):
    u, cx = b.u, b.cx
    c = lk.bottom_colour
    kind = lk.bottom
    pelvis = [(cx - b.ww - 0.02 * u, b.belt_y - 0.1 * u), (cx + b.ww + 0.02 * u, b.belt_y - 0.1 * u),
              (cx + b.hw + 0.02 * u, b.hip_y), (cx + b.hw - 0.05 * u, b.crotch_y),
              (cx - b.hw + 0.05 * u, b.crotch_y), (cx - b.hw - 0.02 * u, b.hip_y)]
    if kind == "swim":
        pen.poly([(cx - b.hw + 0.02 * u, b.hip_y - 0.05 * u), (cx + b.hw - 0.02 * u, b.hip_y - 0.05 * u),
                  (cx + 0.22 * u, b.crotch_y + 0.05 * u), (cx - 0.22 * u, b.crotch_y + 0.05 * u)], c)
        return
    pen.poly(pelvis, c)
    if kind in ("trousers", "baggy"):
        wide = 1.25 if kind == "baggy" else 1.06
        for hip, knee, ankle in b.legs:
            pen.limb(hip, knee, b.thigh_w * wide * 1.05, b.calf_w * wide * 1.18, c)
            end = (ankle[0], ankle[1] + 0.1 * u)
            pen.limb(knee, end, b.calf_w * wide * 1.18, b.calf_w * wide * (1.05 if kind == "baggy" else 0.92), c)
        # inner seam shading
        pen.line([(cx, b.crotch_y - 0.25 * u), (cx, b.crotch_y)], shade(c, 0.7), 0.08 * u)
    elif kind == "shorts":
        for hip, knee, ankle in b.legs:
            end = lerp_pt(hip, knee, 0.62 if lk.gender == "M" else 0.45)
            pen.limb(hip, end, b.thigh_w * 1.12, b.thigh_w * 1.05, c, cap=False)
            pen.ellipse(hip[0], hip[1], b.thigh_w * 0.56, b.thigh_w * 0.56, c)
    elif kind in ("skirt", "longskirt"):
        length = b.knee_y - 0.35 * u if kind == "skirt" else b.ankle_y - 0.3 * u
        flare = 0.25 * u if kind == "skirt" else 0.45 * u
        pen.poly([(cx - b.ww - 0.02 * u, b.belt_y - 0.15 * u), (cx + b.ww + 0.02 * u, b.belt_y - 0.15 * u),
                  (cx + b.hw + flare, length), (cx - b.hw - flare, length)], c)
        pen.line([(cx - b.hw - flare + 0.05 * u, length - 0.05 * u),
                  (cx + b.hw + flare - 0.05 * u, length - 0.05 * u)], shade(c, 0.75), 0.08 * u)
    if "belt" in lk.extras:
        pen.rect(cx - b.ww - 0.03 * u, b.belt_y - 0.2 * u, cx + b.ww + 0.03 * u, b.belt_y - 0.02 * u,
                 (30, 24, 20))
        pen.rect(cx - 0.12 * u, b.belt_y - 0.22 * u, cx + 0.12 * u, b.belt_y, GOLD)


def torso_points(b, lk, bottom):
    u, cx = b.u, b.cx
    return [(cx - b.sw + 0.2 * u, b.sh_y), (cx + b.sw - 0.2 * u, b.sh_y),
            (cx + b.sw, b.sh_y + 0.3 * u), (cx + b.ww + b.bust + 0.08 * u, b.chest_y),
            (cx + b.ww, b.waist_y), (cx + b.ww + 0.03 * u, bottom),
            (cx - b.ww - 0.03 * u, bottom), (cx - b.ww, b.waist_y),
            (cx - b.ww - b.bust - 0.08 * u, b.chest_y), (cx - b.sw, b.sh_y + 0.3 * u)]


def draw_arms(pen, b, lk, skin):
    for shoulder, elbow, wrist in b.arms:
        pen.limb(shoulder, elbow, b.arm_w, b.arm_w * 0.88, skin)
        pen.limb(elbow, wrist, b.arm_w * 0.88, b.arm_w * 0.68, skin)


def draw_sleeves(pen, b, lk):
    sleeves = {"tank": 0, "swim": 0, "crop": 0.45, "tee": 0.55, "dress": 0.0, "overalls": 0.55,
               "long": 2, "jacket": 2, "suit": 2, "coat": 2, "gi": 1.6, "hoodie": 2, "vest": 0}
    amount = sleeves.get(lk.top, 0.55)
    if "sleeveless" in lk.extras:
        amount = 0
    if "longsleeves" in lk.extras:
        amount = 2
    if not amount:
        return
    c = lk.top_colour if lk.top not in ("overalls",) else lk.top_colour2
    w = b.arm_w * 1.14
    for shoulder, elbow, wrist in b.arms:
        if amount <= 1:
            pen.limb(shoulder, lerp_pt(shoulder, elbow, amount), w * 1.05, w, c)
        else:
            pen.limb(shoulder, elbow, w * 1.05, w * 0.92, c)
            end = lerp_pt(elbow, wrist, 0.92 if amount >= 2 else amount - 1)
            pen.limb(elbow, end, w * 0.92, w * 0.78, c)
            if "stripes" in lk.extras:
                p = lerp_pt(elbow, wrist, 0.6)
                pen.limb(lerp_pt(elbow, wrist, 0.5), p, w * 0.9, w * 0.86, (230, 210, 60))
        if lk.top == "suit" or lk.top == "jacket":
            pen.limb(lerp_pt(elbow, wrist, 0.86), lerp_pt(elbow, wrist, 0.96), w * 0.7, w * 0.66,
                     lk.top_colour2)


def draw_top(pen, b, lk):
    u, cx = b.u, b.cx
    c, c2 = lk.top_colour, lk.top_colour2
    kind = lk.top
    long_top = kind in ("tee", "long", "hoodie", "crop") and "tucked" not in lk.extras
    bottom = b.hip_y - 0.05 * u if long_top else b.belt_y - 0.1 * u
    if kind == "crop":
        bottom = b.waist_y - 0.1 * u
    if kind == "bare":
        pen.poly(torso_points(b, lk, b.belt_y - 0.05 * u), lk.skin)
        for s in (-1, 1):
            pen.arc(cx + s * 0.32 * u, b.chest_y - 0.25 * u, 0.3 * u, 0.22 * u, 30, 150, shade(lk.skin, 0.8), 0.04 * u)
        pen.ellipse(cx, b.waist_y + 0.3 * u, 0.04 * u, 0.05 * u, shade(lk.skin, 0.7))
        return
    if kind in ("swim",):
        pen.poly(torso_points(b, lk, b.belt_y - 0.05 * u), lk.skin)
        # simple two-piece top: a band with two rounded cups
        y = b.chest_y - 0.05 * u
        for s in (-1, 1):
            pen.ellipse(cx + s * 0.3 * u, y, 0.3 * u, 0.22 * u, c)
        pen.rect(cx - b.ww - 0.05 * u, y - 0.02 * u, cx + b.ww + 0.05 * u, y + 0.12 * u, c)
        for s in (-1, 1):
            pen.line([(cx + s * 0.3 * u, y - 0.2 * u), (cx + s * 0.45 * u, b.sh_y + 0.02 * u)], c,
                     0.06 * u)
        pen.ellipse(cx, b.waist_y + 0.35 * u, 0.04 * u, 0.05 * u, shade(lk.skin, 0.7))
        return
    if kind == "coat":
        pen.poly([(cx - b.sw + 0.2 * u, b.sh_y), (cx + b.sw - 0.2 * u, b.sh_y),
                  (cx + b.sw, b.sh_y + 0.3 * u), (cx + b.hw + 0.3 * u, b.knee_y + 0.1 * u),
                  (cx - b.hw - 0.3 * u, b.knee_y + 0.1 * u), (cx - b.sw, b.sh_y + 0.3 * u)], c)
        pen.poly([(cx - 0.2 * u, b.sh_y), (cx + 0.2 * u, b.sh_y), (cx + 0.04 * u, b.waist_y),
                  (cx - 0.04 * u, b.waist_y)], c2)
        pen.line([(cx + 0.02 * u, b.waist_y), (cx + 0.02 * u, b.knee_y + 0.1 * u)], shade(c, 0.6),
                 0.07 * u)
        if "stripes" in lk.extras:
            for y in (b.hip_y + 0.3 * u, b.knee_y - 0.3 * u):
                pen.rect(cx - b.hw - 0.25 * u, y, cx + b.hw + 0.25 * u, y + 0.14 * u,
                         (230, 210, 60))
        return
    if kind == "dress":
        pen.poly(torso_points(b, lk, b.belt_y), c)
        length = b.knee_y - 0.2 * u if "longdress" not in lk.extras else b.ankle_y - 0.2 * u
        pen.poly([(cx - b.ww - 0.02 * u, b.waist_y), (cx + b.ww + 0.02 * u, b.waist_y),
                  (cx + b.hw + 0.35 * u, length), (cx - b.hw - 0.35 * u, length)], c)
        pen.rect(cx - b.ww, b.waist_y - 0.06 * u, cx + b.ww, b.waist_y + 0.08 * u, shade(c, 0.75))
        pen.chord(cx, b.sh_y - 0.05 * u, 0.42 * u, 0.35 * u, 0, 180, shade(lk.skin, 0.9))
        return
    pen.poly(torso_points(b, lk, bottom), c)
    if lk.build in ("fat", "huge"):
        # a rounded belly instead of a box
        pen.ellipse(cx, b.waist_y + 0.05 * u, b.ww + 0.14 * u, (bottom - b.waist_y) + 0.1 * u, c)
        pen.rect(cx - b.ww - 0.1 * u, bottom - 0.12 * u, cx + b.ww + 0.1 * u, bottom, c)
    if kind == "tank":
        # arm holes and neckline show skin
        pen.chord(cx, b.sh_y - 0.02 * u, 0.36 * u, 0.42 * u, 0, 180, shade(lk.skin, 0.92))
        for s in (-1, 1):
            pen.ellipse(cx + s * (b.sw - 0.12 * u), b.sh_y + 0.38 * u, 0.2 * u, 0.45 * u, lk.skin)
    elif kind in ("tee", "crop", "hoodie", "long", "overalls", "vest"):
        pen.chord(cx, b.sh_y - 0.02 * u, 0.28 * u, 0.22 * u, 0, 180, shade(lk.skin, 0.92))
        if kind == "hoodie":
            pen.arc(cx, b.sh_y + 0.02 * u, 0.42 * u, 0.3 * u, 0, 180, shade(c, 0.7), 0.12 * u)
            pen.rect(cx - 0.45 * u, b.waist_y + 0.05 * u, cx + 0.45 * u, b.belt_y, shade(c, 0.85),
                     0.1 * u)
        if kind == "overalls":
            pen.rect(cx - 0.5 * u, b.chest_y - 0.1 * u, cx + 0.5 * u, b.belt_y, lk.bottom_colour)
            for s in (-1, 1):
                pen.line([(cx + s * 0.42 * u, b.chest_y), (cx + s * 0.55 * u, b.sh_y)],
                         lk.bottom_colour, 0.14 * u)
                pen.ellipse(cx + s * 0.4 * u, b.chest_y, 0.06 * u, 0.06 * u, GOLD)
            pen.rect(cx - 0.2 * u, b.chest_y + 0.1 * u, cx + 0.2 * u, b.chest_y + 0.45 * u,
                     shade(lk.bottom_colour, 0.85))
        if "crop" == kind:
            pen.ellipse(cx, b.waist_y + 0.35 * u, 0.04 * u, 0.05 * u, shade(lk.skin, 0.7))
    elif kind == "gi":
        pen.poly([(cx - 0.25 * u, b.sh_y), (cx + 0.05 * u, b.sh_y), (cx + 0.3 * u, b.chest_y + 0.3 * u)],
                 shade(lk.skin, 0.9))
        pen.line([(cx - 0.25 * u, b.sh_y), (cx + 0.32 * u, b.waist_y)], shade(c, 0.75), 0.08 * u)
        pen.rect(cx - b.ww - 0.03 * u, b.waist_y + 0.05 * u, cx + b.ww + 0.03 * u, b.waist_y + 0.25 * u,
                 c2)
        pen.line([(cx + 0.1 * u, b.waist_y + 0.2 * u), (cx + 0.25 * u, b.belt_y + 0.3 * u)], c2, 0.1 * u)
    elif kind in ("jacket", "suit", "long"):
        if kind in ("jacket", "suit"):
            # open front with the shirt underneath, lapels
            pen.poly([(cx - 0.3 * u, b.sh_y), (cx + 0.3 * u, b.sh_y), (cx + 0.12 * u, b.belt_y - 0.2 * u),
                      (cx - 0.12 * u, b.belt_y - 0.2 * u)], c2)
            for s in (-1, 1):
                pen.poly([(cx + s * 0.3 * u, b.sh_y), (cx + s * 0.48 * u, b.sh_y + 0.35 * u),
                          (cx + s * 0.3 * u, b.sh_y + 0.5 * u), (cx + s * 0.1 * u, b.chest_y + 0.2 * u)],
                         shade(c, 0.78))
            pen.chord(cx, b.sh_y - 0.02 * u, 0.2 * u, 0.15 * u, 0, 180, shade(lk.skin, 0.92))
            for y in (b.waist_y - 0.05 * u, b.waist_y + 0.35 * u):
                pen.ellipse(cx + 0.16 * u, y, 0.05 * u, 0.05 * u, shade(c, 0.55))
        else:
            pen.chord(cx, b.sh_y - 0.02 * u, 0.22 * u, 0.18 * u, 0, 180, shade(lk.skin, 0.92))
            pen.line([(cx, b.sh_y + 0.15 * u), (cx, bottom)], shade(c, 0.8), 0.05 * u)
    if "plaid" in lk.extras and kind not in ("suit",):
        lc = shade(c, 0.6)
        for i in range(-3, 4):
            x = cx + i * 0.3 * u
            pen.line([(x, b.sh_y + 0.2 * u), (x, bottom - 0.05 * u)], lc + (150,), 0.06 * u)
        y = b.sh_y + 0.35 * u
        while y < bottom - 0.1 * u:
            pen.line([(cx - b.ww - 0.05 * u, y), (cx + b.ww + 0.05 * u, y)], lc + (150,), 0.06 * u)
            y += 0.3 * u
    if "hstripes" in lk.extras:
        y = b.sh_y + 0.3 * u
        while y < bottom - 0.1 * u:
            pen.line([(cx - b.ww - 0.1 * u, y), (cx + b.ww + 0.1 * u, y)], c2, 0.1 * u)
            y += 0.28 * u
    if "camo" in lk.extras:
        r = random.Random(7)
        for _ in range(16):
            x = cx + r.uniform(-1, 1) * b.ww
            y = r.uniform(b.sh_y + 0.3 * u, bottom - 0.1 * u)
            pen.ellipse(x, y, 0.16 * u, 0.1 * u, c2)
    if "tiedye" in lk.extras:
        r = random.Random(11)
        for col in ((230, 80, 160), (60, 200, 220), (250, 220, 60), (120, 220, 90)):
            pen.ellipse(cx + r.uniform(-0.4, 0.4) * u, r.uniform(b.chest_y - 0.3 * u, b.waist_y + 0.2 * u),
                        0.25 * u, 0.18 * u, col + (200,))
    if lk.chest_text:
        f = font(FONT_BOLD, max(6, int(0.3 * u)))
        pen.text((cx, b.chest_y + 0.1 * u), lk.chest_text, f, (235, 220, 80), anchor="mm")


def draw_extras_body(pen, b, lk):
    u, cx, ex = b.u, b.cx, lk.extras
    if "armour" in ex:
        col = lk.prop_colour if lk.prop == "" and "armour_colour" in ex else (58, 62, 52)
        pen.rect(cx - b.ww - 0.06 * u, b.sh_y + 0.25 * u, cx + b.ww + 0.06 * u, b.belt_y - 0.1 * u,
                 col, 0.15 * u)
        for s in (-1, 1):
            pen.rect(cx + s * 0.15 * u - 0.15 * u, b.chest_y + 0.2 * u, cx + s * 0.15 * u + 0.15 * u,
                     b.chest_y + 0.55 * u, shade(col, 0.8), 0.05 * u)
    if "hivis" in ex:
        col = (240, 190, 30)
        pen.poly(torso_points(b, lk, b.belt_y - 0.05 * u)[2:8] + [(cx - b.sw, b.sh_y + 0.3 * u)], col)
        for y in (b.chest_y + 0.2 * u, b.waist_y + 0.3 * u):
            pen.rect(cx - b.ww - 0.05 * u, y, cx + b.ww + 0.05 * u, y + 0.1 * u, (220, 220, 220))
    if "apron" in ex:
        col = lk.top_colour2 if "apron_c2" in ex else WHITE
        pen.rect(cx - b.ww + 0.05 * u, b.chest_y, cx + b.ww - 0.05 * u, b.knee_y - 0.3 * u, col, 0.1 * u)
        for s in (-1, 1):
            pen.line([(cx + s * (b.ww - 0.1 * u), b.chest_y), (cx + s * 0.3 * u, b.sh_y + 0.05 * u)],
                     col, 0.06 * u)
    if "waistcoat" in ex:
        col = lk.top_colour2 if "wc_c2" in ex else (40, 40, 46)
        for s in (-1, 1):
            pen.poly([(cx + s * 0.12 * u, b.chest_y - 0.2 * u), (cx + s * (b.ww + 0.05 * u), b.sh_y + 0.35 * u),
                      (cx + s * (b.ww + 0.03 * u), b.belt_y - 0.05 * u), (cx + s * 0.05 * u, b.belt_y)],
                     col)
    if "tie" in ex:
        col = shade(lk.top_colour, 0.5) if lk.top_colour2 == WHITE else (150, 30, 40)
        pen.poly([(cx - 0.07 * u, b.sh_y + 0.05 * u), (cx + 0.07 * u, b.sh_y + 0.05 * u),
                  (cx + 0.11 * u, b.waist_y), (cx, b.waist_y + 0.15 * u), (cx - 0.11 * u, b.waist_y)], col)
    if "bowtie" in ex:
        y = b.sh_y + 0.1 * u
        pen.poly([(cx, y), (cx - 0.2 * u, y - 0.1 * u), (cx - 0.2 * u, y + 0.1 * u)], (20, 20, 20))
        pen.poly([(cx, y), (cx + 0.2 * u, y - 0.1 * u), (cx + 0.2 * u, y + 0.1 * u)], (20, 20, 20))
    if "collar" in ex:
        pen.rect(cx - 0.1 * u, b.sh_y - 0.05 * u, cx + 0.1 * u, b.sh_y + 0.08 * u, WHITE)
    if "chain" in ex:
        pen.arc(cx, b.sh_y + 0.05 * u, 0.34 * u, 0.45 * u, 20, 160, GOLD, 0.07 * u)
        pen.ellipse(cx, b.sh_y + 0.5 * u, 0.07 * u, 0.07 * u, GOLD)
    if "necklace" in ex:
        pen.arc(cx, b.sh_y - 0.05 * u, 0.26 * u, 0.3 * u, 20, 160, (240, 240, 250), 0.05 * u)
    if "badge" in ex:
        pen.poly([(cx - 0.48 * u, b.chest_y - 0.3 * u), (cx - 0.3 * u, b.chest_y - 0.3 * u),
                  (cx - 0.3 * u, b.chest_y - 0.12 * u), (cx - 0.39 * u, b.chest_y - 0.02 * u),
                  (cx - 0.48 * u, b.chest_y - 0.12 * u)], GOLD)
    if "cross" in ex:
        x, y = cx - 0.38 * u, b.chest_y - 0.15 * u
        pen.rect(x - 0.16 * u, y - 0.05 * u, x + 0.16 * u, y + 0.05 * u, (210, 30, 30))
        pen.rect(x - 0.05 * u, y - 0.16 * u, x + 0.05 * u, y + 0.16 * u, (210, 30, 30))
    if "whistle" in ex:
        pen.line([(cx - 0.1 * u, b.sh_y + 0.05 * u), (cx - 0.05 * u, b.chest_y)], (30, 30, 30), 0.03 * u)
        pen.ellipse(cx - 0.05 * u, b.chest_y + 0.03 * u, 0.06 * u, 0.05 * u, (220, 220, 220))
    if "scarf" in ex:
        pen.poly([(cx - 0.3 * u, b.sh_y - 0.02 * u), (cx + 0.3 * u, b.sh_y - 0.02 * u), (cx, b.sh_y + 0.35 * u)],
                 lk.top_colour2)
    if "tattoos" in ex:
        for shoulder, elbow, wrist in b.arms:
            p = lerp_pt(shoulder, elbow, 0.55)
            pen.ellipse(p[0], p[1], 0.1 * u, 0.16 * u, (40, 70, 80, 170))
            p = lerp_pt(elbow, wrist, 0.45)
            pen.ellipse(p[0], p[1], 0.07 * u, 0.12 * u, (40, 70, 80, 150))
    if "backpack" in ex:
        for s in (-1, 1):
            pen.line([(cx + s * 0.42 * u, b.sh_y + 0.02 * u), (cx + s * 0.5 * u, b.waist_y)],
                     (90, 60, 40), 0.12 * u)
    if "lanyard" in ex:
        pen.line([(cx - 0.2 * u, b.sh_y), (cx, b.chest_y + 0.1 * u), (cx + 0.2 * u, b.sh_y)], (40, 80, 180), 0.05 * u)
        pen.rect(cx - 0.1 * u, b.chest_y + 0.1 * u, cx + 0.1 * u, b.chest_y + 0.35 * u, WHITE)
    if "bellybuttons" in ex:
        for i in range(4):
            pen.ellipse(cx, b.sh_y + (0.4 + i * 0.38) * u, 0.05 * u, 0.05 * u, GOLD)


def draw_head(pen, b, lk):
    u, cx, cy = b.u, b.cx, b.head_cy
    rx, ry = b.head_rx, b.head_ry
    skin = lk.skin
    dark = shade(skin, 0.72)
    hc = lk.hair_colour
    # ears, face
    for s in (-1, 1):
        pen.ellipse(cx + s * rx * 0.98, cy + 0.05 * u, 0.09 * u, 0.14 * u, shade(skin, 0.88))
    pen.ellipse(cx, cy, rx, ry, skin)
    # jaw shading
    pen.chord(cx, cy, rx, ry, 30, 150, shade(skin, 0.93))
    if lk.facial == "stubble":
        pen.chord(cx, cy + 0.02 * u, rx * 0.98, ry, 25, 155, shade(hc, 1.0) + (70,))
    if lk.facial == "beard":
        pen.chord(cx, cy + 0.02 * u, rx * 1.02, ry * 1.05, 22, 158, hc)
        side_locks(pen, b, hc, 0.3, inner=0.82, outer=1.02, top=0.0)
        pen.ellipse(cx, cy + 0.29 * u, 0.13 * u, 0.05 * u, shade(skin, 0.6))
    # eyes, brows, nose, mouth
    ey = cy - 0.02 * u
    for s in (-1, 1):
        ex_ = cx + s * 0.15 * u
        pen.ellipse(ex_, ey, 0.07 * u, 0.045 * u, (245, 245, 240))
        pen.ellipse(ex_, ey, 0.04 * u, 0.045 * u, (30, 22, 18))
        pen.line([(ex_ - 0.08 * u, ey - 0.11 * u), (ex_ + 0.08 * u, ey - 0.12 * u - s * 0.01 * u)],
                 shade(hc, 0.9) if lk.hair != "bald" else dark, 0.04 * u)
    pen.ellipse(cx, cy + 0.13 * u, 0.06 * u, 0.05 * u, dark)
    mouth = (150, 70, 70) if lk.gender == "F" else shade(skin, 0.6)
    pen.ellipse(cx, cy + 0.29 * u, 0.1 * u, 0.03 * u, mouth)
    if lk.facial == "goatee":
        pen.ellipse(cx, cy + 0.42 * u, 0.1 * u, 0.09 * u, hc)
        pen.rect(cx - 0.14 * u, cy + 0.2 * u, cx + 0.14 * u, cy + 0.24 * u, hc)
    if lk.facial == "moustache":
        pen.rect(cx - 0.15 * u, cy + 0.2 * u, cx + 0.15 * u, cy + 0.25 * u, hc, 0.02 * u)
    if lk.old:
        pen.line([(cx - 0.22 * u, cy - 0.25 * u), (cx + 0.22 * u, cy - 0.25 * u)], dark + (120,), 0.02 * u)
        for s in (-1, 1):
            pen.line([(cx + s * 0.08 * u, cy + 0.17 * u), (cx + s * 0.16 * u, cy + 0.3 * u)], dark + (140,), 0.02 * u)
    if "earrings" in lk.extras:
        for s in (-1, 1):
            pen.ellipse(cx + s * rx, cy + 0.2 * u, 0.04 * u, 0.04 * u, GOLD)
    if "cigar" in lk.extras:
        pen.line([(cx + 0.08 * u, cy + 0.3 * u), (cx + 0.38 * u, cy + 0.36 * u)], (110, 70, 40), 0.05 * u)
        pen.ellipse(cx + 0.39 * u, cy + 0.36 * u, 0.03 * u, 0.03 * u, (240, 120, 40))
    draw_hair(pen, b, lk)
    if lk.glasses == "sun":
        for s in (-1, 1):
            pen.rect(cx + s * 0.15 * u - 0.12 * u, ey - 0.07 * u, cx + s * 0.15 * u + 0.12 * u,
                     ey + 0.08 * u, (16, 16, 20), 0.04 * u)
        pen.line([(cx - 0.05 * u, ey - 0.03 * u), (cx + 0.05 * u, ey - 0.03 * u)], (16, 16, 20), 0.03 * u)
    elif lk.glasses == "clear":
        for s in (-1, 1):
            pen.ellipse(cx + s * 0.15 * u, ey, 0.11 * u, 0.09 * u, None, (30, 30, 30), 0.03 * u)
        pen.line([(cx - 0.05 * u, ey), (cx + 0.05 * u, ey)], (30, 30, 30), 0.03 * u)
    draw_hat(pen, b, lk)


def hair_cap(pen, b, c, hairline=-0.2, grow=1.06, lift=0.05):
    """Hair over the top of the head down to a straight hairline above the eyes."""
    u, cx, cy = b.u, b.cx, b.head_cy
    ccy = cy - lift * u
    rx, ry = b.head_rx * grow, b.head_ry * grow
    t = max(-1.0, min(1.0, (cy + hairline * u - ccy) / ry))
    a = math.degrees(math.asin(t))  # negative: above the centre
    pen.chord(cx, ccy, rx, ry, 180 - a, 360 + a, c)


def side_locks(pen, b, c, bottom, inner=0.84, outer=1.08, top=-0.2):
    u, cx, cy = b.u, b.cx, b.head_cy
    for s in (-1, 1):
        x0, x1 = sorted((cx + s * b.head_rx * inner, cx + s * b.head_rx * outer))
        pen.rect(x0, cy + top * u, x1, cy + bottom * u, c, 0.04 * u)


def draw_hair(pen, b, lk):
    u, cx, cy = b.u, b.cx, b.head_cy
    rx, ry = b.head_rx, b.head_ry
    c = lk.hair_colour
    h = lk.hair
    if h == "bald":
        pen.ellipse(cx - 0.12 * u, cy - 0.32 * u, 0.1 * u, 0.05 * u, (255, 255, 255, 50))
        return
    if h == "balding":
        side_locks(pen, b, c, 0.08, inner=0.8, outer=1.04, top=-0.18)
        return
    if h == "buzz":
        hair_cap(pen, b, c + (170,), hairline=-0.22, grow=1.02, lift=0.02)
        return
    if h == "cornrows":
        hair_cap(pen, b, c, hairline=-0.22, grow=1.03)
        for i in range(-2, 3):
            pen.line([(cx + i * 0.12 * u, cy - 0.24 * u), (cx + i * 0.1 * u, cy - ry - 0.02 * u)],
                     shade(c, 1.8), 0.025 * u)
        return
    if h == "afro":
        hair_cap(pen, b, c, hairline=-0.2, grow=1.14, lift=0.08)
        side_locks(pen, b, c, 0.05, inner=0.86, outer=1.2, top=-0.25)
        return
    if h == "mohawk":
        hair_cap(pen, b, c + (90,), hairline=-0.22, grow=1.0, lift=0.02)
        pen.poly([(cx - 0.1 * u, cy - 0.3 * u), (cx, cy - ry - 0.35 * u), (cx + 0.1 * u, cy - 0.3 * u)], c)
        pen.rect(cx - 0.08 * u, cy - ry - 0.2 * u, cx + 0.08 * u, cy - 0.25 * u, c)
        return
    if h == "quiff":
        hair_cap(pen, b, c, hairline=-0.2, grow=1.06)
        pen.ellipse(cx + 0.08 * u, cy - ry - 0.02 * u, rx * 0.9, 0.2 * u, c)
        side_locks(pen, b, c, 0.22, inner=0.86, outer=1.04)
        return
    if h == "curly":
        hair_cap(pen, b, c, hairline=-0.2, grow=1.06)
        for i in range(7):
            a = math.pi * (1.1 + i * 0.13)
            pen.ellipse(cx + math.cos(a) * rx * 0.98, cy - 0.06 * u + math.sin(a) * ry * 0.98,
                        0.12 * u, 0.12 * u, c)
        return
    if h in ("long", "bob", "longgrey"):
        hair_cap(pen, b, c, hairline=-0.17, grow=1.1, lift=0.06)
        side_locks(pen, b, c, 0.42 if h == "bob" else 0.55, inner=0.8, outer=1.16, top=-0.25)
        # a side parting sweeping over the forehead
        pen.poly([(cx - 0.05 * u, cy - ry), (cx + rx * 0.95, cy - 0.3 * u), (cx + rx * 1.1, cy - 0.05 * u),
                  (cx + rx * 1.12, cy - 0.3 * u)], c)
        return
    if h in ("bun", "ponytail"):
        hair_cap(pen, b, c, hairline=-0.19, grow=1.06)
        if h == "bun":
            pen.ellipse(cx, cy - ry - 0.1 * u, 0.22 * u, 0.18 * u, c)
        else:
            pen.limb((cx + rx * 0.8, cy - 0.1 * u), (cx + rx * 1.3, cy + 0.6 * u), 0.2 * u, 0.12 * u, c)
        return
    if h == "slick":
        hair_cap(pen, b, c, hairline=-0.23, grow=1.04)
        pen.line([(cx - 0.15 * u, cy - ry + 0.02 * u), (cx - 0.1 * u, cy - 0.3 * u)], shade(c, 1.6), 0.03 * u)
        side_locks(pen, b, c, 0.05, inner=0.88, outer=1.03)
        return
    # short
    hair_cap(pen, b, c, hairline=-0.2, grow=1.05)
    pen.poly([(cx - rx * 0.7, cy - 0.3 * u), (cx + rx * 0.2, cy - 0.38 * u), (cx - rx * 0.1, cy - 0.18 * u)], c)
    side_locks(pen, b, c, 0.08, inner=0.88, outer=1.04)


def draw_hat(pen, b, lk):
    u, cx, cy = b.u, b.cx, b.head_cy
    rx, ry = b.head_rx, b.head_ry
    c = lk.hat_colour
    h = lk.hat
    if not h:
        return
    if h in ("cap", "cap_back"):
        hair_cap(pen, b, c, hairline=-0.15, grow=1.08, lift=0.08)
        pen.rect(cx - rx * 1.06, cy - 0.22 * u, cx + rx * 1.06, cy - 0.14 * u, shade(c, 0.8))
        if h == "cap":
            pen.ellipse(cx + 0.05 * u, cy - 0.14 * u, rx * 1.05, 0.09 * u, shade(c, 0.7))
        else:
            pen.ellipse(cx, cy - ry - 0.02 * u, 0.06 * u, 0.04 * u, shade(c, 0.7))
    elif h == "beanie":
        hair_cap(pen, b, c, hairline=-0.14, grow=1.1, lift=0.1)
        pen.rect(cx - rx * 1.08, cy - 0.27 * u, cx + rx * 1.08, cy - 0.12 * u, shade(c, 0.8), 0.04 * u)
    elif h == "bandana":
        hair_cap(pen, b, c, hairline=-0.15, grow=1.07, lift=0.06)
        pen.rect(cx - rx * 1.05, cy - 0.22 * u, cx + rx * 1.05, cy - 0.14 * u, shade(c, 0.8))
        pen.poly([(cx + rx, cy - 0.2 * u), (cx + rx + 0.3 * u, cy - 0.02 * u), (cx + rx + 0.1 * u, cy + 0.04 * u)], c)
        for i in range(5):
            pen.ellipse(cx + (i - 2) * 0.14 * u, cy - 0.3 * u, 0.025 * u, 0.025 * u, (240, 240, 240, 200))
    elif h == "headband":
        pen.rect(cx - rx * 1.02, cy - 0.3 * u, cx + rx * 1.02, cy - 0.2 * u, c)
    elif h in ("cowboy", "straw"):
        brim = 0.95 * u if h == "cowboy" else 0.8 * u
        pen.ellipse(cx, cy - 0.28 * u, brim, 0.14 * u, c)
        pen.rect(cx - 0.36 * u, cy - ry - 0.32 * u, cx + 0.36 * u, cy - 0.28 * u, c, 0.14 * u)
        pen.rect(cx - 0.37 * u, cy - 0.42 * u, cx + 0.37 * u, cy - 0.32 * u, shade(c, 0.6))
        if h == "cowboy":
            pen.line([(cx, cy - ry - 0.3 * u), (cx, cy - ry - 0.1 * u)], shade(c, 0.8), 0.05 * u)
    elif h in ("fedora", "pimp"):
        brim = 0.62 * u if h == "fedora" else 0.9 * u
        pen.ellipse(cx, cy - 0.3 * u, brim, 0.1 * u, c)
        pen.poly([(cx - 0.36 * u, cy - 0.3 * u), (cx + 0.36 * u, cy - 0.3 * u), (cx + 0.3 * u, cy - ry - 0.3 * u),
                  (cx - 0.3 * u, cy - ry - 0.3 * u)], c)
        band = (20, 20, 20) if h == "fedora" else GOLD
        pen.rect(cx - 0.36 * u, cy - 0.45 * u, cx + 0.36 * u, cy - 0.35 * u, band)
        if h == "pimp":
            pen.ellipse(cx + 0.3 * u, cy - ry - 0.3 * u, 0.06 * u, 0.3 * u, (250, 250, 250))
    elif h in ("police", "pilot", "captain"):
        pen.ellipse(cx, cy - ry - 0.08 * u, rx * 1.25, 0.2 * u, c)
        pen.rect(cx - rx * 1.02, cy - ry - 0.1 * u, cx + rx * 1.02, cy - 0.2 * u, c)
        pen.rect(cx - rx * 1.02, cy - 0.34 * u, cx + rx * 1.02, cy - 0.24 * u, (20, 20, 20) if h == "police" else GOLD)
        pen.ellipse(cx, cy - 0.2 * u, rx * 0.9, 0.09 * u, (15, 15, 18))
        pen.ellipse(cx, cy - ry + 0.05 * u, 0.09 * u, 0.09 * u, GOLD)
    elif h in ("helmet", "bikehelmet", "firehelmet", "hardhat", "swat"):
        hair_cap(pen, b, c, hairline=-0.14, grow=1.2, lift=0.08)
        if h in ("helmet", "swat"):
            side_locks(pen, b, c, 0.14, inner=0.9, outer=1.2, top=-0.2)
        if h == "hardhat":
            pen.ellipse(cx, cy - 0.12 * u, rx * 1.4, 0.1 * u, c)
            pen.line([(cx, cy - ry - 0.15 * u), (cx, cy - 0.2 * u)], shade(c, 0.8), 0.1 * u)
        elif h == "firehelmet":
            pen.ellipse(cx, cy - 0.1 * u, rx * 1.5, 0.14 * u, c)
            pen.rect(cx - 0.12 * u, cy - ry - 0.05 * u, cx + 0.12 * u, cy - 0.3 * u, GOLD, 0.03 * u)
        elif h == "bikehelmet":
            pen.rect(cx - rx * 0.9, cy - 0.24 * u, cx + rx * 0.9, cy - 0.14 * u, (30, 30, 34), 0.04 * u)
            for i in (-1, 0, 1):
                pen.line([(cx + i * 0.18 * u, cy - ry - 0.08 * u), (cx + i * 0.22 * u, cy - 0.35 * u)],
                         shade(c, 0.7), 0.05 * u)
        else:
            pen.rect(cx - rx * 1.2, cy - 0.22 * u, cx + rx * 1.2, cy - 0.14 * u, shade(c, 0.75))
    elif h == "chef":
        pen.rect(cx - rx * 0.9, cy - ry - 0.15 * u, cx + rx * 0.9, cy - 0.28 * u, WHITE)
        for dx in (-0.25, 0.0, 0.25):
            pen.ellipse(cx + dx * u, cy - ry - 0.32 * u, 0.25 * u, 0.25 * u, WHITE)
    elif h == "pillbox":
        pen.rect(cx - 0.3 * u, cy - ry - 0.2 * u, cx + 0.3 * u, cy - ry + 0.12 * u, c, 0.05 * u)
        pen.rect(cx - 0.3 * u, cy - ry + 0.02 * u, cx + 0.3 * u, cy - ry + 0.08 * u, GOLD)
    elif h == "nurse":
        pen.rect(cx - 0.3 * u, cy - ry - 0.12 * u, cx + 0.3 * u, cy - ry + 0.12 * u, WHITE, 0.05 * u)
        pen.rect(cx - 0.07 * u, cy - ry - 0.09 * u, cx + 0.07 * u, cy - ry + 0.09 * u, (210, 30, 30))
    elif h == "beret":
        pen.ellipse(cx - 0.1 * u, cy - ry + 0.05 * u, rx * 1.2, 0.2 * u, c)
    elif h == "headphones":
        pen.arc(cx, cy - 0.05 * u, rx * 1.1, ry * 1.05, 190, 350, (30, 30, 30), 0.08 * u)
        for s in (-1, 1):
            pen.ellipse(cx + s * rx * 1.02, cy + 0.02 * u, 0.12 * u, 0.16 * u, c)


def draw_prop(pen, b, lk):
    if not lk.prop:
        return
    u = b.u
    hx, hy = b.hand(1)
    c = lk.prop_colour
    p = lk.prop
    ground = b.foot - 0.05 * u
    if p == "bat":
        if lk.pose == "shoulder":
            pen.limb((hx, hy), (hx + 0.9 * u, hy - 1.6 * u), 0.1 * u, 0.2 * u, c)
        else:
            pen.limb((hx, hy - 0.1 * u), (hx + 0.55 * u, hy + 1.9 * u), 0.1 * u, 0.2 * u, c)
    elif p in ("golf", "cue", "cane", "shovel", "pitchfork", "rake"):
        top = hy - (1.6 * u if p == "cue" else 0.2 * u)
        foot_x = hx + (0.15 * u if p != "golf" else 0.35 * u)
        pen.line([(hx, top), (foot_x, ground)], c, 0.07 * u)
        if p == "golf":
            pen.rect(foot_x - 0.05 * u, ground - 0.12 * u, foot_x + 0.3 * u, ground, (190, 190, 196), 0.03 * u)
        elif p == "cane":
            pen.arc(hx - 0.12 * u, top, 0.14 * u, 0.12 * u, 180, 360, c, 0.07 * u)
        elif p == "shovel":
            pen.poly([(foot_x - 0.18 * u, ground - 0.45 * u), (foot_x + 0.18 * u, ground - 0.45 * u),
                      (foot_x + 0.12 * u, ground), (foot_x - 0.12 * u, ground)], (150, 150, 156))
        elif p in ("pitchfork", "rake"):
            top2 = hy - 1.4 * u
            pen.line([(hx, hy), (hx + 0.05 * u, top2)], c, 0.07 * u)
            for i in (-1, 0, 1):
                pen.line([(hx + 0.05 * u + i * 0.12 * u, top2), (hx + 0.05 * u + i * 0.12 * u, top2 - 0.35 * u)],
                         (150, 150, 156), 0.05 * u)
            pen.line([(hx - 0.07 * u, top2), (hx + 0.17 * u, top2)], (150, 150, 156), 0.05 * u)
    elif p == "briefcase":
        pen.rect(hx - 0.4 * u, hy + 0.15 * u, hx + 0.4 * u, hy + 0.7 * u, c, 0.06 * u)
        pen.arc(hx, hy + 0.15 * u, 0.13 * u, 0.1 * u, 180, 360, shade(c, 0.7), 0.05 * u)
    elif p == "handbag":
        pen.arc(hx, hy + 0.25 * u, 0.2 * u, 0.25 * u, 180, 360, shade(c, 0.7), 0.05 * u)
        pen.rect(hx - 0.3 * u, hy + 0.25 * u, hx + 0.3 * u, hy + 0.6 * u, c, 0.08 * u)
    elif p == "bottle":
        pen.rect(hx - 0.08 * u, hy - 0.35 * u, hx + 0.08 * u, hy + 0.15 * u, c, 0.03 * u)
        pen.rect(hx - 0.03 * u, hy - 0.5 * u, hx + 0.03 * u, hy - 0.3 * u, c)
    elif p in ("pizza", "tray", "clipboard", "book"):
        if p == "pizza":
            pen.rect(hx - 0.9 * u, hy - 0.12 * u, hx + 0.25 * u, hy + 0.08 * u, c, 0.02 * u)
            pen.rect(hx - 0.9 * u, hy - 0.12 * u, hx + 0.25 * u, hy - 0.07 * u, shade(c, 1.2))
        elif p == "tray":
            pen.ellipse(hx, hy - 0.1 * u, 0.45 * u, 0.08 * u, (200, 200, 206))
            pen.rect(hx - 0.1 * u, hy - 0.4 * u, hx + 0.05 * u, hy - 0.12 * u, (240, 240, 250, 200))
        elif p == "clipboard":
            pen.rect(hx - 0.25 * u, hy - 0.2 * u, hx + 0.2 * u, hy + 0.4 * u, c, 0.03 * u)
            pen.rect(hx - 0.18 * u, hy - 0.12 * u, hx + 0.13 * u, hy + 0.33 * u, WHITE)
        else:
            pen.rect(hx - 0.2 * u, hy - 0.1 * u, hx + 0.2 * u, hy + 0.38 * u, c, 0.03 * u)
            pen.rect(hx - 0.04 * u, hy, hx + 0.04 * u, hy + 0.2 * u, GOLD)
    elif p == "wrench":
        pen.line([(hx, hy - 0.1 * u), (hx + 0.1 * u, hy + 0.7 * u)], (160, 160, 168), 0.08 * u)
        pen.ellipse(hx + 0.1 * u, hy + 0.75 * u, 0.12 * u, 0.1 * u, (160, 160, 168))
    elif p == "mic":
        pen.line([(hx, hy), (hx - 0.05 * u, hy - 0.3 * u)], (30, 30, 30), 0.06 * u)
        pen.ellipse(hx - 0.05 * u, hy - 0.34 * u, 0.08 * u, 0.08 * u, (150, 150, 156))
    elif p == "phone":
        pen.rect(hx - 0.06 * u, hy - 0.3 * u, hx + 0.06 * u, hy + 0.02 * u, (20, 20, 24), 0.02 * u)
    elif p == "cone":
        pen.poly([(hx - 0.1 * u, hy - 0.15 * u), (hx + 0.1 * u, hy - 0.15 * u), (hx, hy + 0.25 * u)], (210, 160, 90))
        pen.ellipse(hx, hy - 0.2 * u, 0.12 * u, 0.1 * u, c)
    elif p == "cards":
        for i, a in enumerate((-0.25, 0.0, 0.25)):
            x = hx + a * u
            pen.rect(x - 0.08 * u, hy - 0.28 * u + abs(a) * 0.3 * u, x + 0.08 * u, hy - 0.02 * u + abs(a) * 0.3 * u,
                     WHITE)
            pen.ellipse(x, hy - 0.15 * u + abs(a) * 0.3 * u, 0.03 * u, 0.03 * u, (200, 20, 20) if i != 1 else BLACK)
    elif p == "bowl":
        pen.chord(hx, hy - 0.05 * u, 0.3 * u, 0.22 * u, 0, 180, c)
        for i in (-1, 1):
            pen.line([(hx + i * 0.05 * u, hy - 0.05 * u), (hx + i * 0.12 * u, hy - 0.45 * u)], (140, 100, 60), 0.03 * u)
    elif p == "baton":
        pen.line([(hx, hy - 0.1 * u), (hx + 0.15 * u, hy + 0.7 * u)], (20, 20, 22), 0.09 * u)
    elif p == "camera":
        pen.rect(hx - 0.25 * u, hy - 0.18 * u, hx + 0.2 * u, hy + 0.14 * u, (30, 30, 34), 0.04 * u)
        pen.ellipse(hx - 0.02 * u, hy - 0.02 * u, 0.1 * u, 0.1 * u, (90, 110, 140))
    elif p == "hotdog":
        pen.ellipse(hx, hy - 0.1 * u, 0.28 * u, 0.08 * u, (220, 170, 100))
        pen.ellipse(hx, hy - 0.14 * u, 0.3 * u, 0.05 * u, (170, 60, 40))
    elif p == "flower":
        pen.line([(hx, hy), (hx + 0.05 * u, hy - 0.5 * u)], (60, 140, 60), 0.04 * u)
        for a in range(5):
            ang = a * 2 * math.pi / 5
            pen.ellipse(hx + 0.05 * u + math.cos(ang) * 0.08 * u, hy - 0.55 * u + math.sin(ang) * 0.08 * u,
                        0.06 * u, 0.06 * u, c)
    elif p == "dice":
        pen.rect(hx - 0.1 * u, hy - 0.12 * u, hx + 0.1 * u, hy + 0.08 * u, WHITE, 0.03 * u)
        pen.ellipse(hx, hy - 0.02 * u, 0.03 * u, 0.03 * u, BLACK)


# --------------------------------------------------------------------------------------------
# From a model name to a Look
# --------------------------------------------------------------------------------------------

CASUAL = [(196, 44, 44), (44, 92, 176), (232, 232, 228), (34, 34, 38), (60, 140, 72), (226, 178, 44),
          (120, 62, 150), (236, 120, 44), (92, 92, 102), (176, 198, 228), (200, 92, 130),
          (72, 160, 170), (150, 110, 70)]
PASTEL = [(240, 196, 206), (188, 218, 240), (214, 238, 196), (248, 226, 176), (226, 222, 248),
          (246, 246, 240)]
JEWEL = [(150, 24, 64), (22, 92, 124), (96, 34, 134), (22, 112, 72), (176, 120, 24), (32, 32, 42),
         (180, 40, 40)]
BOTTOMS = [DENIM, DARK_DENIM, KHAKI, (40, 40, 44), (92, 92, 98), (112, 82, 60)]
DRAB = [(110, 96, 70), (90, 100, 80), (120, 84, 60), (80, 80, 86), (130, 116, 96)]

SKIN = {"B": [(96, 60, 40), (112, 72, 46), (80, 52, 36), (126, 84, 56), (100, 66, 44)],
        "H": [(172, 120, 84), (184, 132, 92), (152, 106, 74), (164, 116, 80)],
        "W": [(238, 200, 168), (228, 184, 152), (244, 210, 182), (222, 172, 142)],
        "O": [(234, 198, 152), (222, 186, 142), (240, 206, 162)],
        "I": [(216, 172, 130), (206, 162, 122)],
        "N": [(172, 112, 76), (160, 104, 70)]}
HAIR_DARK = [(22, 18, 16), (36, 26, 20), (28, 24, 22)]
HAIR_WHITE = [(70, 46, 30), (150, 110, 60), (214, 180, 110), (120, 60, 30), (30, 24, 20), (96, 66, 40)]
HAIR_OLD = [(200, 200, 204), (160, 160, 166), (226, 226, 228)]
ETHNIC = {"B": "Black", "H": "Hispanic", "W": "White", "O": "Asian", "I": "Italian", "N": "Native", "": ""}
CITY = {"": ("Los Santos", (236, 128, 44)), "S": ("San Fierro", (70, 156, 226)),
        "V": ("Las Venturas", (226, 70, 206)), "C": ("Countryside", (120, 180, 64)),
        "D": ("Desert", (214, 174, 84)), "DN": ("Desert", (214, 174, 84))}
PED_NAME = re.compile(r"^(DN|[VSCD])?([BHWOI])?([MF])([YO])([A-Z]+?)(\d*)$")


def base_look(r, gender, old, eth):
    lk = Look(gender=gender, old=old)
    lk.skin = r.choice(SKIN.get(eth or "W", SKIN["W"]))
    if old:
        lk.hair_colour = r.choice(HAIR_OLD)
    elif eth in ("W", "I", ""):
        lk.hair_colour = r.choice(HAIR_WHITE)
    else:
        lk.hair_colour = r.choice(HAIR_DARK)
    if gender == "M":
        styles = {"B": ["buzz", "short", "bald", "cornrows", "afro", "curly"],
                  "H": ["short", "slick", "buzz", "bald"], "O": ["short", "slick", "buzz"]}
        lk.hair = r.choice(styles.get(eth, ["short", "slick", "buzz", "curly"]))
        if old and r.random() < 0.45:
            lk.hair = r.choice(["bald", "balding"])
        if r.random() < 0.35:
            lk.facial = r.choice(["moustache", "goatee", "beard", "stubble"])
        lk.height = r.uniform(0.97, 1.04)
    else:
        styles = {"B": ["bun", "bob", "long", "curly", "afro", "ponytail"],
                  "H": ["long", "ponytail", "bun", "bob"], "O": ["bob", "long", "ponytail", "bun"]}
        lk.hair = r.choice(styles.get(eth, ["long", "ponytail", "bob", "bun"]))
        if old:
            lk.hair = r.choice(["bun", "bob", "curly"])
        lk.height = r.uniform(0.92, 0.97)
    lk.build = r.choices(["slim", "normal", "fat"], [2, 5, 4 if old else 2])[0]
    lk.top = "tee"
    lk.top_colour = r.choice(CASUAL)
    lk.bottom = "trousers" if gender == "M" or r.random() < 0.5 else "skirt"
    lk.bottom_colour = r.choice(BOTTOMS)
    lk.shoes = r.choice([(28, 28, 30), (230, 230, 230), (90, 60, 40), (150, 40, 40)])
    return lk


def role_rich(lk, r):
    if lk.gender == "F":
        lk.top, lk.top_colour = "dress", r.choice(JEWEL)
        if lk.old:
            lk.extras.add("longdress")
        lk.extras |= {"necklace", "earrings"}
        lk.prop, lk.prop_colour = "handbag", r.choice([(30, 30, 30), (170, 40, 60), (200, 170, 120)])
        lk.shoes = shade(lk.top_colour, 0.6)
    elif lk.old:
        lk.top, lk.top_colour, lk.top_colour2 = "suit", r.choice([(200, 190, 160), (60, 60, 70), (40, 50, 80)]), WHITE
        lk.bottom_colour = lk.top_colour
        lk.extras.add("tie")
    else:
        lk.top, lk.top_colour = "long", r.choice(PASTEL)
        lk.extras.add("tucked")
        lk.bottom_colour = r.choice([KHAKI, (230, 226, 214), (60, 60, 70)])
        lk.extras.add("belt")
    if r.random() < 0.4:
        lk.glasses = "sun"
    lk.shoes = (60, 40, 26) if lk.gender == "M" else lk.shoes


def role_street(lk, r):
    if lk.gender == "F":
        lk.top = r.choice(["tee", "crop", "tank"])
        lk.bottom = r.choice(["trousers", "skirt", "shorts"])
    else:
        lk.top = r.choice(["tee", "tee", "tank", "long", "hoodie"])
        lk.bottom = r.choice(["trousers", "trousers", "shorts", "baggy"])
        if r.random() < 0.3:
            lk.hat, lk.hat_colour = r.choice(["cap", "cap_back", "beanie"]), r.choice(CASUAL)
    if lk.old:
        lk.top = r.choice(["long", "tee"]) if lk.gender == "M" else "dress"
        lk.top_colour = r.choice(DRAB + PASTEL)
        lk.bottom = "trousers" if lk.gender == "M" else lk.bottom
        if r.random() < 0.3:
            lk.prop, lk.prop_colour = "cane", (80, 56, 36)


def role_pro(lk, r):
    lk.top, lk.top_colour = r.choice(["crop", "tank"]), r.choice([(230, 40, 120), (200, 20, 40), (40, 40, 46), (150, 60, 200), (250, 200, 40)])
    lk.bottom, lk.bottom_colour = r.choice(["skirt", "shorts"]), r.choice([(30, 30, 34), (200, 20, 60), (60, 40, 120), (230, 230, 230)])
    lk.extras |= {"earrings", "necklace"}
    lk.shoes = r.choice([(200, 20, 40), (20, 20, 20), (230, 230, 230)])
    lk.pose = "hip"
    if lk.old:
        lk.top_colour = shade(lk.top_colour, 0.8)


def role_stripper(lk, r):
    lk.top, lk.top_colour = "swim", r.choice([(230, 40, 140), (40, 40, 46), (180, 30, 40), (240, 240, 240)])
    lk.bottom, lk.bottom_colour = "shorts", lk.top_colour
    lk.shoes = lk.top_colour
    lk.pose = "hip"
    lk.extras.add("earrings")


def role_beach(lk, r):
    if lk.gender == "F":
        lk.top, lk.bottom = "swim", "swim"
        lk.top_colour = r.choice([(240, 90, 120), (40, 160, 220), (250, 210, 50), (240, 240, 240), (60, 190, 120), (230, 80, 40)])
        lk.bottom_colour = lk.top_colour
    else:
        lk.top = r.choice(["bare", "tank"])
        lk.top_colour = r.choice(CASUAL)
        lk.bottom, lk.bottom_colour = "shorts", r.choice([(240, 90, 40), (40, 160, 220), (250, 210, 50), (60, 190, 120), (200, 40, 60)])
    lk.extras.add("barefoot")
    if r.random() < 0.6:
        lk.glasses = "sun"


def role_crim(lk, r):
    lk.top = r.choice(["hoodie", "tank", "tee", "jacket"])
    lk.top_colour = r.choice([(34, 34, 38), (60, 60, 66), (100, 30, 30), (40, 50, 70), (232, 232, 228)])
    lk.top_colour2 = r.choice([WHITE, (30, 30, 30)])
    lk.bottom = r.choice(["baggy", "trousers"])
    lk.bottom_colour = r.choice([DARK_DENIM, (40, 40, 44), KHAKI])
    lk.hat, lk.hat_colour = r.choice(["beanie", "bandana", "cap_back", ""]), r.choice([(30, 30, 30), (120, 30, 30), (40, 40, 80)])
    if r.random() < 0.5:
        lk.prop, lk.prop_colour, lk.pose = "bat", r.choice([(150, 110, 60), (180, 180, 186)]), "shoulder"
    if lk.gender == "M" and r.random() < 0.5:
        lk.facial = r.choice(["goatee", "stubble"])


def role_crack(lk, r):
    lk.build = "slim"
    lk.top, lk.top_colour = r.choice(["tank", "tee"]), r.choice(DRAB)
    lk.bottom, lk.bottom_colour = r.choice(["trousers", "shorts"]), r.choice(DRAB)
    lk.hair = r.choice(["long", "bob"]) if lk.gender == "F" else lk.hair
    lk.shoes = (70, 60, 50)


def role_business(lk, r):
    lk.top_colour = r.choice([(40, 44, 56), (70, 72, 80), (30, 36, 70), (110, 100, 90)])
    lk.top_colour2 = r.choice([WHITE, (200, 220, 240)])
    lk.top = "suit"
    lk.bottom_colour = lk.top_colour
    if lk.gender == "F":
        lk.bottom = "skirt"
        lk.prop, lk.prop_colour = r.choice(["handbag", "clipboard", "phone"]), (40, 30, 26)
        lk.extras.add("necklace")
    else:
        lk.bottom = "trousers"
        lk.extras.add("tie")
        lk.prop = r.choice(["briefcase", "briefcase", "phone"])
        lk.prop_colour = r.choice([(70, 44, 26), (30, 30, 30)])
        if lk.prop == "phone":
            lk.pose = "raise"
    lk.shoes = (30, 24, 20)


def role_jogger(lk, r):
    lk.top = "crop" if lk.gender == "F" else r.choice(["tank", "tee"])
    lk.top_colour = r.choice([(240, 80, 120), (60, 180, 230), (250, 220, 60), (240, 240, 240), (60, 200, 120)])
    lk.bottom, lk.bottom_colour = "shorts", r.choice([(30, 30, 34), (40, 60, 140), (230, 230, 230)])
    lk.hat, lk.hat_colour = "headband", r.choice([(240, 240, 240), (240, 60, 60)])
    lk.shoes = (240, 240, 240)
    lk.build = "slim"


def role_roller(lk, r):
    role_jogger(lk, r)
    lk.extras |= {"skates", "kneepads"}
    lk.hat = r.choice(["bikehelmet", "cap_back", ""])
    lk.hat_colour = r.choice([(240, 60, 60), (60, 120, 240), (250, 200, 40)])
    lk.shoes = r.choice([(240, 240, 240), (240, 80, 160)])


def role_lifeguard(lk, r):
    lk.top = "swim" if lk.gender == "F" else "tank"
    lk.top_colour = (220, 30, 30) if lk.gender == "F" else (240, 240, 240)
    lk.bottom = "swim" if lk.gender == "F" else "shorts"
    lk.bottom_colour = (220, 30, 30)
    lk.extras |= {"whistle", "barefoot"}
    lk.glasses = "sun"
    lk.build = "muscle" if lk.gender == "M" else "slim"


def role_drug(lk, r):
    lk.top = r.choice(["hoodie", "tee", "jacket"])
    lk.top_colour = r.choice([(34, 34, 38), (232, 232, 228), (40, 70, 40), (90, 40, 40)])
    lk.bottom, lk.bottom_colour = "baggy", r.choice([DARK_DENIM, (40, 40, 44)])
    lk.hat, lk.hat_colour = r.choice(["cap", "cap_back", "beanie"]), r.choice([(30, 30, 30), (230, 230, 230)])
    lk.extras.add("chain")
    lk.pose = "hip"


def role_lower(lk, r):
    lk.top = r.choice(["long", "tee", "tank"]) if lk.gender == "M" else r.choice(["tee", "long"])
    lk.top_colour = r.choice([(170, 40, 40), (60, 90, 150), (90, 110, 60), (200, 190, 170)])
    if r.random() < 0.6:
        lk.extras.add("plaid")
    lk.bottom = "trousers" if lk.gender == "M" or r.random() < 0.6 else "shorts"
    lk.bottom_colour = r.choice([DENIM, DARK_DENIM, KHAKI])
    if lk.gender == "M" and r.random() < 0.6:
        lk.hat, lk.hat_colour = "cap", r.choice([(200, 40, 40), (230, 230, 230), (50, 80, 50), (40, 40, 80)])
    if r.random() < 0.3:
        lk.prop, lk.prop_colour = "bottle", (110, 70, 30)
    lk.shoes = (80, 56, 36)


def role_hillbilly(lk, r):
    if lk.gender == "M":
        lk.top, lk.top_colour2 = "overalls", r.choice([(230, 226, 214), (170, 40, 40), (140, 140, 130)])
        lk.bottom_colour = r.choice([DENIM, (90, 110, 80)])
        lk.hat, lk.hat_colour = r.choice(["straw", "cap", ""]), (214, 186, 120)
        if lk.hat == "cap":
            lk.hat_colour = (200, 60, 40)
        lk.facial = r.choice(["beard", "stubble", "moustache"])
    else:
        lk.top, lk.top_colour = r.choice(["tank", "crop"]), r.choice([(230, 226, 214), (200, 60, 60), (240, 190, 200)])
        lk.bottom, lk.bottom_colour = "shorts", DENIM
        lk.extras.add("plaid") if r.random() < 0.4 else None
    lk.shoes = (80, 56, 36)


def role_farmer(lk, r):
    if lk.gender == "M":
        lk.top, lk.top_colour2 = "overalls", r.choice([(170, 40, 40), (60, 90, 150)])
        lk.extras.add("plaid")
        lk.top_colour = lk.top_colour2
        lk.bottom_colour = r.choice([DENIM, (110, 90, 60)])
    else:
        lk.top, lk.top_colour = "long", r.choice([(170, 40, 40), (60, 90, 150), (230, 226, 214)])
        lk.extras.add("plaid")
        lk.bottom, lk.bottom_colour = r.choice(["trousers", "longskirt"]), r.choice([DENIM, (110, 90, 60)])
    lk.hat, lk.hat_colour = "straw", (214, 186, 120)
    lk.prop, lk.prop_colour = r.choice(["pitchfork", "shovel"]), (140, 100, 60)
    lk.shoes = (70, 50, 30)


def role_tramp(lk, r):
    lk.top, lk.top_colour, lk.top_colour2 = "coat", r.choice(DRAB), r.choice(DRAB)
    lk.bottom, lk.bottom_colour = "trousers", r.choice(DRAB)
    lk.hat, lk.hat_colour = r.choice(["beanie", "beanie", ""]), r.choice(DRAB)
    if lk.gender == "M":
        lk.facial = r.choice(["beard", "beard", "stubble"])
        lk.hair = r.choice(["long", "short", "balding"])
    lk.prop, lk.prop_colour = r.choice(["bottle", "bottle", ""]), (90, 110, 40)
    lk.shoes = (60, 50, 40)


ROLES = {
    # code: (label, function or None)
    "RI": ("Rich", role_rich), "ST": ("Street", role_street), "ST2": ("Street", role_street),
    "STR": ("Stripper", role_stripper), "PRO": ("Prostitute", role_pro), "SEX": ("Prostitute", role_pro),
    "BE": ("Beach", role_beach), "CR": ("Criminal", role_crim), "CRK": ("Crack addict", role_crack),
    "BU": ("Business", role_business), "JG": ("Jogger", role_jogger), "RO": ("Rollerskater", role_roller),
    "LG": ("Lifeguard", role_lifeguard), "DRUG": ("Drug dealer", role_drug), "LC": ("Working class", role_lower),
    "HB": ("Hillbilly", role_hillbilly), "FR": ("Farmer", role_farmer), "TR": ("Tramp", role_tramp),
}


def simple_role(label, **kw):
    """A role given by fixed Look fields; extras/props may be lists to pick from by hash."""
    def apply(lk, r):
        for k, v in kw.items():
            if k == "extras":
                lk.extras |= set(v)
            elif isinstance(v, list) and k != "extras":
                setattr(lk, k, r.choice(v))
            else:
                setattr(lk, k, v)
    return (label, apply)


ROLES.update({
    "GAR": simple_role("Gardener", top="overalls", top_colour2=(230, 226, 214), bottom_colour=(70, 110, 60),
                       hat="straw", hat_colour=(214, 186, 120), prop=["shovel", "rake"], prop_colour=(130, 90, 50)),
    "GOL": simple_role("Golfer", top="tee", top_colour=PASTEL, extras={"tucked", "belt"},
                       bottom_colour=[(230, 226, 214), KHAKI, (60, 70, 110)], hat="cap",
                       hat_colour=[WHITE, (40, 60, 120)], prop="golf", prop_colour=(180, 180, 186),
                       shoes=WHITE),
    "KUNG": simple_role("Kung fu master", top="gi", top_colour=(30, 30, 34), top_colour2=(200, 40, 40),
                        bottom_colour=(30, 30, 34), facial="beard", hair="bald", shoes=(20, 20, 20)),
    "KARA": simple_role("Karate", top="gi", top_colour=WHITE, top_colour2=(20, 20, 20),
                        bottom_colour=WHITE, extras={"barefoot"}, hat="headband", hat_colour=(200, 30, 30)),
    "MECH": simple_role("Mechanic", top="long", top_colour=[(50, 70, 110), (90, 92, 98)],
                        extras={"tucked"}, bottom_colour=[(50, 70, 110), (90, 92, 98)], prop="wrench",
                        hat="cap", hat_colour=(40, 40, 44)),
    "MOUN": simple_role("Mountain biker", top="tee", top_colour=[(240, 120, 40), (60, 160, 90), (40, 120, 200)],
                        bottom="shorts", bottom_colour=(40, 40, 44), hat="bikehelmet",
                        hat_colour=[(240, 60, 60), (250, 200, 40)], extras={"backpack"}),
    "PLT": simple_role("Pilot", top="long", top_colour=WHITE, extras={"tucked", "tie"}, bottom_colour=NAVY,
                       hat="pilot", hat_colour=NAVY, glasses=["sun", ""]),
    "PJ": simple_role("Pyjamas", top="long", top_colour=(170, 190, 230), top_colour2=(90, 110, 170),
                      extras={"hstripes"}, bottom_colour=(150, 170, 210), shoes=(120, 40, 40)),
    "POL": simple_role("Pool player", top="long", top_colour=WHITE, extras={"tucked", "waistcoat"},
                       bottom_colour=(40, 40, 46), prop="cue", prop_colour=(190, 150, 90)),
    "PREA": simple_role("Preacher", top="suit", top_colour=(26, 26, 30), top_colour2=(26, 26, 30),
                        bottom_colour=(26, 26, 30), extras={"collar"}, prop="book", prop_colour=(20, 20, 24),
                        pose="hold"),
    "SCI": simple_role("Scientist", top="coat", top_colour=WHITE, top_colour2=(140, 160, 190),
                       glasses="clear", prop="clipboard", prop_colour=(140, 100, 60), pose="hold",
                       bottom_colour=(60, 60, 66)),
    "SGRD": simple_role("Security guard", top="long", top_colour=(80, 86, 100), extras={"tucked", "badge", "belt"},
                        bottom_colour=(40, 44, 56), hat="police", hat_colour=(40, 44, 56), prop="baton"),
    "HP": simple_role("Hippie", top="tee", top_colour=(240, 230, 200), extras={"tiedye"}, hair="long",
                      bottom_colour=(120, 90, 150), hat="headband", hat_colour=(200, 90, 40),
                      facial="beard", prop="flower", prop_colour=(240, 200, 40)),
    "STEW": simple_role("Flight attendant", top="suit", top_colour=(30, 50, 110), top_colour2=WHITE,
                        bottom="skirt", bottom_colour=(30, 50, 110), extras={"scarf"}, hat="pillbox",
                        hat_colour=(30, 50, 110), hair="bun"),
    "BOX": simple_role("Boxer", top="tank", top_colour=[WHITE, (200, 30, 30), (30, 30, 34)], bottom="shorts",
                       bottom_colour=[(200, 30, 30), (30, 60, 160), (240, 200, 40)], build="muscle",
                       extras={"gloves"}, hair=["buzz", "bald"], pose="hip"),
    "ELV": simple_role("Elvis impersonator", top="long", top_colour=WHITE, extras={"belt", "bellybuttons"},
                       bottom_colour=WHITE, hair="quiff", hair_colour=(16, 14, 14), glasses="sun",
                       prop="mic", pose="raise", shoes=WHITE),
    "CRP": simple_role("Croupier", top="long", top_colour=WHITE, extras={"tucked", "waistcoat", "bowtie"},
                       bottom_colour=(30, 30, 34), prop="cards", pose="hold"),
    "BJD": simple_role("Blackjack dealer", top="long", top_colour=WHITE, extras={"tucked", "waistcoat", "bowtie"},
                       bottom_colour=(30, 30, 34), prop="cards", pose="hold"),
    "BMX": simple_role("BMX rider", top="tee", top_colour=[(240, 120, 40), (40, 120, 200), (30, 30, 34)],
                       bottom="baggy", bottom_colour=DARK_DENIM, hat="bikehelmet", hat_colour=(30, 30, 34),
                       extras={"kneepads"}),
    "BP": simple_role("Backpacker", top="tee", top_colour=[(90, 140, 80), (200, 120, 60)], bottom="shorts",
                      bottom_colour=KHAKI, extras={"backpack"}, hat="cap", hat_colour=(90, 110, 70)),
    "CON": simple_role("Construction worker", top="tee", top_colour=[(230, 230, 228), (60, 60, 66)],
                       extras={"hivis", "belt"}, bottom_colour=DENIM, hat="hardhat", hat_colour=(250, 200, 30),
                       shoes=(100, 70, 40)),
    "PIZZ": simple_role("Pizza delivery", top="tee", top_colour=(200, 30, 30), bottom_colour=(40, 40, 44),
                        hat="cap", hat_colour=(200, 30, 30), prop="pizza", prop_colour=(230, 220, 200),
                        pose="hold"),
    "BAR": simple_role("Barber", top="long", top_colour=WHITE, extras={"tucked", "apron"},
                       bottom_colour=(40, 40, 44)),
    "MIB": simple_role("Agent in black", top="suit", top_colour=(20, 20, 24), top_colour2=WHITE,
                       bottom_colour=(20, 20, 24), extras={"tie"}, glasses="sun", hair=["buzz", "short"]),
    "BELL": simple_role("Bellhop", top="jacket", top_colour=(180, 30, 40), top_colour2=(180, 30, 40),
                        extras={"bellybuttons"}, bottom_colour=(30, 30, 34), hat="pillbox",
                        hat_colour=(180, 30, 40)),
    "CHIL": simple_role("Hot dog vendor", top="tee", top_colour=WHITE, extras={"apron"},
                        bottom_colour=(60, 60, 66), hat="chef", prop="hotdog", pose="hold"),
    "AMMO": simple_role("Gun shop clerk", top="tee", top_colour=(90, 100, 70), extras={"tucked", "belt"},
                        bottom_colour=KHAKI, hat="cap", hat_colour=(60, 70, 50)),
    "TATT": simple_role("Tattoo artist", top="tank", top_colour=(30, 30, 34), extras={"tattoos", "chain"},
                        bottom_colour=DARK_DENIM, hat="bandana", hat_colour=(30, 30, 34)),
    "VA": simple_role("Valet", top="long", top_colour=WHITE, top_colour2=(170, 30, 40),
                      extras={"tucked", "waistcoat", "wc_c2", "bowtie"}, bottom_colour=(30, 30, 34)),
    "BURG": simple_role("Burger server", top="tee", top_colour=(200, 40, 40), extras={"tucked", "apron"},
                        bottom_colour=(40, 40, 44), hat="cap", hat_colour=(240, 200, 40)),
    "CLOT": simple_role("Shop assistant", top="long", top_colour=PASTEL, extras={"tucked", "lanyard"},
                        bottom_colour=[(40, 40, 44), KHAKI]),
    "WAI": simple_role("Waitress", top="dress", top_colour=[(230, 120, 150), (90, 160, 200), (240, 200, 60)],
                       extras={"apron"}, prop="tray", pose="raise", hair=["bun", "ponytail"]),
    "NOOD": simple_role("Noodle vendor", top="long", top_colour=WHITE, extras={"apron"},
                        bottom_colour=(40, 40, 44), prop="bowl", prop_colour=(200, 40, 40), pose="hold"),
    "BOAT": simple_role("Boat captain", top="long", top_colour=WHITE, top_colour2=(30, 50, 110),
                        extras={"hstripes"}, bottom_colour=NAVY, hat="captain", hat_colour=WHITE, facial="beard"),
    "ICE": simple_role("Ice cream vendor", top="tee", top_colour=WHITE, extras={"apron"},
                       bottom_colour=WHITE, hat="cap", hat_colour=(240, 150, 180), prop="cone",
                       prop_colour=(250, 200, 220), pose="hold"),
    "SEC": simple_role("Security", top="suit", top_colour=(24, 24, 28), top_colour2=(24, 24, 28),
                       bottom_colour=(24, 24, 28), chest_text="SECURITY", build="muscle", hair="bald"),
    "BOUN": simple_role("Bouncer", top="tee", top_colour=(24, 24, 28), extras={"tucked"}, build="huge",
                        bottom_colour=(30, 30, 34), glasses="sun", hair=["bald", "buzz"]),
    "DJ": simple_role("DJ", top="tee", top_colour=CASUAL, bottom="baggy", bottom_colour=DARK_DENIM,
                      hat="headphones", hat_colour=(200, 40, 40), extras={"chain"}, glasses=["sun", ""]),
    "AP": simple_role("Pedestrian", top="tee", top_colour=CASUAL),
    "CG": simple_role("Pedestrian", top="long", top_colour=CASUAL, extras={"chain"}),
    "CM": simple_role("Pedestrian", top="jacket", top_colour=CASUAL, top_colour2=WHITE),
    "CD": simple_role("Pedestrian", top="long", top_colour=PASTEL + DRAB, extras={"tucked"}),
    "CH": simple_role("Pedestrian", top="long", top_colour=PASTEL, extras={"tucked", "belt"}),
})
ROLES["CONB"] = ROLES["CON"]
ROLES["WA"] = ROLES["WAI"]
ROLES["YG"] = simple_role("Bodyguard", top="suit", top_colour=(24, 24, 28), top_colour2=WHITE, extras={"tie"},
                          bottom_colour=(24, 24, 28), glasses="sun", build="muscle", hair=["buzz", "bald"])


def gang_member(colour, eth, label, hats=("bandana", "cap", "cap_back", ""), bottoms=(DARK_DENIM, KHAKI, (40, 40, 44))):
    def apply(lk, r):
        lk.skin = r.choice(SKIN[eth])
        lk.hair_colour = r.choice(HAIR_DARK)
        lk.top = r.choice(["tank", "tee", "long", "hoodie"])
        lk.top_colour = r.choice([colour, colour, shade(colour, 0.7), mix(colour, WHITE, 0.3)])
        lk.bottom = r.choice(["baggy", "baggy", "shorts"])
        lk.bottom_colour = r.choice(bottoms)
        lk.hat = r.choice(hats)
        lk.hat_colour = r.choice([colour, shade(colour, 0.75), (30, 30, 30)])
        lk.shoes = r.choice([(30, 30, 30), WHITE, shade(colour, 0.7)])
        if r.random() < 0.5:
            lk.extras.add("chain")
        if r.random() < 0.4:
            lk.extras.add("tattoos")
        lk.pose = r.choice(["hip", "down", "down"])
        lk.build = r.choice(["normal", "muscle", "slim"])
        lk.accent = colour
        lk.role = label
    return apply


def suited(colour, eth, label, hat="", boss=False):
    def apply(lk, r):
        lk.skin = r.choice(SKIN[eth])
        lk.top, lk.top_colour = "suit", colour if boss else r.choice([colour, shade(colour, 0.8), mix(colour, GREY, 0.3)])
        lk.top_colour2 = r.choice([WHITE, (30, 30, 34)]) if not boss else WHITE
        lk.bottom_colour = lk.top_colour
        lk.extras.add("tie")
        lk.hat, lk.hat_colour = hat or r.choice(["", "fedora"]), (30, 30, 34)
        lk.glasses = r.choice(["sun", ""]) if not boss else ""
        lk.facial = r.choice(["", "moustache", "stubble"])
        lk.hair = r.choice(["slick", "short", "buzz"])
        if boss:
            lk.extras.add("cigar")
            lk.build = "fat"
        lk.shoes = (24, 20, 18)
        lk.role = label
    return apply


def uniform(label, shirt, trousers, hat, hat_colour, accent, extras=(), **kw):
    def apply(lk, r):
        lk.top, lk.top_colour = kw.get("top", "long"), shirt
        lk.top_colour2 = kw.get("top_colour2", shirt)
        lk.bottom, lk.bottom_colour = "trousers", trousers
        lk.extras |= {"tucked", "belt", *extras}
        lk.hat, lk.hat_colour = hat, hat_colour
        lk.accent = accent
        lk.role = label
        lk.shoes = (20, 20, 22)
        for k, v in kw.items():
            if k not in ("top", "top_colour2"):
                setattr(lk, k, v)
    return apply


POLICE_BLUE = (60, 110, 230)
GF_PINK = (240, 110, 170)
SPECIAL_GOLD = (232, 184, 60)

# Model name -> (gender, old, ethnicity, who, apply). Every name here bypasses the name parser.
OVERRIDES = {
    "male01": ("M", False, "W", "Everyday man", simple_role("Pedestrian", top="long", top_colour=(150, 170, 200),
                                                            bottom_colour=DENIM, hair="short")),
    "WBDYG": ("M", False, "W", "Young White man", ROLES["YG"]),
    "BIKERA": ("M", False, "W", "Biker", simple_role("Biker", top="jacket", top_colour=(30, 28, 28),
                                                     top_colour2=(60, 60, 60), bottom_colour=DARK_DENIM,
                                                     hat="bandana", hat_colour=(20, 20, 20), facial="beard",
                                                     glasses="sun", extras={"chain", "belt"}, build="fat")),
    "BIKERB": ("M", False, "W", "Biker", simple_role("Biker", top="tank", top_colour=(30, 28, 28),
                                                     bottom_colour=(30, 30, 34), hair="long", facial="goatee",
                                                     extras={"tattoos", "belt"}, glasses="sun", build="muscle")),
    "BIKDRUG": ("M", False, "W", "Biker dealer", simple_role("Biker", top="jacket", top_colour=(60, 40, 30),
                                                             top_colour2=(140, 40, 40), bottom_colour=DARK_DENIM,
                                                             hair="long", facial="beard", extras={"chain"})),
    "BMYPIMP": ("M", False, "B", "Young Black man", simple_role("Pimp", top="suit", top_colour=(120, 30, 150),
                                                                top_colour2=(240, 220, 120), bottom_colour=(120, 30, 150),
                                                                hat="pimp", hat_colour=(120, 30, 150), glasses="sun",
                                                                extras={"chain"}, prop="cane", prop_colour=GOLD,
                                                                shoes=WHITE)),
    "HECK": ("M", False, "W", "Heckler", simple_role("Heckler", top="tee", top_colour=CASUAL, facial="stubble",
                                                     prop="bottle", prop_colour=(150, 100, 40), pose="raise")),
    "laemt": ("M", False, "", "Los Santos", uniform("Paramedic", WHITE, (40, 44, 56), "", BLACK, (240, 80, 80), ("cross",), top="tee", prop="clipboard", prop_colour=(140, 100, 60))),
    "lvemt": ("M", False, "", "Las Venturas", uniform("Paramedic", WHITE, (40, 44, 56), "", BLACK, (240, 80, 80), ("cross",), top="tee")),
    "sfemt": ("M", False, "", "San Fierro", uniform("Paramedic", WHITE, (40, 44, 56), "cap", (30, 40, 70), (240, 80, 80), ("cross",), top="tee")),
    "lafd": ("M", False, "", "Los Santos", uniform("Firefighter", (70, 60, 40), (70, 60, 40), "firehelmet", (220, 200, 60), (250, 130, 30), ("stripes",), top="coat", top_colour2=(60, 50, 36))),
    "lvfd": ("M", False, "", "Las Venturas", uniform("Firefighter", (40, 40, 44), (40, 40, 44), "firehelmet", (200, 30, 30), (250, 130, 30), ("stripes",), top="coat", top_colour2=(30, 30, 34))),
    "sffd": ("M", False, "", "San Fierro", uniform("Firefighter", (70, 60, 40), (70, 60, 40), "firehelmet", (240, 240, 240), (250, 130, 30), ("stripes",), top="coat", top_colour2=(60, 50, 36))),
    "lapd": ("M", False, "", "Los Santos", uniform("Police officer", (40, 60, 120), (30, 40, 80), "police", (30, 40, 80), POLICE_BLUE, ("badge",), prop="baton")),
    "sfpd": ("M", False, "", "San Fierro", uniform("Police officer", (36, 46, 90), (28, 32, 60), "police", (28, 32, 60), POLICE_BLUE, ("badge",), prop="baton")),
    "lvpd": ("M", False, "", "Las Venturas", uniform("Police officer", (170, 160, 130), (50, 50, 56), "police", (50, 50, 56), POLICE_BLUE, ("badge",), prop="baton")),
    "csher": ("M", False, "", "Countryside", uniform("County sheriff", (190, 160, 110), (80, 70, 50), "cowboy", (150, 120, 80), (200, 150, 60), ("badge",), glasses="sun")),
    "dsher": ("M", False, "", "Desert", uniform("Desert sheriff", (200, 180, 140), (110, 90, 60), "cowboy", (120, 90, 60), (200, 150, 60), ("badge",), facial="moustache")),
    "lapdm": ("M", False, "", "Los Santos", uniform("Motorbike cop", (40, 60, 120), (30, 40, 80), "bikehelmet", WHITE, POLICE_BLUE, ("badge",), glasses="sun", top="jacket", top_colour2=(40, 60, 120), shoes=(10, 10, 10))),
    "swat": ("M", False, "", "Special weapons team", uniform("SWAT", (30, 32, 36), (30, 32, 36), "swat", (24, 26, 30), (90, 120, 200), ("armour", "gloves_dark"), chest_text="SWAT", build="muscle")),
    "fbi": ("M", False, "", "Federal agent", uniform("FBI", (30, 36, 60), (40, 40, 44), "", BLACK, (90, 120, 230), ("armour",), top="jacket", top_colour2=WHITE, chest_text="FBI", glasses="sun", hair="buzz")),
    "army": ("M", False, "", "Soldier", uniform("Army", (90, 100, 60), (90, 100, 60), "helmet", (80, 90, 56), (140, 160, 70), ("camo",), top_colour2=(60, 70, 40), build="muscle", shoes=(40, 36, 30))),
    # girlfriends, dressed
    "COPGRL3": ("F", False, "W", "Barbara", uniform("Girlfriend (cop)", (196, 176, 120), (110, 90, 60), "police", (110, 90, 60), GF_PINK, ("badge",), hair="ponytail")),
    "GUNGRL3": ("F", False, "W", "Helena", simple_role("Girlfriend", top="long", top_colour=(240, 230, 210), bottom="longskirt", bottom_colour=(130, 110, 80), hair="long", hair_colour=(210, 180, 110), extras={"necklace"}, accent=GF_PINK)),
    "MECGRL3": ("F", False, "W", "Michelle", simple_role("Girlfriend (mechanic)", top="long", top_colour=(60, 80, 130), bottom_colour=(60, 80, 130), extras={"tucked", "belt"}, prop="wrench", hat="cap_back", hat_colour=(200, 40, 40), hair="ponytail", accent=GF_PINK)),
    "NURGRL3": ("F", False, "O", "Katie", simple_role("Girlfriend (nurse)", top="dress", top_colour=(240, 240, 244), hat="nurse", hair="bun", extras={"cross"}, accent=GF_PINK)),
    "CROGRL3": ("F", False, "W", "Millie", simple_role("Girlfriend (croupier)", top="long", top_colour=WHITE, extras={"tucked", "waistcoat", "bowtie"}, bottom="skirt", bottom_colour=(30, 30, 34), hair="bob", hair_colour=(230, 200, 130), prop="cards", pose="hold", accent=GF_PINK)),
    "GANGRL3": ("F", False, "B", "Denise", simple_role("Girlfriend (Grove)", top="crop", top_colour=(40, 150, 60), bottom="baggy", bottom_colour=DARK_DENIM, hat="bandana", hat_colour=(40, 150, 60), extras={"earrings"}, hair="long", accent=GF_PINK)),
}

GANGS = {
    "BALLAS": ("B", gang_member((140, 60, 200), "B", "Ballas")),
    "FAM": ("B", gang_member((44, 168, 64), "B", "Grove Street Families")),
    "LSV": ("H", gang_member((236, 204, 34), "H", "Los Santos Vagos")),
    "VLA": ("H", gang_member((30, 196, 190), "H", "Varrios Los Aztecas")),
    "SFR": ("H", gang_member((60, 110, 230), "H", "San Fierro Rifa", bottoms=(KHAKI, (200, 190, 160), DARK_DENIM))),
    "DNB": ("O", gang_member((200, 40, 40), "O", "Da Nang Boys", hats=("", "", "bandana"), bottoms=((40, 40, 44), DARK_DENIM))),
}


def special_role(label, accent=SPECIAL_GOLD, **kw):
    kw["accent"] = accent
    return simple_role(label, **kw)


# Story characters, by look only. (gender, old, ethnicity, Look fields)
SPECIALS = {
    "ANDRE": ("M", False, "W", dict(top="jacket", top_colour=(90, 80, 70), top_colour2=(200, 190, 170), bottom_colour=(60, 56, 50), hair="slick", facial="goatee")),
    "BBTHIN": ("M", False, "B", dict(top="tank", top_colour=WHITE, bottom="shorts", bottom_colour=(120, 90, 60), build="slim", hair="afro", facial="beard")),
    "BB": ("M", False, "B", dict(top="tank", top_colour=WHITE, bottom="shorts", bottom_colour=(120, 90, 60), build="huge", hair="afro", facial="beard")),
    "CAT": ("F", False, "H", dict(top="tank", top_colour=(240, 240, 236), bottom_colour=(40, 40, 44), hair="long", hair_colour=(20, 16, 14), pose="hip")),
    "CESAR": ("M", False, "H", dict(top="tank", top_colour=WHITE, bottom="baggy", bottom_colour=(40, 40, 44), hair="slick", facial="goatee", extras={"tattoos", "chain"}, hat="bandana", hat_colour=(30, 196, 190))),
    "COPGRL2": ("F", False, "W", dict(top="swim", top_colour=(40, 60, 120), bottom="swim", bottom_colour=(40, 60, 120), hat="police", hat_colour=(40, 60, 120), hair="ponytail", hair_colour=(120, 70, 40))),
    "CLAUDE": ("M", False, "W", dict(top="jacket", top_colour=(60, 44, 32), top_colour2=(200, 200, 200), bottom_colour=(40, 40, 44), hair="short", hair_colour=(50, 36, 26))),
    "CROGRL2": ("F", False, "W", dict(top="swim", top_colour=(20, 20, 24), bottom="swim", bottom_colour=(20, 20, 24), hair="bob", hair_colour=(230, 200, 130), extras={"bowtie"})),
    "DWAYNE": ("M", False, "B", dict(top="tee", top_colour=(200, 120, 40), bottom_colour=DENIM, hair="buzz")),
    "EMMET": ("M", True, "B", dict(top="long", top_colour=(120, 110, 90), bottom_colour=(70, 60, 50), hat="cap", hat_colour=(40, 40, 44), facial="moustache", glasses="clear")),
    "FORELLI": ("M", False, "W", dict(top="suit", top_colour=(40, 40, 50), top_colour2=WHITE, bottom_colour=(40, 40, 50), extras={"tie"}, hair="slick", hair_colour=(30, 24, 20))),
    "JANITOR": ("M", False, "W", dict(top="long", top_colour=(90, 100, 110), bottom_colour=(90, 100, 110), extras={"tucked", "belt"}, hat="cap", hat_colour=(40, 40, 44), prop="wrench")),
    "JETHRO": ("M", False, "W", dict(top="tee", top_colour=(240, 200, 60), bottom="shorts", bottom_colour=KHAKI, hat="cap_back", hat_colour=(40, 120, 200), hair="long", hair_colour=(150, 110, 60))),
    "JIZZY": ("M", False, "B", dict(top="suit", top_colour=(240, 240, 240), top_colour2=(200, 40, 120), bottom_colour=(240, 240, 240), hat="pimp", hat_colour=(240, 240, 240), glasses="sun", extras={"chain"}, prop="cane", prop_colour=GOLD)),
    "HERN": ("M", False, "H", dict(top="long", top_colour=(40, 60, 120), bottom_colour=(30, 40, 80), extras={"tucked", "belt", "badge"}, hair="short", facial="moustache")),
    "GANGRL2": ("F", False, "B", dict(top="swim", top_colour=(40, 150, 60), bottom="swim", bottom_colour=(40, 150, 60), hat="bandana", hat_colour=(40, 150, 60), hair="long")),
    "GUNGRL2": ("F", False, "W", dict(top="swim", top_colour=(90, 100, 60), bottom="swim", bottom_colour=(90, 100, 60), hair="long", hair_colour=(210, 180, 110), extras={"camo"})),
    "KENDL": ("F", False, "B", dict(top="crop", top_colour=(40, 160, 70), bottom="trousers", bottom_colour=(230, 230, 230), hair="ponytail", extras={"earrings"}, pose="hip")),
    "MACCER": ("M", False, "W", dict(top="hoodie", top_colour=(60, 90, 160), bottom="trousers", bottom_colour=(40, 40, 44), hair="short", hair_colour=(150, 80, 40), facial="stubble", build="slim")),
    "MADDOGG": ("M", False, "B", dict(top="tank", top_colour=(30, 30, 34), bottom="baggy", bottom_colour=(40, 40, 44), hair="cornrows", facial="goatee", extras={"chain", "tattoos"}, glasses="sun")),
    "MECGRL2": ("F", False, "W", dict(top="swim", top_colour=(200, 40, 40), bottom="swim", bottom_colour=(200, 40, 40), hat="cap_back", hat_colour=(200, 40, 40), hair="ponytail", hair_colour=(90, 60, 40))),
    "NURGRL2": ("F", False, "O", dict(top="swim", top_colour=(240, 240, 244), bottom="swim", bottom_colour=(240, 240, 244), hat="nurse", hair="bun")),
    "OGLOC": ("M", False, "B", dict(top="tee", top_colour=(40, 150, 60), bottom="baggy", bottom_colour=DENIM, glasses="clear", hair="buzz", hat="cap", hat_colour=(40, 150, 60), extras={"chain"})),
    "PAUL": ("M", False, "W", dict(top="jacket", top_colour=(150, 140, 120), top_colour2=(60, 60, 66), bottom_colour=(70, 66, 60), hair="short", hair_colour=(160, 120, 70), glasses="sun", build="slim")),
    "PULASKI": ("M", False, "W", dict(top="long", top_colour=(40, 60, 120), bottom_colour=(30, 40, 80), extras={"tucked", "belt", "badge"}, hair="buzz", hair_colour=(150, 110, 60), build="fat", facial="stubble")),
    "ROSE": ("M", False, "W", dict(top="suit", top_colour=(110, 100, 80), top_colour2=(220, 220, 210), bottom_colour=(110, 100, 80), extras={"tie"}, hair="curly", hair_colour=(60, 40, 30), glasses="clear", facial="moustache")),
    "RYDER1": ("M", False, "B", dict(top="long", top_colour=(200, 180, 130), bottom_colour=(200, 180, 130), hat="cap", hat_colour=(40, 150, 60), glasses="sun", facial="moustache", build="slim")),
    "RYDER2": ("M", False, "B", dict(top="tank", top_colour=WHITE, bottom="baggy", bottom_colour=(40, 40, 44), hat="cap", hat_colour=(40, 150, 60), glasses="sun", facial="moustache", build="slim", prop="bottle", prop_colour=(120, 80, 30))),
    "RYDER3": ("M", False, "B", dict(top="hoodie", top_colour=(40, 150, 60), bottom="baggy", bottom_colour=KHAKI, hat="cap", hat_colour=(30, 30, 34), glasses="sun", facial="moustache", build="slim")),
    "SINDACO": ("M", True, "I", dict(top="suit", top_colour=(60, 60, 66), top_colour2=WHITE, bottom_colour=(60, 60, 66), extras={"tie"}, hair="balding", glasses="clear", prop="cane", prop_colour=(30, 30, 30))),
    "SMOKE": ("M", False, "B", dict(top="tee", top_colour=(40, 150, 60), bottom="baggy", bottom_colour=(60, 60, 66), glasses="clear", hair="buzz", build="huge", facial="goatee")),
    "SMOKEV": ("M", False, "B", dict(top="tee", top_colour=(230, 230, 230), bottom="baggy", bottom_colour=(60, 60, 66), glasses="clear", hair="buzz", build="huge", facial="goatee", extras={"armour", "chain"})),
    "SUZIE": ("F", False, "O", dict(top="dress", top_colour=(200, 40, 60), hair="bob", extras={"earrings"}, prop="handbag", prop_colour=(20, 20, 20))),
    "SWEET": ("M", False, "B", dict(top="tank", top_colour=(40, 150, 60), bottom="baggy", bottom_colour=(60, 60, 66), hair="buzz", facial="goatee", build="muscle", pose="hip")),
    "TBONE": ("M", False, "H", dict(top="tank", top_colour=(230, 230, 230), bottom="baggy", bottom_colour=KHAKI, hat="bandana", hat_colour=(60, 110, 230), facial="beard", build="huge", extras={"tattoos"})),
    "TENPEN": ("M", False, "B", dict(top="long", top_colour=(40, 60, 120), bottom_colour=(30, 40, 80), extras={"tucked", "belt", "badge"}, hair="bald", facial="moustache", build="fat")),
    "TORINO": ("M", True, "I", dict(top="suit", top_colour=(30, 30, 34), top_colour2=(200, 40, 40), bottom_colour=(30, 30, 34), extras={"tie"}, hair="slick", hat="fedora", hat_colour=(30, 30, 34))),
    "TRUTH": ("M", True, "W", dict(top="tee", top_colour=(240, 230, 200), extras={"tiedye"}, hair="long", facial="beard", bottom_colour=(120, 90, 150), glasses="clear", prop="flower", prop_colour=(240, 80, 160))),
    "WUZIMU": ("M", False, "O", dict(top="long", top_colour=(30, 30, 34), bottom_colour=(30, 30, 34), extras={"tucked"}, glasses="sun", hair="slick", prop="dice", pose="hold")),
    "ZERO": ("M", False, "W", dict(top="long", top_colour=(180, 170, 140), extras={"tucked", "belt"}, bottom_colour=(110, 100, 80), glasses="clear", hair="short", hair_colour=(120, 60, 30), build="slim")),
}

# Girlfriends at home: swimwear-like two-pieces, no detail. (ethnicity, hair, hair colour, colour)
GIRLFRIENDS = {
    "GANGRL1": ("W", "bob", (120, 70, 40), (70, 90, 160)),
    "CROGRL1": ("W", "bob", (230, 200, 130), (200, 40, 60)),
    "COPGRL1": ("B", "long", (20, 16, 14), (40, 150, 60)),
    "GUNGRL1": ("W", "long", (214, 184, 110), (100, 110, 70)),
    "MECGRL1": ("W", "ponytail", (90, 60, 40), (220, 110, 40)),
    "NURGRL1": ("O", "bun", (20, 16, 14), (230, 120, 170)),
}


def who_text(gender, old, eth):
    words = ["Old" if old else "Young"]
    if ETHNIC.get(eth):
        words.append(ETHNIC[eth])
    words.append("woman" if gender == "F" else "man")
    return " ".join(words)


def ped_look(e):
    """Look for a catalogue entry, from its model name."""
    model = e.model
    r = name_rng(model or "PLAYER")
    if e.kind == "player":
        lk = base_look(r, "M", False, "B")
        lk.skin = (104, 68, 44)
        lk.hair, lk.hair_colour, lk.facial = "buzz", (18, 14, 12), ""
        lk.top, lk.top_colour = "tank", (242, 242, 238)
        lk.bottom, lk.bottom_colour = "trousers", (58, 86, 140)
        lk.shoes, lk.build, lk.height, lk.pose = (30, 30, 32), "muscle", 1.02, "down"
        lk.accent, lk.role, lk.who = (226, 40, 36), "Carl Johnson", "The player's own skin"
        return lk
    if e.kind == "girlfriend":
        eth, hair, hair_colour, colour = GIRLFRIENDS[model]
        lk = base_look(r, "F", False, eth)
        lk.hair, lk.hair_colour = hair, hair_colour
        lk.top = lk.bottom = "swim"
        lk.top_colour = lk.bottom_colour = colour
        lk.extras = {"barefoot", "earrings"}
        lk.pose = "hip"
        lk.build = "slim"
        lk.accent, lk.role, lk.who = GF_PINK, "Girlfriend", "At home"
        return lk
    if e.kind == "special":
        gender, old, eth, fields = SPECIALS[model]
        lk = base_look(r, gender, old, eth)
        lk.extras = set()
        lk.facial = ""
        lk.glasses = ""
        lk.hat = ""
        simple_role("", **fields)[1](lk, r)
        lk.accent = GF_PINK if model.endswith("GRL2") else SPECIAL_GOLD
        lk.role = "Special" if not model.endswith("GRL2") else "Special outfit"
        lk.who = "Story character" if not model.endswith("GRL2") else "Girlfriend"
        if model.endswith("GRL2"):
            lk.extras |= {"barefoot", "earrings"}
            lk.pose = "hip"
        return lk
    # normal entries
    stem = model.rstrip("0123456789")
    for key in (model, stem):
        if key in OVERRIDES:
            gender, old, eth, who, apply = OVERRIDES[key]
            if not eth:
                eth = r.choice(["W", "B", "H", "W", "O"])
            lk = base_look(r, gender, old, eth)
            lk.accent = CITY[""][1]
            if isinstance(apply, tuple):
                lk.role, apply = apply
            apply(lk, r)
            lk.role = lk.role or "Pedestrian"
            lk.who = who
            return lk
    if stem in GANGS:
        eth, apply = GANGS[stem]
        lk = base_look(r, "M", False, eth)
        lk.facial = r.choice(["", "goatee", "moustache"])
        apply(lk, r)
        lk.who = "Gang member"
        return lk
    if stem.startswith("TRIAD") or stem == "TRIBOSS":
        lk = base_look(r, "M", stem == "TRIBOSS", "O")
        suited((30, 30, 34), "O", "Triads", boss=stem == "TRIBOSS")(lk, r)
        if stem == "TRIADA":
            lk.top, lk.top_colour, lk.bottom_colour = "long", (30, 30, 34), (30, 30, 34)
        lk.accent, lk.who = (220, 40, 40), "Triad boss" if stem == "TRIBOSS" else "Triad"
        return lk
    if stem.startswith("MAF") or stem == "VMAFF":
        boss = stem == "MAFBOSS"
        lk = base_look(r, "M", boss, "I")
        colour = (70, 72, 80) if stem == "VMAFF" else (34, 34, 40)
        suited(colour, "I", "Mafia", hat="fedora" if boss else "", boss=boss)(lk, r)
        lk.accent = (190, 190, 200)
        lk.who = "Mafia boss" if boss else ("Las Venturas mafia" if stem == "VMAFF" else "Mafia")
        return lk
    m = PED_NAME.match(model)
    if not m:
        sys.exit("no look for model name %s" % model)
    prefix, eth, gender, age, role, _ = m.groups()
    prefix, eth = prefix or "", eth or ""
    if prefix == "DN":
        eth = "N"
    old = age == "O"
    lk = base_look(r, gender, old, eth or r.choice(["W", "B", "H"]))
    code = role
    if code.startswith("TR") and code[2:].isdigit() or code == "TR":
        code = "TR"
    if code not in ROLES and code.rstrip("0123456789") in ROLES:
        code = code.rstrip("0123456789")
    label, apply = ROLES.get(code, ("Pedestrian", None))
    if apply:
        apply(lk, r)
    city, accent = CITY[prefix]
    lk.accent = accent
    if label in ("Rich", "Street", "Beach", "Business"):
        label = {"Rich": "Rich", "Street": "Street", "Beach": "Beach",
                 "Business": "Businesswoman" if gender == "F" else "Businessman"}[label]
        if label in ("Rich", "Street", "Beach"):
            label = "%s %s" % (label, "woman" if gender == "F" else "man")
    lk.role = label
    lk.who = "%s, %s" % (who_text(gender, old, eth), city)
    return lk


# --------------------------------------------------------------------------------------------
# Skin preview pictures
# --------------------------------------------------------------------------------------------


def skin_background(lk, r):
    """Dark backdrop tinted by the entry's colour: gradient, glow, a skyline, a floor."""
    w, h = SKIN_W * SS, SKIN_H * SS
    acc = lk.accent
    top = mix((8, 8, 12), acc, 0.16)
    bottom = (6, 6, 8)
    grad = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / (h - 1)
        grad.putpixel((0, y), mix(top, bottom, min(1.0, t * 1.2)))
    img = grad.resize((w, h))
    d = ImageDraw.Draw(img, "RGBA")
    # skyline behind the figure, different for every name
    base_y = 250 * SS
    x = -r.randint(0, 20) * SS
    sky = mix((14, 14, 18), acc, 0.12)
    lit = mix((60, 56, 40), acc, 0.35)
    while x < w:
        bw = r.randint(14, 34) * SS
        bh = r.randint(40, 150) * SS
        d.rectangle([x, base_y - bh, x + bw - 2 * SS, base_y], fill=sky)
        for wy in range(base_y - bh + 6 * SS, base_y - 4 * SS, 9 * SS):
            for wx in range(x + 4 * SS, x + bw - 6 * SS, 7 * SS):
                if r.random() < 0.22:
                    d.rectangle([wx, wy, wx + 2 * SS, wy + 3 * SS], fill=lit)
        x += bw
    d.rectangle([0, base_y, w, h], fill=mix((10, 10, 12), acc, 0.06))
    # glow behind the figure
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse([30 * SS, 70 * SS, 168 * SS, 320 * SS], fill=120)
    glow = glow.filter(ImageFilter.GaussianBlur(26 * SS))
    img = Image.composite(Image.new("RGB", (w, h), mix((0, 0, 0), acc, 0.55)), img, glow)
    # floor shadow
    d = ImageDraw.Draw(img, "RGBA")
    d.ellipse([48 * SS, 308 * SS, 150 * SS, 326 * SS], fill=(0, 0, 0, 170))
    return img


def render_figure_layer(lk):
    w, h = SKIN_W * SS, SKIN_H * SS
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw_figure(Pen(layer, SS), lk)
    alpha = layer.getchannel("A")
    # soft light from the upper left: darken the right side of the figure a little
    ramp = Image.linear_gradient("L").rotate(90, expand=True).resize((w, h))  # 255 left .. 0 right
    ramp = ramp.point(lambda v: int((255 - v) * 0.42))
    dark = layer.point(lambda v: int(v * 0.55))
    rgb = Image.composite(dark.convert("RGB"), layer.convert("RGB"), ramp)
    # rim light in the entry's colour along the left edges
    shifted = ImageChops.offset(alpha, 3 * SS, 0)
    rim = ImageChops.subtract(alpha, shifted).filter(ImageFilter.GaussianBlur(SS * 0.6))
    rgb = Image.composite(Image.new("RGB", (w, h), mix(lk.accent, WHITE, 0.35)), rgb, rim.point(lambda v: int(v * 0.55)))
    # dark outline around the whole figure
    outline = alpha.filter(ImageFilter.GaussianBlur(SS * 0.9)).point(lambda v: 255 if v > 12 else v * 20)
    return rgb, alpha, outline


def text_colours(lk):
    return mix(lk.accent, WHITE, 0.25), (250, 250, 250), (200, 200, 204), (0, 0, 0)


def draw_skin_texts(img, e, lk):
    d = ImageDraw.Draw(img)
    acc_text = text_colours(lk)[0]
    title = e.title if e.kind != "player" else "The Player (CJ)"
    f = fitted_font(FONT_BOLD, title, SKIN_W - 14, 17, 9)
    if f.getlength(title) > SKIN_W - 14:
        f = fitted_font(FONT_COND_BOLD, title, SKIN_W - 12, 13, 8)
    d.rectangle([0, 0, SKIN_W, 38], fill=(0, 0, 0))
    d.line([(0, 38), (SKIN_W, 38)], fill=shade(lk.accent, 0.8), width=1)
    d.text((SKIN_W / 2 + 1, 15 + 1), title, font=f, fill=(0, 0, 0), anchor="mm")
    d.text((SKIN_W / 2, 15), title, font=f, fill=(250, 250, 250), anchor="mm")
    if e.kind == "normal":
        sub = "model id %d" % e.model_id
    elif e.kind == "player":
        sub = "player skin"
    else:
        sub = e.model
    d.text((SKIN_W / 2, 31), sub, font=font(FONT_COND_BOLD, 10), fill=acc_text, anchor="mm")
    # caption
    d.rectangle([0, SKIN_H - 34, SKIN_W, SKIN_H], fill=(0, 0, 0))
    d.line([(0, SKIN_H - 34), (SKIN_W, SKIN_H - 34)], fill=shade(lk.accent, 0.8), width=1)
    f1 = fitted_font(FONT_COND_BOLD, lk.role, SKIN_W - 12, 13, 8)
    d.text((SKIN_W / 2, SKIN_H - 23), lk.role, font=f1, fill=acc_text, anchor="mm")
    f2 = fitted_font(FONT_COND, lk.who, SKIN_W - 12, 10, 7)
    d.text((SKIN_W / 2, SKIN_H - 9), lk.who, font=f2, fill=(200, 200, 204), anchor="mm")
    d.text((SKIN_W - 4, 44), "#%03d" % e.number, font=font(FONT_COND, 9), fill=shade(acc_text, 0.7), anchor="ra")


def median_palette(img, count):
    q = img.quantize(count, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    used = sorted({i for _, i in q.getcolors(256)})
    pal = q.getpalette()
    return [tuple(pal[3 * i: 3 * i + 3]) for i in used]


def to_palette(img, keep=(), figure_mask=None, colours=PALETTE_COLOURS):
    """Reduce to a small palette. The figure gets its own share of the palette, so skin and
    clothes keep their colours next to a large tinted background, and the text colours are
    always in it."""
    img = img.convert("RGB")
    keep = list(dict.fromkeys(keep))
    room = colours - len(keep)
    if figure_mask is not None:
        hard = figure_mask.point(lambda v: 255 if v > 128 else 0)
        fill = img.getpixel((SKIN_W // 2, SKIN_H // 2))
        figure = Image.composite(img, Image.new("RGB", img.size, fill), hard)
        rest = Image.composite(Image.new("RGB", img.size, (0, 0, 0)), img, hard)
        palette = median_palette(figure, room * 5 // 8) + median_palette(rest, room * 3 // 8)
    else:
        palette = median_palette(img, room)
    palette = list(dict.fromkeys(palette + keep))[:colours]
    pal_img = Image.new("P", (1, 1))
    flat = [v for c in palette for v in c]
    pal_img.putpalette(flat + flat[:3] * (256 - len(palette)))
    out = img.quantize(palette=pal_img, dither=Image.Dither.NONE)
    out.putpalette(flat)
    return out


def save_png(img, path):
    img.save(path, "PNG", optimize=True)


def make_skin(e):
    lk = ped_look(e)
    r = name_rng("bg:" + (e.model or "PLAYER"))
    bg = skin_background(lk, r)
    rgb, alpha, outline = render_figure_layer(lk)
    bg = Image.composite(Image.new("RGB", bg.size, (6, 6, 8)), bg, outline)
    bg = Image.composite(rgb, bg, alpha)
    img = bg.resize((SKIN_W, SKIN_H), Image.LANCZOS)
    draw_skin_texts(img, e, lk)
    mask = outline.resize((SKIN_W, SKIN_H), Image.LANCZOS)
    return to_palette(img, text_colours(lk), mask)


# --------------------------------------------------------------------------------------------
# Title artwork: banners, strip, placeholder, icon
# --------------------------------------------------------------------------------------------

LOGO_TOP = (255, 84, 52)
LOGO_BOTTOM = (150, 6, 12)


def text_mask(text, path, size, scale=4):
    """Anti-aliased text mask, tightly cropped, with room for a glow."""
    f = ImageFont.truetype(path, size * scale)
    x0, y0, x1, y1 = f.getbbox(text)
    pad = size * scale // 2
    m = Image.new("L", (x1 - x0 + 2 * pad, y1 - y0 + 2 * pad), 0)
    ImageDraw.Draw(m).text((pad - x0, pad - y0), text, font=f, fill=255)
    w, h = m.size
    return m.resize((max(1, w // scale), max(1, h // scale)), Image.LANCZOS), pad // scale


def logo_layer(text, path, size, seed, top=LOGO_TOP, bottom=LOGO_BOTTOM, glow=0.85):
    """Red brush lettering with a glow, as an RGBA layer."""
    mask, pad = text_mask(text, path, size)
    w, h = mask.size
    r = random.Random(seed)
    grad = Image.new("RGB", (1, h))
    for y in range(h):
        t = min(1.0, max(0.0, (y - pad) / max(1, h - 2 * pad)))
        grad.putpixel((0, y), mix(top, bottom, t))
    fill = grad.resize((w, h))
    # dry-brush streaks: thin darker and lighter horizontal runs across the letters
    d = ImageDraw.Draw(fill, "RGBA")
    for _ in range(int(w * h / 180)):
        y = r.randint(0, h - 1)
        x = r.randint(0, w - 1)
        ln = r.randint(4, max(5, size))
        if r.random() < 0.7:
            d.line([(x, y), (x + ln, y + r.choice((0, 0, 1)))], fill=(60, 0, 0, r.randint(40, 110)), width=1)
        else:
            d.line([(x, y), (x + ln, y)], fill=(255, 170, 140, r.randint(30, 80)), width=1)
    # top-edge highlight
    edge = ImageChops.subtract(mask, ImageChops.offset(mask, 0, max(1, size // 24)))
    fill = Image.composite(Image.new("RGB", (w, h), (255, 190, 160)), fill, edge.point(lambda v: v // 2))
    glow_mask = mask.filter(ImageFilter.GaussianBlur(max(2, size / 7))).point(lambda v: int(min(255, v * 1.6 * glow)))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(Image.new("RGBA", (w, h), (170, 0, 0, 255)), (0, 0), glow_mask)
    out.paste(fill, (0, 0), mask)
    return out, pad


def dark_moon(radius, seed):
    """A dark moon: mottled grey surface, soft craters, mostly in shadow with a thin crescent lit
    from the upper left and a faint red halo, as an RGBA layer."""
    s = 4
    R = radius * s
    size = int(R * 2.8)
    c = size / 2
    r = random.Random(seed)
    box = [c - R, c - R, c + R, c + R]
    disc = Image.new("L", (size, size), 0)
    ImageDraw.Draw(disc).ellipse(box, fill=255)
    # surface: light falling from the upper left
    light = Image.radial_gradient("L").resize((int(R * 3.4),) * 2)
    ox = int(R * 3.4 / 2 - (c - R * 0.55))
    light = light.crop((ox, ox, ox + size, ox + size))  # 0 near the light, 255 far away
    surface = Image.merge("RGB", [light.point(lambda v, k=k: int(max(0, 128 - v * 0.42) * k))
                                  for k in (1.0, 0.93, 1.02)])
    # maria and craters
    marks = Image.new("L", (size, size), 0)
    dm = ImageDraw.Draw(marks)
    for _ in range(7):
        a, dist = r.uniform(0, 2 * math.pi), r.uniform(0, 0.6) * R
        rr = r.uniform(0.18, 0.4) * R
        x, y = c + math.cos(a) * dist, c + math.sin(a) * dist
        dm.ellipse([x - rr, y - rr * 0.8, x + rr, y + rr * 0.8], fill=r.randint(50, 100))
    rims = Image.new("L", (size, size), 0)
    dr = ImageDraw.Draw(rims)
    for _ in range(16):
        a, dist = r.uniform(0, 2 * math.pi), r.uniform(0, 0.85) * R
        cr = r.uniform(0.04, 0.13) * R
        x, y = c + math.cos(a) * dist, c + math.sin(a) * dist
        dm.ellipse([x - cr, y - cr, x + cr, y + cr], fill=120)
        dr.arc([x - cr, y - cr, x + cr, y + cr], 10, 120, fill=140, width=max(1, int(cr * 0.25)))
    marks = marks.filter(ImageFilter.GaussianBlur(R * 0.03))
    rims = rims.filter(ImageFilter.GaussianBlur(R * 0.015))
    surface = Image.composite(Image.new("RGB", (size, size), (8, 7, 10)), surface, marks.point(lambda v: min(255, v * 5 // 6)))
    surface = Image.composite(Image.new("RGB", (size, size), (120, 112, 120)), surface, rims.point(lambda v: v // 2))
    # the shadowed part: a soft disc offset towards the lower right
    shadow = Image.new("L", (size, size), 0)
    off = R * 0.32
    ImageDraw.Draw(shadow).ellipse([c - R * 1.02 + off, c - R * 1.02 + off * 0.7, c + R * 1.02 + off,
                                    c + R * 1.02 + off * 0.7], fill=175)
    shadow = shadow.filter(ImageFilter.GaussianBlur(R * 0.12))
    surface = Image.composite(Image.new("RGB", (size, size), (6, 5, 8)), surface, shadow)
    # red halo, stronger on the lit side
    halo = Image.new("L", (size, size), 0)
    ImageDraw.Draw(halo).ellipse([c - R * 1.1, c - R * 1.1, c + R * 1.1, c + R * 1.1], fill=210)
    halo = halo.filter(ImageFilter.GaussianBlur(R * 0.14))
    halo = ImageChops.multiply(halo, light.point(lambda v: max(60, 255 - v)))
    layer = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    layer.paste(Image.new("RGBA", (size, size), (170, 16, 22, 255)), (0, 0), halo)
    # thin red crescent on the lit edge
    rim = Image.new("L", (size, size), 0)
    ImageDraw.Draw(rim).ellipse(box, outline=255, width=max(2, int(R * 0.035)))
    rim = ImageChops.multiply(rim, light.point(lambda v: max(0, 255 - v * 2)))
    layer.paste(surface, (0, 0), disc)
    layer.paste(Image.new("RGBA", (size, size), (230, 60, 50, 255)), (0, 0), rim)
    return layer.resize((size // s, size // s), Image.LANCZOS)


def smoky_black(w, h, seed, strength=1.0):
    """Near-black background with faint smoke so the banners are not flat."""
    r = random.Random(seed)
    img = Image.new("RGB", (w, h), (0, 0, 0))
    smoke = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(smoke)
    for _ in range(max(6, w * h // 2500)):
        x, y = r.uniform(0, w), r.uniform(0, h)
        rx, ry = r.uniform(10, 60), r.uniform(4, 20)
        d.ellipse([x - rx, y - ry, x + rx, y + ry], fill=r.randint(10, 30))
    smoke = smoke.filter(ImageFilter.GaussianBlur(8)).point(lambda v: int(v * strength))
    img.paste(Image.new("RGB", (w, h), (60, 10, 14)), (0, 0), smoke)
    return img


def paste_layer(img, layer, x, y):
    img.paste(layer, (int(round(x)), int(round(y))), layer)


def brush_swoosh(img, x0, x1, y, thickness, seed):
    """A tapered red brush stroke under the title."""
    w, h = img.size
    s = 4
    m = Image.new("L", (w * s, h * s), 0)
    d = ImageDraw.Draw(m)
    r = random.Random(seed)
    n = 40
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        th = thickness * s * math.sin(math.pi * (0.08 + 0.92 * t0)) ** 0.7
        ya = y * s + math.sin(t0 * 3.0) * 1.5 * s
        yb = y * s + math.sin(t1 * 3.0) * 1.5 * s
        d.line([(x0 * s + (x1 - x0) * s * t0, ya), (x0 * s + (x1 - x0) * s * t1, yb)], fill=255,
               width=max(1, int(th)))
    for _ in range(30):
        yy = y * s + r.uniform(-thickness, thickness) * s * 0.6
        xx = x0 * s + r.uniform(0.1, 0.9) * (x1 - x0) * s
        d.line([(xx, yy), (xx + r.uniform(20, 80) * s, yy)], fill=0, width=max(1, s // 2))
    m = m.resize((w, h), Image.LANCZOS)
    img.paste(Image.new("RGB", (w, h), (150, 10, 16)), (0, 0), m)


def make_banner(w, h, caption, seed):
    img = smoky_black(w, h, seed)
    if caption is None:
        moon = dark_moon(44, seed)
        paste_layer(img, moon, w - 70 - moon.width / 2, h / 2 - moon.height / 2)
        size = 58
        logo, pad = logo_layer(TITLE, FONT_SCRIPT, size, seed)
        while logo.width - 2 * pad > w - 150:
            size -= 2
            logo, pad = logo_layer(TITLE, FONT_SCRIPT, size, seed)
        x = (w - 130 - (logo.width - 2 * pad)) / 2
        brush_swoosh(img, x + 10, x + logo.width - 2 * pad - 10, h / 2 + 27, 5, seed)
        paste_layer(img, logo, x - pad, h / 2 - logo.height / 2 - 6)
        return img
    moon = dark_moon(30, seed)
    paste_layer(img, moon, w - 38 - moon.width / 2, h / 2 - moon.height / 2)
    logo, pad = logo_layer(TITLE, FONT_SCRIPT, 34, seed)
    paste_layer(img, logo, 14 - pad, h / 2 - logo.height / 2 - 9)
    cap, cpad = logo_layer(caption, FONT_SCRIPT, 24, seed + 1, top=(255, 60, 40), bottom=(190, 10, 16), glow=0.6)
    logo_right = 14 + logo.width - 2 * pad
    cap_w = cap.width - 2 * cpad
    cx = min(w - 80 - cap_w, logo_right + 16)
    cx = max(cx, logo_right - cap_w * 0.35)
    brush_swoosh(img, 18, logo_right - 8, h / 2 + 17, 3, seed)
    paste_layer(img, cap, cx - cpad, h / 2 + 2 - cap.height / 2 + 10)
    return img


def make_strip():
    w, h = 360, 54
    img = smoky_black(w, h, 77)
    moon = dark_moon(18, 78)
    paste_layer(img, moon, w - 24 - moon.width / 2, h / 2 - moon.height / 2)
    size = 30
    logo, pad = logo_layer(TITLE, FONT_SCRIPT, size, 79)
    while logo.width - 2 * pad > w - 60:
        size -= 1
        logo, pad = logo_layer(TITLE, FONT_SCRIPT, size, 79)
    paste_layer(img, logo, 8 - pad, 2 - pad + 1)
    cap, cpad = logo_layer("Skin Selection", FONT_SCRIPT, 16, 80, top=(255, 70, 50), bottom=(200, 14, 20), glow=0.5)
    paste_layer(img, cap, w - 52 - (cap.width - 2 * cpad) - cpad, h - (cap.height - 2 * cpad) - 3 - cpad)
    return img.rotate(90, expand=True)  # reads from bottom to top


def make_placeholder():
    s = 4
    w, h = SKIN_W * s, SKIN_H * s
    img = Image.new("RGB", (w, h), (0, 0, 0))
    f = ImageFont.truetype(FONT_BOLD, 230 * s)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((w / 2, h / 2), "?", font=f, fill=255, anchor="mm")
    glow = mask.filter(ImageFilter.GaussianBlur(14 * s)).point(lambda v: v // 3)
    img.paste(Image.new("RGB", (w, h), (90, 90, 96)), (0, 0), glow)
    img.paste(Image.new("RGB", (w, h), (255, 255, 255)), (0, 0), mask)
    img = img.resize((SKIN_W, SKIN_H), Image.LANCZOS)
    return img.quantize(32, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def make_icon_master(size=1024):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    c = size / 2
    R = size * 0.47
    # moon disc with a red rim
    d = ImageDraw.Draw(img)
    d.ellipse([c - R, c - R, c + R, c + R], fill=(150, 12, 18, 255))
    R2 = R * 0.93
    disc = Image.new("L", (size, size), 0)
    ImageDraw.Draw(disc).ellipse([c - R2, c - R2, c + R2, c + R2], fill=255)
    body = Image.radial_gradient("L").resize((int(size * 1.5), int(size * 1.5))).crop(
        (int(size * 0.15), int(size * 0.15), int(size * 0.15) + size, int(size * 0.15) + size))
    lit = Image.merge("RGB", [body.point(lambda v: int(58 - v * 0.2)), body.point(lambda v: int(50 - v * 0.18)),
                             body.point(lambda v: int(58 - v * 0.19))])
    img.paste(lit, (0, 0), disc)
    # the initial in the logo's brush script
    f = ImageFont.truetype(FONT_SCRIPT, int(size * 0.78))
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).text((c + size * 0.02, c + size * 0.02), "D", font=f, fill=255, anchor="mm")
    glow = mask.filter(ImageFilter.GaussianBlur(size * 0.03)).point(lambda v: min(255, v * 2))
    glow = ImageChops.multiply(glow, disc)
    img.paste(Image.new("RGBA", (size, size), (200, 0, 0, 255)), (0, 0), glow)
    grad = Image.new("RGB", (1, size))
    for y in range(size):
        grad.putpixel((0, y), mix((255, 96, 64), (170, 8, 14), y / (size - 1)))
    img.paste(grad.resize((size, size)), (0, 0), mask)
    return img


def ico_dib(img):
    """A 32-bit BGRA device-independent bitmap frame with its AND mask, as classic ICO loaders
    expect for the sizes below 256."""
    w, h = img.size
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    px = img.load()
    for y in range(h - 1, -1, -1):
        rows.append(b"".join(struct.pack("BBBB", px[x, y][2], px[x, y][1], px[x, y][0], px[x, y][3])
                             for x in range(w)))
    mask_stride = ((w + 31) // 32) * 4
    mask = []
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(w):
            if px[x, y][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask.append(bytes(bits))
    return header + b"".join(rows) + b"".join(mask)


def write_ico(master, path):
    """Every size rendered from the large master; 256 as PNG, the others as 32-bit bitmaps."""
    frames = [master.resize((s, s), Image.LANCZOS) for s in ICO_SIZES]
    header = struct.pack("<HHH", 0, 1, len(frames))
    entries, blobs = b"", b""
    offset = 6 + 16 * len(frames)
    for img in frames:
        if img.width >= 256:
            buf = io.BytesIO()
            img.save(buf, "PNG", optimize=True)
            data = buf.getvalue()
        else:
            data = ico_dib(img)
        w = img.width if img.width < 256 else 0
        entries += struct.pack("<BBBBHHII", w, w, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    with open(path, "wb") as f:
        f.write(header + entries + blobs)


def read_ico_sizes(path):
    """Sizes listed in an ICO directory, checking each frame is square 32-bit colour."""
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert reserved == 0 and kind == 1, path
    sizes = []
    for i in range(count):
        w, h, _, _, planes, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        w, h = w or 256, h or 256
        blob = data[offset:offset + size]
        if blob[:8] == b"\x89PNG\r\n\x1a\n":
            frame = Image.open(io.BytesIO(blob))
            assert frame.size == (w, h) and frame.mode == "RGBA", (path, i)
        else:
            _, bw, bh, _, bbits = struct.unpack_from("<IiiHH", blob, 0)
            assert (bw, bh, bbits) == (w, 2 * h, 32), (path, i)
        assert bpp == 32 and w == h, (path, i)
        sizes.append(w)
    return sizes


# --------------------------------------------------------------------------------------------


def check(path, size, mode):
    img = Image.open(path)
    if img.size != size or img.mode != mode:
        sys.exit("%s: %s %s, wanted %s %s" % (path, img.size, img.mode, size, mode))


def main(argv):
    only = set(argv[1:])  # optional picture numbers, for quick looks while drawing
    entries = read_catalogue()
    pics = os.path.join(RES, "pictures")
    skins = os.path.join(RES, "skins")
    icon_dir = os.path.join(RES, "icon")
    for folder in (pics, skins, icon_dir):
        os.makedirs(folder, exist_ok=True)
    if not only:
        save_png(make_banner(530, 120, None, 11), os.path.join(pics, "main_banner.png"))
        save_png(make_banner(530, 80, "Key Settings", 12), os.path.join(pics, "keys_banner.png"))
        save_png(make_banner(500, 80, "More Options", 13), os.path.join(pics, "other_banner.png"))
        save_png(make_strip(), os.path.join(pics, "skin_strip.png"))
        save_png(make_placeholder(), os.path.join(pics, "placeholder.png"))
        master = make_icon_master()
        save_png(master.resize((256, 256), Image.LANCZOS), os.path.join(icon_dir, "icon.png"))
        write_ico(master, os.path.join(icon_dir, "dravelinkcfg.ico"))
        for name, size in (("main_banner", (530, 120)), ("keys_banner", (530, 80)),
                           ("other_banner", (500, 80)), ("skin_strip", (54, 360))):
            check(os.path.join(pics, name + ".png"), size, "RGB")
        check(os.path.join(pics, "placeholder.png"), (SKIN_W, SKIN_H), "P")
        check(os.path.join(icon_dir, "icon.png"), (256, 256), "RGBA")
        if read_ico_sizes(os.path.join(icon_dir, "dravelinkcfg.ico")) != ICO_SIZES:
            sys.exit("icon sizes wrong")
    seen = {}
    for e in entries:
        if only and str(e.number) not in only:
            continue
        img = make_skin(e)
        buf = io.BytesIO()
        img.save(buf, "PNG", optimize=True)
        data = buf.getvalue()
        if data in seen:
            sys.exit("SKIN%03d is the same picture as SKIN%03d" % (e.number, seen[data]))
        seen[data] = e.number
        path = os.path.join(skins, "SKIN%03d.png" % e.number)
        with open(path, "wb") as f:
            f.write(data)
        check(path, (SKIN_W, SKIN_H), "P")
    print("wrote %d skin pictures" % len(seen))


if __name__ == "__main__":
    main(sys.argv)
