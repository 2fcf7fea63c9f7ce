#!/usr/bin/env python3
"""The checks of the bundled word lists, on small lists written here.

The packer comes as the first argument, as lexomat-dat.
"""
import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "wordlists"))
import wordlists  # noqa: E402
from wordlists import names_word  # noqa: E402

PACKER = None


class NamesWord(unittest.TestCase):
    def test_table(self):
        cases = [
            # word, hint word, named
            ("Hund", "Hund", True),
            ("Hund", "hund", True),
            ("Hund", "Wachhunde", True),          # a short stem at the end, inflected
            ("Hund", "Hundehütte", True),         # at the start
            ("Hund", "Schlund", False),
            ("Baum", "Bäume", True),              # umlaut of the plural
            ("Apfel", "Äpfel", True),
            ("Arzt", "Ärztin", True),
            ("Bäcker", "backen", True),           # the ending -er comes off
            ("Höhle", "Hohlraum", True),
            ("Schmetterling", "Nachtschmetterlinge", True),  # a long stem anywhere
            ("Eis", "Meister", False),            # a short stem inside a word is no family
            ("Eis", "Speiseeis", True),
            ("Ohr", "Ohrring", True),
            ("Straße", "Strasse", True),          # ß as ss
            ("Kuh", "Kühe", True),
            ("Kuh", "Kuhstall", True),
            ("Kuh", "Kuchen", False),
            ("Rheinland-Pfalz", "pfälzisch", True),  # each part of a hyphenated word
            ("Rheinland-Pfalz", "Mainz", False),
            ("T-Shirt", "Hemd", False),           # a part under three letters is left out
            ("T-Shirt", "Shirts", True),
            ("Sonne", "Mond", False),
            ("Giraffe", "Hals", False),
            # a part of a compound word
            ("Himbeere", "Beere", True),          # the end
            ("Bauchnabel", "Bauch", True),        # the start
            ("Schwimmflügel", "schwimmen", True), # the start, by the hint word's stem
            ("Schneewittchen", "Schnee", True),
            ("Zahnarzt", "Zahn", True),           # whose stem would be too short
            ("Johannisbeere", "Beeren", True),    # the plural of the part
            ("Handball", "Handschuh", False),     # shares only a part with the word
            ("Glieder", "der", False),            # too short to be a part
            ("Frühstücksei", "Ei", False),
        ]
        for word, hint_word, named in cases:
            with self.subTest(word=word, hint_word=hint_word):
                self.assertEqual(names_word(word, hint_word), named)


def dictionary_nouns(count):
    """Nouns from the dictionary hunspell checks with, which it knows on their own."""
    candidates = []
    with open("/usr/share/hunspell/de_DE.dic", encoding="utf-8") as dic:
        for line in dic:
            word = line.split("/")[0].strip()
            if wordlists.re.fullmatch("[A-ZÄÖÜ][a-zäöüß]{3,11}", word) and not word.startswith(("Ding", "Ein")):
                candidates.append(word)
            if len(candidates) == 4 * count:
                break
    unknown = wordlists.unknown_to_hunspell(set(candidates))
    nouns = [word for word in candidates if word not in unknown][:count]
    assert len(nouns) == count, "too few nouns in the dictionary"
    return nouns


def good_entries(count):
    """Entries of a list that passes every check."""
    return [f"{noun}\tEin Ding" for noun in dictionary_nouns(count)]


class Check(unittest.TestCase):
    """check() on a folder of lists: one fault each, and the message that names it."""

    def run_check(self, lists, exceptions=""):
        with tempfile.TemporaryDirectory() as tmp:
            folder = os.path.join(tmp, "wordlists")
            os.mkdir(folder)
            for name, lines in lists.items():
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write("\n".join(lines) + "\n")
            with open(os.path.join(folder, "ausnahmen.tsv"), "w", encoding="utf-8") as f:
                f.write(exceptions)
            saved = wordlists.LIST_DIR, wordlists.EXCEPTIONS
            wordlists.LIST_DIR = wordlists.Path(folder)
            wordlists.EXCEPTIONS = wordlists.Path(folder) / "ausnahmen.tsv"
            try:
                return wordlists.check(PACKER)
            finally:
                wordlists.LIST_DIR, wordlists.EXCEPTIONS = saved

    def test_a_good_list_passes(self):
        self.assertEqual(self.run_check({"a.txt": ["Haus"] + good_entries(80)}), [])

    def test_each_fault_is_found(self):
        base = good_entries(80)
        cases = [
            ("packer refuses", {"a.txt": ["Haus", "Hund\tBellt \u017d"] + base}, "Zeile 2: das Zeichen „Ž“"),
            ("record too long", {"a.txt": ["Haus", "Hund\t" + "sehr " * 60] + base}, "Bytes lang"),
            ("same title", {"a.txt": ["Haus"] + base, "b.txt": ["Haus"] + base}, "der Titel „Haus“ hat schon a.txt"),
            ("too few", {"a.txt": ["Haus"] + base[:79]}, "79 Einträge"),
            ("too many", {"a.txt": ["Haus"] + good_entries(151)}, "151 Einträge"),
            ("word twice", {"a.txt": ["Haus", base[0].upper()] + base}, "steht zweimal in der Liste"),
            ("too short", {"a.txt": ["Haus", "Ei\tEin Ding"] + base}, "„Ei“ hat 2 Buchstaben"),
            ("not a word", {"a.txt": ["Haus", "Tor 1\tEin Ding"] + base}, "„Tor 1“ ist kein Wort"),
            ("hint names it", {"a.txt": ["Haus", "Hund\tEin Wachhund"] + base}, "nennt „Wachhund“"),
            ("misspelt word", {"a.txt": ["Haus", "Strasse\tEin Weg"] + base}, "hunspell kennt „Strasse“ nicht"),
            ("misspelt hint", {"a.txt": ["Haus", "Straße\tEin Wek"] + base}, "hunspell kennt „Wek“ nicht"),
            ("noun in lower case", {"a.txt": ["Haus", "Straße\tEin tisch"] + base}, "hunspell kennt „tisch“ nicht"),
        ]
        for name, lists, message in cases:
            with self.subTest(name):
                problems = self.run_check(lists)
                self.assertTrue(any(message in p for p in problems), problems)

    def test_exceptions_are_used_and_given_reasons(self):
        lists = {"a.txt": ["Haus", "Koala\tEin Beuteltier"] + good_entries(80)}
        self.assertEqual(self.run_check(lists, "Koala\tTiername\n"), [])
        self.assertTrue(any("„Koala“ hat keinen Grund" in p for p in self.run_check(lists, "Koala\n")))
        self.assertTrue(any("„Panda“ ist unnötig" in p
                            for p in self.run_check(lists, "Koala\tTiername\nPanda\tTiername\n")))


if __name__ == "__main__":
    PACKER = sys.argv.pop(1)
    unittest.main()
