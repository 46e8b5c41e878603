#!/usr/bin/env python3
"""Converts one of our dictionaries (BASE.index1/2/3 + BASE.dict) to a
StarDict 2.4.2 set (OUT.ifo/.idx/.dict) with the same headwords and articles,
so a StarDict reader can be timed on the very same data.
    to_stardict.py BASE OUT
"""
import os
import sys

DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
VALUE = {c: i for i, c in enumerate(DIGITS)}


def radix64(line):
    n = 0
    for c in line:
        n = n * 64 + VALUE[c]
    return n


def lines(data):
    return data.replace("\r\n", "\n").split("\n")[:-1] if data.endswith("\n") else data.replace("\r\n", "\n").split("\n")


def main():
    base, out = sys.argv[1], sys.argv[2]
    raw = open(base + ".index1", "rb").read()
    assert raw[:2] == b"\xff\xfe", "UTF-16 LE headword file expected"
    words = lines(raw[2:].decode("utf-16-le"))
    offsets = [radix64(l) for l in lines(open(base + ".index2", encoding="ascii").read())]
    lengths = [radix64(l) for l in lines(open(base + ".index3", encoding="ascii").read())]
    articles = open(base + ".dict", "rb").read()
    entries = []
    for word, offset, length in zip(words, offsets, lengths):
        entries.append((word.encode("utf-8"), articles[offset:offset + length]))
    # StarDict's order: ASCII case-insensitive, then bytewise.
    entries.sort(key=lambda e: (e[0].lower(), e[0]))
    idx = bytearray()
    body = bytearray()
    for word, article in entries:
        idx += word + b"\0" + len(body).to_bytes(4, "big") + len(article).to_bytes(4, "big")
        body += article
    with open(out + ".idx", "wb") as f:
        f.write(idx)
    with open(out + ".dict", "wb") as f:
        f.write(body)
    with open(out + ".ifo", "w", encoding="utf-8") as f:
        f.write("StarDict's dict ifo file\nversion=2.4.2\n")
        f.write("bookname=%s\nwordcount=%d\nidxfilesize=%d\nsametypesequence=m\n"
                % (os.path.basename(out), len(entries), len(idx)))


if __name__ == "__main__":
    main()
