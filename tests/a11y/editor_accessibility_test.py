#!/usr/bin/python3
"""The list editor as a screen reader meets it, through the AT-SPI accessibility bus.

editor_accessibility_test.py PROGRAM LEXOMAT_DAT: starts lexomat-listen with a list of the player's
own on the X display with Qt's accessibility bridge on, and checks the German names of its
controls, that a row's check is read with its verdict, and that the count in the status bar is
read anew when a change brings an error.
Run it inside `dbus-run-session` (the bus starts the accessibility bus) on an X display.
Exit status 77 means skipped (no display).
"""
import subprocess
import sys

import pyatspi

from atspi_bus import check, descendants, failures, wait_for, watch
from player_folder import PlayerFolder, key, skip_without_display

TITLE = "Haustiere.dat – Lexomat – Wortlisten"


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == editor.pid:
            return app
    return None


def window():
    app = application()
    for top in app or []:
        if top is not None and top.name.endswith("Lexomat – Wortlisten"):
            return top
    return None


def find(root, role, name=None, description=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name) and (
                description is None or node.description == description):
            return node
    return None


skip_without_display()

program, lexomat_dat = sys.argv[1], sys.argv[2]
folder = PlayerFolder("lexomat-editor-a11y-", lexomat_dat, "Haustiere\nHund\tBellt\nGoldfisch\t\n", "Haustiere.dat")
editor = subprocess.Popen([program, folder.word_list], env=folder.environment, cwd=folder.path)
watch(editor)
try:
    main = wait_for("the editor's window in the accessibility tree",
                    lambda: (lambda w: w if w is not None and w.name == TITLE else None)(window()))

    check(find(main, "text", name="Titel der Wortliste"), "the title field is named \"Titel der Wortliste\"")
    table = find(main, "table", name="Einträge: Wort, Hinweis und Prüfung")
    check(table, "the table is named after its columns")
    headers = [node.name for node in descendants(main) if node.getRoleName() == "table column header"]
    check(headers == ["Wort", "Hinweis", "Prüfung"], "the columns are headed in German: %r" % headers)
    cells = [node.name for node in descendants(main) if node.getRoleName() == "table cell"]
    check(cells == ["Hund", "Bellt", "in Ordnung", "Goldfisch", "", "Warnung: Der Hinweis fehlt"],
          "each row reads word, hint and the check with its verdict: %r" % cells)
    check(find(main, "label", name="1 Warnung", description="Prüfergebnis der Liste"),
          "the status bar's count reads \"1 Warnung\" and says what it is")
    check(find(main, "label", name="Zeile 1: noch 245 Bytes frei", description="Platz in der Zeile"),
          "the status bar reads the bytes left in the current row")

    # The second row's word typed anew as the first: the count, a label's name, is read anew.
    wait_for("the table to have the keyboard",
             lambda: find(main, "table").getState().contains(pyatspi.STATE_FOCUSED))
    key("Down")
    subprocess.run(["xdotool", "type", "Hund"], check=True)
    key("Return")
    wait_for("the count of one error and one warning",
             lambda: find(main, "label", name="1 Fehler, 1 Warnung", description="Prüfergebnis der Liste"))
    wait_for("the second row's error read with its verdict",
             lambda: find(main, "table cell", name="Fehler: Wort: „Hund“ steht zweimal in der Liste (wie in Zeile 1); "
                                                   "Der Hinweis fehlt"))
finally:
    editor.terminate()
    editor.wait(10)

if failures:
    sys.exit(1)
print("editor accessibility: passed")
