#!/usr/bin/env python3
"""Draws the icons, bitmaps and cursors of the main library into images/. Needs ImageMagick and Liberation Sans.

The pictures are committed, so this runs only after a glyph was changed. A glyph is ImageMagick drawing commands on a
16 x 16 grid, where a crisp line runs along a half coordinate.
"""

import struct
import subprocess
from pathlib import Path

INK, BLUE, SKY, ORANGE, SAND, GREEN, RED = "#26323f", "#1f66c1", "#cfe3fa", "#f08a17", "#fbdc8e", "#23963c", "#cf2f2a"
BUTTON_FACE = "#c0c0c0"  # The system and the host replace this grey with the colour of their buttons.


def shape(path, fill="none", stroke=INK, width=1):
    return f"fill '{fill}' stroke '{stroke}' stroke-width {width} path '{path}' "


def solid(path, fill):
    return shape(path, fill, "none")


def circle(x, y, r):
    return f"M{x - r},{y} A{r},{r} 0 1 0 {x + r},{y} A{r},{r} 0 1 0 {x - r},{y} Z"


def cube(face, hidden=False):
    """A box with one face marked; a hidden face shows through it."""
    edges = shape("M1.5,5.5 L5.5,1.5 H14.5 V10.5 L10.5,14.5 H1.5 Z M1.5,5.5 H10.5 V14.5 M10.5,5.5 L14.5,1.5")
    return shape(face, ORANGE, "#a85a00" if hidden else "none") + edges


DOOR = (solid("M0,12 H3 V16 H0 Z M13,12 H16 V16 H13 Z", INK) + solid("M3,13 V2 C9,2 14,7 14,13 Z", BLUE)
        + solid("M3,13 V3 C8.5,3 13,7.5 13,13 Z", SKY)
        + solid("M3,2 H5 V13 H3 Z", ORANGE))
HOUSE = (shape("M1.5,7.5 L8.5,9.5 V15.5 L1.5,13 Z", SKY)
         + shape("M8.5,9.5 L11.5,3.5 L14.5,7.5 V13 L8.5,15.5 Z", "white")
         + shape("M0.7,7.5 L4.5,1.5 L11.5,3.5 L8.5,9.5 Z", ORANGE)
         + solid("M10.5,10.5 L12.5,9.7 V13.8 L10.5,14.6 Z", BLUE))
SLIDERS = (shape("M1,3.5 H15 M1,8.5 H15 M1,13.5 H15") + shape("M3.5,1.5 H6.5 V5.5 H3.5 Z", ORANGE)
           + shape("M9.5,6.5 H12.5 V10.5 H9.5 Z", ORANGE) + shape("M5.5,11.5 H8.5 V15.5 H5.5 Z", ORANGE))
TABLE = (shape("M1.5,2.5 H14.5 V13.5 H1.5 Z", "white") + solid("M1,2 H15 V5 H1 Z", BLUE)
         + shape("M1.5,7.5 H14.5 M1.5,10.5 H14.5 M7.5,5 V13.5"))
STRETCH = "M0.5,8 L4.5,4 V6.5 H11.5 V4 L15.5,8 L11.5,12 V9.5 H4.5 V12 Z"
ROTATE = "M13.6,11.2 A6.5,6.5 0 1 1 12.6,3.4 L14.5,1.5 V7.5 H8.5 L10.7,5.3 A3.8,3.8 0 1 0 11.3,9.9 Z"
MOVE = ("M8,0.3 L10.7,3.5 H9 V7 H12.5 V5.3 L15.7,8 L12.5,10.7 V9 H9 V12.5 H10.7 L8,15.7 L5.3,12.5 H7 V9 H3.5 V10.7 "
        "L0.3,8 L3.5,5.3 V7 H7 V3.5 H5.3 Z")

# A disabled button shows only the silhouette of its icon, so these glyphs are left open where they can be.
BUTTON_ICONS = {
    "add_base": solid("M6,2 H10 V6 H14 V10 H10 V14 H6 V10 H2 V6 H6 Z", GREEN),
    "remove_base": solid("M2,6 H14 V10 H2 Z", RED),
    "move_up": solid("M8,1.5 L14.5,8 H10 V14 H6 V8 H1.5 Z", BLUE),
    "move_down": solid("M8,14.5 L14.5,8 H10 V2 H6 V8 H1.5 Z", BLUE),
    "find": shape("M9.5,9.5 L14,14", width=2.6) + shape(circle(6.5, 6.5, 4.4), SKY, INK, 1.4),
    "show_grid": TABLE,
    "proportional": shape("M5,7 V4 A3,3 0 0 1 11,4 V7 M5,9 V12 A3,3 0 0 0 11,12 V9", width=2)
    + solid("M7,4 H9 V12 H7 Z", BLUE),
    "projection_front": cube("M1.5,5.5 H10.5 V14.5 H1.5 Z"),
    "projection_top": cube("M1.5,5.5 L5.5,1.5 H14.5 L10.5,5.5 Z"),
    "projection_right": cube("M10.5,5.5 L14.5,1.5 V10.5 L10.5,14.5 Z"),
    "projection_left": cube("M1.5,5.5 L5.5,1.5 V10.5 L1.5,14.5 Z", hidden=True),
    "projection_back": cube("M5.5,1.5 H14.5 V10.5 H5.5 Z", hidden=True),
    "view_scaled": shape("M1.5,1.5 H14.5 V14.5 H1.5 Z")
    + shape("M3.5,3.5 H6.5 V12.5 H3.5 Z M9.5,3.5 H12.5 V6.5 H9.5 Z M9.5,8.5 H12.5 V12.5 H9.5 Z", SKY, BLUE),
    "view_simplified": shape("M1.5,1.5 H14.5 V14.5 H1.5 Z") + shape("M8.5,1.5 V14.5"),
    "view_gost": shape(circle(8, 8, 6.3), width=1.2) + shape("M3.6,3.6 L12.4,12.4 M12.4,3.6 L3.6,12.4", width=1.2),
    "description": shape("M2.5,0.5 H9.5 L13.5,4.5 V15.5 H2.5 Z") + shape("M9.5,0.5 V4.5 H13.5")
    + shape("M5,7.5 H11 M5,9.5 H11 M5,11.5 H11 M5,13.5 H9", stroke=BLUE),
    "image": solid("M1,13 L5.5,6 L9,11 L11,9 L15,13 Z", GREEN)
    + solid(circle(11.5, 5.7, 1.7), ORANGE) + shape("M0.5,2.5 H15.5 V13.5 H0.5 Z"),
    "placement": shape(circle(7.5, 7.5, 4.6), "white", BLUE, 1.2) + shape("M7.5,0 V5 M7.5,10 V15 M0,7.5 H5 M10,7.5 H15")
    + solid(circle(7.5, 7.5, 1.5), RED),
}
WINDOW_ICONS = {"object_dialog": DOOR, "construct_3d_dialog": HOUSE, "settings_dialog": SLIDERS}
COMMANDS = {
    "object": DOOR,
    "construct_3d": HOUSE,
    "base_editor": TABLE + shape("M6.5,15.3 L7.3,12.3 L13.2,6.4 L15.4,8.6 L9.5,14.5 Z", ORANGE),
    "settings": SLIDERS,
    "change_level": solid("M0,14 H16 V15 H0 Z M4,9 V6 H16 V7 H5 V9 Z", INK) + solid("M0,9 H9 L4.5,14 Z", BLUE)
    + solid("M9,0 H10 V2 H12 V3 H10 V5 H9 V3 H7 V2 H9 Z", RED),
}
FOLDER = "M0.5,2.5 H5.5 L7.5,4.5 H13.5 V13.5 H0.5 Z"
TREE_IMAGES = [
    shape(FOLDER, SAND, "#a87a14"),
    shape(FOLDER, "#e8b94a", "#a87a14") + shape("M0.5,13.5 L3.5,7.5 H15.5 L13.5,13.5 Z", "#fdeab5", "#a87a14"),
    shape("M2.5,2.5 H13.5 V13.5 H2.5 Z", "white") + shape("M5.5,5.5 H10.5 V10.5 H5.5 Z", SKY, BLUE),
    shape("M2.5,2.5 H13.5 V13.5 H2.5 Z", SAND) + shape("M5.5,5.5 H10.5 V10.5 H5.5 Z", ORANGE, "#a85a00"),
]
CURSORS = {"move": MOVE, "stretch": STRETCH, "rotate": ROTATE}
GREY = "#707070"
PLACEHOLDERS = {
    "no_base": (shape("M1,5 L5,1 H15 V11 L11,15 H1 Z M1,5 H11 M11,5 V15 M11,5 L15,1", "none", GREY, 0.5),
                "Выберите объект"),
    "no_drawing": (shape("M1,2 H15 V14 H1 Z M5,5 L11,11 M11,5 L5,11", "none", GREY, 0.5),
                "Нет изображения"),
}


def convert(*arguments, data=None):
    return subprocess.run(["convert", *arguments], input=data, stdout=subprocess.PIPE, check=True).stdout


def render(glyph, size, canvas=None):
    """The glyph as a PNG of `size` pixels, centred on a transparent canvas."""
    canvas = canvas or f"{size}x{size}"
    return convert("-size", "384x384", "xc:none", "-draw", f"translate -0.5,-0.5 scale 24,24 {glyph}", "-scale",
                   f"{size}x{size}", "-background", "none", "-gravity", "center", "-extent", canvas, "png32:-")


def flatten(png, background, *options):
    """Puts the picture on a key colour. Its soft edges go to white first, so that the key tints nothing."""
    return convert("-", "(", "+clone", "-alpha", "extract", "-threshold", "35%", ")", "(", "-clone", "0", "-background",
                   "white", "-flatten", ")", "-delete", "0", "+swap", "-alpha", "off", "-compose", "CopyOpacity",
                   "-composite", "-compose", "Over", "-background", background, "-flatten", *options, "png:-", data=png)


def bitmap_header(width, height, bits, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 0, 0, colours, 0)


def bitmap(png, paletted=False):
    if not paletted:
        return convert("-", "-type", "TrueColor", "bmp3:-", data=png)
    width, height = struct.unpack(">II", png[16:24])
    raw = convert("-", "-flip", "-depth", "8", "bgr:-", data=png)
    pixels = [raw[i:i + 3] for i in range(0, len(raw), 3)]
    palette = {colour: index for index, colour in enumerate(dict.fromkeys(pixels))}
    table = b"".join(colour + b"\0" for colour in palette).ljust(1024, b"\0")
    rows = b"".join(bytes(palette[p] for p in pixels[y * width:(y + 1) * width]) + bytes(-width % 4)
                    for y in range(height))
    start = 14 + 40 + len(table)
    file_header = b"BM" + struct.pack("<III", start + len(rows), 0, start)
    return file_header + bitmap_header(width, height, 8, 256) + table + rows


def icon(pngs, cursor=False):
    """An .ico file, or a .cur file whose hot spot is the centre."""
    directory, images = struct.pack("<HHH", 0, 2 if cursor else 1, len(pngs)), b""
    for png in pngs:
        size = struct.unpack(">I", png[16:20])[0]
        pixels = convert("-", "-flip", "-depth", "8", "bgra:-", data=png)
        mask = b"".join(
            sum(1 << 31 - x for x in range(size) if pixels[(y * size + x) * 4 + 3] < 128).to_bytes(4, "big")
            for y in range(size))
        image = bitmap_header(size, 2 * size, 32) + pixels + mask
        detail = (size // 2, size // 2) if cursor else (1, 32)
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, *detail, len(image), 6 + 16 * len(pngs) + len(images))
        images += image
    return directory + images


def pictures():
    for name, glyph in BUTTON_ICONS.items():
        yield f"{name}.ico", icon([render(glyph, 16, "32x32")])
    for name, glyph in WINDOW_ICONS.items():
        yield f"{name}.ico", icon([render(glyph, 16), render(glyph, 32)])
    for name, path in CURSORS.items():
        yield f"{name}.cur", icon([render(shape(path, "black", "white", 0.6), 24, "32x32")], cursor=True)
    for name in "stretch", "rotate":
        yield f"hint_{name}.bmp", bitmap(flatten(render(solid(CURSORS[name], BLUE), 16), "white"))
    for name, glyph in COMMANDS.items():
        for size in 16, 24, 32, 48:
            yield f"command_{name}_{size}.bmp", bitmap(flatten(render(glyph, size), BUTTON_FACE), paletted=size == 16)
    strip = "".join(f"push graphic-context translate {4 * i},6 scale 0.25,0.25 {glyph} pop graphic-context "
                    for i, glyph in enumerate(TREE_IMAGES))
    yield "tree_images.bmp", bitmap(flatten(render(strip, 64, "64x16"), "#ff0000"))
    for name, (glyph, caption) in PLACEHOLDERS.items():
        yield f"{name}.bmp", bitmap(convert(
            "-", "-background", "white", "-flatten", "-roll", "+0-14", "-gravity", "center",
            "-font", "Liberation-Sans", "-pointsize", "13", "-fill", GREY, "-annotate", "+0+36", caption, "png:-",
            data=render(glyph, 64, "300x227")), paletted=True)


for file, content in pictures():
    (Path(__file__).parent / "images" / file).write_bytes(content)
