"""Window dumps made by xwd, compared pixel by pixel within a rectangle of the window."""
import struct
import subprocess

HeaderFields = 25
ColorEntrySize = 12
ZPixmap = 2


class Dump:
    """The pixels of a ZPixmap dump of whole bytes per pixel."""

    def __init__(self, data):
        fields = struct.unpack(">%dI" % HeaderFields, data[: 4 * HeaderFields])
        header_size, _, pixmap_format, _, self.width, self.height = fields[:6]
        bits_per_pixel, self.bytes_per_line, colours = fields[11], fields[12], fields[19]
        if pixmap_format != ZPixmap or bits_per_pixel % 8:
            raise ValueError("not a ZPixmap dump of whole bytes per pixel")
        self.pixel_size = bits_per_pixel // 8
        self.pixels = data[header_size + colours * ColorEntrySize :]

    def pixel(self, x, y):
        at = y * self.bytes_per_line + x * self.pixel_size
        return self.pixels[at : at + self.pixel_size]


def capture(session, window):
    """A dump of the window as it is on the screen now."""
    return Dump(subprocess.run(["xwd", "-silent", "-id", window], env=session.env,
                               capture_output=True, check=True).stdout)


def differing_pixels(one, two, left, top, width, height):
    """The pixels ("x,y") of the rectangle that differ between the dumps, at most a few."""
    if (one.width, one.height, one.pixel_size) != (two.width, two.height, two.pixel_size):
        return ["the dumps differ in size"]
    if left + width > one.width or top + height > one.height:
        return ["the dumps do not hold the rectangle"]
    differ = []
    for y in range(top, top + height):
        for x in range(left, left + width):
            if one.pixel(x, y) != two.pixel(x, y):
                differ.append(f"{x},{y}")
                if len(differ) == 8:
                    return differ
    return differ
