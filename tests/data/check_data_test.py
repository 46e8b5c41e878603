#!/usr/bin/env python3
"""The data checker finds what it is for: malformed Vietnamese syllables,
words the spell-checkers reject in the language of their line, quoted words
of the dictionary's other language, mark-up faults, and each at its line."""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "data", "check")
sys.path.insert(0, CHECK)
import vietnamese_syllable  # noqa: E402

LEXORIN = None


class Syllables(unittest.TestCase):
    def test_well_formed_and_malformed_syllables(self):
        good = ["a", "ai", "nghiêng", "người", "khuya", "quyển", "giường", "gì", "kỹ", "học", "thích", "Việt",
                "đường", "xoắn", "oẳn", "khuỷu", "hoà", "hòa", "ĐẠI"]
        bad = ["nhàa",     # no such rhyme
               "thươc",    # stop final without sắc or nặng
               "hoc",      # stop final without a tone
               "kan",      # k before a
               "ghà",      # gh before a
               "cem",      # c before e
               "ngi",      # ng before i
               "hóà",      # two tone marks
               "strong", "Tokyo", "x1"]
        for word in good:
            self.assertTrue(vietnamese_syllable.is_syllable(word), word)
        for word in bad:
            self.assertFalse(vietnamese_syllable.is_syllable(word), word)


def run_check(base, text, exceptions=""):
    """The problem lines the checker prints for `text` saved as data/sources/<base>.txt."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, base + ".txt")
        with open(source, "w", encoding="utf-8") as out:
            out.write(text)
        listed = os.path.join(folder, "exceptions.txt")
        with open(listed, "w", encoding="utf-8") as out:
            out.write(exceptions)
        arguments = [sys.executable, os.path.join(CHECK, "check_data.py"), "--exceptions", listed, source]
        if LEXORIN:
            arguments[2:2] = ["--lexorin", LEXORIN]
        result = subprocess.run(arguments, capture_output=True, text=True)
        problems = [line.replace(source, base) for line in result.stdout.splitlines() if line.startswith(source)]
        return result.returncode, problems


class Sources(unittest.TestCase):
    def test_a_sound_source_passes(self):
        code, problems = run_check("anhviet", "book\n@book /bʊk/\n*danh từ\n-quyển sách\n=a good book\n+một cuốn sách hay\n")
        self.assertEqual((code, problems), (0, []))

    def test_each_fault_is_named_at_its_line(self):
        text = ("book\n@book /bʊk/\n*danh từ\n-quyển sach, thươc\n=a gud book\n+một cuốn sách (book)\n\n"
                "đọc\n@đọc\n-read (e-mail)\n")
        code, problems = run_check("anhviet", text)
        self.assertEqual(code, 1)
        expected = [
            ("anhviet:4:", "'sach'"),    # a stop final without its tone
            ("anhviet:4:", "'thươc'"),
            ("anhviet:5:", "'gud'"),     # English the English checker rejects
        ]
        if LEXORIN:
            expected.insert(0, ("anhviet:10:9:", "mark '-'"))  # the hyphen would be a bullet
        for place, what in expected:
            self.assertTrue(any(p.startswith(place) and what in p for p in problems), (place, what, problems))
        self.assertEqual(len(problems), len(expected), problems)

    def test_quoted_words_of_the_other_language_and_exceptions_pass(self):
        # English quoted in a Vietnamese line, Vietnamese in a French line,
        # Russian stress marks, and a listed name.
        cases = [
            ("anhviet", "play\n@play\n-chơi (quá khứ: played)\n"),
            ("vietphap", "sau\n@sau\n-après (đứng sau động từ)\n"),
            ("ngaviet", "мама\n@ма́ма\n-mẹ\n=Ма́ма до́ма.\n+Mẹ ở nhà.\n"),
        ]
        for base, text in cases:
            self.assertEqual(run_check(base, text), (0, []), base)
        flight = "fly\nfly\n1. go by air {\"to Zhytomyr\"}\n"
        self.assertEqual(run_check("anhanh", flight, "en Zhytomyr  # the city\n"), (0, []))
        self.assertEqual(run_check("anhanh", flight)[0], 1)


class ReverseShare(unittest.TestCase):
    def test_translations_that_do_not_point_back_are_counted(self):
        # "sách" gives book, which gives sách back; "nhà" gives house, whose
        # English-Vietnamese entry does not give nhà; "mèo" gives a word
        # that is not an English-Vietnamese headword and is not counted.
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "anhviet.txt"), "w", encoding="utf-8") as out:
                out.write("book\n@book\n-quyển sách, sách\n\nhouse\n@house\n-căn hộ\n")
            with open(os.path.join(folder, "vietanh.txt"), "w", encoding="utf-8") as out:
                out.write("sách\n@sách\n-book\n\nnhà\n@nhà\n-house, home\n\nmèo\n@mèo\n-cat\n")
            arguments = [sys.executable, os.path.join(CHECK, "check_data.py"), "--reverse", folder]
            result = subprocess.run(arguments + ["--min-share", "60"], capture_output=True, text=True)
            self.assertIn("anhviet <- vietanh: 1 of 2 translations", result.stdout)
            self.assertIn("'house' does not give 'nhà'", result.stdout)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(subprocess.run(arguments + ["--min-share", "50"], capture_output=True).returncode, 0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--lexorin")
    args, rest = parser.parse_known_args()
    LEXORIN = args.lexorin
    unittest.main(argv=[sys.argv[0]] + rest)
