"""Whether a word is a well-formed Vietnamese syllable.

A syllable is an onset consonant (or none), a vowel nucleus with at most one
tone mark, and a final (or none). The spelling rules checked are those a
typist gets wrong: k, gh and ngh only before i, e, ê (and k before y); c, g
and ng never before them; the stop finals p, t, c, ch only with the sắc or
nặng tone; the tone mark at most once.
"""
import re
import unicodedata

TONE_MARKS = {
    "\u0300": "huyền", "\u0301": "sắc", "\u0303": "ngã", "\u0309": "hỏi", "\u0323": "nặng",
}

ONSETS = ["ngh", "ng", "nh", "ch", "gh", "gi", "kh", "ph", "qu", "th", "tr",
          "b", "c", "d", "đ", "g", "h", "k", "l", "m", "n", "p", "r", "s", "t", "v", "x", ""]

# The rhymes (nucleus and final, without tone), written as they are spelt
# after an onset other than qu and gi.
RHYMES = set("""
a ai ao au ay ac ach am an ang anh ap at
ă ăc ăm ăn ăng ăp ăt
â âc âm ân âng âp ât âu ây
e eo ec em en eng ep et
ê êch êm ên ênh êp êt êu
i ia ich im in inh ip it iu
iê iêc iêm iên iêng iêp iêt iêu
y yêc yêm yên yêng yêt yêu
o oi oc om on ong op ot oong ooc
oa oai oao oay oac oach oam oan oang oanh oap oat
oă oăc oăm oăn oăng oăt
oe oeo oec oen oet
ô ôi ôc ôm ôn ông ôp ôt
ơ ơi ơm ơn ơp ơt
u ui uc um un ung up ut
ua uân uâng uât uây
uê uênh uêch uêt uy uya uych uyn uynh uyp uyt uyu uyên uyêt uyêch
uô uôi uôc uôm uôn uông uôt
uơ ươ
ư ưa ưi ưu ưc ưng ưt ưm ưn
ươi ươu ươc ươm ươn ương ươp ươt
""".split())

FRONT = ("i", "e", "ê", "y")
STOP_FINALS = ("p", "t", "c", "ch")


def _strip_tone(word):
    """The word without its tone mark, and the tone marks found."""
    decomposed = unicodedata.normalize("NFD", word)
    tones = [c for c in decomposed if c in TONE_MARKS]
    bare = "".join(c for c in decomposed if c not in TONE_MARKS)
    return unicodedata.normalize("NFC", bare), tones


def _rhyme_ok(onset, rhyme):
    if rhyme in RHYMES:
        return True
    # After qu the u is written by the onset: qua, quê, quy, quyên.
    if onset == "qu" and ("u" + rhyme) in RHYMES:
        return True
    # After gi the i is written by the onset: gia, giêng -> gi + a, gi + êng.
    if onset == "gi" and (rhyme in RHYMES or ("i" + rhyme) in RHYMES):
        return True
    return False


def is_syllable(word):
    """True for a well-formed Vietnamese syllable (any letter case)."""
    bare, tones = _strip_tone(word.lower())
    if len(tones) > 1 or not bare:
        return False
    if not re.fullmatch(r"[a-zđăâêôơư]+", bare):
        return False
    for onset in ONSETS:
        if not bare.startswith(onset):
            continue
        rhyme = bare[len(onset):]
        if onset == "gi" and rhyme == "":
            rhyme = "i"  # gì, gỉ: g before i
            onset = "g"
        if not rhyme or not _rhyme_ok(onset, rhyme):
            continue
        if onset in ("k", "gh", "ngh") and not rhyme.startswith(FRONT):
            continue
        if onset in ("c", "ng") and rhyme.startswith(FRONT):
            continue
        if onset == "g" and rhyme.startswith(("e", "ê")):
            continue
        if rhyme.endswith(STOP_FINALS) and tones and TONE_MARKS[tones[0]] not in ("sắc", "nặng"):
            continue
        if rhyme.endswith(STOP_FINALS) and not tones:
            continue
        return True
    return False
