#!/usr/bin/env python3
"""Checks a starter dictionary source for the pane that shows it, and merges
new batches into it in the source's alphabetical order.

  source_check.py check FILE PANE          layout, mark-up codes inside text,
                                           NFC, Vietnamese syllables and tone
                                           marks, order, duplicates, spelling
  source_check.py merge FILE [BATCH...]    adds the entries of the batches,
                                           refusing a headword already there;
                                           puts every line in NFC and the
                                           tone marks of oa, oe, uy on the
                                           last vowel, and sorts
  source_check.py render LEXORIN FILE PANE imports FILE with the program at
                                           LEXORIN, looks every headword up
                                           in PANE and compares what it shows
                                           with the source

PANE is a pane name of `lexorin lookup --pane` (RusRus, VietViet, ...). The
pane's mark-up variant decides which characters are codes: a line starts
with its code (@ headword, * kind of word, - meaning, = example, + its
translation) and no code character may appear inside the text, where the
pane would read it as one. The Russian panes also read ! { } [ ] and the
daggers as codes; there the headword line may end in a pronunciation
between brackets, shown in its own colour.

The order is the dictionary order of the headword's language: Russian with
ё as a letter of its own after е; Vietnamese letter by letter (a ă â, d đ,
e ê, o ô ơ, u ư) and then by tone, level, grave, hook, tilde, acute, dot
below. Words in Cyrillic are spelt with hunspell's ru_RU dictionary (stress
marks removed), words in Latin letters with vi_VN, after the Vietnamese
syllable check. Real words the spell-checkers lack are listed, with a note,
in source_spelling_exceptions.txt beside this script.
"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unicodedata
from collections import Counter

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from vietanh_check import syllable_problem  # noqa: E402  the Vietnamese syllable rules

EXCEPTIONS = HERE / "source_spelling_exceptions.txt"

# Pane -> mark-up variant, and per variant the codes with what the pane shows
# in their place (see the code table of the entry renderer).
PANE_VARIANT = {
    "RusViet": "IpaFull", "RusRus": "IpaFull", "VietRus": "IpaFull", "EngViet": "IpaCore",
    "VietEng": "Core", "FraViet": "CoreHash", "VietFra": "Core", "VietViet": "Core",
    "Selectable1": "IpaFull", "UserEdit": "IpaFull",
}
LINE_CODES = {
    "IpaFull": {"@": "◊ ", "*": " ", "-": "▪", "=": "◦ ", "+": " ", "!": "▫ "},
    "IpaCore": {"@": "◊ ", "*": " ", "-": "▪", "=": "◦ ", "+": " ", "!": "▫ "},
    "Core": {"@": "◊ ", "*": "  ", "-": "▪ ", "=": "◦ ", "+": " "},
    "CoreHash": {"@": "◊ ", "*": "  ", "-": "▪ ", "=": "◦ ", "+": " ", "#": " "},
}
EXTRA_CODES = {"IpaFull": "{}[]‡†", "IpaCore": "", "Core": "", "CoreHash": ""}
# The phonetic characters the Russian and English panes show as look-alikes.
LOOK_ALIKES = {"IpaFull": str.maketrans("əɔʃɳɑʌʤ", "зo∫ŋαΔЗ"), "IpaCore": str.maketrans("əɔʃɳɑʌʤ", "зo∫ŋαΔЗ")}
PRONUNCIATION = re.compile(r" \[([^\[\]{}]+)\]$")

# A kind-of-word line names the part of speech, in Russian anywhere in the
# line and in Vietnamese at its start, and may go on with its forms.
RU_KINDS = re.compile(r"существительное|прилагательн|глагол|наречие|местоимение|числительное|предлог|союз|"
                      r"частица|междометие|предикатив|вводное слово|причастие|деепричастие|краткая форма")
VI_KINDS = {"danh từ", "động từ", "tính từ", "phó từ", "đại từ", "giới từ", "liên từ", "số từ", "trợ từ",
            "loại từ", "thán từ", "quan hệ từ", "kết từ", "cảm từ", "trạng từ", "vị ngữ"}

# ------------------------------------------------------------------ order

def known_kind(text):
    if RU_KINDS.search(text):
        return True
    # "danh từ giống đực", "động từ, hoàn thành thể": a Vietnamese kind may
    # go on with its forms too.
    return any(text == kind or text.startswith((kind + " ", kind + ",")) for kind in VI_KINDS)


RU_ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
VI_ALPHABET = "aăâbcdđeêghiklmnoôơpqrstuưvxy"
VI_TONES = {"\u0300": 1, "\u0309": 2, "\u0303": 3, "\u0301": 4, "\u0323": 5}


def sort_key(headword):
    letters, tones = [], []
    for ch in headword.lower():
        parts = unicodedata.normalize("NFD", ch)
        tone = [VI_TONES[c] for c in parts if c in VI_TONES and not ("а" <= ch <= "я" or ch == "ё")]
        base = ch if ch in RU_ALPHABET else unicodedata.normalize("NFC", "".join(c for c in parts if c not in VI_TONES))
        if base in RU_ALPHABET:
            letters.append(100 + RU_ALPHABET.index(base))
        elif base in VI_ALPHABET:
            letters.append(1 + VI_ALPHABET.index(base))
        else:
            letters.append(0)  # a space or other sign comes first
        tones.append(tone[0] if tone else 0)
    return letters, tones


# ---------------------------------------------------------------- reading


def read_blocks(path):
    text = pathlib.Path(path).read_text(encoding="utf-8")
    return [b.split("\n") for b in re.split(r"\n[ \t]*\n", text.strip("\n")) if b.strip()]


def write_blocks(path, blocks):
    pathlib.Path(path).write_text("\n\n".join("\n".join(b) for b in blocks) + "\n", encoding="utf-8")


# The tone mark of an open syllable ending in oa, oe or uy (not after q) sits
# on the last vowel: hoà, khoẻ, thuỷ, as the Vietnamese spell-checker wants.
OPEN_CLUSTER = re.compile(r"(?<![qQ])([oO](?=[\u0300\u0301\u0309\u0303\u0323][aAeE])|[uU](?=[\u0300\u0301\u0309\u0303\u0323][yY]))"
                          r"([\u0300\u0301\u0309\u0303\u0323])([aAeEyY])(?![^\W\d_])")


def tidy(line):
    line = unicodedata.normalize("NFC", line.rstrip())
    if re.search(r"[A-Za-z]", line):
        line = unicodedata.normalize("NFC", OPEN_CLUSTER.sub(r"\1\3\2", unicodedata.normalize("NFD", line)))
    return line


# ------------------------------------------------------------------ check

WORD = re.compile(r"[^\W\d_]+")


def layout_problems(blocks, variant):
    codes = LINE_CODES[variant]
    inner = set(codes) | set(EXTRA_CODES[variant])
    problems, seen, previous = [], {}, None
    for block in blocks:
        head, body = block[0], block[1:]
        where = repr(head)
        key = head.casefold()
        if key in seen:
            problems.append(f"{where}: duplicate headword")
        seen[key] = True
        if previous is not None and sort_key(previous) >= sort_key(head):
            problems.append(f"{where}: out of order after {previous!r}")
        previous = head
        if head != head.strip() or head[:1] in inner or any(c in inner for c in head):
            problems.append(f"{where}: headword with a code character or spaces around it")
        if not body or not (body[0] == "@" + head or body[0].startswith("@" + head + " [")):
            problems.append(f"{where}: the body must start with @{head}")
        if len(body) < 3 or body[1][:1] != "*" or not any(l[:1] == "-" for l in body):
            problems.append(f"{where}: a kind of word and a meaning must follow the headword")
        for i, line in enumerate(body):
            code, text = line[:1], line[1:]
            if code not in codes:
                problems.append(f"{where}: a line that starts with no code: {line!r}")
                continue
            if tidy(line) != line:
                problems.append(f"{where}: not NFC, trailing blanks or a tone mark off the last vowel of oa, oe, uy: {line!r}")
            if code == "@" and i == 0 and variant == "IpaFull":
                text = PRONUNCIATION.sub("", text)
            stray = [c for c in text if c in inner]
            if stray:
                problems.append(f"{where}: code character {''.join(stray)!r} inside the text: {line!r}")
            if text != text.strip() or "  " in text or not text.strip():
                problems.append(f"{where}: empty field or extra spaces: {line!r}")
            if line.count("(") != line.count(")") or line.count("«") != line.count("»"):
                problems.append(f"{where}: unbalanced parentheses or quotes: {line!r}")
            if code == "@" and i != 0:
                problems.append(f"{where}: a second headword line")
            if code == "+" and (i == 0 or body[i - 1][:1] != "="):
                problems.append(f"{where}: a translation that follows no example: {line!r}")
            if code == "*" and not known_kind(text):
                problems.append(f"{where}: unknown kind of word {text!r}")
    return problems


def words_by_language(blocks, variant):
    ru, vi = Counter(), Counter()
    for block in blocks:
        for line in block[:1] + block[1:]:
            text = line if line is block[0] else line[1:]
            if line[:1] == "@" and variant == "IpaFull":
                text = PRONUNCIATION.sub("", text)
            text = text.replace("\u0301", "")
            for word in WORD.findall(text):
                (ru if re.search("[а-яёА-ЯЁ]", word) else vi)[word] += 1
    return ru, vi


def hunspell_rejects(dictionary, words):
    if not words:
        return []
    out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return sorted(set(out.split()))


def accepted_exceptions():
    if not EXCEPTIONS.exists():
        return set()
    return {l.split("#")[0].strip() for l in EXCEPTIONS.read_text(encoding="utf-8").splitlines()} - {""}


def check(path, pane):
    variant = PANE_VARIANT[pane]
    blocks = read_blocks(path)
    problems = layout_problems(blocks, variant)
    ru, vi = words_by_language(blocks, variant)
    exceptions = accepted_exceptions()
    for word in vi:
        problem = None if word in exceptions else syllable_problem(word)
        if problem:
            problems.append(f"{word}: {problem}")
    for p in problems:
        print(p)
    print(f"{path}: {len(blocks)} entries, {len(problems)} layout and syllable problems")
    failed = bool(problems)
    for name, dictionary, words in (("Russian", "ru_RU", ru), ("Vietnamese", "vi_VN", vi)):
        if not words:
            continue
        rejects = hunspell_rejects(dictionary, list(words))
        total = sum(words.values())
        rejected = sum(words[w] for w in rejects)
        left = [w for w in rejects if w not in exceptions]
        print(f"{name}: {len(words)} distinct words, {total} in all; {dictionary} rejects {len(rejects)} distinct "
              f"({100 * (1 - len(rejects) / len(words)):.2f}% of distinct, {100 * (total - rejected) / total:.2f}% "
              f"of all words accepted); not among the exceptions: {' '.join(left) or 'none'}")
        failed = failed or bool(left)
    return 1 if failed else 0


# ------------------------------------------------------------------ merge


def merge(path, batches):
    blocks = [[tidy(line) for line in b] for b in read_blocks(path)]
    known = {b[0].casefold() for b in blocks}
    refused = []
    for batch in batches:
        for block in read_blocks(batch):
            block = [tidy(line) for line in block]
            if block[0].casefold() in known:
                refused.append(block[0])
                continue
            known.add(block[0].casefold())
            blocks.append(block)
    blocks.sort(key=lambda b: sort_key(b[0]))
    write_blocks(path, blocks)
    print(f"{len(blocks)} entries; refused as already present: {' '.join(refused) or 'none'}")


# ----------------------------------------------------------------- render


def render(lexorin, path, pane):
    """Each headword must be found as itself and read as its lines with only
    the leading code turned into the pane's bullet (and the pronunciation's
    brackets into spaces); a code character inside the text would show as
    a bullet or a space of its own and fail the comparison."""
    variant = PANE_VARIANT[pane]
    codes = LINE_CODES[variant]
    look_alikes = LOOK_ALIKES.get(variant, {})
    blocks = read_blocks(path)
    with tempfile.TemporaryDirectory() as data:
        base = pathlib.Path(path).stem
        subprocess.run([lexorin, "import", "text", str(path), f"{data}/{base}"], check=True, stdout=subprocess.DEVNULL)
        words = pathlib.Path(data) / "words.txt"
        words.write_text("".join(b[0] + "\n" for b in blocks), encoding="utf-8")
        out = subprocess.run([lexorin, "--data", data, "lookup", "--pane", pane, "--json", "--batch", str(words)],
                             capture_output=True, text=True, check=True).stdout.splitlines()
    problems = []

    def shown_line(line):
        text = line[1:]
        if line[0] == "@" and variant == "IpaFull":
            text = PRONUNCIATION.sub(lambda m: "  " + m.group(1) + " ", text)
        return codes[line[0]] + text.translate(look_alikes)

    for block, line in zip(blocks, out, strict=True):
        result = json.loads(line)
        if result.get("headword") != block[0]:
            problems.append(f"{block[0]!r}: the lookup found {result.get('headword')!r}")
            continue
        shown = "".join(r["text"] for r in result["runs"])
        expected = "\n".join(shown_line(l) for l in block[1:])
        if shown != expected:
            at = next((i for i, (a, b) in enumerate(zip(shown, expected)) if a != b), min(len(shown), len(expected)))
            problems.append(f"{block[0]!r}: shown as {shown[max(0, at - 20):at + 20]!r}, "
                            f"written {expected[max(0, at - 20):at + 20]!r}")
    for p in problems:
        print(p)
    print(f"{len(blocks)} entries rendered in {pane}, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) == 3 and args[0] == "check":
        sys.exit(check(args[1], args[2]))
    elif len(args) >= 2 and args[0] == "merge":
        merge(args[1], args[2:])
    elif len(args) == 4 and args[0] == "render":
        sys.exit(render(args[1], args[2], args[3]))
    else:
        print(__doc__)
        sys.exit(2)
