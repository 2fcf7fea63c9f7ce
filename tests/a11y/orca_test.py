#!/usr/bin/python3
"""A blind player's game, as the screen reader Orca speaks it.

orca_test.py PROGRAM LEXOMAT_DAT: starts Orca (speech-dispatcher, espeak-ng, German) and the game
in this D-Bus session, plays a game by keys only and checks, step by step, what Orca spoke: its
"SPEECH OUTPUT" lines. Run it inside `dbus-run-session` on an X display (scripts/display-session).
Exit status 77 means skipped (no display, or Orca is not installed).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession  # noqa: E402
from player_folder import PlayerFolder, key, skip_without_display  # noqa: E402

TIMEOUT = 40  # seconds Orca may take to speak on a loaded machine
HINT = "Ein Name, vorwärts wie rückwärts gelesen."

failures = []
transcript = []  # (keys, what Orca spoke after them), printed at the end


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)
    return condition


def said(text):
    """How Orca speaks an announcement of the game."""
    return "Benachrichtigung " + text


def step(keys, expected, absent=(), once=(), ordered=True):
    """Presses keys, waits until Orca has spoken every text of `expected` (in this order, each a
    whole spoken string) and then nothing more for a moment; checks that no spoken string
    contains a text of `absent` and that each text of `once` is in exactly one spoken string."""
    orca.mark()
    for name in keys:
        key(name)
        time.sleep(0.3)
    deadline = time.monotonic() + TIMEOUT

    def in_order():
        heard = orca.spoken_since_mark()
        if not ordered:
            return all(text in heard for text in expected)
        position = 0
        for text in expected:
            try:
                position = heard.index(text, position) + 1
            except ValueError:
                return False
        return True
    while not in_order():
        if game.poll() is not None:
            raise SystemExit("FAILED: the program ended")
        if time.monotonic() > deadline:
            break
        time.sleep(0.2)
    orca.wait_quiet(2.5)
    heard = orca.spoken_since_mark()
    transcript.append((" ".join(keys), heard))
    check(in_order(), "after %s Orca said %r, expected in order %r" % (keys, heard, expected))
    for text in absent:
        check(not any(text in spoken for spoken in heard), "after %s Orca said %r, with %r" % (keys, heard, text))
    for text in once:
        check(sum(text in spoken for spoken in heard) == 1, "after %s Orca said %r: %r not once" % (keys, heard, text))
    return heard


def new_word(keys, number):
    """A step that brings up word `number`: its number and length are announced and its hint is
    read where the focus lands, each once."""
    announced = said("Wort %d. 4 Zeichen." % number)
    step(keys, [announced, HINT], once=[announced, HINT[:-1]], ordered=False)


def open_view_menu():
    """Opens the menu "Ansicht" by Alt+A, once: a blind player cannot see whether a key was lost."""
    step(["alt+a"], ["Schriftart..."])


skip_without_display()
if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
    print("skipped: orca or speech-dispatcher is not installed (scripts/setup installs them)")
    sys.exit(77)

program, lexomat_dat = sys.argv[1], sys.argv[2]
# "0..." sorts before the bundled lists, so it is the chooser's first item; with one word every
# draw gives it again.
folder = PlayerFolder("lexomat-orca-", lexomat_dat, "Namen\nOTTO\t%s\n" % HINT[:-1], "0-namen.dat")
with OrcaSession(folder.path) as orca:
    game = subprocess.Popen([program], env=folder.environment, cwd=folder.path)
    try:
        step([], ["Lexomat V1.01 Rahmen."])
        # The background dialog opens on the current colour.
        open_view_menu()
        step(["h"], ["Schrifthintergrund wählen Dialog.", "Weiß."])
        step(["Down"], ["Gelb."])
        step(["Escape"], ["Lexomat V1.01 Rahmen."])
        # The font dialog opens on its named font list, read with its entry; Qt's part of it is
        # not named as a dialog of its own.
        open_view_menu()
        heard = step(["s"], ["Schriftart Dialog.", "Schriftarten.", "Liberation Sans."], absent=["Dialog ", "ausgewählt"])
        check("Dialog" not in heard, "Qt's part of the font dialog is read as a dialog: %r" % heard)
        # Each list says its own entry when it changes, and nothing of the lists and fields that
        # change with it: not the sizes, not a selection in the field above a list.
        quiet_lists = ["Schriftgrade", "Schriftschnitte", "ausgewählt"]
        heard = step(["Down"], [], absent=quiet_lists)
        check(len(heard) == 1 and heard[0].startswith("Liberation Sans "), "the next face: %r" % heard)
        # The styles in German, read with the list and when one is chosen.
        step(["Tab"], ["Schriftschnitte.", "Standard."], absent=["Regular", "Italic", "Bold", "ausgewählt"])
        step(["Down"], ["Kursiv."], absent=quiet_lists)
        step(["Tab"], ["Schriftgrade.", "14."], absent=["ausgewählt"])
        step(["Down"], ["16."], absent=quiet_lists[1:])
        # The sample read whole, not "AaBbYyZ", and named once.
        step(["Tab", "Tab", "Tab"], ["Beispiel Text.", "AaBbYyZz ausgewählt."], absent=["Beispiel Panel"])
        # The colour box says its colour, and each one chosen.
        step(["Tab", "Tab"], ["Farbe: Kombinationsfeld.", "Fenstertext."])
        step(["Down"], [said("Schwarz.")], absent=["Dialog"])
        step(["Escape"], ["Lexomat V1.01 Rahmen."])
        # The chooser opens on its first entry, read without punctuation.
        step(["ctrl+n"], ["Namen, Datei 0-namen.dat."], absent=["|", "("])
        # A new word: its number and length announced, its hint read where the focus lands; each
        # once.
        new_word(["Return"], 1)
        step(["o"], [said("O richtig, zweimal. O, Lücke, Lücke, O. 10 Punkte.")])
        step(["x"], [said("X falsch. 5 Punkte.")])
        step(["o"], [said("O ist schon aufgedeckt.")])
        step(["t"], [said("T richtig, zweimal. O, T, T, O. 15 Punkte."),
                     'Das Wort "OTTO" wurde richtig erraten. Willst du weiter spielen?'])
        new_word(["Return"], 2)
        step(["ctrl+w"], ['Du hast das Wort "OTTO" übersprungen.'])
        new_word(["Return"], 3)
        step(["o"], [said("O richtig, zweimal. O, Lücke, Lücke, O. 20 Punkte.")])
        # The word display read whole when it takes the focus: not "O-" for "O--O".
        step(["shift+Tab", "Tab"], ["O--O."])
        # The give-up box names the solution, which a sighted player sees in the word display.
        step(["ctrl+a"], ["Du hast aufgegeben. Das Wort war OTTO: O, T, T, O."])
        step(["Return"], [said("Spiel beendet. Das Wort war OTTO: O, T, T, O. 22 Punkte. "
                               "Mit Strg+N beginnst du ein neues Spiel."), "OTTO."], ordered=False)
    finally:
        game.terminate()
        game.wait(10)
        shutil.copy(orca.log_path, os.path.join(tempfile.gettempdir(), "lexomat-orca-debug.log"))

print("What Orca said, step by step:")
for keys, heard in transcript:
    print("  %-16s %s" % (keys or "(start)", " | ".join(heard)))
if failures:
    sys.exit(1)
print("orca: passed")
