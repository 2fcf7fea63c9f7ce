#!/usr/bin/env python3
"""Checks the bundled word lists and keeps the README's table of them.

    wordlists.py check LEXOMAT_DAT            every list packs, fits the game and is spelt right
    wordlists.py readme LEXOMAT_DAT [--write] the README's table matches the lists (or is rewritten)

Lists are read through `lexomat-dat`, so that the file format's rules are the packer's own.
Spelling is Debian's German hunspell dictionary (de_DE); the words it does not know although they
are right stand with a reason in wordlists/rechtschreibung-ausnahmen.tsv.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LIST_DIR = ROOT / "wordlists"
EXCEPTIONS = LIST_DIR / "rechtschreibung-ausnahmen.tsv"
README = ROOT / "README.md"
TABLE_BEGIN = "<!-- Wortlisten-Tabelle: von tools/wordlists/wordlists.py geschrieben -->"
TABLE_END = "<!-- Ende der Wortlisten-Tabelle -->"

MIN_ENTRIES, MAX_ENTRIES = 80, 150
MIN_LETTERS, MAX_LETTERS = 3, 20

LETTERS = "A-Za-zÀ-ÖØ-öø-ÿ"
WORD_SHAPE = re.compile(rf"[{LETTERS}]+(?:-[{LETTERS}]+)*")
TOKEN = re.compile(rf"[{LETTERS}]+(?:-[{LETTERS}]+)*")

# Endings of German inflection, longest first; what is left is taken as the word's stem.
ENDINGS = ("en", "er", "es", "e", "n", "s")
SHORT_STEM = 5  # shorter stems count only at the start or the end of a hint word
COMPOUND_PART = 4  # a hint word with a shorter stem is not taken for a part of a compound word


def fold(text):
    """Lower case without umlauts, so that Baum and Bäume share their letters."""
    text = text.lower()
    for umlaut, plain in (("ä", "a"), ("ö", "o"), ("ü", "u"), ("ß", "ss")):
        text = text.replace(umlaut, plain)
    return text


def stem(word):
    """The word folded, less one inflection ending when at least three letters stay."""
    folded = fold(word)
    for ending in ENDINGS:
        if folded.endswith(ending) and len(folded) - len(ending) >= 3:
            return folded[: -len(ending)]
    return folded


def names_word(word, hint_word):
    """Whether hint_word is the word itself, of its family, or a part of the compound word.

    Each part of a hyphenated word of three letters or more counts on its own. A long stem
    counts anywhere in the hint word (Schmetterling in Nachtschmetterlinge); a short one only at
    its start (Baum in Bäume) or its end with an inflection ending (Hund in Wachhunde), so that Eis
    is not found in Meister. A hint word of four letters or more names a part of the word when the
    word begins or ends with it, with its stem or with it less an ending (Bauch in Bauchnabel, Beere
    in Himbeere, Beeren in Johannisbeere, Zahn in Zahnarzt); shorter hint words such as der or Ei
    are left alone.
    """
    parts = [p for p in word.split("-") if len(p) >= 3] or [word]
    token = fold(hint_word)
    token_stem = stem(hint_word)
    for part in parts:
        s = stem(part)
        if len(s) >= SHORT_STEM:
            if s in token:
                return True
        elif token.startswith(s) or re.search(re.escape(s) + "(?:" + "|".join(ENDINGS + ("ern",)) + ")?$", token):
            return True
        folded = fold(part)
        for piece in {token, token_stem} | {token[: -len(e)] for e in ENDINGS if token.endswith(e)}:
            if len(piece) >= COMPOUND_PART and (folded.startswith(piece) or folded.endswith(piece)):
                return True
    return False


@dataclass
class WordList:
    path: Path
    title: str = ""
    entries: list = field(default_factory=list)  # (word, hint)
    error: str = ""


def read_list(packer, path):
    """The list as the packer reads it, or its error."""
    result = WordList(path)
    with tempfile.TemporaryDirectory() as tmp:
        dat = os.path.join(tmp, "liste.dat")
        packed = subprocess.run([packer, "pack", str(path), dat], capture_output=True, text=True)
        if packed.returncode != 0:
            result.error = packed.stderr.strip() or f"lexomat-dat pack: Rückgabewert {packed.returncode}"
            return result
        dumped = subprocess.run([packer, "dump", dat], capture_output=True, text=True, check=True)
    data = json.loads(dumped.stdout)
    result.title = data["title"]
    for entry in data["entries"]:
        word, _, hint = entry.partition("\x0b")
        result.entries.append((word, hint))
    return result


def read_lists(packer):
    return [read_list(packer, p) for p in sorted(LIST_DIR.glob("*.txt")) if p.name != "CMakeLists.txt"]


def read_exceptions(problems):
    """Word -> reason; a line without a reason, or a word twice, is a problem."""
    exceptions = {}
    for number, line in enumerate(EXCEPTIONS.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        word, _, reason = line.partition("\t")
        where = f"{EXCEPTIONS.name}:{number}"
        if not reason.strip():
            problems.append(f"{where}: „{word}“ hat keinen Grund")
        if word in exceptions:
            problems.append(f"{where}: „{word}“ steht zweimal")
        exceptions[word] = reason
    return exceptions


def unknown_to_hunspell(words):
    """The words that hunspell's de_DE dictionary does not know, case as written."""
    if not words:
        return set()
    run = subprocess.run(["hunspell", "-d", "de_DE", "-i", "utf-8", "-l"], input="\n".join(sorted(words)) + "\n",
                         capture_output=True, text=True, check=True)
    return set(run.stdout.split("\n")) - {""}


def check_shape(wl, problems):
    name = wl.path.name
    if not MIN_ENTRIES <= len(wl.entries) <= MAX_ENTRIES:
        problems.append(f"{name}: {len(wl.entries)} Einträge, erlaubt sind {MIN_ENTRIES} bis {MAX_ENTRIES}")
    seen = set()
    for word, hint in wl.entries:
        if not WORD_SHAPE.fullmatch(word):
            problems.append(f"{name}: „{word}“ ist kein Wort aus Buchstaben (mit Bindestrichen)")
        letters = sum(c.isalpha() for c in word)
        if not MIN_LETTERS <= letters <= MAX_LETTERS:
            problems.append(f"{name}: „{word}“ hat {letters} Buchstaben, erlaubt sind {MIN_LETTERS} bis {MAX_LETTERS}")
        if word.casefold() in seen:
            problems.append(f"{name}: „{word}“ steht zweimal in der Liste")
        seen.add(word.casefold())
        if not hint.strip():
            problems.append(f"{name}: „{word}“ hat keinen Hinweis")
        for token in TOKEN.findall(hint):
            if names_word(word, token):
                problems.append(f"{name}: der Hinweis zu „{word}“ nennt „{token}“: {hint}")


def check(packer):
    problems = []
    lists = read_lists(packer)
    if not lists:
        problems.append(f"{LIST_DIR}: keine Wortlisten")
    titles = {}
    used = {}  # word or hint word -> where it occurs
    for wl in lists:
        if wl.error:
            problems.append(wl.error)
            continue
        if wl.title in titles:
            problems.append(f"{wl.path.name}: der Titel „{wl.title}“ hat schon {titles[wl.title]}")
        titles[wl.title] = wl.path.name
        check_shape(wl, problems)
        for word, hint in wl.entries:
            for token in [word] + TOKEN.findall(hint):
                used.setdefault(token, f"{wl.path.name}: {word}")
    exceptions = read_exceptions(problems)
    unknown = unknown_to_hunspell(set(used))
    for token in sorted(unknown - set(exceptions)):
        problems.append(f"{used[token]}: hunspell kennt „{token}“ nicht")
    for token in sorted(set(exceptions) - unknown):
        problems.append(f"{EXCEPTIONS.name}: „{token}“ ist unnötig (hunspell kennt es oder keine Liste nutzt es)")
    return problems


def readme_table(lists):
    lines = [TABLE_BEGIN, "", "| Titel | Datei | Wörter |", "|---|---|---:|"]
    for wl in lists:
        lines.append(f"| {wl.title} | `{wl.path.stem}.dat` | {len(wl.entries)} |")
    total = sum(len(wl.entries) for wl in lists)
    lines += [f"| **{len(lists)} Listen** | | **{total}** |", "", TABLE_END]
    return "\n".join(lines)


def readme(packer, write):
    text = README.read_text(encoding="utf-8")
    begin, end = text.find(TABLE_BEGIN), text.find(TABLE_END)
    if begin < 0 or end < begin:
        return [f"README.md: die Marken der Wortlisten-Tabelle fehlen"]
    lists = read_lists(packer)
    broken = [wl.error for wl in lists if wl.error]
    if broken:
        return broken
    wanted = text[:begin] + readme_table(lists) + text[end + len(TABLE_END):]
    if wanted == text:
        return []
    if write:
        README.write_text(wanted, encoding="utf-8")
        return []
    return ["README.md: die Wortlisten-Tabelle passt nicht zu den Listen; "
            "tools/wordlists/wordlists.py readme LEXOMAT_DAT --write schreibt sie neu"]


def main(argv):
    if len(argv) < 3 or argv[1] not in ("check", "readme"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    packer = argv[2]
    problems = check(packer) if argv[1] == "check" else readme(packer, "--write" in argv[3:])
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} Fehler", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
