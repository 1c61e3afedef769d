#!/usr/bin/env python3
# Joins PNG screenshots side by side at half size, for a level's contact sheet:
#   scripts/contact-sheet.py OUT.png START.png ACTION.png WIN.png
import sys, zlib, struct
def read(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat, w = 8, b'', 0
    while pos < len(data):
        n, = struct.unpack('>I', data[pos:pos+4]); t = data[pos+4:pos+8]; body = data[pos+8:pos+8+n]; pos += 12 + n
        if t == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
        elif t == b'IDAT': idat += body
    bpp = {2: 3, 6: 4}[ctype]
    raw = zlib.decompress(idat); stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for y in range(h):
        f = raw[i]; line = bytearray(raw[i+1:i+1+stride]); i += 1 + stride
        for x in range(stride):
            a = line[x-bpp] if x >= bpp else 0; b = prev[x]; c = prev[x-bpp] if x >= bpp else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p-a), abs(p-b), abs(p-c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line); prev = line
    return w, h, bpp, rows
out, ins = sys.argv[1], sys.argv[2:]
imgs = [read(p) for p in ins]
hw, hh = imgs[0][0] // 2, imgs[0][1] // 2
W = hw * len(imgs) + 8 * (len(imgs) - 1)
lines = []
for y in range(hh):
    line = bytearray()
    for k, (w, h, bpp, rows) in enumerate(imgs):
        src = rows[y * 2]
        for x in range(hw): line += src[x*2*bpp:x*2*bpp+3]
        if k < len(imgs) - 1: line += b'\x20\x20\x20' * 8
    lines.append(b'\x00' + bytes(line))
def chunk(t, b): return struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, hh, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(b''.join(lines), 9)) + chunk(b'IEND', b'')
open(out, 'wb').write(png)
