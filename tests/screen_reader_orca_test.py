#!/usr/bin/python3
"""Hears the real program through Orca, the screen reader Debian ships, as a blind keyboard user
would: in a headless session of its own (screen_reader_kit/session: Xvfb, a session bus, openbox,
the accessibility bus, Orca) whose speech is written to a file. It drives the program with xdotool
and checks what was spoken after each key: a run's start and its progress at a listener's pace,
the hold, every move taken by hand as one sentence, the board read row by row, the keypad left to
Orca, the menu with its shortcuts, the resume and the end.

It checks the words and their order, not their speed: a sentence must start within a few seconds
of its key, which only a fault exceeds even on a busy machine; how fast the answer comes is
measured by bench/screen_reader_keys.py. After each key the test waits for what it should make Orca
say and then for Orca to fall quiet, each with a generous limit, never for a fixed time.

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
# From a key to the start of the sentence it makes Orca say. A quiet machine answers within a
# fraction of a second; one busy with builds has been seen past a second, and only a fault comes
# near this.
PROMPT = 5.0
# A key given while the run waits between its steps is acted on at the next step, after Orca has
# had it; the steps are computed waits, which a busy machine lengthens.
DURING_RUN = 10.0
# How long the test waits for an expected sentence before it gives up on it; a late one is then
# reported against its own limit above.
PATIENCE = 30.0
# Orca may queue more speech behind an utterance that ends: it has finished with a key once it has
# been silent this long.
QUIET = 1.5
# How long a key that Orca answers (an echo, a focus) may take to get any speech at all, where
# what it says is not known; only a key that Orca leaves silent waits all of it.
SOME_SPEECH = 4.0
# Longer utterances than this, other than the expected one, are not expected after a move key;
# Orca's echo of a modifier ("left control") is shorter.
ECHO = 15
# A run's progress is said every 15 seconds, at the first step after: 10 to 30 seconds apart
# leaves room for a step that a busy machine has made long and for Orca's own delay (up to 17 s
# apart seen with two builds beside), and still catches a sentence that comes at every step or
# stops coming.
PROGRESS_EVERY = (10.0, 30.0)
# During a slow run on a busy machine, the board's focus has been said 19 s after the key that
# brought it: the words that follow it must be over before the next key, or they delay its answer.
FOCUS_DURING_RUN = 40.0
# The program and its window come up within this, even on a busy machine.
WINDOW_WITHIN = 60.0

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
        self.actions = []  # (time, label, expectation, limit, alone)

    def run_in(self, *command, **options):
        return subprocess.Popen([os.path.join(KIT, "run-in"), self.folder, *command], **options)

    def lines(self):
        return open(os.path.join(self.folder, "spoken.txt"), errors="replace").read().splitlines()

    def spoken(self):
        """Every utterance so far: (start, text, heard whole)."""
        said = []
        done = []
        for line in self.lines():
            match = re.match(r"(\S+) (SAY |DONE) \[(.*)\]$", line)
            if match:
                (said if match.group(2) == "SAY " else done).append(
                    (seconds(match.group(1)), match.group(3)))
        return [(start, text, any(text == finished and end >= start for end, finished in done))
                for start, text in said]

    def last_done(self):
        done = [seconds(line.split()[0]) for line in self.lines() if " DONE [" in line]
        return done[-1] if done else 0.0

    def quiet(self, since):
        """Whether every utterance started since `since` has finished, and nothing has started or
        ended for a while: Orca may queue more behind the one that ends."""
        said = [s for s in self.spoken() if s[0] >= since]
        if said and not said[-1][2]:
            return False
        last = max([since, self.last_done()] + [s[0] for s in said])
        return now() - last >= QUIET

    @staticmethod
    def wait(condition, limit):
        """Polls `condition` until it answers something true or `limit` seconds have passed, and
        returns its last answer."""
        deadline = time.monotonic() + limit
        while True:
            answer = condition()
            if answer or time.monotonic() >= deadline:
                return answer
            time.sleep(0.1)

    def heard(self, since, pattern, count=1, limit=PATIENCE):
        """The utterances matching `pattern` that started since `since`, as soon as there are
        `count` of them, or those there are after `limit` seconds."""
        self.wait(lambda: len(self.said_since(since, pattern)) >= count, limit)
        return self.said_since(since, pattern)

    def settle(self, since, limit=PATIENCE):
        """Waits for Orca to answer what was done at `since`, if it does, and then to fall
        quiet."""
        self.wait(lambda: any(s[0] >= since for s in self.spoken()), SOME_SPEECH)
        self.wait(lambda: self.quiet(since), limit)

    def mark(self, label):
        subprocess.run([os.path.join(KIT, "mark"), self.folder, label], check=True)

    def act(self, label, command, expect=None, within=PROMPT, alone=False, until=None,
            patience=PATIENCE / 2):
        """Marks `label`, runs the xdotool `command`, then waits for the sentence it should make
        Orca say (`expect`, checked later, or `until`, a sign that Orca has had the key), and for
        Orca to fall quiet."""
        self.mark(label)
        start = now()
        self.actions.append((start, label, expect, within, alone))
        self.run_in("xdotool", *command).wait()
        if expect is not None:
            self.heard(start, expect)
        elif until is not None:
            # Only a sign of progress: where it never comes, the checks say what was heard.
            self.heard(start, until, limit=patience)
        self.settle(start)

    def key(self, key, expect=None, within=PROMPT, alone=False, until=None, patience=PATIENCE / 2):
        """`alone`: nothing else long may be said after the key."""
        self.act("key " + key, ["key", "--delay", "120", key], expect, within, alone, until,
                 patience)

    def type(self, text):
        self.act("type " + text, ["type", "--delay", "120", text])

    def said_since(self, since, pattern):
        return [s for s in self.spoken() if s[0] >= since and re.fullmatch(pattern, s[1].strip(" ."))]


def start_program(session, program):
    """Starts the program in the session and waits until Orca has spoken its window's focus.
    Returns the program's process, and what went wrong if Orca did not."""
    session.mark("start the program")
    since = now()
    with open(os.path.join(session.folder, "program.log"), "w") as log:
        process = session.run_in(program, stdout=log, stderr=subprocess.STDOUT)
    if not session.heard(since, r"EXIT push button", limit=WINDOW_WITHIN):
        if process.poll() is not None:
            return process, "the program ended (exit %d) before Orca spoke its window" \
                % process.returncode
        return process, "Orca did not speak the program's window within %d s" % WINDOW_WITHIN
    session.settle(since)
    return process, ""


def drive(session):
    failures = []
    # To the number of discs, then the delay field, and Return there starts the run.
    session.key("Tab", until=r"Start push button")
    session.key("Tab", until=r"Enter number of discs.*")
    session.type("30")
    session.key("Tab", until=r"Enter the delay time.*")
    session.type("32767")
    session.key("Return", r"Run started: (%s) moves" % NUMBER)
    started = session.said_since(session.actions[-1][0], r"Run started: (%s) moves" % NUMBER)
    if not started:
        failures.append("the run's start was not heard")
        return failures
    last = number(re.fullmatch(r"Run started: (%s) moves" % NUMBER,
                               started[0][1].strip(" .")).group(1))

    # Listen to the run: its progress now and then, nothing at every move. The first sentence
    # is timed from the run's start.
    session.mark("listen to the run")
    listening = now()
    pattern = r"Move %s of %s(, about .* left)?" % (NUMBER, NUMBER)
    # Counted from the run's start: one said too soon may come while Return is still being
    # answered.
    progress = session.heard(started[0][0], pattern, count=2, limit=2 * PROGRESS_EVERY[1])
    session.settle(listening)
    times = [started[0][0]] + [p[0] for p in progress]
    if len(progress) < 2:
        failures.append("%d progress sentences in %.0f s of the run, not 2 or more: %s"
                        % (len(progress), 2 * PROGRESS_EVERY[1], [p[1] for p in progress]))
    for before, after in zip(times, times[1:]):
        if not PROGRESS_EVERY[0] <= after - before <= PROGRESS_EVERY[1]:
            failures.append("progress sentences %.1f s apart" % (after - before))
    others = [s[1] for s in session.spoken()
              if s[0] >= listening and not re.fullmatch(pattern, s[1].strip(" ."))]
    if others:
        failures.append("during the run Orca also said: %s" % others)

    # To the board (the Pause button, then the board), and hold the run there.
    # During a slow run the program has the keys only between its steps, and answers the screen
    # reader about them then: the focus may take some seconds to be said.
    session.key("Tab")
    session.key("Tab", until=r"Board read only text", patience=FOCUS_DURING_RUN)
    session.key("space", r"Held at move (%s) of %s" % (NUMBER, f"{last:,}"), within=DURING_RUN)
    held = session.said_since(session.actions[-1][0], r"Held at move (%s) of (%s)" % (NUMBER, NUMBER))
    if not held:
        failures.append("the hold was not heard")
        return failures
    at = number(re.fullmatch(r"Held at move (%s) of (%s)" % (NUMBER, NUMBER),
                             held[0][1].strip(" .")).group(1))

    def move(n):
        return r"Move %s of %s: disc \d+ from peg \d to peg \d" % (f"{n:,}", f"{last:,}")

    session.mark("== moves back and forth while held")
    session.key("Right", move(at + 1), alone=True)
    session.key("Right", move(at + 2), alone=True)
    session.key("Left", move(at + 1), alone=True)
    session.key("ctrl+Next", r"%s|The end: %s moves made" % (MOVE, f"{last:,}"), alone=True)
    session.key("ctrl+Prior", r"%s|Move 0 of %s: the start" % (MOVE, f"{last:,}"), alone=True)
    session.key("ctrl+End", r"The end: %s moves made" % f"{last:,}", alone=True)
    session.key("ctrl+Home", r"Move 0 of %s: the start" % f"{last:,}", alone=True)

    session.mark("== Go to move 20")
    session.key("ctrl+g", until=r"Go to move.*")
    session.type("20")
    session.key("Return", move(20))

    session.mark("== read the board row by row")
    session.key("Down", ROW)
    session.key("Down", ROW)
    session.key("Up", ROW)

    session.mark("== the keypad is Orca's: no move")
    for pad in ("KP_Right", "KP_Left", "KP_Enter"):
        session.key(pad)
        if session.said_since(session.actions[-1][0], r"(%s|Move 0 of .*|The end: .*)" % MOVE):
            failures.append("%s moved the run" % pad)
    session.key("Right", move(21), alone=True)

    session.mark("== the menu")
    session.key("Menu", r"Select All,? Ctrl\+A")
    session.key("Down", r"Resume,? Space")
    session.key("Escape", until=r"Board read only text")

    session.mark("== to the last move, resume, and the end")
    session.key("ctrl+g", until=r"Go to move.*")
    session.type(str(last - 1))
    session.key("Return", move(last - 1))
    session.key("space", r"Going on from move %s of %s" % (f"{last - 1:,}", f"{last:,}"),
                within=DURING_RUN)
    resumed = session.actions[-1][0]
    # The end is said once: a second time would follow the first at once.
    session.heard(resumed, r"That is all")
    session.settle(resumed)
    session.mark("== end")
    ends = session.said_since(resumed, r"That is all")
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
    # A window that Orca does not hear at once is not heard later either: the program is started
    # once more, in a new session, before the test gives up.
    for attempt in (1, 2):
        # Another test's Orca may be running: the session is tried again for a few minutes.
        folder, why = sessions.start("hanoi4-orca-", patience=300)
        if folder is None:
            print("SKIPPED: the screen-reader session could not start: %s" % why)
            return SKIPPED
        folder = str(folder)
        session = Session(folder)
        try:
            _, missed = start_program(session, program)
            if not missed:
                failures = drive(session)
        finally:
            sessions.stop(folder)
        if not missed:
            break
        print("Attempt %d: %s; the session's logs are in %s" % (attempt, missed, folder))
    else:
        print("FAIL: Orca never heard the program's window, in two sessions")
        return 1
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
