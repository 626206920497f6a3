"""Pictures of windows as RGB rows: taken from the X server with xwd, kept as PNG files
(8-bit RGB, written and read here, since Debian's Python has no image library), and compared
pixel for pixel."""
import struct
import subprocess
import zlib

HeaderFields = 25
ColorEntrySize = 12
ZPixmap = 2
PngSignature = b"\x89PNG\r\n\x1a\n"


class Picture:
    """width x height pixels as bytes, three (red, green, blue) a pixel, row after row."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def colour(self, x, y):
        at = 3 * (y * self.width + x)
        return "#%02x%02x%02x" % tuple(self.rgb[at : at + 3])

    def __eq__(self, other):
        return (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)


def crop(picture, left, top, width, height):
    """The rectangle of the picture, or None when the picture does not hold it."""
    if left + width > picture.width or top + height > picture.height:
        return None
    stride = 3 * picture.width
    rows = (picture.rgb[y * stride + 3 * left : y * stride + 3 * (left + width)]
            for y in range(top, top + height))
    return Picture(width, height, b"".join(rows))


def describe(differences):
    """Differences (see below) as text."""
    return "; ".join(place if isinstance(place, str) else "x %d y %d: expected %s, found %s"
                     % place for place in differences)


def _mask_shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def from_xwd(data):
    """The picture in an xwd dump of a TrueColor window, ZPixmap of 24 or 32 bits a pixel."""
    fields = struct.unpack(">%dI" % HeaderFields, data[: 4 * HeaderFields])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, colours = fields[14:17], fields[19]
    if pixmap_format != ZPixmap or bits_per_pixel not in (24, 32):
        raise ValueError("not a ZPixmap dump of 24 or 32 bits a pixel")
    size = bits_per_pixel // 8
    # The byte of a pixel that holds each of red, green and blue.
    places = []
    for mask in masks:
        byte = _mask_shift(mask) // 8
        places.append(byte if byte_order == 0 else size - 1 - byte)
    pixels = data[header_size + colours * ColorEntrySize :]
    rgb = bytearray(3 * width * height)
    for y in range(height):
        row = pixels[y * bytes_per_line : y * bytes_per_line + size * width]
        out = 3 * width * y
        for channel, place in enumerate(places):
            rgb[out + channel : out + 3 * width : 3] = row[place::size]
    return Picture(width, height, rgb)


def capture(env, window):
    """The window's own pixels (without the window manager's frame) as they are now."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], env=env, capture_output=True,
                          check=True).stdout
    return from_xwd(dump)


def _chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def write_png(path, picture):
    stride = 3 * picture.width
    rows = b"".join(b"\0" + picture.rgb[y * stride : (y + 1) * stride]
                    for y in range(picture.height))
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(PngSignature + _chunk(b"IHDR", header)
                   + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b""))


def _paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def read_png(path):
    """A PNG of 8-bit RGB, not interlaced, whatever row filters it was written with."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(PngSignature):
        raise ValueError(f"{path} is not a PNG file")
    at, compressed = len(PngSignature), b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour_type, interlace) != (8, 2, 0):
                raise ValueError(f"{path} is not 8-bit RGB without interlacing")
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    raw = zlib.decompress(compressed)
    stride = 3 * width
    rgb = bytearray(stride * height)
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            left = row[x - 3] if x >= 3 else 0
            up = previous[x]
            up_left = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                row[x] = (row[x] + _paeth(left, up, up_left)) & 0xFF
        rgb[y * stride : (y + 1) * stride] = row
        previous = row
    return Picture(width, height, rgb)


def differences(expected, found, most=8):
    """Where found differs from expected: (x, y, expected colour, found colour), at most a
    few; a difference in size is one entry of its own."""
    if (expected.width, expected.height) != (found.width, found.height):
        return [f"size {found.width}x{found.height}, expected {expected.width}x{expected.height}"]
    stride = 3 * expected.width
    differ = []
    for y in range(expected.height):
        row = slice(y * stride, (y + 1) * stride)
        if expected.rgb[row] == found.rgb[row]:
            continue
        for x in range(expected.width):
            if expected.colour(x, y) != found.colour(x, y):
                differ.append((x, y, expected.colour(x, y), found.colour(x, y)))
                if len(differ) == most:
                    return differ
    return differ
