#!/usr/bin/env python3
"""Merge and check the English-Vietnamese starter source (data/sources/anhviet.txt).

  anhviet_entries.py merge BATCH...   add the entries of the batch files to the
                                      source, keeping it sorted; a headword that
                                      is already there is refused. Every line is
                                      put in NFC and Vietnamese tone marks of oa,
                                      oe, uy are set on the last vowel (with no
                                      batch, only the source is tidied this way)
  anhviet_entries.py check [--spell]  check the layout of every entry, look for
                                      mark-up codes inside text, and with --spell
                                      run the Vietnamese and English words
                                      through hunspell (vi_VN, en_US)
  anhviet_entries.py render LEXORIN   import the source with the given lexorin
                                      program, look every headword up in the
                                      English-Vietnamese pane and check that it is
                                      shown as written, each line with its bullet

A source entry is one block: the headword line, then body lines that each
start with a code of the pane's mark-up: @ headword and pronunciation, * kind
of word, - meaning, = example, + its translation, ! phrase. The same code
characters anywhere else in a line would be read as codes too, so text keeps
them out.

Words the spell-checkers lack but that are right where they stand are listed,
with a note, in anhviet_spelling_exceptions.txt beside this script.
"""
import pathlib
import re
import subprocess
import sys
import unicodedata
from collections import Counter

SOURCE = pathlib.Path(__file__).resolve().parents[1] / "sources" / "anhviet.txt"
LINE_CODES = "@*-=+!"
# Characters that are codes of the English-Vietnamese pane (or of the other
# Vietnamese panes) and so must not appear inside the text of a line.
INNER_CODES = set("@*-=+!#{}[]‡†")
ACCEPTED = pathlib.Path(__file__).resolve().parent / "anhviet_spelling_exceptions.txt"


def sort_key(headword):
    return headword.upper()


def read_blocks(path):
    text = path.read_text(encoding="utf-8")
    blocks = [b for b in re.split(r"\n[ \t]*\n", text.strip("\n")) if b.strip()]
    return [b.split("\n") for b in blocks]


def write_blocks(path, blocks):
    path.write_text("\n\n".join("\n".join(b) for b in blocks) + "\n", encoding="utf-8")


# The tone mark of an open syllable ending in oa, oe or uy (not qu) sits on
# the last vowel: hoà, khoẻ, thuỷ, as the Vietnamese spell-checker expects.
OPEN_CLUSTER = re.compile(r"(?<![qQ])([oO](?=[\u0300\u0301\u0309\u0303\u0323][aAeE])|[uU](?=[\u0300\u0301\u0309\u0303\u0323][yY]))"
                          r"([\u0300\u0301\u0309\u0303\u0323])([aAeEyY])(?![^\W\d_])")


def tone_on_last_vowel(line):
    decomposed = unicodedata.normalize("NFD", line)
    return unicodedata.normalize("NFC", OPEN_CLUSTER.sub(r"\1\3\2", decomposed))


def tidy(line):
    line = unicodedata.normalize("NFC", line.rstrip())
    if line[:1] in "-+*":
        line = tone_on_last_vowel(line)
    return line


def merge(batch_paths):
    blocks = [[tidy(line) for line in b] for b in read_blocks(SOURCE)]
    known = {b[0].upper() for b in blocks}
    refused = []
    for batch in batch_paths:
        for block in read_blocks(pathlib.Path(batch)):
            block = [tidy(line) for line in block]
            if block[0].upper() in known:
                refused.append(block[0])
                continue
            known.add(block[0].upper())
            blocks.append(block)
    blocks.sort(key=lambda b: sort_key(b[0]))
    write_blocks(SOURCE, blocks)
    print(f"{len(blocks)} entries; refused as already present: {' '.join(refused) or 'none'}")


def layout_problems(blocks):
    problems = []
    previous = None
    for block in blocks:
        head = block[0]
        where = f"{head!r}"
        if head[0] in LINE_CODES or not re.fullmatch(r"[A-Za-z][a-z']*", head):
            problems.append(f"{where}: headword is not a plain word")
        if previous is not None and sort_key(previous) >= sort_key(head):
            problems.append(f"{where}: out of order or duplicate after {previous!r}")
        previous = head
        body = block[1:]
        if not body or not body[0].startswith("@" + head + " /"):
            problems.append(f"{where}: second line is not '@{head} /pronunciation/'")
        for i, line in enumerate(body):
            if unicodedata.normalize("NFC", line) != line:
                problems.append(f"{where}: line not in NFC: {line}")
            elif tidy(line) != line:
                problems.append(f"{where}: trailing blanks or a tone mark off the last vowel of oa, oe, uy: {line}")
            if not line or line[0] not in LINE_CODES:
                problems.append(f"{where}: line without a code: {line}")
                continue
            if len(line.strip()) < 2:
                problems.append(f"{where}: empty field: {line!r}")
            stray = [c for c in line[1:] if c in INNER_CODES]
            if stray:
                problems.append(f"{where}: code character {''.join(stray)!r} inside: {line}")
            if line[0] == "=" and (i + 1 >= len(body) or body[i + 1][0] != "+"):
                problems.append(f"{where}: example without translation: {line}")
            if line[0] == "+" and (i == 0 or body[i - 1][0] != "="):
                problems.append(f"{where}: translation without example: {line}")
            if line.count("(") != line.count(")"):
                problems.append(f"{where}: unbalanced parentheses: {line}")
        if not any(l.startswith("*") for l in body):
            problems.append(f"{where}: no kind of word")
        if not any(l.startswith("-") for l in body):
            problems.append(f"{where}: no meaning")
    return problems


WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")


def words_by_language(blocks):
    vi, en = Counter(), Counter()
    for block in blocks:
        en.update(WORD.findall(block[0]))
        for line in block[1:]:
            # Pronunciations between slashes are not words of either language.
            code, text = line[0], re.sub(r"/[^/]*/", " ", line[1:])
            if code == "@":
                head, _, rest = line[1:].partition("/")
                en.update(WORD.findall(head))
                vi.update(WORD.findall(re.sub(r"/[^/]*/", " ", "/" + rest)))
            elif code in "=!":
                en.update(WORD.findall(text))
            else:
                vi.update(WORD.findall(text))
    return vi, en


def hunspell_rejects(dictionary, words):
    out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return sorted(set(out.split()))


def accepted_exceptions():
    if not ACCEPTED.exists():
        return set()
    return {l.split("#")[0].strip() for l in ACCEPTED.read_text(encoding="utf-8").splitlines()} - {""}


def check(spell):
    blocks = read_blocks(SOURCE)
    problems = layout_problems(blocks)
    for p in problems:
        print(p)
    print(f"{len(blocks)} entries, {len(problems)} layout problems")
    failed = bool(problems)
    if spell:
        vi, en = words_by_language(blocks)
        exceptions = accepted_exceptions()
        # The Vietnamese lines also name English forms and loanwords ("số nhiều
        # children", "đàn piano"): a word there that vi_VN rejects but en_US
        # accepts is taken as English.
        vi_rejects = hunspell_rejects("vi_VN", list(vi))
        english_in_vi = set(vi_rejects) - set(hunspell_rejects("en_US", vi_rejects))
        print(f"Vietnamese lines: {sum(vi[w] for w in english_in_vi)} English words accepted by en_US")
        for w in english_in_vi:
            en[w] += vi.pop(w, 0)
        for name, dictionary, words in (("Vietnamese", "vi_VN", vi), ("English", "en_US", en)):
            rejects = hunspell_rejects(dictionary, list(words))
            total = sum(words.values())
            rejected = sum(words[w] for w in rejects)
            left = [w for w in rejects if w not in exceptions]
            print(f"{name}: {len(words)} distinct words, {total} in all; hunspell rejects "
                  f"{len(rejects)} distinct ({100 * (total - rejected) / total:.2f}% of all words accepted); "
                  f"not among the exceptions: {' '.join(left) or 'none'}")
            failed = failed or bool(left)
            exceptions -= set(rejects)
        if exceptions:
            print(f"exceptions no longer needed: {' '.join(sorted(exceptions))}")
    return 1 if failed else 0


def render(lexorin):
    import json
    import tempfile
    blocks = read_blocks(SOURCE)
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([lexorin, "import", "text", str(SOURCE), f"{data}/anhviet"], check=True,
                       stdout=subprocess.DEVNULL)
        words = pathlib.Path(data) / "words.txt"
        words.write_text("".join(b[0] + "\n" for b in blocks), encoding="utf-8")
        out = subprocess.run([lexorin, "--data", data, "lookup", "--pane", "EngViet", "--json", "--batch", str(words)],
                             capture_output=True, text=True, check=True).stdout.splitlines()
    # The pane writes each line's code as its bullet and shows the phonetic
    # characters its fonts lack as look-alikes; any other change to the text
    # means a code character was read inside it.
    bullets = {"@": "◊ ", "*": " ", "-": "▪", "=": "◦ ", "+": " ", "!": "▫ "}
    look_alikes = str.maketrans("əɔʃɳɑʌʤ", "зo∫ŋαΔЗ")
    problems = []
    for block, line in zip(blocks, out, strict=True):
        result = json.loads(line)
        if result.get("headword") != block[0]:
            problems.append(f"{block[0]!r}: lookup found {result.get('headword')!r}")
            continue
        shown = "".join(r["text"] for r in result["runs"])
        expected = "\n".join(bullets[l[0]] + l[1:].translate(look_alikes) for l in block[1:])
        if shown != expected:
            at = next((i for i, (a, b) in enumerate(zip(shown, expected)) if a != b), min(len(shown), len(expected)))
            problems.append(f"{block[0]!r}: shown differently from the source near {expected[max(0, at - 20):at + 20]!r}")
    for p in problems:
        print(p)
    print(f"{len(blocks)} entries rendered, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "merge":
        merge(sys.argv[2:])
    elif len(sys.argv) >= 2 and sys.argv[1] == "check":
        sys.exit(check("--spell" in sys.argv[2:]))
    elif len(sys.argv) == 3 and sys.argv[1] == "render":
        sys.exit(render(sys.argv[2]))
    else:
        print(__doc__)
        sys.exit(2)
