#!/usr/bin/env python3
"""Checks, merges and renders a starter source of a Russian or Vietnamese pane.

  starter_source.py check PANE [SOURCE]          layout, mark-up, sort order,
                                                 syllables, spelling
  starter_source.py merge PANE BATCH... [--into SOURCE]
                                                 adds the entries of each batch
                                                 in sorted place; refuses a
                                                 headword that is there already
  starter_source.py tidy PANE [SOURCE]           NFC, tone marks of oa, oe, uy
                                                 on the last vowel, sorted order
  starter_source.py render PANE LEXORIN [SOURCE] imports SOURCE with the program
                                                 and checks that the pane shows
                                                 every entry as written
  starter_source.py agree [--list]               how often the Russian-Vietnamese
                                                 and Vietnamese-Russian sources
                                                 translate each other back

PANE is RusViet (data/sources/ngaviet.txt) or VietRus (data/sources/vietnga.txt).

A source entry is one block: the headword line, then body lines that each
start with a code of the pane's mark-up: @ headword with its pronunciation in
square brackets, * kind of word, - meaning, = example, + its translation.
These panes read the full phonetic mark-up, where @ * - = + ! { } [ ] and the
two daggers are codes wherever they stand; so none of them may appear inside
the text, and the brackets only around the pronunciation. A hyphen inside
text is written as U+2010 (что‐то, по‐русски).

Russian words are spelt with ё and without stress marks; the stress is shown
in the pronunciation. Vietnamese words are in NFC with the tone mark where
hunspell's Vietnamese dictionary wants it (hoà, khoẻ, thuỷ). A Vietnamese
headword in a batch may leave its pronunciation out ("@nhà"): merge writes
it in Hanoi speech from the spelling, the way the existing entries show it.

Spelling goes through hunspell: Cyrillic words through ru_RU (stress marks
stripped), Latin words through vi_VN and the syllable check. Real words the
dictionaries lack are listed in <base>_spelling_exceptions.txt beside this
script, one a line with a note after #.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from vietanh_check import hunspell_rejects, strip_tone, syllable_problem  # noqa: E402

SOURCES = os.path.join(HERE, "..", "sources")
PANES = {
    # pane: (base name, language of the headwords)
    "RusViet": ("ngaviet", "ru"),
    "VietRus": ("vietnga", "vi"),
}
LINE_CODES = "@*-=+!"
INNER_CODES = set("@*-=+!{}[]‡†")
STRESS = "\u0301"

# ------------------------------------------------------------------ files


def read_blocks(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return [b.split("\n") for b in re.split(r"\n[ \t]*\n", text.strip("\n")) if b.strip()]


def write_blocks(path, blocks):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n\n".join("\n".join(b) for b in blocks) + "\n")


def exceptions_of(base):
    path = os.path.join(HERE, f"{base}_spelling_exceptions.txt")
    words = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                word = line.split("#", 1)[0].strip()
                if word:
                    words.add(word)
    return words


# ------------------------------------------------------------- sort order

RU_ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
VI_ALPHABET = "aăâbcdđeêghiklmnoôơpqrstuưvxy"
# Tones in dictionary order: level, falling, dipping, tumbling, rising, heavy.
VI_TONE_ORDER = [None, "\u0300", "\u0309", "\u0303", "\u0301", "\u0323"]


def ru_key(headword):
    return [RU_ALPHABET.find(c) if c in RU_ALPHABET else 100 + ord(c) for c in headword.lower()]


def vi_key(headword):
    letters, tones = [], []
    for word in headword.lower().split(" "):
        stripped = strip_tone(word) or (word, None, None)
        base, tone = stripped[0], stripped[1]
        letters += [VI_ALPHABET.find(c) if c in VI_ALPHABET else 100 + ord(c) for c in base] + [-1]
        tones.append(VI_TONE_ORDER.index(tone))
    return (letters, tones)


SORT_KEYS = {"ru": ru_key, "vi": vi_key}

# ------------------------------------------------------- tidying a line

# The tone mark of an open syllable ending in oa, oe or uy (not after q)
# sits on the last vowel: hoà, khoẻ, thuỷ.
OPEN_CLUSTER = re.compile(r"(?<![qQ])([oO](?=[\u0300\u0301\u0309\u0303\u0323][aAeE])|[uU](?=[\u0300\u0301\u0309\u0303\u0323][yY]))"
                          r"([\u0300\u0301\u0309\u0303\u0323])([aAeEyY])(?![^\W\d_])")


def tone_on_last_vowel(text):
    # Only Latin words: a Cyrillic у with a stress mark is no Vietnamese uy.
    decomposed = unicodedata.normalize("NFD", text)
    return unicodedata.normalize("NFC", OPEN_CLUSTER.sub(r"\1\3\2", decomposed))


def tidy_line(line):
    line = unicodedata.normalize("NFC", line.rstrip())
    if line.startswith("@") and "[" in line:
        head, pron = line.split("[", 1)
        return tone_on_last_vowel(head) + "[" + pron
    return tone_on_last_vowel(line)


# ------------------------------------------------ Vietnamese pronunciation

VI_ONSETS = [("ngh", "ŋ"), ("ng", "ŋ"), ("nh", "ɲ"), ("ch", "tɕ"), ("gh", "ɣ"), ("gi", "z"), ("kh", "x"),
             ("ph", "f"), ("th", "tʰ"), ("tr", "tɕ"), ("qu", "kw"), ("b", "ɓ"), ("c", "k"), ("d", "z"),
             ("đ", "ɗ"), ("g", "ɣ"), ("h", "h"), ("k", "k"), ("l", "l"), ("m", "m"), ("n", "n"), ("p", "p"),
             ("r", "z"), ("s", "s"), ("t", "t"), ("v", "v"), ("x", "s"), ("", "")]
VI_TONE_LETTERS = {None: "˧˧", "\u0300": "˨˩", "\u0301": "˧˥", "\u0309": "˧˩˧", "\u0303": "˧ˀ˥", "\u0323": "˨˩ˀ"}
# Rimes whose sound is not the sum of their letters; the rest are read
# vowel by vowel and final by final.
VI_RIMES = {
    "anh": "ajŋ", "ach": "ajk", "ênh": "ejŋ", "êch": "ejk", "inh": "iŋ", "ich": "ik",
    "ai": "aːj", "ay": "aj", "ây": "əj", "ao": "aːw", "au": "aw", "âu": "əw",
    "oi": "ɔj", "ôi": "oj", "ơi": "əːj", "ui": "uj", "ưi": "ɨj", "iu": "iw", "êu": "ew",
    "eo": "ɛw", "ưu": "ɨw", "ia": "iə", "ua": "uə", "ưa": "ɨə", "uôi": "uəj", "ươi": "ɨəj",
    "iêu": "iəw", "yêu": "iəw", "ươu": "ɨəw", "uy": "wi", "uya": "wiə", "uyu": "wiw",
}
VI_VOWELS = {"a": "aː", "ă": "a", "â": "ə", "e": "ɛ", "ê": "e", "i": "i", "y": "i", "o": "ɔ", "ô": "o",
             "ơ": "əː", "u": "u", "ư": "ɨ", "iê": "iə", "yê": "iə", "uô": "uə", "ươ": "ɨə", "oo": "ɔ"}
VI_FINALS = {"": "", "c": "k", "ch": "k", "m": "m", "n": "n", "ng": "ŋ", "nh": "ŋ", "p": "p", "t": "t"}


def vi_rime_ipa(rime):
    glide = ""
    if rime[:1] in "ou" and len(rime) > 1 and rime[1] in "aăâeêiơy" and rime not in VI_RIMES \
            and not rime.startswith(("ui", "ơi", "oi", "ôi")):
        glide, rime = "w", rime[1:]
        if rime == "y":
            rime = "i"
    if rime in VI_RIMES:
        return glide + VI_RIMES[rime]
    for vowel in sorted(VI_VOWELS, key=len, reverse=True):
        if rime.startswith(vowel) and rime[len(vowel):] in VI_FINALS:
            return glide + VI_VOWELS[vowel] + VI_FINALS[rime[len(vowel):]]
    raise ValueError(rime)


def vi_syllable_ipa(word):
    base, tone, _ = strip_tone(word.lower())
    for onset, sound in VI_ONSETS:
        if base.startswith(onset):
            rime = base[len(onset):]
            if onset == "gi" and (not rime or rime[0] not in "aăâeêoôơuưy"):
                rime = "i" + rime
            if onset == "qu" and rime.startswith("y"):
                return sound[:-1] + "w" + vi_rime_ipa("i" + rime[1:]) + VI_TONE_LETTERS[tone]
            try:
                return sound + vi_rime_ipa(rime) + VI_TONE_LETTERS[tone]
            except ValueError:
                continue
    raise ValueError(f"no pronunciation for {word}")


def vi_ipa(headword):
    return " ".join(vi_syllable_ipa(w) for w in headword.split(" "))


# ---------------------------------------------------------------- checks

CYRILLIC = re.compile(r"[\u0400-\u04ff]")
WORD = re.compile(r"[^\W\d_]+(?:\u0301[^\W\d_]*)*")


def words_of(text):
    return [w for w in WORD.findall(text)]


def check(pane, path):
    base, language = PANES[pane]
    key = SORT_KEYS[language]
    blocks = read_blocks(path)
    problems = []
    accepted = exceptions_of(base)
    ru_words, vi_words = {}, {}
    previous = None
    for block in blocks:
        head = block[0]
        where = repr(head)
        if previous is not None and key(previous) >= key(head):
            problems.append(f"{where}: out of order or duplicate after {previous!r}")
        previous = head
        if head != head.strip() or head[:1] in LINE_CODES or any(c in INNER_CODES for c in head):
            problems.append(f"{where}: headword with spaces around it or a code character")
        body = block[1:]
        if not body or not re.fullmatch(re.escape("@" + head) + r" \[[^\[\]@*=+!{}‡†]+\]", body[0]):
            problems.append(f"{where}: second line is not '@{head} [pronunciation]'")
        elif language == "vi":
            try:
                if body[0] != f"@{head} [{vi_ipa(head)}]":
                    problems.append(f"{where}: pronunciation differs from the spelling's [{vi_ipa(head)}]")
            except ValueError as error:
                problems.append(f"{where}: {error}")
        elif "ˈ" not in body[0] and len(re.findall("[аеёиоуыэюя]", head)) > 1:
            problems.append(f"{where}: a pronunciation without stress")
        if len(body) < 3 or body[1][:1] != "*" or body[2][:1] not in "-*":
            problems.append(f"{where}: a kind of word and a meaning must follow the headword")
        for i, line in enumerate(body):
            if unicodedata.normalize("NFC", line) != line:
                problems.append(f"{where}: not NFC: {line}")
            elif tidy_line(line) != line:
                problems.append(f"{where}: trailing blanks or a tone mark off the last vowel of oa, oe, uy: {line}")
            if not line or line[0] not in LINE_CODES:
                problems.append(f"{where}: a line with no code: {line!r}")
                continue
            text = line[1:]
            if i == 0:
                text = text.split(" [", 1)[0]
            if not text.strip() or text != text.strip() or "  " in text:
                problems.append(f"{where}: empty field or extra spaces: {line!r}")
            stray = [c for c in text if c in INNER_CODES]
            if stray:
                problems.append(f"{where}: code character {''.join(stray)!r} inside: {line}")
            if STRESS in text:
                problems.append(f"{where}: a stress mark in the text (the pronunciation shows it): {line}")
            if line[0] == "@" and i:
                problems.append(f"{where}: a second headword line")
            if line[0] == "=" and (i + 1 >= len(body) or body[i + 1][:1] != "+"):
                problems.append(f"{where}: an example without its translation: {line}")
            if line[0] == "+" and body[i - 1][:1] != "=":
                problems.append(f"{where}: a translation that follows no example: {line}")
            for word in words_of(text):
                if CYRILLIC.search(word):
                    ru_words.setdefault(word, head)
                else:
                    vi_words.setdefault(word, head)
                    problem = None if word in accepted else syllable_problem(word)
                    if problem:
                        problems.append(f"{where}: {word}: {problem}")
    report = [f"{len(blocks)} entries; {len(ru_words)} Russian and {len(vi_words)} Vietnamese distinct words"]
    vi_rejected = hunspell_rejects("vi_VN", vi_words)
    if vi_rejected is None:
        report.append("hunspell not installed: spelling not checked")
        return problems, report
    # hunspell's Russian dictionary wants е where a word has ё.
    ru_plain = {w: w.replace("ё", "е").replace("Ё", "Е") for w in ru_words}
    rejected_as_written = hunspell_rejects("ru_RU", set(ru_words))
    rejected_with_e = hunspell_rejects("ru_RU", set(ru_plain.values()))
    ru_rejected = {w for w in ru_words if w in rejected_as_written and ru_plain[w] in rejected_with_e}
    for name, rejected, words in (("ru_RU", ru_rejected, ru_words), ("vi_VN", vi_rejected, vi_words)):
        kept = rejected & accepted
        report.append(f"{name} accepts {100 * (1 - len(rejected) / max(1, len(words))):.1f}% of {len(words)} words "
                      f"({len(rejected)} rejected, {len(kept)} of them listed as exceptions)")
        problems += [f"{words[w]!r}: {name} rejects {w}" for w in sorted(rejected - accepted)]
    return problems, report


# ----------------------------------------------------------------- merge


def complete(block, language):
    block = [tidy_line(line) for line in block]
    if language == "vi" and len(block) > 1 and block[1] == "@" + block[0]:
        block[1] = f"@{block[0]} [{vi_ipa(block[0])}]"
    return block


def merge(pane, batches, path):
    _, language = PANES[pane]
    blocks = [complete(b, language) for b in read_blocks(path)]
    known = {b[0].lower() for b in blocks}
    refused, added = [], 0
    for batch in batches:
        for block in read_blocks(batch):
            block = complete(block, language)
            if block[0].lower() in known:
                refused.append(block[0])
                continue
            known.add(block[0].lower())
            blocks.append(block)
            added += 1
    blocks.sort(key=lambda b: SORT_KEYS[language](b[0]))
    write_blocks(path, blocks)
    print(f"{added} added, {len(blocks)} entries; refused as already there: {' '.join(refused) or 'none'}")


# ---------------------------------------------------------------- render

# What the full phonetic mark-up shows for each code it meets, and the
# phonetic characters it shows as look-alikes.
SHOWN = {"@": "◊ ", "!": "▫ ", "*": " ", "-": "▪", "=": "◦ ", "+": " ", "[": " ", "]": " "}
LOOK_ALIKES = str.maketrans({"ə": "з", "ɔ": "o", "ʃ": "∫", "ɳ": "ŋ", "ɑ": "α", "ʌ": "Δ", "ʤ": "З"})


def expected_view(body):
    lines = []
    for line in body:
        shown = SHOWN[line[0]] + line[1:]
        if line[0] == "@":
            head, pron = line[1:].split(" [", 1)
            shown = SHOWN["@"] + head + " " + SHOWN["["] + pron[:-1] + SHOWN["]"]
        lines.append(shown.translate(LOOK_ALIKES))
    return "\n".join(lines)


def render(pane, program, path):
    """Imports the source as the build does and looks every headword up in
    the pane: each must come back as itself, its lines shown with only their
    codes turned into bullets. A code character inside the text would make a
    bullet or a colour change of its own and fail the comparison."""
    base, _ = PANES[pane]
    blocks = read_blocks(path)
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([program, "import", "text", path, os.path.join(folder, base)], check=True, capture_output=True)
        words = os.path.join(folder, "words.txt")
        with open(words, "w", encoding="utf-8") as f:
            f.write("".join(b[0] + "\n" for b in blocks))
        result = subprocess.run([program, "--data", folder, "lookup", "--pane", pane, "--json", "--batch", words],
                                check=True, capture_output=True, text=True)
    answers = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    if len(answers) != len(blocks):
        problems.append(f"{len(blocks)} headwords looked up, {len(answers)} answers")
    for block, answer in zip(blocks, answers):
        shown = "".join(run["text"] for run in answer.get("runs", []))
        if answer.get("headword") != block[0]:
            problems.append(f"{block[0]!r}: the lookup found {answer.get('headword')!r}")
        elif shown != expected_view(block[1:]):
            problems.append(f"{block[0]!r}: shown as {shown!r}")
    return problems, [f"{len(answers)} entries rendered in {pane}"]


# ------------------------------------------------------------- agreement


def meanings(block):
    """The translations a block gives: its meaning lines cut at commas and
    semicolons, with the notes in parentheses left out."""
    found = []
    for line in block[1:]:
        if line.startswith("-"):
            text = re.sub(r"\([^)]*\)", "", line[1:])
            found += [part.strip().lower() for part in re.split(r"[,;]", text) if part.strip()]
    return found


def agreement(forward, backward):
    """For every headword of `backward` that `forward` gives as a translation
    of one of its headwords: does `backward` give that headword back among
    the translations of it? Returns (pairs, gaps)."""
    # The way back counts wherever the reverse entry names the word in a
    # meaning, a note in parentheses included (есть (сов. съесть)).
    back = {b[0].lower(): " ; ".join(l[1:].lower() for l in b[1:] if l.startswith("-")) for b in backward}
    pairs, gaps = 0, []
    for block in forward:
        head = block[0].lower()
        for translation in dict.fromkeys(meanings(block)):
            if translation not in back or translation == head:
                continue
            pairs += 1
            if not re.search(r"(?<!\w)" + re.escape(head) + r"(?!\w)", back[translation]):
                gaps.append((block[0], translation))
    return pairs, gaps


def agree(show):
    ru_vi = read_blocks(os.path.join(SOURCES, "ngaviet.txt"))
    vi_ru = read_blocks(os.path.join(SOURCES, "vietnga.txt"))
    report = []
    for name, forward, backward in (("Russian-Vietnamese", ru_vi, vi_ru), ("Vietnamese-Russian", vi_ru, ru_vi)):
        pairs, gaps = agreement(forward, backward)
        report.append(f"{name}: {pairs} translations are headwords of the reverse dictionary; "
                      f"{pairs - len(gaps)} of them ({100 * (pairs - len(gaps)) / max(1, pairs):.1f}%) translate back")
        if show:
            report += [f"  {head} -> {translation}: not back" for head, translation in gaps]
    print("\n".join(report))
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "agree":
        return agree("--list" in argv)
    if len(argv) < 3 or argv[2] not in PANES:
        print(__doc__)
        return 2
    command, pane, rest = argv[1], argv[2], argv[3:]
    default = os.path.join(SOURCES, PANES[pane][0] + ".txt")
    if command == "check":
        problems, report = check(pane, rest[0] if rest else default)
    elif command == "render" and rest:
        problems, report = render(pane, rest[0], rest[1] if len(rest) > 1 else default)
    elif command == "merge" and rest:
        into = rest[rest.index("--into") + 1] if "--into" in rest else default
        batches = [r for r in rest if r not in ("--into", into)]
        merge(pane, batches, into)
        return 0
    elif command == "tidy":
        merge(pane, [], rest[0] if rest else default)
        return 0
    else:
        print(__doc__)
        return 2
    print("\n".join(problems + report))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
