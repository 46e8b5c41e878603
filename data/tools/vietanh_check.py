#!/usr/bin/env python3
"""Checks the Vietnamese-English starter source and merges new batches into it.

  vietanh_check.py check [SOURCE]          structure, mark-up, syllables, spelling
  vietanh_check.py insert BATCH [SOURCE]   adds the entries of BATCH to SOURCE
  vietanh_check.py render LEXORIN [SOURCE] imports SOURCE with the program at
                                           LEXORIN and looks every headword up

The source is grouped by kind of word: nouns (with pronouns, numbers and
words of time at the head), then verbs from "đi", adjectives from "lớn" and
the function words from "là". `insert` puts each new entry at the end of the
group of the first kind its body names (a pronoun, number or classifier
after the last one of its kind), so the file keeps that order.

The body lines are in the mark-up of the Vietnamese-English pane: a line
starts with its code (@ headword, * kind of word, - meaning, = example,
+ its translation) and none of these characters may appear inside the text,
where the pane would read it as a code. The check also wants every
Vietnamese syllable well formed, in NFC, with its tone mark where
hunspell's Vietnamese dictionary wants it (hoà, khoẻ, thuỷ, but hoàn,
ngoài), and runs the words through hunspell's vi_VN and en_US dictionaries
when hunspell is installed. A word with non-ASCII letters on the English
side of a line is checked as Vietnamese.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SOURCE = os.path.join(HERE, "..", "sources", "vietanh.txt")

CODES = "@*-=+"
KINDS = {
    "danh từ", "động từ", "tính từ", "phó từ", "đại từ", "giới từ", "liên từ",
    "số từ", "trợ từ", "loại từ", "lượng từ", "thán từ",
}
# The first headword of each group after the nouns.
GROUP_STARTS = {"đi": "verb", "lớn": "adjective", "là": "function"}
NOUN_KINDS = {"danh từ", "đại từ", "số từ", "loại từ"}

# Exceptions the spell-checkers lack, reviewed by hand: real words.
ACCEPTED_VI = {
    "Huế",      # the city; the dictionary lacks the name
    "karaoke",  # a loan word, written as in English
}
ACCEPTED_EN = set()

# ---------------------------------------------------------------- parsing


def read_entries(path):
    """Returns [(line number, headword, [body lines])] and a list of errors."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    errors = []
    if text.startswith("\ufeff"):
        text = text[1:]
    if "\r" in text:
        errors.append("the file has CR characters")
    entries = []
    block, start = [], 0
    for number, line in enumerate(text.split("\n") + [""], 1):
        if line.strip() == "":
            if line:
                errors.append(f"{number}: a blank line with spaces")
            if block:
                entries.append((start, block[0], block[1:]))
            block = []
            continue
        if not block:
            start = number
        block.append(line)
    return entries, errors


def split_syllables(text):
    return re.findall(r"[^\W\d_]+", text)


def split_english(text):
    """Words with their apostrophes (didn't, one's)."""
    return [w.strip("'") for w in re.findall(r"[^\W\d_]+(?:'[^\W\d_]+)*", text)]


# ------------------------------------------------------ Vietnamese syllables

ONSETS = ["ngh", "ng", "nh", "ch", "gh", "gi", "kh", "ph", "th", "tr", "qu",
          "b", "c", "d", "đ", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v", "x", ""]
RIMES = set("""
a ai ao au ay ac ach am an ang anh ap at
ăc ăm ăn ăng ăp ăt
âc âm ân âng âp ât âu ây
e ec em en eng eo ep et
ê êch êm ên êng ênh êp êt êu
i ia ich im in inh ip it iu iêc iêm iên iêng iêp iêt iêu
o oc oi om on ong op ot oa oac oach oai oam oan oang oanh oao oap oat oay
oăc oăm oăn oăng oăt oe oen oeo oet ooc oong
ô ôc ôi ôm ôn ông ôp ôt
ơ ơi ơm ơn ơp ơt
u ua uc ui um un ung up ut uân uât uây uê uêch uênh uy uya uych uyên uyêt
uynh uyt uyu uôc uôi uôm uôn uông uôt uơ
ư ưa ưc ưi ưm ưn ưng ưt ưu ươc ươi ươm ươn ương ươp ươt ươu
y yêm yên yêt yêu
""".split())
VOWELS = "aăâeêioôơuưy"
MARKED_VOWELS = "ăâêôơư"
TONES = {"\u0300": "huyền", "\u0301": "sắc", "\u0303": "ngã", "\u0309": "hỏi", "\u0323": "nặng"}
STOP_FINALS = ("c", "ch", "p", "t")


def strip_tone(syllable):
    """Returns (toneless syllable, tone mark or None, index of the toned letter)
    or None when the syllable has more than one tone mark."""
    letters, tone, where = [], None, None
    for ch in syllable:
        parts = unicodedata.normalize("NFD", ch)
        kept = "".join(c for c in parts if c not in TONES)
        marks = [c for c in parts if c in TONES]
        if marks:
            if tone is not None or len(marks) > 1:
                return None
            tone, where = marks[0], len(letters)
        letters.append(unicodedata.normalize("NFC", kept))
    return "".join(letters), tone, where


def tone_position(rime):
    """Index in `rime` of the vowel that carries the tone mark."""
    count = 0
    while count < len(rime) and rime[count] in VOWELS:
        count += 1
    vowels, final = rime[:count], rime[count:]
    marked = [i for i, v in enumerate(vowels) if v in MARKED_VOWELS]
    if marked:
        return marked[-1]
    if final or count == 1:
        return count - 1
    if count == 2:
        # oa, oe and uy carry the mark on their second vowel (hoà, khoẻ,
        # thuỷ), the way hunspell's Vietnamese dictionary spells them.
        return 1 if vowels in ("oa", "oe", "uy") else 0
    return 1


def syllable_problem(word):
    """None for a well formed Vietnamese syllable, else what is wrong."""
    if unicodedata.normalize("NFC", word) != word:
        return "not NFC"
    lower = word.lower()
    stripped = strip_tone(lower)
    if stripped is None:
        return "two tone marks"
    base, tone, where = stripped
    for onset in ONSETS:
        if not base.startswith(onset):
            continue
        rime = base[len(onset):]
        if onset == "gi" and (rime == "" or rime[0] not in VOWELS):
            continue  # gì, gìn: the i belongs to the rime
        if onset == "qu" and rime == "":
            continue
        if rime not in RIMES:
            continue
        if onset in ("c", "ng") and rime[0] in "eêi" or onset == "g" and rime[0] in "eê" or onset in ("k", "gh", "ngh") and rime[0] not in "eêiy":
            continue
        if tone is not None:
            if where - len(onset) != tone_position(rime):
                return f"tone mark on the wrong vowel (rime {rime}; {word})"
            if rime.endswith(STOP_FINALS) and TONES[tone] not in ("sắc", "nặng"):
                return f"a {TONES[tone]} tone on a stopped rime"
        return None
    return "not a Vietnamese syllable"


def is_vietnamese_line(line):
    return line[0] in "@=*"


# ------------------------------------------------------------ hunspell


def hunspell_rejects(dictionary, words):
    if not shutil.which("hunspell") or not words:
        return None
    result = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(sorted(words)) + "\n",
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


# ---------------------------------------------------------------- check


def check(path):
    entries, errors = read_entries(path)
    seen = {}
    vi_words, en_words = {}, {}
    for start, headword, body in entries:
        where = f"{start} {headword}"
        # Lookups ignore case, so "Anh" (England) would stand in for "anh".
        key = headword.casefold()
        if key in seen:
            errors.append(f"{where}: duplicate headword (first at line {seen[key]})")
        seen[key] = start
        if headword != headword.strip() or headword[0] in CODES:
            errors.append(f"{where}: headword with spaces around it or starting with a code")
        if not body or body[0] != "@" + headword:
            errors.append(f"{where}: the body must start with @{headword}")
        if len(body) < 3 or body[1][:1] != "*":
            errors.append(f"{where}: a kind of word and a meaning must follow the headword")
        previous = ""
        for offset, line in enumerate(body, 1):
            at = f"{start + offset} {headword}"
            code, text = line[:1], line[1:]
            if code not in CODES:
                errors.append(f"{at}: a line that starts with no code: {line!r}")
                continue
            if unicodedata.normalize("NFC", line) != line:
                errors.append(f"{at}: not NFC")
            stray = [c for c in text if c in CODES]
            if stray:
                errors.append(f"{at}: code character {''.join(stray)!r} inside the text: {line!r}")
            if text != text.strip() or "  " in text or not text:
                errors.append(f"{at}: empty text or extra spaces: {line!r}")
            if code == "*" and text not in KINDS:
                errors.append(f"{at}: unknown kind of word {text!r}")
            if code == "+" and previous != "=":
                errors.append(f"{at}: a translation that follows no example")
            if code == "=" and (offset == len(body) or body[offset][:1] != "+"):
                errors.append(f"{at}: an example without its translation")
            if code == "@" and offset != 1:
                errors.append(f"{at}: a second headword line")
            previous = code
            for word in split_syllables(text) if is_vietnamese_line(line) else split_english(text):
                if is_vietnamese_line(line) or not word.isascii():
                    vi_words.setdefault(word, at)
                    problem = None if word in ACCEPTED_VI else syllable_problem(word)
                    if problem:
                        errors.append(f"{at}: {word}: {problem}")
                else:
                    en_words.setdefault(word, at)
    vi_rejected = hunspell_rejects("vi_VN", vi_words)
    en_rejected = hunspell_rejects("en_US", en_words)
    report = [f"{len(entries)} entries, {len(vi_words)} Vietnamese and {len(en_words)} English distinct words"]
    if vi_rejected is None:
        report.append("hunspell not installed: spelling not checked")
    else:
        # An ASCII word on the English side may be a Vietnamese word quoted
        # in the meaning ("in the phrase anh ấy").
        quoted = {w for w in en_rejected if syllable_problem(w) is None} - hunspell_rejects("vi_VN", en_rejected)
        en_rejected -= quoted
        vi_bad = sorted(vi_rejected - ACCEPTED_VI)
        en_bad = sorted(en_rejected - ACCEPTED_EN)
        report.append(f"vi_VN accepts {100 * (1 - len(vi_rejected) / max(1, len(vi_words))):.1f}% "
                      f"({len(vi_rejected)} rejected, {len(vi_rejected & ACCEPTED_VI)} of them accepted by hand)")
        report.append(f"en_US accepts {100 * (1 - len(en_rejected) / max(1, len(en_words))):.1f}% "
                      f"({len(en_rejected)} rejected, {len(en_rejected & ACCEPTED_EN)} of them accepted by hand; "
                      f"{len(quoted)} Vietnamese words quoted in English lines)")
        errors += [f"{vi_words[w]}: vi_VN rejects {w}" for w in vi_bad]
        errors += [f"{en_words[w]}: en_US rejects {w}" for w in en_bad]
    return errors, report


# ---------------------------------------------------------------- insert


def kind_of(body):
    for line in body:
        if line.startswith("*"):
            return line[1:]
    return ""


def insert(batch, path):
    entries, errors = read_entries(path)
    new, batch_errors = read_entries(batch)
    if errors or batch_errors:
        sys.exit("\n".join(errors + batch_errors))
    existing = {headword.casefold() for _, headword, _ in entries}
    groups = {"noun": [], "verb": [], "adjective": [], "function": []}
    order = ["noun", "verb", "adjective", "function"]
    group = "noun"
    for _, headword, body in entries:
        group = GROUP_STARTS.get(headword, group)
        groups[group].append((headword, body))
    duplicates = []
    for _, headword, body in new:
        if headword.casefold() in existing:
            duplicates.append(headword)
            continue
        existing.add(headword.casefold())
        kind = kind_of(body)
        target = ("noun" if kind in NOUN_KINDS else "verb" if kind == "động từ"
                  else "adjective" if kind == "tính từ" else "function")
        group = groups[target]
        # Pronouns, numbers and classifiers join their own kind at the head
        # of the noun group; everything else goes to the end of its group.
        same = [i for i, (_, b) in enumerate(group) if kind != "danh từ" and kind_of(b) == kind]
        group.insert(same[-1] + 1 if target == "noun" and same else len(group), (headword, body))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        blocks = ["\n".join([h] + b) for g in order for h, b in groups[g]]
        f.write("\n\n".join(blocks) + "\n")
    if duplicates:
        print("already in the source, left out:", " ".join(duplicates))
    print(f"{len(new) - len(duplicates)} entries added")


# ---------------------------------------------------------------- render


# What the pane shows for the code that starts a line.
LINE_CODE_OUTPUT = {"@": "◊ ", "*": "  ", "-": "▪ ", "=": "◦ ", "+": " "}


def render(program, path):
    """Imports the source as the build does and looks every headword up: each
    must come back as itself and read as its lines with only their first
    character turned into the pane's bullet. A code character inside the
    text would show as a bullet of its own and fail the comparison."""
    entries, errors = read_entries(path)
    with tempfile.TemporaryDirectory() as folder:
        base = os.path.join(folder, "vietanh")
        subprocess.run([program, "import", "text", path, base], check=True, capture_output=True)
        words = os.path.join(folder, "words.txt")
        with open(words, "w", encoding="utf-8") as f:
            f.write("".join(headword + "\n" for _, headword, _ in entries))
        # The Vietnamese-English pane reads the file Data/vietanh in its own
        # mark-up; look the words up through that pane.
        result = subprocess.run([program, "--data", folder, "lookup", "--pane", "VietEng", "--json", "--batch", words],
                                check=True, capture_output=True, text=True)
    answers = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    if len(answers) != len(entries):
        errors.append(f"{len(entries)} headwords looked up, {len(answers)} answers")
    for (start, headword, body), answer in zip(entries, answers):
        shown = "".join(run["text"] for run in answer.get("runs", []))
        expected = "\n".join(LINE_CODE_OUTPUT.get(line[:1], line[:1]) + line[1:] for line in body)
        if answer.get("headword") != headword:
            errors.append(f"{start} {headword}: the lookup found {answer.get('headword')!r}")
        elif shown != expected:
            errors.append(f"{start} {headword}: shown as {shown!r}")
    return errors, [f"{len(answers)} entries rendered"]


def main(argv):
    if len(argv) >= 2 and argv[1] == "check":
        errors, report = check(argv[2] if len(argv) > 2 else DEFAULT_SOURCE)
        print("\n".join(errors))
        print("\n".join(report))
        return 1 if errors else 0
    if len(argv) >= 3 and argv[1] == "render":
        errors, report = render(argv[2], argv[3] if len(argv) > 3 else DEFAULT_SOURCE)
        print("\n".join(errors + report))
        return 1 if errors else 0
    if len(argv) >= 3 and argv[1] == "insert":
        insert(argv[2], argv[3] if len(argv) > 3 else DEFAULT_SOURCE)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
