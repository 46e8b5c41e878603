#!/usr/bin/env python3
"""Merges and checks the sources of the six single dictionaries.

  singles_check.py merge NAME BATCH...   adds the entries of the batch files to
                                         data/sources/NAME.txt in the file's
                                         order; a headword already there is
                                         refused. Lines are put in NFC, hyphens
                                         inside text become U+2010 and the tone
                                         mark of oa, oe, uy goes on the last vowel
                                         (with no batch only the source is tidied)
  singles_check.py check [NAME...]       layout, mark-up characters inside text,
                                         Vietnamese syllables and hunspell
  singles_check.py render LEXORIN [NAME...]
                                         imports each source with the program and
                                         looks every headword up the way the window
                                         shows a single dictionary

NAME is one of AnhAnhTinHoc, AnhVietTinHoc, DucViet, VietDuc, HanViet,
NhatViet; without one, all six. The window shows these dictionaries in the
selectable pane, whose mark-up reads @ * - = + ! at the start of a line and
{ } [ ] ‡ † anywhere, and shows a few phonetic characters as look-alikes. The
computing English-English source is in its own layout: the headword, the
headword with its pronunciation, [kind of word] lines and numbered meanings
with their {"examples"}; its brackets are meant as mark-up.

The X-Vietnamese sources are sorted alphabetically (the computing ones) or
grouped by kind of word, most frequent first (the others): a new entry then
goes after the last entry of its kind. Words the spell-checkers lack but
that are right where they stand are in singles_spelling_exceptions.txt beside
this script. Korean and Japanese text is not spell-checked (read it by eye).
"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unicodedata
from collections import Counter
from dataclasses import dataclass

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from anhviet_entries import hunspell_rejects, read_blocks, tone_on_last_vowel, write_blocks  # noqa: E402
from vietanh_check import syllable_problem  # noqa: E402
from vietnamese_ipa import word_ipa  # noqa: E402

SOURCES = HERE.parent / "sources"
EXCEPTIONS = HERE / "singles_spelling_exceptions.txt"


@dataclass(frozen=True)
class Single:
    layout: str          # "codes" (@ * - = + !) or "brackets"
    order: str           # "alphabetical" or "by kind"
    foreign: str | None  # hunspell dictionary of the other language, None for Korean and Japanese
    vietnamese: str      # line codes whose text is Vietnamese
    head_is_vietnamese: bool = False
    # Letters the file's pronunciations write otherwise (German r is ʁ).
    not_in_pronunciation: str = ""


SINGLES = {
    "AnhAnhTinHoc": Single("brackets", "alphabetical", "en_US", ""),
    "AnhVietTinHoc": Single("codes", "alphabetical", "en_US", "*-+"),
    "DucViet": Single("codes", "by kind", "de_DE", "*-+", not_in_pronunciation="r"),
    "VietDuc": Single("codes", "by kind", "de_DE", "*=", head_is_vietnamese=True),
    "HanViet": Single("codes", "by kind", None, "*-+"),
    "NhatViet": Single("codes", "by kind", None, "*-+"),
}

LINE_CODES = "@*-=+!"
# Codes of the selectable pane that may appear anywhere in a line.
INNER_CODES = set(LINE_CODES + "{}[]‡†#")
KINDS = ["danh từ", "động từ", "ngoại động từ", "nội động từ", "tính từ", "phó từ", "trạng từ", "đại từ",
         "giới từ", "liên từ", "số từ", "trợ từ", "tiểu từ", "thán từ", "mạo từ", "định từ", "loại từ",
         "từ đáp", "trợ động từ", "tính từ đuôi", "cụm từ", "câu chào", "đuôi câu", "tiền tố", "hậu tố",
         "noun", "verb", "adjective", "adverb", "abbreviation", "preposition"]
WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")
PRONUNCIATION = re.compile(r"/[^/]*/|\[[^\]]*\]")


def source_of(name):
    return SOURCES / f"{name}.txt"


def tidy(line, single):
    line = unicodedata.normalize("NFC", line.rstrip())
    if single.layout == "codes" and line[:1] in LINE_CODES:
        # A hyphen inside the text would be read as the meaning bullet.
        line = line[:1] + line[1:].replace("-", "\u2010")
    elif single.layout == "brackets" and not line.startswith("["):
        line = line.replace("-", "\u2010")
    return tone_on_last_vowel(line)


def kind_of(block):
    """The kind of word of an entry's first kind line, as one of KINDS."""
    for line in block[1:]:
        if line[:1] == "*" or line[:1] == "[":
            text = line[1:].strip("]")
            known = [k for k in KINDS if text.startswith(k)]
            return max(known, key=len) if known else text
    return ""


def kind_head(block):
    """The first kind line up to its first comma or parenthesis."""
    for line in block[1:]:
        if line[:1] == "*":
            return re.split(r"[,(]", line[1:])[0].strip()
    return ""


def sort_key(headword):
    return headword.upper()


def merge(name, batches):
    single = SINGLES[name]
    blocks = [[tidy(l, single) for l in b] for b in read_blocks(source_of(name))]
    known = {b[0].casefold() for b in blocks}
    refused = []
    for batch in batches:
        for block in read_blocks(pathlib.Path(batch)):
            block = [tidy(l, single) for l in block]
            if single.head_is_vietnamese and block[1:2] == ["@" + block[0]]:
                block[1] += f" [{word_ipa(block[0])}]"  # a batch may leave the pronunciation out
            if block[0].casefold() in known:
                refused.append(block[0])
                continue
            known.add(block[0].casefold())
            if single.order == "alphabetical":
                blocks.append(block)
                continue
            # After the last entry of the same kind ("đại từ nhân xưng"),
            # else after the last of the same class ("đại từ").
            same = ([i for i, b in enumerate(blocks) if kind_head(b) == kind_head(block)]
                    or [i for i, b in enumerate(blocks) if kind_of(b) == kind_of(block)])
            blocks.insert(same[-1] + 1 if same else len(blocks), block)
    if single.order == "alphabetical":
        blocks.sort(key=lambda b: sort_key(b[0]))
    write_blocks(source_of(name), blocks)
    print(f"{name}: {len(blocks)} entries; refused as already present: {' '.join(refused) or 'none'}")


# ---------------------------------------------------------------- layout


def line_problems(line, single):
    """Problems of one body line, in either layout."""
    problems = []
    if unicodedata.normalize("NFC", line) != line:
        problems.append("not in NFC")
    elif tidy(line, single) != line:
        problems.append("trailing blanks, a hyphen inside text or a tone mark off the last vowel of oa, oe, uy")
    if line.count("(") != line.count(")"):
        problems.append("unbalanced parentheses")
    if single.layout == "codes":
        if not line or line[0] not in LINE_CODES:
            return problems + ["no code at the start"]
        if len(line.strip()) < 2 or line[1:] != line[1:].strip() or "  " in line:
            problems.append("empty field or extra spaces")
        text = line[1:]
    else:
        # [kind], then numbered meanings whose examples are {"quoted"}.
        if re.fullmatch(r"\[[a-z ]+\]", line):
            return problems
        text = re.sub(r' \{"[^"{}\[\]]+"\}', "", line)
        if not re.match(r"(\d+\. |Synonyms: |See also: )", text):
            problems.append("neither a [kind], a numbered meaning nor a Synonyms or See also line")
    stray = [c for c in text if c in INNER_CODES]
    if stray:
        problems.append(f"code character {''.join(stray)!r} inside the text")
    return problems


def layout_problems(name, blocks):
    single = SINGLES[name]
    problems = []
    seen = {}
    previous = None
    for number, block in enumerate(blocks, 1):
        head, body = block[0], block[1:]
        where = f"{name} {head!r}"
        if head != head.strip() or head[0] in INNER_CODES:
            problems.append(f"{where}: headword with spaces around it or starting with a code")
        if head.casefold() in seen:
            problems.append(f"{where}: duplicate of entry {seen[head.casefold()]}")
        seen.setdefault(head.casefold(), number)
        if single.order == "alphabetical" and previous is not None and sort_key(previous) > sort_key(head):
            problems.append(f"{where}: out of order after {previous!r}")
        previous = head
        first = ("@" if single.layout == "codes" else "") + head + " "
        if not body or not body[0].startswith(first) or not PRONUNCIATION.fullmatch(body[0][len(first):]):
            problems.append(f"{where}: second line is not '{first}' with a /pronunciation/ or [pronunciation]")
        elif any(c in PRONUNCIATION.search(body[0]).group(0) for c in single.not_in_pronunciation):
            problems.append(f"{where}: the pronunciation has one of {single.not_in_pronunciation!r}: {body[0]!r}")
        elif single.head_is_vietnamese and body[0] != f"@{head} [{word_ipa(head)}]":
            problems.append(f"{where}: the pronunciation is not [{word_ipa(head)}]")
        for i, line in enumerate(body[1:], 1):
            for p in line_problems(line, single):
                problems.append(f"{where}: {p}: {line!r}")
            if line[:1] == "@":
                problems.append(f"{where}: a second headword line")
            if line[:1] == "=" and (i + 1 >= len(body) or body[i + 1][:1] != "+"):
                problems.append(f"{where}: example without translation: {line!r}")
            if line[:1] == "+" and body[i - 1][:1] != "=":
                problems.append(f"{where}: translation without example: {line!r}")
        kind, meaning = ("*", "-") if single.layout == "codes" else ("[", "1. ")
        if not any(l.startswith(kind) for l in body) or not any(l.startswith(meaning) for l in body):
            problems.append(f"{where}: no kind of word or no meaning")
    return problems


# ---------------------------------------------------------------- spelling


def is_latin(word):
    return all("LATIN" in unicodedata.name(c, "") for c in word)


def words_by_language(name, blocks):
    """Latin-script words of the Vietnamese and of the other language's lines."""
    single = SINGLES[name]
    vi, other = Counter(), Counter()
    for block in blocks:
        (vi if single.head_is_vietnamese else other).update(WORD.findall(block[0]))
        for line in block[2:]:
            code = line[:1] if single.layout == "codes" else ""
            text = line[1:] if single.layout == "codes" else re.sub(r"^\d+\. |^\[.*\]$", "", line)
            (vi if code and code in single.vietnamese else other).update(WORD.findall(text))
    for words in (vi, other):
        for word in [w for w in words if not is_latin(w)]:
            del words[word]
    return vi, other


def accepted_exceptions():
    if not EXCEPTIONS.exists():
        return set()
    return {l.split("#")[0].strip() for l in EXCEPTIONS.read_text(encoding="utf-8").splitlines()} - {""}


def spelling(name, blocks, exceptions):
    """Problems and a report line. Either language's lines name words of the
    other ("cách 2: des", "sein (nối chủ ngữ ...)"): a word the line's
    dictionary rejects but the other accepts is counted with the other."""
    single = SINGLES[name]
    vi, other = words_by_language(name, blocks)
    if single.foreign and single.vietnamese:
        vi_in_other = set(hunspell_rejects(single.foreign, list(other)))
        vi_in_other -= set(hunspell_rejects("vi_VN", list(vi_in_other)))
        other_in_vi = set(hunspell_rejects("vi_VN", list(vi)))
        other_in_vi -= set(hunspell_rejects(single.foreign, list(other_in_vi)))
        for w in vi_in_other:
            vi[w] += other.pop(w)
        for w in other_in_vi:
            other[w] += vi.pop(w)
    problems, report, used = [], [], set()
    languages = [("Vietnamese", "vi_VN", vi)] + ([(single.foreign, single.foreign, other)] if single.foreign else [])
    for label, dictionary, words in languages:
        if not words:
            continue
        rejects = set(hunspell_rejects(dictionary, list(words)))
        total = sum(words.values())
        share = 100 * (total - sum(words[w] for w in rejects)) / total
        left = sorted(rejects - exceptions)
        used |= rejects & exceptions
        report.append(f"{name} {label}: {len(words)} distinct words, {total} in all, "
                      f"{share:.2f}% accepted; exceptions used {len(rejects & exceptions)}")
        problems += [f"{name}: {dictionary} rejects {w}" for w in left]
    for word in vi:
        # Loan words and abbreviations in plain letters (web, tivi, PNG) are
        # left to hunspell; a word with a diacritic must be a sound syllable.
        if word in exceptions or word.isascii():
            continue
        problem = syllable_problem(word)
        if problem:
            problems.append(f"{name}: {word}: {problem}")
    return problems, report, used


def check(names):
    exceptions = accepted_exceptions()
    problems, report, used = [], [], set()
    for name in names:
        blocks = read_blocks(source_of(name))
        problems += layout_problems(name, blocks)
        found, lines, uses = spelling(name, blocks, exceptions)
        problems += found
        used |= uses
        report.insert(0, f"{name}: {len(blocks)} entries")
        report += lines
    print("\n".join(problems + report))
    if len(names) == len(SINGLES) and exceptions - used:
        print(f"exceptions no longer needed: {' '.join(sorted(exceptions - used))}")
    return 1 if problems else 0


# ---------------------------------------------------------------- render

BULLETS = {"@": "◊ ", "*": " ", "-": "▪", "=": "◦ ", "+": " ", "!": "▫ "}
LOOK_ALIKES = str.maketrans("əɔʃɳɑʌʤ", "зo∫ŋαΔЗ")


def expected_text(name, block):
    # Brackets around a pronunciation, a kind of word or an example are
    # mark-up too: they change the colour and show as spaces.
    if SINGLES[name].layout == "codes":
        lines = [BULLETS[l[0]] + l[1:] for l in block[1:]]
    else:
        lines = block[1:]
    return re.sub(r"[{}\[\]]", " ", "\n".join(lines)).translate(LOOK_ALIKES)


def render(lexorin, names):
    """Imports each source as the build does and looks every headword up in
    the selectable pane: each must come back as itself, shown as its lines
    with only the mark-up turned into bullets and spaces. A code character
    inside text shows as a bullet or a space of its own and fails."""
    problems = []
    for name in names:
        blocks = read_blocks(source_of(name))
        with tempfile.TemporaryDirectory() as data:
            base = f"{data}/{name}"
            subprocess.run([lexorin, "import", "text", str(source_of(name)), base], check=True,
                           stdout=subprocess.DEVNULL)
            words = pathlib.Path(data) / "words.txt"
            words.write_text("".join(b[0] + "\n" for b in blocks), encoding="utf-8")
            out = subprocess.run([lexorin, "lookup", "--files", base, "--json", "--batch", str(words)],
                                 capture_output=True, text=True, check=True).stdout.splitlines()
        if len(out) != len(blocks):
            problems.append(f"{name}: {len(blocks)} headwords looked up, {len(out)} answers")
        for block, line in zip(blocks, out):
            result = json.loads(line)
            if result.get("headword") != block[0]:
                problems.append(f"{name} {block[0]!r}: lookup found {result.get('headword')!r}")
                continue
            shown = "".join(r["text"] for r in result["runs"])
            expected = expected_text(name, block)
            if shown != expected:
                at = next((i for i, (a, b) in enumerate(zip(shown, expected)) if a != b), min(len(shown), len(expected)))
                problems.append(f"{name} {block[0]!r}: shown as {shown[max(0, at - 20):at + 20]!r}, "
                                f"written {expected[max(0, at - 20):at + 20]!r}")
        print(f"{name}: {len(blocks)} entries rendered")
    print("\n".join(problems) or "no problems")
    return 1 if problems else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "merge" and argv[2] in SINGLES:
        merge(argv[2], argv[3:])
        return 0
    if len(argv) >= 2 and argv[1] == "check" and set(argv[2:]) <= SINGLES.keys():
        return check(argv[2:] or list(SINGLES))
    if len(argv) >= 3 and argv[1] == "render" and set(argv[3:]) <= SINGLES.keys():
        return render(argv[2], argv[3:] or list(SINGLES))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
