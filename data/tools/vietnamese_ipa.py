#!/usr/bin/env python3
"""Northern (Hanoi) pronunciation of Vietnamese words in the phonetic
alphabet, the way the Vietnamese-German source writes it: [ɲaː˨˩] for nhà,
[tʰəːj˨˩ zaːn˧˧] for thời gian. Tones are written with tone letters after the
syllable: ngang ˧˧, huyền ˨˩, sắc ˧˦, hỏi ˧˩, ngã ˦ˀ˥, nặng ˧˨ʔ.

  vietnamese_ipa.py WORD...   prints each word's pronunciation
"""
import sys
import unicodedata

from vietanh_check import ONSETS, VOWELS as VOWEL_LETTERS, strip_tone

TONE_LETTERS = {None: "˧˧", "\u0300": "˨˩", "\u0301": "˧˦", "\u0309": "˧˩", "\u0303": "˦ˀ˥", "\u0323": "˧˨ʔ"}
INITIALS = {
    "ngh": "ŋ", "ng": "ŋ", "nh": "ɲ", "ch": "tɕ", "tr": "tɕ", "gh": "ɣ", "gi": "z", "kh": "x", "ph": "f",
    "th": "tʰ", "qu": "kw", "b": "ɓ", "c": "k", "d": "z", "đ": "ɗ", "g": "ɣ", "h": "h", "k": "k", "l": "l",
    "m": "m", "n": "n", "p": "p", "r": "z", "s": "s", "t": "t", "v": "v", "x": "s", "": "ʔ",
}
# Rimes whose sound is not the letters read one by one; longest first.
RIMES = [
    ("uyên", "wiən"), ("uyêt", "wiət"), ("uynh", "wiŋ"), ("uych", "wik"), ("oanh", "waɲ"), ("oach", "wajk"),
    ("oang", "waːŋ"), ("uông", "uəŋ"), ("ương", "ɨəŋ"), ("iêng", "iəŋ"), ("yêng", "iəŋ"),
    ("anh", "ajŋ"), ("ach", "ajk"), ("ênh", "eŋ"), ("êch", "ek"), ("inh", "iŋ"), ("ich", "ik"),
    ("ay", "aj"), ("ây", "əj"), ("au", "aw"), ("âu", "əw"), ("ao", "aːw"), ("eo", "ɛw"),
    ("iêu", "iəw"), ("yêu", "iəw"), ("ươi", "ɨəj"), ("ươu", "ɨəw"), ("uôi", "uəj"),
    ("iê", "iə"), ("yê", "iə"), ("ia", "iə"), ("ươ", "ɨə"), ("ưa", "ɨə"), ("uô", "uə"), ("ua", "uə"),
    ("oa", "waː"), ("oă", "wa"), ("oe", "wɛ"), ("uê", "we"), ("uy", "wi"), ("uơ", "wəː"), ("uâ", "wə"),
]
VOWELS = {"a": "aː", "ă": "a", "â": "ə", "e": "ɛ", "ê": "e", "i": "i", "y": "i", "o": "ɔ", "ô": "o",
          "ơ": "əː", "u": "u", "ư": "ɨ"}
FINALS = {"ng": "ŋ", "nh": "ŋ", "ch": "k", "c": "k", "m": "m", "n": "n", "p": "p", "t": "t", "i": "j",
          "y": "j", "o": "w", "u": "w"}


def rime_sound(rime):
    for letters, sound in RIMES:
        if rime.startswith(letters):
            rest = rime[len(letters):]
            return sound + (FINALS[rest] if rest else "")
    vowel, final = rime[:1], rime[1:]
    if final in ("", "m", "n", "p", "t", "i", "y", "u", "o", "ng", "c", "nh", "ch") and vowel in VOWELS:
        return VOWELS[vowel] + (FINALS[final] if final else "")
    raise ValueError(f"no pronunciation for the rime {rime!r}")


def syllable_ipa(syllable):
    base, tone, _ = strip_tone(unicodedata.normalize("NFC", syllable.lower()))
    if base.startswith("gi") and (len(base) == 2 or base[2] not in VOWEL_LETTERS):  # gì, gìn: the i is the vowel
        return "z" + rime_sound(base[1:]) + TONE_LETTERS[tone]
    for onset in ONSETS:
        rime = base[len(onset):]
        if not base.startswith(onset) or (onset == "qu" and not rime):
            continue
        try:
            sound = rime_sound(rime) if onset != "qu" else "w" + rime_sound(rime).lstrip("w")
        except ValueError:
            continue
        initial = INITIALS[onset] if onset != "qu" else "k"
        return initial + sound + TONE_LETTERS[tone]
    raise ValueError(f"no pronunciation for {syllable!r}")


def word_ipa(word):
    return " ".join(syllable_ipa(s) for s in word.split())


if __name__ == "__main__":
    for w in sys.argv[1:]:
        print(f"{w} [{word_ipa(w)}]")
