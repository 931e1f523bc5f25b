#!/usr/bin/python3
"""Checks, on the accessibility bus (AT-SPI) of a headless session of its own, what a screen reader
gets from the real program: each key of the board reaches the screen reader as a press before the
program acts on it; each move taken by hand comes as one notification, within a status bar, whose
name is the sentence of where the run now is, and after Go to move comes between the box leaving and
the window coming back; the keypad's keys make no move; and a run at delay
0 sends the board's changes merged, a few a second, not one per display.

The session is screen_reader_kit/session without a screen reader (SCREEN_READER=none); this
script listens on the bus itself, as a screen reader does, in a process inside the session.
Exits 77 (skipped), saying why, only when the session cannot start.
Usage: screen_reader_events_test.py PROGRAM
       screen_reader_events_test.py --listen LOG   (inside the session)"""
import os
import re
import shutil
import subprocess
import sys
import time

KIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen_reader_kit")
sys.path.insert(0, KIT)
import sessions  # noqa: E402
SKIPPED = 77
# The program and its window come up within this, even on a busy machine.
WINDOW_WITHIN = 60.0
# A run at delay 0 may tell the screen reader of its board this often a second, and a few more
# times at its start and end.
MERGED_PER_SECOND = 5


def listen(log_path):
    """Writes every key press and release that reaches a screen reader, and the program's events a
    screen reader speaks from, one a line with the time."""
    import pyatspi

    log = open(log_path, "a", buffering=1)

    def stamp():
        return "%.3f" % time.time()

    def on_key(event):
        kind = "press" if event.type == pyatspi.KEY_PRESSED_EVENT else "release"
        log.write("%s KEY %s %s %d\n" % (stamp(), kind, event.event_string, event.modifiers))
        return False

    def on_event(event):
        try:
            app = event.source.getApplication()
            if app is None or app.name != "hanoi4":
                return
            role = event.source.getRoleName()
            if event.type.startswith("object:state-changed:showing"):
                if role == "notification" and event.detail1:
                    log.write("%s SHOW %s|%s\n" % (stamp(), event.source.parent.getRoleName(),
                                                   event.source.name))
            elif event.type.startswith("object:text-changed:insert"):
                log.write("%s TEXT %s %d\n" % (stamp(), role, event.detail2))
            elif event.type.startswith("object:text-caret-moved"):
                log.write("%s CARET %d\n" % (stamp(), event.detail1))
            elif event.type.startswith("window:"):
                log.write("%s WINDOW %s %s\n" % (stamp(), event.type.split(":")[1], role))
        except Exception as error:  # an object gone meanwhile
            log.write("%s GONE %s\n" % (stamp(), error))

    for kind in ("object:state-changed:showing", "object:text-changed:insert",
                 "object:text-caret-moved", "window:activate", "window:deactivate"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    pyatspi.Registry.registerKeystrokeListener(
        on_key, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))
    log.write("%s LISTENING\n" % stamp())
    pyatspi.Registry.start()


class Session:
    def __init__(self, folder):
        self.folder = folder
        self.log = os.path.join(folder, "bus.txt")

    def run_in(self, *command, **options):
        return subprocess.Popen([os.path.join(KIT, "run-in"), self.folder, *command], **options)

    def lines(self):
        if not os.path.exists(self.log):
            return []
        return open(self.log, errors="replace").read().splitlines()

    def wait_for(self, pattern, since, patience=20.0):
        """The first logged line after `since` that matches `pattern`, waiting for it."""
        deadline = time.time() + patience
        while time.time() < deadline:
            for line in self.lines():
                stamp, _, rest = line.partition(" ")
                if float(stamp) >= since and re.fullmatch(pattern, rest):
                    return float(stamp), rest
            time.sleep(0.1)
        return None

    def key(self, key):
        since = time.time()
        self.run_in("xdotool", "key", "--delay", "100", key).wait()
        return since


def drive(session, program):
    failures = []
    session.run_in(sys.executable, os.path.abspath(__file__), "--listen", session.log,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not session.wait_for("LISTENING", 0):
        return ["the listener did not start"]
    with open(os.path.join(session.folder, "program.log"), "w") as log:
        session.run_in(program, stdout=log, stderr=subprocess.STDOUT)
    # The first key must find the window there and active.
    if not session.wait_for(r"WINDOW activate .*", 0, patience=WINDOW_WITHIN):
        return ["the program's window never became active"]

    # A run of 40 discs at delay 0, some seconds long, started with Return in the delay field; the
    # rows it tells a screen reader of, against the time it takes.
    for key in ("Tab", "Tab"):
        session.key(key)
    session.run_in("xdotool", "type", "--delay", "100", "40").wait()
    session.key("Tab")
    session.run_in("xdotool", "type", "--delay", "100", "0").wait()
    since = session.key("Return")
    start = session.wait_for(r"SHOW status bar\|Run started: ([\d,]+) moves", since)
    end = session.wait_for(r"SHOW status bar\|That is all\.", since, patience=120)
    if not start or not end:
        return failures + ["the run's start or end was not told: %s, %s" % (start, end)]
    last = int(re.search(r"([\d,]+) moves", start[1]).group(1).replace(",", ""))
    texts = [line for line in session.lines()
             if " TEXT " in line and start[0] <= float(line.split()[0]) <= end[0] + 1]
    allowed = MERGED_PER_SECOND * (end[0] - start[0]) + 3
    print("a run of %d moves in %.1f s told the screen reader of %d changes of the board"
          % (last, end[0] - start[0], len(texts)))
    if len(texts) > allowed:
        failures.append("%d changes of the board told in %.1f s, more than %d"
                        % (len(texts), end[0] - start[0], allowed))

    # To the board, back to move 0, then each key: its press reaches the screen reader before
    # the notification of where the run now is.
    # The window system delivers the keys in order, so each lands where the one before left the
    # focus; only what a key tells the screen reader is waited for.
    session.key("Tab")
    session.key("Tab")
    move = r"Move %s of %s: disc \d+ from peg \d to peg \d"
    first = "Move 0 of %s: the start" % f"{last:,}"
    if not session.wait_for(r"SHOW status bar\|%s" % first, session.key("ctrl+Home")):
        return failures + ["Ctrl+Home on the board did not go back to move 0"]
    keys = [
        ("Right", "Right", move % (1, f"{last:,}")),
        ("Right", "Right", move % (2, f"{last:,}")),
        ("Left", "Left", move % (1, f"{last:,}")),
        ("ctrl+End", "End", "The end: %s moves made" % f"{last:,}"),
        ("ctrl+Prior", "Page_Up", r".*"),
        ("ctrl+Home", "Home", "Move 0 of %s: the start" % f"{last:,}"),
        ("ctrl+Next", "Page_Down", r".*"),
    ]
    for key, name, sentence in keys:
        since = session.key(key)
        press = session.wait_for(r"KEY press %s \d+" % name, since, patience=5)
        told = session.wait_for(r"SHOW status bar\|%s" % sentence, since, patience=5)
        if not press:
            failures.append("%s: the screen reader never had its press" % key)
        if not told:
            failures.append("%s: no notification %r" % (key, sentence))
        if press and told and press[0] > told[0]:
            failures.append("%s: the program acted before the screen reader had the press" % key)
        if told:
            print("%s: pressed, then told %r" % (key, told[1].partition("|")[2]))

    # Go to move: the sentence comes after the box has lost the focus, which makes Orca cut short
    # what it is saying, and before the window has it back, whose words Orca would say first.
    if not session.wait_for(r"WINDOW activate dialog", session.key("ctrl+g")):
        return failures + ["Ctrl+G did not open the Go to move box"]
    session.run_in("xdotool", "type", "--delay", "100", "20").wait()
    since = session.key("Return")
    steps = [r"WINDOW deactivate dialog", r"SHOW status bar\|%s" % (move % (20, f"{last:,}")),
             r"WINDOW activate filler"]
    seen = [session.wait_for(step, since, patience=5) for step in steps]
    if not all(seen):
        failures.append("Go to move: box left %s, told %s, window back %s" % tuple(seen))
    else:
        # The log keeps the order the events came in, finer than its times tell.
        lines = session.lines()
        order = [lines.index("%.3f %s" % (stamp, text)) for stamp, text in seen]
        if order != sorted(order):
            failures.append("Go to move: the box leaving, the sentence and the window coming "
                            "back came as %s" % [lines[i] for i in sorted(order)])
        else:
            print("Go to move: the box left, then told %r, then the window came back"
                  % seen[1][1].partition("|")[2])

    # The keypad is the screen reader's: its presses reach it, and nothing moves. Rather than
    # wait a while for nothing, each keypad key is followed by keys whose answers are known:
    # Down and Up, whose caret moves would start from elsewhere had the keypad key moved the
    # caret; then Right, which the program tells of in the order of its keys, so that a move the
    # keypad key made comes before Right's sentence. (Right leaves the caret at the top, which is
    # why it comes last.) What is told must be what these keys alone make.
    def then_known_keys(keypad=None):
        if not session.wait_for(r"SHOW status bar\|%s" % first, session.key("ctrl+Home")):
            return None, "Ctrl+Home did not go back to move 0"
        since = time.time()
        if keypad is not None:
            key, name = keypad
            if not session.wait_for(r"KEY press %s \d+" % name, session.key(key), patience=5):
                return None, "%s: the screen reader never had its press" % key
        session.key("Down")
        session.key("Up")
        told = session.wait_for(r"SHOW status bar\|%s" % (move % (1, f"{last:,}")),
                                session.key("Right"))
        if not told:
            return None, "%s then Right did not make move 1: the keypad key moved the run, or " \
                "Right was not told" % (keypad[0] if keypad else "Ctrl+Home")
        deadline = time.time() + 5

        def carets():
            return [line.split(" ", 1)[1] for line in session.lines()
                    if float(line.split()[0]) >= since and " CARET " in line]
        while len(carets()) < 2 and time.time() < deadline:
            time.sleep(0.1)
        shown = [line.split(" ", 1)[1] for line in session.lines()
                 if since <= float(line.split()[0]) <= told[0] and " SHOW " in line]
        return shown + carets()[:2], ""

    alone, why = then_known_keys()
    if alone is None:
        return failures + [why]
    if len([event for event in alone if event.startswith("CARET")]) != 2:
        return failures + ["Down and Up: the caret's moves were not told: %s" % alone]
    # Qt names a key by the text it types where it types one.
    for key, name in (("KP_Right", "KP_Right"), ("KP_Left", "KP_Left"), ("KP_Enter", "Return"),
                      ("KP_Add", r"\+"), ("KP_Down", "KP_Down")):
        events, why = then_known_keys((key, name))
        if events is None:
            failures.append(why)
        elif events != alone:
            failures.append("%s acted on the board: after it came %s, where the keys alone give "
                            "%s" % (key, events, alone))
    return failures


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--listen":
        listen(sys.argv[2])
        return 0
    if len(sys.argv) != 2:
        print(__doc__.splitlines()[-2], file=sys.stderr)
        return 1
    program = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "dbus-run-session")
               if shutil.which(tool) is None]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("pyatspi")
    if missing or not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("SKIPPED: the session cannot start without %s (Debian packages xvfb openbox "
              "xdotool dbus-daemon at-spi2-core python3-pyatspi)" % ", ".join(missing))
        return SKIPPED
    folder, why = sessions.start("hanoi4-bus-", reader="none")
    if folder is None:
        print("SKIPPED: the session could not start: %s" % why)
        return SKIPPED
    session = Session(str(folder))
    try:
        failures = drive(session, program)
    finally:
        sessions.stop(folder)
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        print("The session's logs are in " + folder)
        return 1
    shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
