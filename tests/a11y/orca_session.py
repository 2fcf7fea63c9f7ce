"""A screen reader session for tests: the accessibility bus, speech-dispatcher with espeak-ng in
German, and Orca with settings and a debug log of its own, all in the caller's D-Bus session.

What Orca spoke is read back from its debug log, where every string it hands to speech is a line
"SPEECH OUTPUT: '...'". Run inside `dbus-run-session` on an X display.
"""
import os
import re
import shutil
import subprocess
import time

# "12:00:00.000000 - SPEECH OUTPUT: 'Wort 1.'{'established': False}"; the text may hold quotes and
# line breaks.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{", re.DOTALL)


OTHER_ORCA_WAIT = 240  # seconds another Orca of this user may keep running before this one starts


def _other_orcas():
    """Whether an Orca of this user runs (Orca calls its process "orca")."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0


def _stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class OrcaSession:
    """Starts the services in `folder` (settings, sockets, logs) and stops them, by process id."""

    def __init__(self, folder):
        self.folder = folder
        self.log_path = os.path.join(folder, "orca-debug.log")
        self.processes = []
        self._read = 0  # the first spoken line not yet taken by next_spoken()

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        for process in reversed(self.processes):
            _stop(process)
        self.processes = []

    def _spawn(self, command, log_name, env=None):
        log = open(os.path.join(self.folder, log_name), "wb")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env or os.environ)
        log.close()
        self.processes.append(process)
        return process

    def _start(self):
        # The accessibility bus, before any client asks for it.
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")
        # speech-dispatcher speaks German through espeak-ng, on a socket of its own.
        config = os.path.join(self.folder, "speechd")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as conf:
            conf.write('\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "de"\n')
        socket = os.path.join(self.folder, "speechd.sock")
        self._spawn(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-S", socket,
                     "-L", self.folder], "speechd.log")
        deadline = time.monotonic() + 20
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise RuntimeError("speech-dispatcher did not come up")
            time.sleep(0.05)
        # Orca in German, with settings of its own (no first-run questions) and its debug log.
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs)
        env = dict(os.environ, LANGUAGE="de", SPEECHD_ADDRESS="unix_socket:" + socket)
        # Orca refuses to start beside another Orca of the same user, in any session (another
        # test's, say): it waits for that one to end.
        deadline = time.monotonic() + OTHER_ORCA_WAIT
        while _other_orcas() and time.monotonic() < deadline:
            time.sleep(1)
        self._spawn(["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_line_buffered.py"),
                     "-u", prefs, "--debug-file=" + self.log_path], "orca.log", env)
        try:
            self.wait_for_log(lambda text: "SPEECH OUTPUT" in text or "Orca is running" in text, "Orca to start", 30)
        except RuntimeError as failure:
            with open(os.path.join(self.folder, "orca.log"), encoding="utf-8", errors="replace") as output:
                raise RuntimeError("%s; Orca wrote: %s" % (failure, output.read()[-2000:])) from None

    def log_text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def wait_for_log(self, predicate, what, timeout=20):
        deadline = time.monotonic() + timeout
        while not predicate(self.log_text()):
            if time.monotonic() > deadline:
                raise RuntimeError("no %s within %ds" % (what, timeout))
            time.sleep(0.1)

    def spoken(self):
        """Every string Orca has spoken so far, in order."""
        return [" ".join(text.split()) for text in SPEECH.findall(self.log_text())]

    def wait_quiet(self, quiet=2.0, timeout=30):
        """Waits until Orca has spoken nothing new for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        count, since = len(self.spoken()), time.monotonic()
        while time.monotonic() - since < quiet and time.monotonic() < deadline:
            time.sleep(0.2)
            now = len(self.spoken())
            if now != count:
                count, since = now, time.monotonic()

    def mark(self):
        """Forgets what was spoken so far: next_spoken() looks only at what comes after."""
        self._read = len(self.spoken())

    def spoken_since_mark(self):
        return self.spoken()[self._read:]
