#!/usr/bin/env python3
# Draws the two scale arrows of the energy certificate (our own artwork) as 24-bit BMP files:
# "nextdown.bmp" points down onto the scale, "nextup.bmp" up from below it. The print run
# stretches them into rectangles of 5 x 9 mm.
import struct

B, H = 50, 90  # pixels: 0.1 mm each at the rectangle's size


def pfeil(unten):
    bild = [[(255, 255, 255)] * B for _ in range(H)]
    kopf = 36  # height of the arrow's head
    for y in range(H):
        yy = y if unten else H - 1 - y  # y from the arrow's tail
        for x in range(B):
            if yy < H - kopf:
                innen = abs(x - (B - 1) / 2) <= 7
            else:
                halb = (H - 1 - yy) * (B / 2) / kopf
                innen = abs(x - (B - 1) / 2) <= halb
            if innen:
                bild[y][x] = (25, 25, 25)
    return bild


def bmp(datei, bild):
    zeile = (B * 3 + 3) & ~3
    daten = b""
    for y in reversed(range(H)):
        z = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in bild[y])
        daten += z + b"\0" * (zeile - B * 3)
    kopf = struct.pack("<2sIHHI", b"BM", 54 + len(daten), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, B, H, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    with open(datei, "wb") as f:
        f.write(kopf + info + daten)


bmp("nextdown.bmp", pfeil(True))
bmp("nextup.bmp", pfeil(False))
