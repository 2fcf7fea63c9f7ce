#!/usr/bin/python3
"""The game on a bare system: German with no translation of Qt, and its icon with no icon theme.

bare_system_test.py PROGRAM LEXOMAT_DAT QT_GERMAN QT_PLUGINS [SHOTS]: copies the game and the copy of Qt's German
texts it ships with (QT_GERMAN) into a program folder of its own, beside a qt.conf that points Qt's
translations to an empty folder (and its plug-ins to QT_PLUGINS), so that no translation of the system is reachable. Then it reads,
through the accessibility bus, the status text ("Strg+N"), the buttons of a question box ("Ja",
"Nein") and the labels of the font dialog. The window's icon must be the program's own (128 pixels), with no
icon folders of the system in XDG_DATA_DIRS. With SHOTS, pictures of the box and the dialog go there.
Run it inside `dbus-run-session` on an X display. Exit status 77 means skipped (no display).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_bus import MAIN_TITLE, check, descendants, failures, wait_for, watch


def names(root, role):
    return {node.name for node in descendants(root) if node.getRoleName() == role}


def top_level(predicate):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == game.pid:
            for top in app:
                if top is not None and top.getState().contains(pyatspi.STATE_SHOWING) and predicate(top):
                    return top
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def screenshot(name):
    if len(sys.argv) > 5:
        time.sleep(0.5)  # the window manager has drawn the frame
        subprocess.run(["import", "-window", "root", os.path.join(sys.argv[5], name)], check=True)


if not os.environ.get("DISPLAY"):
    print("skipped: no X display; run it through scripts/display-session")
    sys.exit(77)

program, lexomat_dat, qt_german, plugins = sys.argv[1:5]
work = tempfile.TemporaryDirectory(prefix="lexomat-qt-de-")
folder = os.path.join(work.name, "programm")
os.makedirs(os.path.join(work.name, "leer"))
os.makedirs(os.path.join(folder, "Daten"))
shutil.copy(program, folder)
shutil.copy(qt_german, folder)
# Qt reads qt.conf beside the program: the translations point to an empty folder, the plug-ins
# stay where this Qt has them.
with open(os.path.join(folder, "qt.conf"), "w", encoding="utf-8") as conf:
    conf.write("[Paths]\nPrefix=/\nPlugins=%s\nTranslations=%s\n" % (plugins, os.path.join(work.name, "leer")))
with open(os.path.join(work.name, "liste.txt"), "w", encoding="utf-8") as text:
    text.write("Namen\nOTTO\tEin Name, vorwärts wie rückwärts gelesen\n")
subprocess.run([lexomat_dat, "pack", os.path.join(work.name, "liste.txt"),
                os.path.join(folder, "Daten", "namen.dat")], check=True)

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(work.name, "config"),
                   XDG_DATA_HOME=os.path.join(work.name, "data"), XDG_DATA_DIRS=os.path.join(work.name, "leer"))
game = subprocess.Popen([os.path.join(folder, "lexomat")], env=environment, cwd=work.name)
watch(game)
try:
    main = wait_for("the main window", lambda: top_level(lambda top: top.name == MAIN_TITLE))
    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid),
                                "--name", MAIN_TITLE], capture_output=True, text=True).stdout.split()
    check(window_id, "the main window is on the screen")
    if window_id:
        # The icon is set right after the first paint.
        wait_for("the program's own icon on the window", lambda: "Icon (128 x 128)" in subprocess.run(
            ["xprop", "-id", window_id[0], "_NET_WM_ICON"], capture_output=True, text=True).stdout)
    wait_for("the status text", lambda: "Mit Strg+N beginnst du ein neues Spiel" in names(main, "label"))

    # A question box while a game runs: Qt's buttons, in German.
    key("ctrl+n")
    wait_for("the chooser", lambda: top_level(lambda top: top.name == "Datendatei wählen"))
    time.sleep(0.5)  # it lists the files a moment after it opens
    key("Return")
    wait_for("the chooser to close", lambda: top_level(lambda top: top.name == "Datendatei wählen") is None)
    key("ctrl+n")
    question = "Soll das aktuelle Spiel abgebrochen"
    box = wait_for("the question box", lambda: top_level(
        lambda top: top != main and any(question in (node.name or "") for node in descendants(top))))
    buttons = names(box, "push button")
    check({"Ja", "Nein"} <= buttons, "the box's buttons read Ja and Nein: %r" % sorted(buttons))
    screenshot("qt-deutsch-frage.png")
    key("Escape")
    wait_for("the box to close", lambda: top_level(lambda top: top == box) is None)

    # The font dialog's labels are Qt's.
    key("alt+a")
    key("s")
    dialog = wait_for("the font dialog", lambda: top_level(lambda top: top.name == "Schriftart"))
    labels = wait_for("the font dialog's labels", lambda: names(dialog, "label") & {"Schriftart", "Schriftstil"} and
                      names(dialog, "label"))
    for label in ("Schriftart", "Schriftstil", "Größe", "Schriftsystem"):
        check(label in labels, "the font dialog has the label %r: %r" % (label, sorted(labels)))
    shown = names(dialog, "panel") | names(dialog, "grouping") | names(dialog, "check box")
    for name in ("Effekte", "Beispiel", "Durchgestrichen", "Unterstrichen"):
        check(name in shown, "the font dialog shows %r: %r" % (name, sorted(shown)))
    screenshot("qt-deutsch-schriftart.png")
    key("Escape")
finally:
    game.terminate()
    game.wait(10)

if failures:
    sys.exit(1)
print("bare_system: passed")
