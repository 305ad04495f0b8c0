"""Wraps a TrueType font into WOFF 1.0: each table zlib-compressed where that makes it smaller.

    python3 sfnt_to_woff.py IN.ttf OUT.woff
"""
import struct
import sys
import zlib


def sfnt_to_woff(data: bytes) -> bytes:
    flavor, count = struct.unpack(">IH", data[:6])
    tables = []
    for i in range(count):
        tag, checksum, offset, length = struct.unpack(">4sIII", data[12 + 16 * i : 28 + 16 * i])
        raw = data[offset : offset + length]
        packed = zlib.compress(raw, 9)
        tables.append((tag, checksum, raw, packed if len(packed) < len(raw) else raw))
    header_size = 44 + 20 * count
    directory, body, offset = b"", b"", header_size
    for tag, checksum, raw, stored in sorted(tables):
        directory += struct.pack(">4sIIII", tag, offset, len(stored), len(raw), checksum)
        padding = b"\0" * (-len(stored) % 4)
        body += stored + padding
        offset += len(stored) + len(padding)
    sfnt_size = 12 + 16 * count + sum((len(raw) + 3) & ~3 for _, _, raw, _ in tables)
    header = struct.pack(">4sIIHHIHHIIIII", b"wOFF", flavor, header_size + len(body), count, 0, sfnt_size,
                         1, 0, 0, 0, 0, 0, 0)
    return header + directory + body


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as source, open(sys.argv[2], "wb") as target:
        target.write(sfnt_to_woff(source.read()))
