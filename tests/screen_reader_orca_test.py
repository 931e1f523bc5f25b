#!/usr/bin/python3
"""Hears the real program through Orca, the screen reader Debian ships, as a blind keyboard user
would: in a headless session of its own (screen_reader_kit/session: Xvfb, a session bus, openbox,
the accessibility bus, Orca) whose speech is written to a file. It drives the program with xdotool
and checks what was spoken after each key: a run's start and its progress at a listener's pace,
the hold, every move taken by hand as one sentence within a second, the board read row by row,
the keypad left to Orca, the menu with its shortcuts, the resume and the end.

Each key is followed by a pause long enough for what it should make Orca say: at the kit's 15
characters a second, the expected sentence's length, and at least until the speech has stopped.

Exits 77 (skipped), saying why, only when the session cannot start.
Usage: screen_reader_orca_test.py PROGRAM"""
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
CHARACTERS_PER_SECOND = 15
# From a key to the start of the sentence it makes Orca say.
PROMPT = 1.0
# A key given while the run waits between its steps is acted on at the next step, after Orca has
# had it: a hold may take a few steps' time.
DURING_RUN = 4.0
# Longer utterances than this, other than the expected one, are not expected after a move key;
# Orca's echo of a modifier ("left control") is shorter.
ECHO = 15
# A run's progress is said every 10 to 30 seconds.
PROGRESS_EVERY = (10.0, 30.0)

NUMBER = r"[\d,]+"
MOVE = r"Move (%s) of (%s): disc \d+ from peg \d to peg \d" % (NUMBER, NUMBER)
ROW = r"\s*\d+(\s+\d+){3}\s*"


def seconds(stamp):
    hours, minutes, rest = stamp.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def now():
    """The time of day in seconds, as the kit's logs write it."""
    moment = time.time()
    local = time.localtime(moment)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + moment % 1


def number(text):
    return int(text.replace(",", ""))


class Session:
    def __init__(self, folder):
        self.folder = folder
        self.actions = []  # (time, label, expectation)

    def run_in(self, *command, **options):
        return subprocess.Popen([os.path.join(KIT, "run-in"), self.folder, *command], **options)

    def spoken(self):
        """Every utterance so far: (start, text, heard whole)."""
        lines = open(os.path.join(self.folder, "spoken.txt"), errors="replace").read().splitlines()
        said = []
        done = []
        for line in lines:
            match = re.match(r"(\S+) (SAY |DONE) \[(.*)\]$", line)
            if match:
                (said if match.group(2) == "SAY " else done).append(
                    (seconds(match.group(1)), match.group(3)))
        return [(start, text, any(text == finished and end >= start for end, finished in done))
                for start, text in said]

    def quiet(self, since):
        """Whether every utterance started since `since` has finished, and none has started for a
        second and a half: Orca may queue more behind the one that ends."""
        said = [s for s in self.spoken() if s[0] >= since]
        if not said:
            return True
        last = said[-1]
        return last[2] and now() - last[0] > 1.5 and now() - self.last_done() > 1.5

    def last_done(self):
        lines = open(os.path.join(self.folder, "spoken.txt"), errors="replace").read().splitlines()
        done = [seconds(line.split()[0]) for line in lines if " DONE [" in line]
        return done[-1] if done else 0.0

    def mark(self, label):
        subprocess.run([os.path.join(KIT, "mark"), self.folder, label], check=True)

    def act(self, label, command, expect=None, within=PROMPT, typical="", alone=False):
        """Marks `label`, runs the xdotool `command`, then pauses: at least the time the typical
        expected sentence takes to say, and until Orca has stopped speaking."""
        self.mark(label)
        start = now()
        self.actions.append((start, label, expect, within, alone))
        self.run_in("xdotool", *command).wait()
        pause = max(2.0, len(typical) / CHARACTERS_PER_SECOND + within + 1.0)
        time.sleep(pause)
        deadline = time.time() + 40
        while not self.quiet(start) and time.time() < deadline:
            time.sleep(0.25)
        time.sleep(0.5)

    def key(self, key, expect=None, within=PROMPT, typical="", alone=False):
        """`alone`: nothing else long may be said after the key."""
        self.act("key " + key, ["key", "--delay", "120", key], expect, within, typical, alone)

    def type(self, text):
        self.act("type " + text, ["type", "--delay", "120", text])

    def said_since(self, since, pattern):
        return [s for s in self.spoken() if s[0] >= since and re.fullmatch(pattern, s[1].strip(" ."))]


def drive(session, program):
    failures = []
    with open(os.path.join(session.folder, "program.log"), "w") as log:
        session.mark("start the program")
        session.run_in(program, stdout=log, stderr=subprocess.STDOUT)
    deadline = time.time() + 30
    while not session.said_since(0, r"EXIT push button") and time.time() < deadline:
        time.sleep(0.5)
    time.sleep(2)

    # To the number of discs, then the delay field, and Return there starts the run.
    session.key("Tab")
    session.key("Tab")
    session.type("30")
    session.key("Tab")
    session.type("32767")
    session.key("Return", r"Run started: (%s) moves" % NUMBER, typical="Run started: 1,234 moves")
    started = session.said_since(session.actions[-1][0], r"Run started: (%s) moves" % NUMBER)
    if not started:
        failures.append("the run's start was not heard")
        return failures
    last = number(re.fullmatch(r"Run started: (%s) moves" % NUMBER,
                               started[0][1].strip(" .")).group(1))

    # Listen to the run: its progress now and then, nothing at every move.
    session.mark("listen to the run")
    listening = now()
    time.sleep(42)
    progress = session.said_since(listening, r"Move %s of %s(, about .* left)?" % (NUMBER, NUMBER))
    times = [listening] + [p[0] for p in progress]
    if len(progress) < 2:
        failures.append("%d progress sentences in 42 s of the run, not 2 or more: %s"
                        % (len(progress), [p[1] for p in progress]))
    for before, after in zip(times[1:], times[2:]):
        if not PROGRESS_EVERY[0] <= after - before <= PROGRESS_EVERY[1]:
            failures.append("progress sentences %.1f s apart" % (after - before))
    others = [s[1] for s in session.spoken() if s[0] >= listening and s not in progress]
    if others:
        failures.append("during the run Orca also said: %s" % others)

    # To the board (the Pause button, then the board), and hold the run there.
    # During a slow run the program has the keys only between its steps, and answers the screen
    # reader about them then: the focus may take some seconds to be said.
    session.key("Tab")
    session.key("Tab", typical="Board read only text. Step: 12. " + "x" * 110)
    deadline = time.time() + 40
    while not session.said_since(session.actions[-1][0], r"Board read only text") \
            and time.time() < deadline:
        time.sleep(0.5)
    while not session.quiet(session.actions[-1][0]) and time.time() < deadline:
        time.sleep(0.25)
    session.key("space", r"Held at move (%s) of %s" % (NUMBER, f"{last:,}"), within=DURING_RUN,
                typical="Held at move 1,234 of 65,529")
    held = session.said_since(session.actions[-1][0], r"Held at move (%s) of (%s)" % (NUMBER, NUMBER))
    if not held:
        failures.append("the hold was not heard")
        return failures
    at = number(re.fullmatch(r"Held at move (%s) of (%s)" % (NUMBER, NUMBER),
                             held[0][1].strip(" .")).group(1))

    sentence = "Move 1,234 of 65,529: disc 3 from peg 1 to peg 4"

    def move(n):
        return r"Move %s of %s: disc \d+ from peg \d to peg \d" % (f"{n:,}", f"{last:,}")

    session.mark("== moves back and forth while held")
    session.key("Right", move(at + 1), alone=True, typical=sentence)
    session.key("Right", move(at + 2), alone=True, typical=sentence)
    session.key("Left", move(at + 1), alone=True, typical=sentence)
    session.key("ctrl+Next", r"%s|The end: %s moves made" % (MOVE, f"{last:,}"), alone=True, typical=sentence)
    session.key("ctrl+Prior", r"%s|Move 0 of %s: the start" % (MOVE, f"{last:,}"), alone=True, typical=sentence)
    session.key("ctrl+End", r"The end: %s moves made" % f"{last:,}",
                alone=True, typical="The end: 65,529 moves made")
    session.key("ctrl+Home", r"Move 0 of %s: the start" % f"{last:,}",
                alone=True, typical="Move 0 of 65,529: the start")

    session.mark("== Go to move 20")
    session.key("ctrl+g", typical="Tower of Hanoi dialog. Go to move (0 to 65,529): text.")
    session.type("20")
    session.key("Return", move(20), typical="Tower of Hanoi. " + sentence)

    session.mark("== read the board row by row")
    session.key("Down", ROW, typical=" 0   0   0   0  ")
    session.key("Down", ROW, typical=" 0   0   0   0  ")
    session.key("Up", ROW, typical=" 0   0   0   0  ")

    session.mark("== the keypad is Orca's: no move")
    for pad in ("KP_Right", "KP_Left", "KP_Enter"):
        session.key(pad, typical="x" * 60)
        if session.said_since(session.actions[-1][0], r"(%s|Move 0 of .*|The end: .*)" % MOVE):
            failures.append("%s moved the run" % pad)
    session.key("Right", move(21), alone=True, typical=sentence)

    session.mark("== the menu")
    session.key("Menu", r"Select All,? Ctrl\+A", typical="Select All Ctrl+A")
    session.key("Down", r"Resume,? Space", typical="Resume Space")
    session.key("Escape", typical="Board read only text")

    session.mark("== to the last move, resume, and the end")
    session.key("ctrl+g", typical="Tower of Hanoi dialog. Go to move (0 to 65,529): text.")
    session.type(str(last - 1))
    session.key("Return", move(last - 1), typical="Tower of Hanoi. " + sentence)
    session.key("space", r"Going on from move %s of %s" % (f"{last - 1:,}", f"{last:,}"),
                within=DURING_RUN, typical="Going on from move 65,528 of 65,529")
    time.sleep(6)
    session.mark("== end")
    ends = session.said_since(session.actions[-1][0], r"That is all")
    if len(ends) != 1:
        failures.append("\"That is all.\" said %d times at the end, not once" % len(ends))
    return failures


def check(session):
    """Each key's expected sentence: started within its time of the key, heard whole, and after a
    move key nothing else long."""
    failures = []
    spoken = session.spoken()
    for index, (start, label, expect, within, alone) in enumerate(session.actions):
        if expect is None:
            continue
        end = session.actions[index + 1][0] if index + 1 < len(session.actions) else 1e12
        window = [s for s in spoken if start <= s[0] < end]
        heard = [s for s in window if re.fullmatch(expect, s[1].strip(" ."))]
        if not heard:
            failures.append("%s: expected %r, heard %s" % (label, expect, [s[1] for s in window]))
            continue
        first = heard[0]
        if first[0] - start > within:
            failures.append("%s: %r began %.2f s after the key, later than %.1f s"
                            % (label, first[1], first[0] - start, within))
        if not first[2]:
            failures.append("%s: %r was cut off" % (label, first[1]))
        if alone:
            long = [s[1] for s in window if s is not first and len(s[1].strip()) > ECHO]
            if long:
                failures.append("%s: also said %s" % (label, long))
    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__.splitlines()[-1], file=sys.stderr)
        return 1
    program = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("orca", "Xvfb", "openbox", "xdotool", "dbus-run-session",
                                 "speech-dispatcher") if shutil.which(tool) is None]
    if missing:
        print("SKIPPED: the screen-reader session cannot start without %s (Debian packages "
              "orca speech-dispatcher xvfb openbox xdotool dbus-daemon)" % ", ".join(missing))
        return SKIPPED
    # Another test's Orca may be running: the session is tried again for a few minutes.
    folder, why = sessions.start("hanoi4-orca-", patience=300)
    if folder is None:
        print("SKIPPED: the screen-reader session could not start: %s" % why)
        return SKIPPED
    folder = str(folder)
    session = Session(folder)
    try:
        failures = drive(session, program)
    finally:
        sessions.stop(folder)
    failures += check(session)
    transcript = subprocess.run([sys.executable, os.path.join(KIT, "transcript.py"), folder],
                                stdout=subprocess.PIPE, text=True).stdout
    print(transcript)
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        print("The session's logs are in " + folder)
        return 1
    print("Orca said what a blind user needs after every key; the logs are in " + folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
