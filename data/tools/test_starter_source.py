#!/usr/bin/env python3
"""Tests of starter_source.py: python3 -m unittest discover -s data/tools -p 'test_*.py'

The render tests run the real program; they look for it in $LEXORIN or
build/bin/lexorin and are skipped when neither exists.
"""
import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import starter_source as ss  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PROGRAM = os.environ.get("LEXORIN", os.path.join(ROOT, "build", "bin", "lexorin"))

CLEAN_RU = """дом
@дом [dom]
*danh từ giống đực
-nhà
=мой дом
+nhà của tôi

что‐то
@что‐то [ˈʂtotə]
*đại từ bất định
-cái gì đó
"""

CLEAN_VI = """hoà bình
@hoà bình [hwaː˨˩ ɓiŋ˨˩]
*danh từ
-мир
=sống trong hoà bình
+жить в мире

nhà
@nhà [ɲaː˨˩]
*danh từ
-дом
"""


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


class VietnamesePronunciation(unittest.TestCase):
    def test_syllables_read_in_hanoi_speech(self):
        cases = {
            "nhà": "ɲaː˨˩", "anh": "ajŋ˧˧", "khoẻ": "xwɛ˧˩˧", "quần": "kwən˨˩",
            "thuyền": "tʰwiən˨˩", "gì": "zi˨˩", "giường": "zɨəŋ˨˩", "được": "ɗɨək˨˩ˀ",
            "xoài": "swaːj˨˩", "chữ": "tɕɨ˧ˀ˥", "ngoài": "ŋwaːj˨˩", "ếch": "ejk˧˥",
            "quý": "kwi˧˥", "tuổi": "tuəj˧˩˧", "xe buýt": "sɛ˧˧ ɓwit˧˥", "nghiêng": "ŋiəŋ˧˧",
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                self.assertEqual(ss.vi_ipa(word), expected)

    def test_no_pronunciation_for_a_non_syllable(self):
        with self.assertRaises(ValueError):
            ss.vi_ipa("xyzw")


class SortOrder(unittest.TestCase):
    def test_orders(self):
        cases = [
            ("ru", ["ель", "ёж", "жук"]),  # ё is a letter of its own after е
            ("ru", ["лес", "лето", "лёгкий"]),
            ("ru", ["вот", "Вьетнам", "вьетнамский"]),
            ("vi", ["an", "ăn", "ấm", "ba"]),  # a, ă, â are three letters
            ("vi", ["ban", "bàn", "bản", "bán", "bạn", "bánh"]),  # tone decides only among equal letters
            ("vi", ["đỏ", "đó"]),
            ("vi", ["bắt", "bắt đầu", "bẩn"]),  # a headword before its compounds
            ("vi", ["đi", "điện"]),
        ]
        for language, words in cases:
            with self.subTest(words=words):
                self.assertEqual(sorted(reversed(words), key=ss.SORT_KEYS[language]), words)


class Check(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def problems(self, pane, text):
        problems, _ = ss.check(pane, write(self.folder, "source.txt", text))
        return problems

    def test_clean_sources_pass(self):
        self.assertEqual(self.problems("RusViet", CLEAN_RU), [])
        self.assertEqual(self.problems("VietRus", CLEAN_VI), [])

    def test_faults_are_found(self):
        cases = [
            ("RusViet", CLEAN_RU.replace("-nhà", "-nhà-cửa"), "code character '-'"),
            ("RusViet", CLEAN_RU.replace("-nhà", "-nhà [cửa]"), "code character '[]'"),
            ("RusViet", CLEAN_RU.replace("-nhà", "-nhà*"), "code character '*'"),
            ("RusViet", CLEAN_RU.replace("+nhà của tôi\n", ""), "an example without its translation"),
            ("RusViet", CLEAN_RU.replace("[ˈʂtotə]", "[ʂtotə]"), "a pronunciation without stress"),
            ("RusViet", CLEAN_RU.replace("=мой дом", "=мо\u0301й дом"), "a stress mark in the text"),
            ("RusViet", CLEAN_RU + "\nдом\n@дом [dom]\n*danh từ giống đực\n-nhà\n", "out of order or duplicate"),
            ("RusViet", CLEAN_RU.replace("@дом [dom]", "@дом"), "second line is not"),
            ("VietRus", CLEAN_VI.replace("hoà bình\n", "hòa bình\n").replace("@hoà", "@hòa"), "tone mark"),
            ("VietRus", CLEAN_VI.replace("[ɲaː˨˩]", "[ɲaː˧˧]"), "pronunciation differs"),
            ("VietRus", CLEAN_VI.replace("=sống", "=sốngg"), "not a Vietnamese syllable"),
            ("VietRus", CLEAN_VI.replace("*danh từ\n-дом", "*danh từ"), "a kind of word and a meaning"),
            ("VietRus", CLEAN_VI.replace("-дом", "-дом\n+дома"), "a translation that follows no example"),
        ]
        for pane, text, expected in cases:
            with self.subTest(expected=expected):
                problems = self.problems(pane, text)
                self.assertTrue(any(expected in p for p in problems), problems)

    @unittest.skipUnless(shutil.which("hunspell") and os.path.exists("/usr/share/hunspell/ru_RU.dic"), "hunspell-ru")
    def test_misspelt_russian_is_rejected(self):
        problems = self.problems("RusViet", CLEAN_RU.replace("=мой дом", "=мой домм"))
        self.assertTrue(any("ru_RU rejects домм" in p for p in problems), problems)


class Merge(unittest.TestCase):
    def test_merge_completes_sorts_and_refuses_duplicates(self):
        with tempfile.TemporaryDirectory() as folder:
            source = write(folder, "source.txt", CLEAN_VI)
            batch = write(folder, "batch.txt", "ăn\n@ăn\n*động từ\n-есть\n\nnhà\n@nhà\n*danh từ\n-здание\n\n"
                                              "khoẻ\n@khoẻ\n*tính từ\n-здоровый\n=Tôi khỏe.\n+Я здоров.\n")
            with redirect_stdout(io.StringIO()) as out:
                ss.merge("VietRus", [batch], source)
            self.assertIn("refused as already there: nhà", out.getvalue())
            blocks = ss.read_blocks(source)
            self.assertEqual([b[0] for b in blocks], ["ăn", "hoà bình", "khoẻ", "nhà"])
            self.assertEqual(blocks[0][1], "@ăn [an˧˧]")
            self.assertIn("=Tôi khoẻ.", blocks[2])
            self.assertEqual(blocks[3], CLEAN_VI.split("\n\n")[1].strip().split("\n"))


class Agreement(unittest.TestCase):
    def test_translations_that_come_back(self):
        ru_vi = [["дом", "@дом [dom]", "*danh từ", "-nhà, căn nhà"],
                 ["есть", "@есть [jesʲtʲ]", "*động từ", "-ăn"]]
        vi_ru = [["nhà", "@nhà [ɲaː˨˩]", "*danh từ", "-дом, здание"],
                 ["ăn", "@ăn [an˧˧]", "*động từ", "-кушать (сов. съесть)"]]
        pairs, gaps = ss.agreement(ru_vi, vi_ru)
        self.assertEqual((pairs, gaps), (2, [("есть", "ăn")]))
        # A perfective partner named in parentheses counts as the way back.
        pairs, gaps = ss.agreement([["съесть", "@съесть [sjesʲtʲ]", "*động từ", "-ăn"]], vi_ru)
        self.assertEqual((pairs, gaps), (1, []))


@unittest.skipUnless(os.path.exists(PROGRAM), "the lexorin program is not built")
class Render(unittest.TestCase):
    def test_entries_show_as_written_and_stray_codes_are_caught(self):
        with tempfile.TemporaryDirectory() as folder:
            for pane, clean, faulty in (("RusViet", CLEAN_RU, CLEAN_RU.replace("-nhà", "-nhà‐cửa-mới")),
                                        ("VietRus", CLEAN_VI, CLEAN_VI.replace("-дом", "-дом [здание]"))):
                with self.subTest(pane=pane):
                    problems, report = ss.render(pane, PROGRAM, write(folder, "clean.txt", clean))
                    self.assertEqual(problems, [])
                    self.assertIn("2 entries rendered", report[0])
                    problems, _ = ss.render(pane, PROGRAM, write(folder, "faulty.txt", faulty))
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn("shown as", problems[0])


if __name__ == "__main__":
    unittest.main()
