"""Runs Orca with its debug log written line by line (Orca buffers it by blocks), so that a test
reads what Orca spoke as soon as it spoke it. Arguments: those of orca, --debug-file=FILE among them."""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = next(arg.split("=", 1)[1] for arg in sys.argv[1:] if arg.startswith("--debug-file="))
_open = builtins.open


def _open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args:
        kwargs.setdefault("buffering", 1)
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_log_by_lines
sys.argv = [ORCA] + sys.argv[1:]
runpy.run_path(ORCA, run_name="__main__")
