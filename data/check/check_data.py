#!/usr/bin/env python3
"""The data check of the dictionary sources in data/sources/.

For each source FILE it prints every problem on a line of its own,
FILE:LINE: ..., so an editor can jump to it:
  - the mark-up faults that `lexorin check-source` finds (the source must
    parse; stray marks, unbalanced or empty spans, repeated headwords);
  - every word that is not accepted: Vietnamese words must be well-formed
    syllables and known to hunspell-vi, Russian words (stress marks
    removed) to hunspell-ru, English to hunspell-en-us, French to
    hunspell-fr. Which language a line is in follows from the dictionary
    and the line's mark (@ headword, * kind of word, - meaning, = example,
    + its translation); Cyrillic words are always Russian. Words listed in
    the exceptions file are accepted.
It ends with the share of accepted words per language, and exits 1 when
there were problems.

  check_data.py [--lexorin PATH] [--exceptions FILE] SOURCE...
  check_data.py --reverse DIR [--min-share PERCENT]
      the share of an X-Vietnamese dictionary's headwords, given as translations
      in the Vietnamese-X dictionary, whose own meanings point back
"""
import argparse
import os
import re
import subprocess
import sys
import unicodedata
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vietnamese_syllable  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The language of each line mark, per dictionary: headword, kind of word,
# meaning, example, translation of the example. A dictionary written
# without line marks (the English-English ones) is all one language.
ALL = "all"
LANGUAGES = {
    "anhviet": {"@": "en", "*": "vi", "-": "vi", "=": "en", "+": "vi"},
    "AnhVietTinHoc": {"@": "en", "*": "vi", "-": "vi", "=": "en", "+": "vi"},
    "vietanh": {"@": "vi", "*": "vi", "-": "en", "=": "vi", "+": "en"},
    "anhanh": {ALL: "en"},
    "AnhAnhTinHoc": {ALL: "en"},
    "ngaviet": {"@": "ru", "*": "vi", "-": "vi", "=": "ru", "+": "vi"},
    "vietnga": {"@": "vi", "*": "vi", "-": "ru", "=": "vi", "+": "ru"},
    "nganga": {ALL: "ru"},
    "phapviet": {"@": "fr", "*": "vi", "-": "vi", "=": "fr", "+": "vi"},
    "vietphap": {"@": "vi", "*": "vi", "-": "fr", "=": "vi", "+": "fr"},
    "vietviet": {ALL: "vi"},
    "DucViet": {"@": "de", "*": "vi", "-": "vi", "=": "de", "+": "vi"},
    "VietDuc": {"@": "vi", "*": "vi", "-": "de", "=": "vi", "+": "de"},
    "NhatViet": {"@": "ja", "*": "vi", "-": "vi", "=": "ja", "+": "vi"},
    "HanViet": {"@": "ko", "*": "vi", "-": "vi", "=": "ko", "+": "vi"},
    "edit": {"@": "vi", "*": "vi", "-": "vi", "=": "vi", "+": "en"},
}

HUNSPELL = {"vi": "vi_VN", "ru": "ru_RU", "en": "en_US", "fr": "fr_FR"}
LATIN_LANGUAGES = {"vi", "en", "fr", "de"}

# The Viet-X dictionary each X-Viet dictionary is the reverse of.
REVERSE_PAIRS = [("anhviet", "vietanh"), ("ngaviet", "vietnga"), ("phapviet", "vietphap"), ("DucViet", "VietDuc")]

# Letters with their combining marks (Russian stress marks, decomposed
# Vietnamese tones), and an apostrophe inside a word.
WORD = re.compile(r"(?:[^\W\d_][\u0300-\u036f]*)+(?:['’](?:[^\W\d_][\u0300-\u036f]*)+)*")
# Pronunciations: /.../ and [...] on the headword line.
PRONUNCIATION = re.compile(r"/[^/]*/|\[[^\]]*\]")
SLASHED = re.compile(r"/[^/\s][^/]*/")
STRESS = re.compile("[\u0300\u0301]")


def read_entries(path):
    """[(headword, headword line, [(line number, text), ...])] of a source."""
    entries = []
    current = None
    with open(path, encoding="utf-8-sig") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\r\n")
            if not line.strip():
                current = None
                continue
            if current is None:
                current = (line, number, [])
                entries.append(current)
            else:
                current[2].append((number, line))
    return entries


def script_of(word):
    for c in word:
        name = unicodedata.name(c, "")
        if name.startswith("CYRILLIC"):
            return "cyrillic"
        if name.startswith("LATIN"):
            return "latin"
        if name:
            return "other"
    return "other"


def other_language(table, language):
    """The language of the dictionary's other side: the one a word quoted in
    a line of `language` is likely to be in."""
    languages = set(table.values()) - {language}
    return languages.pop() if len(languages) == 1 else None


VIETNAMESE_MARKS = {"\u0303", "\u0309", "\u0323", "\u031b", "\u0306"}


def looks_vietnamese(word):
    """A hook, dot below, tilde, horn, breve or đ: no French or German word has them."""
    return "đ" in word.lower() or bool(VIETNAMESE_MARKS & set(unicodedata.normalize("NFD", word)))


def words_of(base, number, text):
    """(language, alternative language or None, word, line) of each word of a
    body line to check. A word passes in its line's language, or else in
    the alternative: a word that is no Vietnamese syllable in a Vietnamese
    line may be quoted from the dictionary's other language, and a
    Vietnamese word with its marks may be quoted in a line of the other
    language."""
    table = LANGUAGES.get(base, {ALL: "vi"})
    mark = text[:1]
    if ALL in table:
        language = table[ALL]
    elif mark in table:
        language = table[mark]
        text = text[1:]
    else:
        return []
    text = SLASHED.sub(" ", text)
    if mark == "@" or ALL in table:
        text = PRONUNCIATION.sub(" ", text)
    other = other_language(table, language)
    found = []
    for word in WORD.findall(unicodedata.normalize("NFC", text)):
        word = word.replace("’", "'")
        script = script_of(word)
        if script == "cyrillic":
            # Stress marks are the dictionary's, not the spelling's.
            found.append(("ru", None, unicodedata.normalize("NFC", STRESS.sub("", unicodedata.normalize("NFD", word))),
                          number))
        elif script != "latin" or language not in LATIN_LANGUAGES:
            continue
        elif language == "vi":
            syllable = vietnamese_syllable.is_syllable(word)
            if not syllable and not looks_vietnamese(word) and other not in HUNSPELL:
                continue  # quoted from a language without a checker (German, Japanese, Korean)
            found.append(("vi", other if other in HUNSPELL and other in LATIN_LANGUAGES else None, word, number))
        else:
            found.append((language, "vi" if vietnamese_syllable.is_syllable(word) else None, word, number))
    return found


TONE_PLACEMENT = re.compile("^(.*)([oOuU])([aeyAEY])([\u0300\u0301\u0303\u0309\u0323])$")
TONE_PLACEMENT_OLD = re.compile("^(.*)([oOuU])([\u0300\u0301\u0303\u0309\u0323])([aeyAEY])$")


def other_tone_placement(word):
    """hoà for hòa, khoẻ for khỏe, thuỷ for thủy and back: both placements of
    the tone mark are in use, hunspell-vi knows one of them."""
    decomposed = unicodedata.normalize("NFD", word)
    moved = TONE_PLACEMENT.sub(r"\1\2\4\3", decomposed)
    if moved == decomposed:
        moved = TONE_PLACEMENT_OLD.sub(r"\1\2\4\3", decomposed)
    return unicodedata.normalize("NFC", moved)


def hunspell_rejects(language, words):
    """The words of `words` the language's hunspell dictionary does not know."""
    if not words:
        return set()
    result = subprocess.run(["hunspell", "-d", HUNSPELL[language], "-i", "utf-8", "-l"],
                            input="\n".join(sorted(words)) + "\n", capture_output=True, text=True, check=True)
    return set(result.stdout.split("\n")) - {""}


def read_exceptions(path):
    accepted = defaultdict(set)
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as exceptions:
            for line in exceptions:
                line = line.split("#", 1)[0].strip()
                if line:
                    language, word = line.split(None, 1)
                    accepted[language].add(word.strip())
    return accepted


def check_source(path, lexorin, exceptions, totals):
    """Prints the problems of one source; returns how many there were."""
    problems = 0
    if lexorin:
        markup = subprocess.run([lexorin, "check-source", path], capture_output=True, text=True)
        if markup.returncode not in (0, 1):
            print(markup.stderr.strip() or f"{path}: lexorin check-source failed ({markup.returncode})")
            return 1
        for line in markup.stdout.splitlines():
            print(line)
            problems += 1

    base = os.path.splitext(os.path.basename(path))[0]
    occurrences = []
    for headword, number, body in read_entries(path):
        for line_number, text in body:
            occurrences += words_of(base, line_number, text)

    by_language = defaultdict(set)
    for language, alternative, word, _ in occurrences:
        for candidate in (language, alternative):
            if candidate in HUNSPELL:
                by_language[candidate].add(word)
    rejected = {language: hunspell_rejects(language, words) for language, words in by_language.items()}
    if "vi" in rejected:
        others = {word: other_tone_placement(word) for word in rejected["vi"]}
        known = {word for word in others.values() if word not in hunspell_rejects("vi", set(others.values()))}
        rejected["vi"] = {word for word in rejected["vi"] if others[word] not in known}

    def accepted(language, word):
        if language not in HUNSPELL:
            return False
        if word in exceptions[language]:
            return True
        if language == "vi" and not vietnamese_syllable.is_syllable(word):
            return False
        return word not in rejected[language]

    for language, alternative, word, number in occurrences:
        if language not in HUNSPELL:
            continue
        counts = totals[language]
        counts[0] += 1
        if accepted(language, word) or (alternative and accepted(alternative, word)):
            counts[1] += 1
            continue
        if language == "vi" and not vietnamese_syllable.is_syllable(word):
            reason = "is not a Vietnamese syllable"
        else:
            reason = f"is not accepted by hunspell-{HUNSPELL[language].split('_')[0]}"
        if alternative in HUNSPELL:
            reason += f" nor by hunspell-{HUNSPELL[alternative].split('_')[0]}"
        print(f"{path}:{number}: {language} word '{word}' {reason}")
        problems += 1
    return problems


def reverse_shares(folder, min_share):
    """For each X-Viet dictionary: of its headwords that the Viet-X dictionary
    gives as a translation of some Vietnamese word V, the share whose own
    meanings name V. Returns how many pairs fall below `min_share` percent."""
    below = 0
    def meanings(lines, marks):
        return [text[1:] for _, text in lines if text[:1] in marks]

    def items(text):
        text = re.sub(r"\([^)]*\)", " ", text)
        return [item.strip().lower() for item in re.split(r"[,;]", text) if item.strip()]

    for x_viet, viet_x in REVERSE_PAIRS:
        forward_path = os.path.join(folder, x_viet + ".txt")
        reverse_path = os.path.join(folder, viet_x + ".txt")
        if not (os.path.exists(forward_path) and os.path.exists(reverse_path)):
            continue
        forward = {}
        for headword, _, body in read_entries(forward_path):
            forward.setdefault(headword.lower(), []).extend(m.lower() for m in meanings(body, "-"))
        pairs = 0
        back = 0
        gaps = []
        for headword, _, body in read_entries(reverse_path):
            vietnamese = headword.lower()
            for meaning in meanings(body, "-"):
                for item in items(meaning):
                    if item not in forward:
                        continue
                    pairs += 1
                    if any(re.search(r"(?<!\w)" + re.escape(vietnamese) + r"(?!\w)", m) for m in forward[item]):
                        back += 1
                    else:
                        gaps.append(f"{item} -> {vietnamese}")
        share = 100.0 * back / pairs if pairs else 0.0
        print(f"{x_viet} <- {viet_x}: {back} of {pairs} translations that are {x_viet} headwords point back "
              f"({share:.1f}%)")
        if share < min_share:
            print(f"{reverse_path}: only {share:.1f}% point back, below {min_share}%")
            below += 1
        for gap in gaps[:10]:
            print(f"   gap: {x_viet} '{gap.split(' -> ')[0]}' does not give '{gap.split(' -> ')[1]}'")
    return below


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sources", nargs="*")
    parser.add_argument("--lexorin", help="the lexorin program, for the mark-up check")
    parser.add_argument("--exceptions", default=os.path.join(HERE, "exceptions.txt"))
    parser.add_argument("--reverse", metavar="DIR")
    parser.add_argument("--min-share", type=float, default=0.0,
                        help="with --reverse: fail when fewer translations than this percentage point back")
    args = parser.parse_args()
    if args.reverse:
        return 1 if reverse_shares(args.reverse, args.min_share) else 0
    if not args.sources:
        parser.error("give one or more sources")
    exceptions = read_exceptions(args.exceptions)
    totals = defaultdict(lambda: [0, 0])
    problems = 0
    for path in args.sources:
        problems += check_source(path, args.lexorin, exceptions, totals)
    for language in sorted(totals):
        checked, accepted = totals[language]
        print(f"{language}: {accepted} of {checked} words accepted ({100.0 * accepted / checked:.1f}%)")
    print(f"{problems} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
