#!/usr/bin/python3
"""The game as a screen reader meets it, through the AT-SPI accessibility bus.

accessibility_test.py PROGRAM LEXOMAT_DAT: starts the game on the X display with Qt's
accessibility bridge on, reads the accessibility tree and checks the German names of the
controls and of the status panels, and reads the text of a message box and the lists of both
dialogs: what a screen reader finds when it looks, where tests/a11y/orca_test.py checks what
Orca speaks without being asked.
Run it inside `dbus-run-session` (the bus starts the accessibility bus) on an X display.
Exit status 77 means skipped (no display).
"""
import subprocess
import sys

import pyatspi

from atspi_bus import MAIN_TITLE, check, descendants, failures, wait_for, watch
from player_folder import PlayerFolder, key, skip_without_display


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def window(name):
    app = application()
    if app is None:
        return None
    for top in app:
        if top is not None and top.name == name and top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


def find(root, role, name=None, description=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name) and (
                description is None or node.description == description):
            return node
    return None


def active_window():
    """The window with the X focus: (id, process id, name), or None."""
    active = subprocess.run(["xdotool", "getactivewindow", "getwindowpid", "getwindowname"],
                            capture_output=True, text=True)
    lines = active.stdout.splitlines()
    if active.returncode != 0 or len(lines) != 2:
        return None
    window_id = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
    return window_id, lines[0], lines[1]


def focused(name, not_this=None):
    """Whether the program's window named `name` (and other than the window `not_this`) has the focus."""
    active = active_window()
    return active is not None and active[1:] == (str(game.pid), name) and active[0] != not_this


skip_without_display()

program, lexomat_dat = sys.argv[1], sys.argv[2]
# "0..." sorts before the bundled lists, so it is the chooser's first item.
folder = PlayerFolder("lexomat-a11y-", lexomat_dat, "Namen\nOTTO\tEin Name, vorwärts wie rückwärts gelesen\n", "0-namen.dat")
game = subprocess.Popen([program], env=folder.environment, cwd=folder.path)
watch(game)
try:
    main = wait_for("main window in the accessibility tree", lambda: window(MAIN_TITLE))
    wait_for("the main window to have the focus", lambda: focused(MAIN_TITLE))
    main_window_id = active_window()[0]

    # The names a screen reader speaks for the main window's controls.
    check(find(main, "label", description="Titel der Wortliste"), "the list title is described")
    check(find(main, "text", name="Hinweis"), "the hint area is named \"Hinweis\"")
    word = find(main, "text", name="Wort")
    check(word and word.description == "Ein Strich steht für jeden verdeckten Buchstaben",
          "the word display is named \"Wort\" and described")
    for button in ("Neu...", "Überspringen", "Aufgeben"):
        check(find(main, "push button", name=button), "a button named %r" % button)
    # Its role is read as "Statusleiste" already: a name of the same words would be heard twice.
    status = find(main, "status bar")
    if check(status and not status.name, "the status bar has no name beside its role"):
        for description, text in (("Gezogene Wörter", "Wort: 0"), ("Punktestand", "Punkte: 0"),
                                  ("Meldung", "Mit Strg+N beginnst du ein neues Spiel")):
            check(find(status, "label", name=text, description=description),
                  "the status panel %r reads %r" % (description, text))

    # The chooser's list.
    key("ctrl+n")
    chooser = wait_for("the chooser", lambda: window("Datendatei wählen"))
    wait_for("the chooser to have the focus", lambda: focused("Datendatei wählen"))
    files = wait_for("the chooser's list to be filled",
                     lambda: (lambda lst: lst if lst is not None and lst.childCount > 0 else None)(
                         find(chooser, "list", name="Datendateien")))
    check(files[0].name == "Namen, Datei 0-namen.dat", "the chooser lists the player's list first: %r" % files[0].name)
    key("Return")
    wait_for("the title shown", lambda: find(main, "label", name="Namen"))
    wait_for("the main window to have the focus", lambda: focused(MAIN_TITLE))

    # A message box is read with its text.
    key("ctrl+n")
    question = "Soll das aktuelle Spiel abgebrochen und eine neue Datendatei geladen werden?"

    def box():
        app = application()
        for top in app:
            if top is None or top.name == MAIN_TITLE and top == main:
                continue
            if any(question in (node.name or "") for node in [top, *descendants(top)]):
                return top
        return None
    message_box = wait_for("the message box with its text", box)
    # Screen readers speak an alert's text as soon as it appears.
    check(message_box.getRoleName() == "alert", "the box is an alert: " + message_box.getRoleName())
    wait_for("the box to have the focus", lambda: focused(MAIN_TITLE, not_this=main_window_id))
    key("Escape")
    wait_for("the box to close", lambda: box() is None)
    wait_for("the main window to have the focus", lambda: focused(MAIN_TITLE))

    # The background colour dialog's list.
    key("alt+a")
    key("h")
    colours = wait_for("the background colour list",
                       lambda: find(application(), "list", name="Hintergrundfarben"))
    check(colours.childCount == 19, "the background colour list has 19 colours: %d" % colours.childCount)
    key("Escape")
finally:
    game.terminate()
    game.wait(10)

if failures:
    sys.exit(1)
print("accessibility: passed")
