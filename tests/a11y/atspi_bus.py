"""What the accessibility tests share: checks that are collected and reported at the end, and
waiting on the accessibility bus for what the game shows, as long as the game runs."""
import sys
import time

from gi.repository import GLib

TIMEOUT = 15  # seconds any one expectation may take on a loaded machine
MAIN_TITLE = "Lexomat V1.01"

failures = []
_watched = None


def watch(process):
    """The game's process: wait_for() gives up as soon as it has ended."""
    global _watched
    _watched = process


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, file=sys.stderr)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate):
    """Waits until predicate() returns something true, dispatching accessibility events meanwhile."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        pump()
        try:
            result = predicate()
        except Exception:  # an object that went away while it was read
            result = None
        if result:
            return result
        if _watched is not None and _watched.poll() is not None:
            raise SystemExit("FAILED: the program ended while waiting for " + what)
        if time.monotonic() > deadline:
            raise SystemExit("FAILED: no %s within %ds" % (what, TIMEOUT))
        time.sleep(0.03)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)
