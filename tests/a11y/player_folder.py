"""What the screen-reader tests start a program with: a folder of its own for its settings and the
player's own word lists, one list packed into them, and Qt's accessibility bridge on."""
import os
import subprocess
import sys
import tempfile


def skip_without_display():
    if not os.environ.get("DISPLAY"):
        print("skipped: no X display; run it through scripts/display-session")
        sys.exit(77)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


class PlayerFolder:
    """A temporary folder, removed with the object. `word_list` is the list packed from `list_text`
    (lexomat-dat's text format) as `file_name` among the player's own; `path` is the folder to run
    the program in, with `environment`."""

    def __init__(self, prefix, lexomat_dat, list_text, file_name):
        self._folder = tempfile.TemporaryDirectory(prefix=prefix)
        self.path = self._folder.name
        own_lists = os.path.join(self.path, "data", "lexomat", "Daten")
        os.makedirs(own_lists)
        text_file = os.path.join(self.path, "liste.txt")
        with open(text_file, "w", encoding="utf-8") as text:
            text.write(list_text)
        self.word_list = os.path.join(own_lists, file_name)
        subprocess.run([lexomat_dat, "pack", text_file, self.word_list], check=True)
        self.environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                                XDG_CONFIG_HOME=os.path.join(self.path, "config"),
                                XDG_DATA_HOME=os.path.join(self.path, "data"))
