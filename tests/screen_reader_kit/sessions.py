"""Starts and stops the kit's headless sessions (session, stop) for the Python tests and
benchmarks that hear the program through them."""
import os
import pathlib
import subprocess
import tempfile
import time

KIT = pathlib.Path(__file__).resolve().parent

def orca_runs():
    """Whether an Orca of this user runs, which keeps another from starting."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def stop(folder):
    """Ends every process of the session in `folder`; harmless where none runs."""
    subprocess.run([str(KIT / "stop"), str(folder)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def start(prefix, reader="orca", patience=0.0, inside=None, on_retry=None):
    """Starts a session in a new folder named from `prefix` (in `inside`, or the system's temporary
    folder), with `reader`: orca, or none for no screen reader. Orca starts only where no other
    Orca of the same user runs, as another test's or benchmark's may, so the session is tried
    again as soon as that Orca has ended, for `patience` seconds, with `on_retry(why)` called
    before each wait.
    Returns (folder, "") or (None, what the kit said)."""
    deadline = time.time() + patience
    while True:
        folder = pathlib.Path(tempfile.mkdtemp(prefix=prefix, dir=inside))
        started = subprocess.run([str(KIT / "session"), str(folder)],
                                 env=dict(os.environ, SCREEN_READER=reader),
                                 stderr=subprocess.PIPE, text=True)
        if started.returncode == 0:
            return folder, ""
        stop(folder)
        why = started.stderr.strip()
        if time.time() > deadline:
            return None, why
        if on_retry is not None:
            on_retry(why)
        while orca_runs() and time.time() < deadline:
            time.sleep(0.2)
