#!/usr/bin/env python3
"""Writes the seed inputs of the source-set fuzz targets into fuzz/corpus/.

Each seed is the files of a small source joined by the separator line the
targets split at; run it again after changing the layout of a seed."""
import gzip
import os
import struct
import zlib

SEPARATOR = b"\n@@next file@@\n"
HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, files):
    folder = os.path.join(HERE, "import_" + target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(SEPARATOR.join(files))


def dictzip(text, chunk_length):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    sizes, data = [], b""
    for at in range(0, len(text), chunk_length):
        piece = packer.compress(text[at:at + chunk_length]) + packer.flush(zlib.Z_FULL_FLUSH)
        sizes.append(len(piece))
        data += piece
    data += packer.flush(zlib.Z_FINISH)
    table = struct.pack("<HHH", 1, chunk_length, len(sizes)) + b"".join(struct.pack("<H", s) for s in sizes)
    extra = b"RA" + struct.pack("<H", len(table)) + table
    header = b"\x1f\x8b\x08\x04" + b"\0" * 4 + b"\x02\x03" + struct.pack("<H", len(extra)) + extra
    return header + data + struct.pack("<II", zlib.crc32(text), len(text) & 0xFFFFFFFF)


def stardict(articles, offset_bits=32, sequence="m", synonyms=()):
    """The .ifo, .idx, .dict and .syn of (word, article) pairs."""
    dict_bytes, idx = b"", b""
    for word, article in articles:
        idx += word.encode() + b"\0" + len(dict_bytes).to_bytes(offset_bits // 8, "big")
        idx += len(article).to_bytes(4, "big")
        dict_bytes += article
    ifo = "StarDict's dict ifo file\nversion=%s\nbookname=Seed\nwordcount=%d\nidxfilesize=%d\n" % (
        "3.0.0" if offset_bits == 64 else "2.4.2", len(articles), len(idx))
    if offset_bits == 64:
        ifo += "idxoffsetbits=64\n"
    if sequence:
        ifo += "sametypesequence=%s\n" % sequence
    syn = b"".join(word.encode() + b"\0" + struct.pack(">I", entry) for word, entry in synonyms)
    return ifo.encode(), idx, dict_bytes, syn


def dictd(articles, extra_lines=b""):
    """The .index and .dict of (key, article, original) triples."""
    digits = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

    def b64(n):
        out = b""
        while True:
            out = digits[n % 64:n % 64 + 1] + out
            n //= 64
            if n == 0:
                return out

    dict_bytes, index = b"", extra_lines
    for key, article, original in articles:
        index += key.encode() + b"\t" + b64(len(dict_bytes)) + b"\t" + b64(len(article))
        index += (b"\t" + original.encode() if original else b"") + b"\n"
        dict_bytes += article
    return index, dict_bytes


plain = [("apple", "-quả táo".encode()), ("Book", "@Book\n-sách".encode()), ("cat", "-con mèo".encode())]
typed = [("go", b"m-plain\0W\0\0\0\x03wav" + "l-\xd0i".encode("latin-1") + b"\0h<b>in</b> &amp; out<br>x\0"
          + "x<k>go</k> <tr>ɡoʊ</tr><dtrn>đi</dtrn>\0".encode() + b"k<a>key</a>\0")]

ifo, idx, dict_bytes, syn = stardict(plain, synonyms=[("tome", 1), ("kitty", 2)])
write("stardict_set", "plain-with-synonyms", [ifo, idx, dict_bytes, syn])
ifo, idx, dict_bytes, _ = stardict(typed, sequence="")
write("stardict_set", "typed-fields", [ifo, idx, dict_bytes])
ifo, idx, dict_bytes, _ = stardict([("bʊk", "bʊk\0-sách".encode())], offset_bits=64, sequence="tm")
write("stardict_set", "64-bit-sequence", [ifo, idx, dict_bytes])

ifo, idx, dict_bytes, _ = stardict(plain)
write("idx_gz", "gzip-index", [ifo, gzip.compress(idx, mtime=0), dict_bytes])
write("idx_gz", "dictzip-index", [ifo, dictzip(idx, 16), dict_bytes])

database = [("'s gravenhage", b"'s Gravenhage\n    n 1: the seat\n", ""),
            ("c++", b"C++\n\n   <language> A language.\n", "C++"),
            ("dilute", b"Dilute \\Di*lute\"\\, v. t.\n   To thin.\n", ""),
            ("flame", b"flame\nflamage\n\n   <messaging> To rant.\n", ""),
            ("wordnet", b"wordnet\n     n 1: a lexical database [syn: {lexicon}]\n", "")]
index, dict_bytes = dictd(database)
write("dictd_set", "database", [index, dict_bytes])
index, dict_bytes = dictd([("00-database-allchars", b"\n", ""), ("caf\xe9", "café\n  coffee\n".encode("latin-1"), "")])
write("dictd_set", "latin1-allchars", [index, dict_bytes])

index, dict_bytes = dictd(database)
write("dict_dz", "dictzip", [index, dictzip(dict_bytes, 32)])
write("dict_dz", "plain-gzip", [index, gzip.compress(dict_bytes, mtime=0)])
