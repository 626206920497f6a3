#!/usr/bin/env python3
"""Compares two window dumps made by xwd within a rectangle of the window.

Usage: xwdstrip.py ONE TWO LEFT TOP WIDTH HEIGHT
Exits 0 when every pixel of the rectangle is the same in both; else prints the first few
pixels that differ ("x,y") and exits 1.
"""
import struct
import sys

HeaderFields = 25
ColorEntrySize = 12


def Pixels(path):
    """(width, height, bytes per pixel, bytes per line, pixel data) of a ZPixmap dump."""
    with open(path, "rb") as dump:
        data = dump.read()
    fields = struct.unpack(">%dI" % HeaderFields, data[: 4 * HeaderFields])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    if pixmap_format != 2 or bits_per_pixel % 8:
        sys.exit("%s: not a ZPixmap dump of whole bytes per pixel" % path)
    start = header_size + ncolors * ColorEntrySize
    return width, height, bits_per_pixel // 8, bytes_per_line, data[start:]


def main():
    one, two = Pixels(sys.argv[1]), Pixels(sys.argv[2])
    left, top, width, height = map(int, sys.argv[3:7])
    if one[:4] != two[:4] or left + width > one[0] or top + height > one[1]:
        sys.exit("the dumps differ in size or do not hold the rectangle")
    size, line = one[2], one[3]
    differ = []
    for y in range(top, top + height):
        for x in range(left, left + width):
            at = y * line + x * size
            if one[4][at : at + size] != two[4][at : at + size]:
                differ.append("%d,%d" % (x, y))
    if differ:
        print("differ at", " ".join(differ[:8]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
