#!/usr/bin/env python3
"""Checks a bilingual starter source against the pane that shows it, and
merges new batches into it in the source's order.

  bilingual_check.py check  SOURCE PANE          layout, mark-up, syllables, order,
                                                 duplicates, hunspell
  bilingual_check.py insert BATCH SOURCE PANE    adds the entries of BATCH in order
  bilingual_check.py tidy   SOURCE PANE          NFC, Vietnamese tone marks on the
                                                 last vowel of oa, oe, uy, and the
                                                 hyphen look-alike inside words
  bilingual_check.py render LEXORIN SOURCE PANE  imports SOURCE with the program at
                                                 LEXORIN, looks every headword up in
                                                 PANE and compares what is shown
  bilingual_check.py agree SOURCE PANE REVERSE REVERSE_PANE [--gaps]
                                                 how often a word given as a meaning
                                                 in one source is a headword of the
                                                 other that gives the first back

PANE names one of the panes below; its row says which mark-up the pane reads
(so which characters are codes), the language of the headwords (and so the
order of the file) and the language of each kind of line. A line starts with
its code (@ headword, * kind of word, # field of use, - meaning, = example,
+ its translation); a code character anywhere inside the text would be read
as a code, so text writes U+2010 for a hyphen.

Every word is run through the hunspell dictionary of its line's language; a
word the other language's dictionary accepts is taken too (a French word
quoted in a Vietnamese note, "(phương ngữ Nam)" after a French meaning). A
Vietnamese word must also be a well formed syllable in NFC with its tone mark
where hunspell's vi_VN wants it (hoà, khoẻ, thuỷ). Real words the
dictionaries lack are listed with a note in bilingual_spelling_exceptions.txt.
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
from vietanh_check import hunspell_rejects, read_entries, syllable_problem  # noqa: E402
from anhviet_entries import tone_on_last_vowel  # noqa: E402

EXCEPTIONS = os.path.join(HERE, "bilingual_spelling_exceptions.txt")
HUNSPELL = {"vi": "vi_VN", "fr": "fr_FR", "en": "en_US"}
HYPHEN = "\u2010"

# The code characters of each mark-up and what the pane shows for the code
# that starts a line.
MARKUP = {
    "Core": {"@": "◊ ", "*": "  ", "-": "▪ ", "=": "◦ ", "+": " "},
    "CoreHash": {"@": "◊ ", "*": "  ", "-": "▪ ", "=": "◦ ", "+": " ", "#": " "},
}
# pane: (data base name, mark-up, headword language, language of each line)
PANES = {
    "FraViet": ("phapviet", "CoreHash", "fr", {"@": "fr", "*": "vi", "#": "vi", "-": "vi", "=": "fr", "+": "vi"}),
    "VietFra": ("vietphap", "Core", "vi", {"@": "vi", "*": "vi", "-": "fr", "=": "vi", "+": "fr"}),
}

# ------------------------------------------------------------------ order

VIET_LETTERS = "aăâbcdđeêfghijklmnoôơpqrstuưvwxyz"
TONE_MARKS = "\u0300\u0301\u0303\u0309\u0323"


def vietnamese_key(headword):
    """The Vietnamese alphabet order (a ă â, d đ, e ê, o ô ơ, u ư) with the
    tone marks left out; headwords that differ only in tone tie."""
    key = []
    for ch in unicodedata.normalize("NFC", headword.lower()):
        base = unicodedata.normalize("NFC", "".join(c for c in unicodedata.normalize("NFD", ch) if c not in TONE_MARKS))
        key.append(VIET_LETTERS.index(base) + 2 if base in VIET_LETTERS else (1 if base == " " else 0))
    return tuple(key)


def french_key(headword):
    """Letters without their accents, œ as oe; apostrophes left out, a
    hyphen counted as a space. Accented and plain spellings tie (la, là)."""
    text = unicodedata.normalize("NFD", headword.lower().replace("œ", "oe").replace("æ", "ae"))
    text = "".join(c for c in text if not unicodedata.combining(c) and c not in "'’")
    return text.replace(HYPHEN, " ").replace("-", " ")


SORT_KEYS = {"vi": vietnamese_key, "fr": french_key}

# ------------------------------------------------------------------ words

PRONUNCIATION = re.compile(r"/[^/]*/")


def words_of(text, language):
    text = PRONUNCIATION.sub(" ", text)
    if language == "vi":
        return re.findall(r"[^\W\d_]+", text)
    # French words keep their apostrophes and hyphens (aujourd'hui, peut‐être);
    # hunspell wants the plain hyphen.
    words = re.findall(r"[^\W\d_]+(?:['’\u2010][^\W\d_]+)*", text)
    return [w.replace(HYPHEN, "-") for w in words]


def read_exceptions():
    accepted = {"vi": set(), "fr": set()}
    if os.path.exists(EXCEPTIONS):
        with open(EXCEPTIONS, encoding="utf-8") as f:
            for line in f:
                fields = line.split("#", 1)[0].split()
                if len(fields) == 2 and fields[0] in accepted:
                    accepted[fields[0]].add(fields[1])
    return accepted


# ------------------------------------------------------------------ check


def check(path, pane):
    base, markup, head_language, line_languages = PANES[pane]
    codes = MARKUP[markup]
    entries, errors = read_entries(path)
    key = SORT_KEYS[head_language]
    seen, previous_key = {}, None
    words = {"vi": {}, "fr": {}}
    for start, headword, body in entries:
        where = f"{start} {headword}"
        folded = headword.casefold()
        if folded in seen:
            errors.append(f"{where}: duplicate headword (first at line {seen[folded]})")
        seen[folded] = start
        if previous_key is not None and key(headword) < previous_key:
            errors.append(f"{where}: out of order")
        previous_key = key(headword)
        if headword != headword.strip() or headword[0] in codes or unicodedata.normalize("NFC", headword) != headword:
            errors.append(f"{where}: headword not in NFC, with spaces around it or starting with a code")
        # The headword keeps a plain hyphen, the way a reader types it; the
        # body line shows it as U+2010.
        shown = "@" + headword.replace("-", HYPHEN)
        if not body or not (body[0] == shown or body[0].startswith(shown + " /")):
            errors.append(f"{where}: the body must start with @{headword}")
        if len(body) < 3 or body[1][:1] != "*":
            errors.append(f"{where}: a kind of word and a meaning must follow the headword")
        last = ""
        for offset, line in enumerate(body, 1):
            at = f"{start + offset} {headword}"
            code, text = line[:1], line[1:]
            if code not in codes:
                errors.append(f"{at}: a line that starts with no code of the pane: {line!r}")
                continue
            if unicodedata.normalize("NFC", line) != line:
                errors.append(f"{at}: not NFC")
            stray = [c for c in text if c in codes]
            if stray:
                errors.append(f"{at}: code character {''.join(stray)!r} inside the text: {line!r}")
            if text != text.strip() or "  " in text or not text:
                errors.append(f"{at}: empty text or extra spaces: {line!r}")
            if text.count("(") != text.count(")"):
                errors.append(f"{at}: unbalanced parentheses: {line!r}")
            if code == "+" and last != "=":
                errors.append(f"{at}: a translation that follows no example")
            if code == "=" and (offset == len(body) or body[offset][:1] != "+"):
                errors.append(f"{at}: an example without its translation")
            if code == "@" and offset != 1:
                errors.append(f"{at}: a second headword line")
            last = code
            language = line_languages[code]
            for word in words_of(text, language):
                words[language].setdefault(word, at)
    report = [f"{len(entries)} entries; {len(words['vi'])} Vietnamese and {len(words['fr'])} French distinct words"]
    rejected = {lang: hunspell_rejects(HUNSPELL[lang], set(words[lang])) for lang in words}
    if rejected["vi"] is None:
        report.append("hunspell not installed: spelling not checked")
        rejected = {lang: set() for lang in words}
    accepted = read_exceptions()
    for language, other in (("vi", "fr"), ("fr", "vi")):
        own = words[language]
        # A word with a syllable problem is wrong as Vietnamese whatever
        # hunspell says.
        bad_syllables = {w for w in own if language == "vi" and w not in accepted["vi"] and syllable_problem(w)}
        first = rejected[language] | bad_syllables
        other_rejects = hunspell_rejects(HUNSPELL[other], first) or set()
        as_other = {w for w in first - other_rejects if other == "fr" or not syllable_problem(w)}
        # A reviewed word is taken on either language's lines (Huế in a
        # French sentence).
        by_hand = (first - as_other) & (accepted[language] | accepted[other])
        still = sorted(first - as_other - by_hand)
        report.append(f"{HUNSPELL[language]} accepts {100 * (1 - len(first) / max(1, len(own))):.1f}% of "
                      f"{len(own)} words on {language} lines ({len(first)} not accepted: {len(as_other)} are "
                      f"{other} words quoted, {len(by_hand)} reviewed exceptions, {len(still)} errors)")
        for word in still:
            problem = syllable_problem(word) if language == "vi" else None
            errors.append(f"{own[word]}: {word}: {problem or HUNSPELL[language] + ' rejects it'}")
    return errors, report


# ------------------------------------------------------------------ tidy


def tidy_headword(headword):
    return tone_on_last_vowel(unicodedata.normalize("NFC", headword.strip())).replace(HYPHEN, "-")


def tidy_line(line):
    line = unicodedata.normalize("NFC", line.rstrip())
    line = tone_on_last_vowel(line)
    # A hyphen inside a word (grand‐mère, peut‐être) and the dash some
    # entries used for it become U+2010, which the pane shows as itself.
    return line[:1] + re.sub(r"(?<=\w)[-–](?=\w)", HYPHEN, line[1:])


def write_entries(path, entries):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n\n".join("\n".join([h] + b) for h, b in entries) + "\n")


def tidy(path, pane):
    entries, errors = read_entries(path)
    if errors:
        sys.exit("\n".join(errors))
    write_entries(path, [(tidy_headword(h), [tidy_line(line) for line in b]) for _, h, b in entries])


def insert(batch, path, pane):
    key = SORT_KEYS[PANES[pane][2]]
    entries, errors = read_entries(path)
    new, batch_errors = read_entries(batch)
    if errors or batch_errors:
        sys.exit("\n".join(errors + batch_errors))
    merged = [(h, b) for _, h, b in entries]
    known = {h.casefold() for h, _ in merged}
    refused = []
    for _, headword, body in new:
        headword, body = tidy_headword(headword), [tidy_line(line) for line in body]
        if headword.casefold() in known:
            refused.append(headword)
            continue
        known.add(headword.casefold())
        k = key(headword)
        place = next((i for i, (h, _) in enumerate(merged) if key(h) > k), len(merged))
        merged.insert(place, (headword, body))
    write_entries(path, merged)
    if refused:
        print("already in the source, left out:", " | ".join(refused))
    print(f"{len(new) - len(refused)} entries added, {len(merged)} in all")


# ------------------------------------------------------------------ render


def render(program, path, pane):
    """Imports the source as the build does and looks every headword up in
    the pane: each must come back as itself and read as its lines with only
    their first character turned into the pane's bullet. A code character
    inside the text would show as a mark of its own and fail the comparison."""
    base, markup, _, _ = PANES[pane]
    shown_for = MARKUP[markup]
    entries, errors = read_entries(path)
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([program, "import", "text", path, os.path.join(folder, base)], check=True, capture_output=True)
        words = os.path.join(folder, "words.txt")
        with open(words, "w", encoding="utf-8") as f:
            f.write("".join(headword + "\n" for _, headword, _ in entries))
        result = subprocess.run([program, "--data", folder, "lookup", "--pane", pane, "--json", "--batch", words],
                                check=True, capture_output=True, text=True)
    answers = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    if len(answers) != len(entries):
        errors.append(f"{len(entries)} headwords looked up, {len(answers)} answers")
    for (start, headword, body), answer in zip(entries, answers):
        shown = "".join(run["text"] for run in answer.get("runs", []))
        expected = "\n".join(shown_for.get(line[:1], line[:1]) + line[1:] for line in body)
        if answer.get("headword") != headword:
            errors.append(f"{start} {headword}: the lookup found {answer.get('headword')!r}")
        elif shown != expected:
            errors.append(f"{start} {headword}: shown as {shown!r}")
    return errors, [f"{len(answers)} entries rendered in {pane}"]


# ------------------------------------------------------------------ agree

NOTE = re.compile(r"\([^()]*\)")


def meanings(body):
    """The words and phrases a body gives as meanings: each meaning line cut
    at commas and semicolons, without notes in parentheses (gender marks,
    usage) and without a leading "phrase:" part."""
    found = []
    for line in body:
        if not line.startswith("-"):
            continue
        text = NOTE.sub(" ", line[1:]).replace(HYPHEN, "-")
        if ":" in text:
            continue  # a set phrase with its meaning, not a plain meaning
        for part in re.split(r"[,;]", text):
            part = " ".join(part.split()).strip(" .!?")
            if part:
                found.append(part.casefold())
    return found


def agree(path, pane, reverse_path, reverse_pane, show_gaps=False):
    """For each headword H of SOURCE and each meaning M it gives that is a
    headword of REVERSE: does M's entry give H back, alone or inside one
    of its meanings?"""
    entries, errors = read_entries(path)
    reverse, reverse_errors = read_entries(reverse_path)
    back = {h.casefold(): " | ".join(meanings(b)) for _, h, b in reverse}
    pairs, gaps = 0, []
    for _, headword, body in entries:
        # The headword counts as given back inside a longer meaning too:
        # "bàn" in "cái bàn", "table" in "table à manger".
        word = re.compile(r"(?<!\w)" + re.escape(headword.casefold()) + r"(?!\w)")
        for meaning in dict.fromkeys(meanings(body)):
            if meaning in back:
                pairs += 1
                if not word.search(back[meaning]):
                    gaps.append(f"{headword} → {meaning}")
    share = 100 * (1 - len(gaps) / max(1, pairs))
    report = [f"{pane} → {reverse_pane}: {pairs} meanings are headwords of the reverse source; "
              f"{share:.1f}% of them give the headword back ({len(gaps)} do not)"]
    return (errors + reverse_errors + (gaps if show_gaps else [])), report


def main(argv):
    command, args = (argv[1], argv[2:]) if len(argv) > 1 else ("", [])
    if not args or (args[-1] not in PANES and command != "agree"):
        print(__doc__)
        return 2
    if command == "check" and len(args) == 2:
        errors, report = check(*args)
    elif command == "render" and len(args) == 3:
        errors, report = render(*args)
    elif command == "insert" and len(args) == 3:
        insert(*args)
        return 0
    elif command == "agree" and len(argv) >= 6 and argv[3] in PANES and argv[5] in PANES:
        errors, report = agree(argv[2], argv[3], argv[4], argv[5], "--gaps" in argv[6:])
        print("\n".join(errors + report))
        return 0
    elif command == "tidy" and len(args) == 2:
        tidy(*args)
        return 0
    else:
        print(__doc__)
        return 2
    print("\n".join(errors + report))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
