#!/usr/bin/env python3
"""Writes the carrier emoji table from Unicode's EmojiSources.txt (Debian unicode-data):
for docomo, au (KDDI) and SoftBank, each Shift_JIS code the carrier's table has and the
Unicode character or sequence Unicode maps it to; and every code point of those sequences,
for telling whether a text holds a carrier emoji.

Usage: make_carrier_emoji_table.py EmojiSources.txt output.cpp"""

import sys

CARRIERS = [("Docomo", 1), ("Au", 2), ("SoftBank", 3)]


def read_sources(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            if len(fields) < 4:
                raise SystemExit(f"{path}: unexpected line {line!r}")
            sequence = "".join(chr(int(cp, 16)) for cp in fields[0].split())
            rows.append((sequence, fields[1:4]))
    return rows


def utf16_units(text):
    data = text.encode("utf-16-le")
    return [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data), 2)]


def main():
    source, output = sys.argv[1], sys.argv[2]
    rows = read_sources(source)
    pool = []
    offsets = {}
    tables = {name: [] for name, _ in CARRIERS}
    for sequence, codes in rows:
        if sequence not in offsets:
            offsets[sequence] = len(pool)
            pool.extend(utf16_units(sequence))
        for name, column in CARRIERS:
            code = codes[column - 1]
            if code:
                value = int(code, 16)
                if not 0x8140 <= value <= 0xFCFC:
                    raise SystemExit(f"{source}: {code} is no Shift_JIS double-byte code")
                tables[name].append((value, offsets[sequence], len(utf16_units(sequence))))
    for name, entries in tables.items():
        entries.sort()
        if not entries or len({c for c, _, _ in entries}) != len(entries):
            raise SystemExit(f"{source}: the {name} table is empty or names a code twice")
    code_points = sorted({ord(c) for sequence, _ in rows for c in sequence})

    out = ["// Written by make_carrier_emoji_table.py from " + source + "; do not edit.",
           '#include "decode/carrier_emoji_table.h"', "", "namespace decode::detail {", "",
           "const char16_t kCarrierEmojiUnits[] = {"]
    for i in range(0, len(pool), 12):
        out.append("    " + ", ".join(f"0x{u:04X}" for u in pool[i:i + 12]) + ",")
    out.append("};")
    for name, entries in tables.items():
        out.append("")
        out.append(f"const CarrierEmojiEntry k{name}Emoji[] = {{")
        for code, offset, length in entries:
            out.append(f"    {{0x{code:04X}, {offset}, {length}}},")
        out.append("};")
        out.append(f"const std::size_t k{name}EmojiCount = {len(entries)};")
    out.append("")
    out.append("const char32_t kCarrierEmojiCodePoints[] = {")
    for i in range(0, len(code_points), 8):
        out.append("    " + ", ".join(f"0x{c:05X}" for c in code_points[i:i + 8]) + ",")
    out.append("};")
    out.append(f"const std::size_t kCarrierEmojiCodePointCount = {len(code_points)};")
    out.append("")
    out.append("} // namespace decode::detail")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
