#!/usr/bin/env python3
"""Draws the pictures of Corvane.exe from the text descriptions beside this script.

    generate.py SOURCE_FOLDER OUTPUT_FOLDER

Every *.txt file in SOURCE_FOLDER that names an `output` becomes one picture in OUTPUT_FOLDER:
a pixel-grid strip or bitmap (.bmp), a monochrome cursor (.cur), an icon (.ico) or a vector
drawing (.bmp). Files without `output` (palettes, the stroke font, drawings used by others) are
only read when another file names them. The file formats are described in README.txt.

Only the standard library is used, so the build needs nothing beyond Python 3. A description
error stops the build with the file name and line, rather than yielding a wrong picture.
"""

import math
import os
import struct
import sys


class DescriptionError(Exception):
    pass


def fail(where, message):
    raise DescriptionError(f"{where}: {message}")


# ---- reading -------------------------------------------------------------------------------------

def read_lines(path):
    """Lines as (where, text) with comments and blank lines dropped; grid rows keep their text."""
    result = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\n").rstrip()
            stripped = text.strip()
            if not stripped or stripped.startswith("#"):
                continue
            result.append((f"{os.path.basename(path)}:{number}", stripped))
    return result


def parse_colour(where, token):
    if token.startswith("#") and len(token) == 7:
        try:
            return tuple(int(token[i:i + 2], 16) for i in (1, 3, 5))
        except ValueError:
            pass
    fail(where, f"colour '{token}' is not of the form #RRGGBB")


def parse_number(where, token):
    try:
        return float(token)
    except ValueError:
        fail(where, f"'{token}' is not a number")


def split_words(where, text):
    """Splits at blanks; a double-quoted part is one word (without its quotes)."""
    words, current, quoted, had_quote = [], "", False, False
    for ch in text:
        if ch == '"':
            quoted = not quoted
            had_quote = True
        elif ch in " \t" and not quoted:
            if current or had_quote:
                words.append(current)
            current, had_quote = "", False
        else:
            current += ch
    if quoted:
        fail(where, "a double quote is not closed")
    if current or had_quote:
        words.append(current)
    return words


def split_options(where, words):
    positional, options = [], {}
    for w in words:
        if "=" in w and not w.startswith("#"):
            key, value = w.split("=", 1)
            options[key] = value
        else:
            positional.append(w)
    return positional, options


class Legend:
    """Grid characters and what they stand for: a colour, or the transparent mark."""

    def __init__(self):
        self.colours = {}

    def add(self, where, char, value):
        if len(char) != 1:
            fail(where, f"legend key '{char}' must be one character")
        self.colours[char] = None if value == "transparent" else parse_colour(where, value)

    def load(self, folder, name, where):
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            fail(where, f"palette file '{name}' not found")
        for w, text in read_lines(path):
            words = text.split()
            if len(words) < 3 or words[0] != "colour":
                fail(w, "a palette line reads: colour CHAR #RRGGBB|transparent [name]")
            self.add(w, words[1], words[2])


def read_grid(where, lines, index, width, height, legend):
    """The `height` rows after lines[index] as a list of rows of colours (None = transparent)."""
    rows = []
    for r in range(height):
        if index + r >= len(lines):
            fail(where, f"grid ends after {r} of {height} rows")
        w, text = lines[index + r]
        if len(text) != width:
            fail(w, f"grid row has {len(text)} characters, {width} wanted")
        row = []
        for ch in text:
            if ch not in legend.colours:
                fail(w, f"grid character '{ch}' is not in the legend")
            row.append(legend.colours[ch])
        rows.append(row)
    return rows


# ---- vector drawing ------------------------------------------------------------------------------

class Canvas:
    """Premultiplied RGBA floats; shapes are blended with coverage from signed distances."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, colour, alpha):
        if alpha <= 0.0:
            return
        p = self.pixels[y * self.width + x]
        keep = 1.0 - alpha
        p[0] = colour[0] * alpha + p[0] * keep
        p[1] = colour[1] * alpha + p[1] * keep
        p[2] = colour[2] * alpha + p[2] * keep
        p[3] = alpha + p[3] * keep

    def rgba(self, x, y):
        p = self.pixels[y * self.width + x]
        if p[3] <= 0.0:
            return (0, 0, 0, 0)
        return tuple(max(0, min(255, int(round(p[i] / p[3])))) for i in range(3)) + (
            max(0, min(255, int(round(p[3] * 255)))),)


class Paint:
    def __init__(self, kind, points, colours):
        self.kind, self.points, self.colours = kind, points, colours

    def at(self, x, y):
        if self.kind == "solid":
            return self.colours[0]
        if self.kind == "linear":
            x0, y0, x1, y1 = self.points
            dx, dy = x1 - x0, y1 - y0
            length2 = dx * dx + dy * dy
            t = ((x - x0) * dx + (y - y0) * dy) / length2 if length2 else 0.0
        else:  # radial
            cx, cy, r = self.points
            t = math.hypot(x - cx, y - cy) / r if r else 0.0
        t = max(0.0, min(1.0, t))
        c0, c1 = self.colours
        return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def arc_contains(angle, a0, a1):
    """Whether angle (degrees) lies on the counter-clockwise sweep from a0 to a1."""
    if a1 - a0 >= 360.0:
        return True
    return (angle - a0) % 360.0 <= (a1 - a0)


def arc_distance(px, py, cx, cy, r, a0, a1, half_width, round_caps):
    """Distance from a stroked arc; angles count counter-clockwise with y pointing up."""
    angle = math.degrees(math.atan2(-(py - cy), px - cx))
    if arc_contains(angle, a0, a1):
        return abs(math.hypot(px - cx, py - cy) - r) - half_width
    ends = []
    for a in (a0, a1):
        ca, sa = math.cos(math.radians(a)), -math.sin(math.radians(a))
        if round_caps:
            ends.append(math.hypot(px - (cx + r * ca), py - (cy + r * sa)) - half_width)
        else:
            ends.append(segment_distance(px, py, cx + (r - half_width) * ca, cy + (r - half_width) * sa,
                                         cx + (r + half_width) * ca, cy + (r + half_width) * sa))
    return min(ends)


class Font:
    """Stroke font: glyphs of lines and arcs in units where the baseline is 0 and capitals are 7 high."""

    CAP = 7.0

    def __init__(self, path):
        self.glyphs = {}
        current = None
        for where, text in read_lines(path):
            words = split_words(where, text)
            if words[0] == "glyph":
                if len(words) != 3:
                    fail(where, "glyph CHAR WIDTH (write \"space\" for a blank)")
                char = " " if words[1] == "space" else words[1]
                current = {"width": parse_number(where, words[2]), "strokes": []}
                self.glyphs[char] = current
            elif current is None:
                fail(where, "strokes come after a glyph line")
            elif words[0] == "line" and len(words) >= 5 and len(words) % 2 == 1:
                pts = [parse_number(where, w) for w in words[1:]]
                for i in range(0, len(pts) - 2, 2):
                    current["strokes"].append(("line", pts[i], pts[i + 1], pts[i + 2], pts[i + 3]))
            elif words[0] == "arc" and len(words) == 6:
                current["strokes"].append(("arc",) + tuple(parse_number(where, w) for w in words[1:]))
            else:
                fail(where, "a stroke is: line X Y X Y [X Y ...] or arc CX CY R FROM TO")

    def layout(self, where, text, scale, weight, track):
        """Strokes in pixel offsets from the baseline start, and the advance of the whole text."""
        strokes, x = [], 0.0
        for ch in text:
            glyph = self.glyphs.get(ch)
            if glyph is None:
                fail(where, f"the font has no glyph for '{ch}'")
            for s in glyph["strokes"]:
                if s[0] == "line":
                    strokes.append(("line", x + s[1] * scale, -s[2] * scale, x + s[3] * scale, -s[4] * scale))
                else:
                    strokes.append(("arc", x + s[1] * scale, -s[2] * scale, s[3] * scale, s[4], s[5]))
            x += glyph["width"] * scale + weight + track
        return strokes, x - track


class Drawing:
    """Drawing commands of one description, replayed at any scale and offset."""

    def __init__(self, folder, where, lines, size):
        self.folder, self.where, self.lines, self.size = folder, where, lines, size

    def render(self, canvas, ox, oy, scale, font_cache, depth=0):
        if depth > 8:
            fail(self.where, "drawings use each other in a loop")
        paints = {}
        for where, text in self.lines:
            words = split_words(where, text)
            args, opts = split_options(where, words[1:])
            command = words[0]
            X = lambda v: ox + parse_number(where, v) * scale
            Y = lambda v: oy + parse_number(where, v) * scale
            L = lambda v: parse_number(where, v) * scale

            def paint_of(token):
                if token.startswith("#"):
                    return Paint("solid", None, [parse_colour(where, token)])
                if token not in paints:
                    fail(where, f"paint '{token}' is not defined")
                return paints[token]

            def need(n):
                if len(args) != n:
                    fail(where, f"{command} takes {n} values, {len(args)} given")

            alpha = parse_number(where, opts.get("alpha", "1"))
            soft = max(1.0, parse_number(where, opts["soft"]) * scale) if "soft" in opts else 1.0
            if command == "paint":
                if len(args) < 2:
                    fail(where, "paint NAME linear X0 Y0 X1 Y1 C0 C1 | radial CX CY R C0 C1")
                name, kind = args[0], args[1]
                if kind == "linear" and len(args) == 8:
                    paints[name] = Paint("linear", [X(args[2]), Y(args[3]), X(args[4]), Y(args[5])],
                                         [parse_colour(where, args[6]), parse_colour(where, args[7])])
                elif kind == "radial" and len(args) == 7:
                    paints[name] = Paint("radial", [X(args[2]), Y(args[3]), L(args[4])],
                                         [parse_colour(where, args[5]), parse_colour(where, args[6])])
                else:
                    fail(where, "paint NAME linear X0 Y0 X1 Y1 C0 C1 | radial CX CY R C0 C1")
            elif command in ("rect", "roundrect"):
                need(5 if command == "rect" else 6)
                x, y, w, h = X(args[0]), Y(args[1]), L(args[2]), L(args[3])
                r = 0.0 if command == "rect" else L(args[4])
                cx, cy, hw, hh = x + w / 2, y + h / 2, w / 2, h / 2

                def sdf(px, py):
                    qx, qy = abs(px - cx) - (hw - r), abs(py - cy) - (hh - r)
                    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
                fill(canvas, sdf, (x, y, x + w, y + h), paint_of(args[-1]), alpha, soft)
            elif command == "circle":
                need(4)
                cx, cy, r = X(args[0]), Y(args[1]), L(args[2])
                fill(canvas, lambda px, py: math.hypot(px - cx, py - cy) - r,
                     (cx - r, cy - r, cx + r, cy + r), paint_of(args[3]), alpha, soft)
            elif command == "ring":
                need(7)
                cx, cy, r, hw = X(args[0]), Y(args[1]), L(args[2]), L(args[3]) / 2
                a0, a1 = parse_number(where, args[4]), parse_number(where, args[5])
                round_caps = opts.get("caps", "round") == "round"
                fill(canvas, lambda px, py: arc_distance(px, py, cx, cy, r, a0, a1, hw, round_caps),
                     (cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw), paint_of(args[6]), alpha, soft)
            elif command == "line":
                need(6)
                x0, y0, x1, y1, hw = X(args[0]), Y(args[1]), X(args[2]), Y(args[3]), L(args[4]) / 2
                fill(canvas, lambda px, py: segment_distance(px, py, x0, y0, x1, y1) - hw,
                     (min(x0, x1) - hw, min(y0, y1) - hw, max(x0, x1) + hw, max(y0, y1) + hw),
                     paint_of(args[5]), alpha, soft)
            elif command == "text":
                need(5)
                font_name = opts.get("font", "font.txt")
                if font_name not in font_cache:
                    path = os.path.join(self.folder, font_name)
                    if not os.path.isfile(path):
                        fail(where, f"font file '{font_name}' not found")
                    font_cache[font_name] = Font(path)
                font = font_cache[font_name]
                x, y, cap = X(args[0]), Y(args[1]), L(args[2])
                unit = cap / Font.CAP
                weight = parse_number(where, opts.get("weight", "0.9")) * unit
                track = parse_number(where, opts.get("track", "1.4")) * unit
                strokes, advance = font.layout(where, args[4], unit, weight, track)
                align = opts.get("align", "left")
                if align == "center":
                    x -= advance / 2
                elif align == "right":
                    x -= advance
                elif align != "left":
                    fail(where, "align is left, center or right")
                hw = weight / 2
                placed = []
                for s in strokes:
                    if s[0] == "line":
                        placed.append(("line", x + s[1], y + s[2], x + s[3], y + s[4]))
                    else:
                        placed.append(("arc", x + s[1], y + s[2], s[3], s[4], s[5]))

                def sdf(px, py):
                    best = 1e9
                    for s in placed:
                        if s[0] == "line":
                            d = segment_distance(px, py, s[1], s[2], s[3], s[4]) - hw
                        else:
                            d = arc_distance(px, py, s[1], s[2], s[3], s[4], s[5], hw, True)
                        best = min(best, d)
                    return best
                fill(canvas, sdf, (x - hw, y - cap * 1.2 - hw, x + advance + hw, y + cap * 0.4 + hw),
                     paint_of(args[3]), alpha, soft)
            elif command == "use":
                need(4)
                other = load_drawing(self.folder, where, args[0])
                size = L(args[3])
                other.render(canvas, X(args[1]), Y(args[2]), size / other.size, font_cache, depth + 1)
            else:
                fail(where, f"unknown drawing command '{command}'")


def fill(canvas, sdf, box, paint, alpha, soft):
    margin = soft + 1
    x0 = max(0, int(math.floor(box[0] - margin)))
    y0 = max(0, int(math.floor(box[1] - margin)))
    x1 = min(canvas.width, int(math.ceil(box[2] + margin)))
    y1 = min(canvas.height, int(math.ceil(box[3] + margin)))
    for y in range(y0, y1):
        for x in range(x0, x1):
            px, py = x + 0.5, y + 0.5
            d = sdf(px, py)
            coverage = 0.5 - d / soft
            if coverage <= 0.0:
                continue
            canvas.blend(x, y, paint.at(px, py), alpha * min(1.0, coverage))


def load_drawing(folder, where, name):
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        fail(where, f"drawing '{name}' not found")
    lines = read_lines(path)
    size, body = None, []
    for w, text in lines:
        words = text.split()
        if words[0] == "size":
            if len(words) != 2:
                fail(w, "a drawing used by others has one design size: size N")
            size = parse_number(w, words[1])
        elif words[0] in ("kind", "output"):
            continue
        else:
            body.append((w, text))
    if not size:
        fail(where, f"drawing '{name}' has no size")
    return Drawing(folder, where, body, size)


# ---- file formats --------------------------------------------------------------------------------

def bmp_bytes(width, height, pixels, depth, palette=None):
    """A bottom-up Windows bitmap; `pixels` are rows of RGB triples, or of palette indices below 24 bits."""
    if depth == 24:
        stride = (width * 3 + 3) & ~3
        data = bytearray()
        for row in reversed(pixels):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            data += line + bytes(stride - len(line))
        colours = b""
    else:
        stride = ((width * depth + 31) // 32) * 4
        data = bytearray()
        for row in reversed(pixels):
            line = bytearray(stride)
            for x, index in enumerate(row):
                if depth == 8:
                    line[x] = index
                else:
                    line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            data += line
        entries = list(palette) + [(0, 0, 0)] * ((1 << depth) - len(palette))
        colours = b"".join(bytes((b, g, r, 0)) for r, g, b in entries)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, len(data), 2835, 2835,
                         0 if depth == 24 else (1 << depth), 0)
    offset = 14 + len(header) + len(colours)
    return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + header + colours + bytes(data)


def icon_image_bytes(size, rgba):
    """One icon entry: 32-bit BGRA with alpha, plus the AND mask that older readers use."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rgba):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rgba):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(colour) + bytes(mask)


def cursor_bytes(width, height, cells, hotspot):
    """A monochrome .cur: `cells` rows of 'transparent', 'black', 'white' or 'invert'."""
    stride = ((width + 31) // 32) * 4
    xor, andm = bytearray(), bytearray()
    for row in reversed(cells):
        xl, al = bytearray(stride), bytearray(stride)
        for x, cell in enumerate(row):
            bit = 0x80 >> (x % 8)
            if cell in ("white", "invert"):
                xl[x // 8] |= bit
            if cell in ("transparent", "invert"):
                al[x // 8] |= bit
        xor += xl
        andm += al
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    image = header + bytes((0, 0, 0, 0, 255, 255, 255, 0)) + bytes(xor) + bytes(andm)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width & 255, height & 255, 0, 0, hotspot[0], hotspot[1], len(image),
                        6 + 16)
    return directory + entry + image


def ico_bytes(entries):
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    table, images = b"", b""
    for size, image in entries:
        table += struct.pack("<BBBBHHII", size & 255, size & 255, 0, 0, 1, 32, len(image), offset)
        images += image
        offset += len(image)
    return directory + table + images


# ---- colour rules --------------------------------------------------------------------------------

VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
         (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
         (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def default_colours_8():
    """The colour table an 8-bit image list starts with: the 20 static system colours at both ends,
    and between them red, green and blue in 3, 3 and 2 bits."""
    static = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
              (192, 192, 192), (192, 220, 192), (166, 202, 240), (255, 251, 240), (160, 160, 164),
              (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
              (0, 255, 255), (255, 255, 255)]
    table = static[:10] + [((i & 0x07) << 5, (i & 0x38) << 2, i & 0xC0) for i in range(10, 246)] + static[10:]
    return set(table)


DEFAULT8 = default_colours_8()


def check_colours(where, rule, colours, mask):
    """4- and 8-bit image lists map every colour onto their own palette; keep to colours they hold."""
    allowed = {"vga16": set(VGA16), "imagelist8": DEFAULT8}.get(rule)
    if rule not in ("any", "vga16", "imagelist8"):
        fail(where, f"rule '{rule}' is not any, vga16 or imagelist8")
    if allowed is None:
        return
    for c in list(colours) + ([mask] if mask is not None else []):
        if c not in allowed:
            fail(where, f"colour #{c[0]:02X}{c[1]:02X}{c[2]:02X} is not in the {rule} palette")


# ---- one description -----------------------------------------------------------------------------

def generate(folder, name, out_folder):
    path = os.path.join(folder, name)
    lines = read_lines(path)
    if not any(text.split()[0] == "output" for _, text in lines):
        return None  # a palette, the font or a drawing that others use
    settings = {"kind": None, "output": None}
    legend = Legend()
    index = 0
    images, entries, drawing_lines = {}, [], []
    while index < len(lines):
        where, text = lines[index]
        words = text.split()
        key = words[0]
        index += 1
        if key in ("output", "kind", "rule"):
            if len(words) != 2:
                fail(where, f"{key} takes one value")
            settings[key] = words[1]
        elif key in ("cell", "size", "hotspot"):
            if len(words) != 3:
                fail(where, f"{key} takes two numbers")
            settings[key] = (int(parse_number(where, words[1])), int(parse_number(where, words[2])))
        elif key in ("count", "depth"):
            if len(words) != 2:
                fail(where, f"{key} takes one number")
            settings[key] = int(parse_number(where, words[1]))
        elif key == "mask":
            if len(words) != 2:
                fail(where, "mask #RRGGBB")
            settings["mask"] = parse_colour(where, words[1])
        elif key == "palette":
            if len(words) != 2:
                fail(where, "palette FILE")
            legend.load(folder, words[1], where)
        elif key == "colour":
            if len(words) < 3:
                fail(where, "colour CHAR #RRGGBB|transparent [name]")
            legend.add(where, words[1], words[2])
        elif key == "image":
            if len(words) < 2:
                fail(where, "image INDEX [name]")
            number = int(parse_number(where, words[1]))
            if number in images:
                fail(where, f"image {number} is given twice")
            if "cell" not in settings:
                fail(where, "the cell size comes before the first image")
            w, h = settings["cell"]
            # "image N name mirror-of M" (or flip-of, turn-of) reuses an earlier image, no rows follow
            if len(words) >= 4 and words[-2] in ("mirror-of", "flip-of", "turn-of"):
                source = int(parse_number(where, words[-1]))
                if source not in images:
                    fail(where, f"image {source} must come before image {number}")
                images[number] = transform(where, images[source], words[-2])
            else:
                images[number] = read_grid(where, lines, index, w, h, legend)
                index += h
        elif key == "entry":
            # icon entries: entry SIZE grid (rows follow) | entry SIZE drawing FILE
            if len(words) < 3:
                fail(where, "entry SIZE grid | entry SIZE drawing FILE")
            size = int(parse_number(where, words[1]))
            if words[2] == "grid":
                entries.append((size, "grid", read_grid(where, lines, index, size, size, legend)))
                index += size
            elif words[2] == "drawing" and len(words) == 4:
                entries.append((size, "drawing", load_drawing(folder, where, words[3])))
            else:
                fail(where, "entry SIZE grid | entry SIZE drawing FILE")
        elif key == "grid":
            if "size" not in settings:
                fail(where, "the size comes before the grid")
            w, h = settings["size"]
            images[0] = read_grid(where, lines, index, w, h, legend)
            index += h
        elif key == "halo":
            # cursors: every transparent cell beside a black one turns white, so the shape shows on any ground
            settings["halo"] = True
        else:
            drawing_lines.append((where, text))

    output, kind = settings["output"], settings["kind"]
    if output is None:
        return None
    top = f"{name}"
    target = os.path.join(out_folder, output)
    if kind == "strip":
        if drawing_lines:
            fail(drawing_lines[0][0], f"unknown line '{drawing_lines[0][1]}'")
        w, h = settings["cell"]
        count = settings.get("count", max(images) + 1 if images else 0)
        if any(i < 0 or i >= count for i in images):
            fail(top, f"an image index lies outside 0 to {count - 1}")
        mask = settings.get("mask")
        if mask is None:
            fail(top, "a strip needs its mask colour")
        rows = [[mask] * (w * count) for _ in range(h)]
        for i, grid in images.items():
            for y in range(h):
                for x in range(w):
                    rows[y][i * w + x] = grid[y][x] if grid[y][x] is not None else mask
        write_bitmap(top, target, rows, settings, mask)
    elif kind == "bitmap":
        if drawing_lines:
            fail(drawing_lines[0][0], f"unknown line '{drawing_lines[0][1]}'")
        mask = settings.get("mask")
        grid = images.get(0)
        if grid is None:
            fail(top, "a bitmap needs its grid")
        if mask is None and any(c is None for row in grid for c in row):
            fail(top, "the grid has transparent cells but no mask colour")
        rows = [[c if c is not None else mask for c in row] for row in grid]
        write_bitmap(top, target, rows, settings, mask)
    elif kind == "drawing":
        w, h = settings.get("size", (0, 0))
        if not w or not h:
            fail(top, "a drawing needs its size")
        canvas = Canvas(w, h)
        Drawing(folder, top, drawing_lines, w).render(canvas, 0.0, 0.0, 1.0, {})
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                r, g, b, a = canvas.rgba(x, y)
                if a < 255:
                    fail(top, f"pixel {x},{y} is not fully painted (a bitmap has no transparency)")
                row.append((r, g, b))
            rows.append(row)
        write_bitmap(top, target, rows, settings, None)
    elif kind == "cursor":
        w, h = settings.get("size", (32, 32))
        hotspot = settings.get("hotspot")
        grid = images.get(0)
        if grid is None or hotspot is None:
            fail(top, "a cursor needs its size, hotspot and grid")
        names = {None: "transparent", (0, 0, 0): "black", (255, 255, 255): "white", (255, 0, 255): "invert"}
        cells = []
        for row in grid:
            if any(c not in names for c in row):
                fail(top, "a cursor holds only transparent, black #000000, white #FFFFFF, invert #FF00FF")
            cells.append([names[c] for c in row])
        if settings.get("halo"):
            cells = add_halo(cells)
        with open(target, "wb") as f:
            f.write(cursor_bytes(w, h, cells, hotspot))
    elif kind == "icon":
        if not entries:
            fail(top, "an icon needs at least one entry")
        blobs = []
        for size, how, what in sorted(entries, key=lambda e: e[0]):
            if how == "grid":
                rgba = [[(c + (255,)) if c is not None else (0, 0, 0, 0) for c in row] for row in what]
            else:
                canvas = Canvas(size, size)
                what.render(canvas, 0.0, 0.0, size / what.size, {})
                rgba = [[canvas.rgba(x, y) for x in range(size)] for y in range(size)]
            blobs.append((size, icon_image_bytes(size, rgba)))
        with open(target, "wb") as f:
            f.write(ico_bytes(blobs))
    else:
        fail(top, f"kind '{kind}' is not strip, bitmap, drawing, cursor or icon")
    return output


def transform(where, grid, how):
    if how == "mirror-of":
        return [list(reversed(row)) for row in grid]
    if how == "flip-of":
        return [list(row) for row in reversed(grid)]
    if len(grid) != len(grid[0]):
        fail(where, "only square images can be turned")
    n = len(grid)
    return [[grid[n - 1 - x][y] for x in range(n)] for y in range(n)]  # a quarter turn clockwise


def add_halo(cells):
    h, w = len(cells), len(cells[0])
    result = [list(row) for row in cells]
    for y in range(h):
        for x in range(w):
            if cells[y][x] != "transparent":
                continue
            near = any(0 <= y + dy < h and 0 <= x + dx < w and cells[y + dy][x + dx] == "black"
                       for dy in (-1, 0, 1) for dx in (-1, 0, 1))
            if near:
                result[y][x] = "white"
    return result


def write_bitmap(where, target, rows, settings, mask):
    depth = settings.get("depth", 24)
    colours = sorted({c for row in rows for c in row})
    check_colours(where, settings.get("rule", "any"), [c for c in colours if c != mask], mask)
    h, w = len(rows), len(rows[0])
    if depth == 24:
        data = bmp_bytes(w, h, rows, 24)
    elif depth in (4, 8):
        palette = VGA16 if settings.get("rule") == "vga16" else colours
        if len(palette) > (1 << depth):
            fail(where, f"{len(colours)} colours do not fit a {depth}-bit bitmap")
        lookup = {c: i for i, c in enumerate(palette)}
        missing = [c for c in colours if c not in lookup]
        if missing:
            fail(where, f"colour {missing[0]} is not in the palette")
        data = bmp_bytes(w, h, [[lookup[c] for c in row] for row in rows], depth, palette)
    else:
        fail(where, "depth is 4, 8 or 24")
    with open(target, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    folder, out_folder = argv[1], argv[2]
    os.makedirs(out_folder, exist_ok=True)
    written = []
    try:
        for name in sorted(os.listdir(folder)):
            if name.endswith(".txt") and name != "README.txt":
                output = generate(folder, name, out_folder)
                if output:
                    written.append(output)
    except DescriptionError as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 1
    # The stamp tells the build that every picture is fresh, whichever files changed.
    with open(os.path.join(out_folder, "images.stamp"), "w") as f:
        f.write("\n".join(written) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
