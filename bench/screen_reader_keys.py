"""Measures the time from a key to the window's answer in a delay-0 run with the Orca screen reader
listening, against the same without a screen reader and against a key while the run is held with
Orca listening, side by side in the same run, and prints the medians with their spreads and the
ratios against their goal.

What is measured (bench/key_answer): the program's own window, with the accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), runs a run at delay 0; Space, sent to the X server through
XTEST as a keyboard's key, holds it at a random moment and, a moment later, resumes it. A key's
time runs from its arrival at the X server to the first paint that shows its answer: the held
run's line for a hold, the resumed run's first display for a resume. On its way Qt hands every key
to the accessibility registry, which asks the listening screen reader, and acts on it only once
they have answered; the program answers the screen reader's questions meanwhile. The time until
the run changes its phase (acted) is shown beside, to tell the key's way in from the painting.

While the run is held, before its resume, Right shows the next move and Left the move held at
again: the same way in for a key, answered by the first paint of the board's new display, with no
run going on. They are the browsing keys, timed on every side like the run's.

The two sides are the same kind of session (tests/screen_reader_kit: Xvfb, a session bus,
openbox, the accessibility bus), one with Orca 43 and one without a screen reader; both stay up
for the whole measurement, and the rounds, each one start of the program with KEYS holds and, between
them, Right, Left and a resume, go to one or the other in a random order, so that a machine busy with other work slows
both alike. Everything runs on the processors the benchmark is given: scripts/bench gives it all
of them, since a screen reader sharing one processor with a delay-0 run, which keeps it busy,
would answer keys late only for that, as it does not on a desktop of several. A third
side, in the session without a screen reader and with the bridge left to Qt (which then keeps it
off), shows what a user without a screen reader waits, and so what the bridge itself costs.

Two ratios are printed for each of the run's keys, hold and resume:
- against the session without a screen reader: "with Orca / without a screen reader". Qt hands
  each key to the registry and waits for Orca's answer before acting on it, which a user without a
  screen reader never waits for: this ratio tells what listening costs, and no program can bring
  it near 1.2.
- against a browsing key with Orca: "a key of the delay-0 run, with Orca / Right or Left while
  held, with Orca". Both keys take the same way in, through the registry and Orca, and are answered
  by the first paint after the model changed; only the running run differs. This ratio tells what
  a running run costs a key with the screen reader listening, and the goal is judged on it: at most
  1.2, for each key. Resume against Right or Left is like with like: each key comes while the run is
  held, and each answer is a new board display. A hold's key comes during the run, where the run's
  displays compete with it, and its answer is the held line rather than a board; the time is
  stamped as the window starts painting, so what is painted weighs on neither side.
The same ratio of the other two sides is shown beside, for what the run costs a key without Orca.
Last, the same key on both sides: Space during the run (a hold) against Space while the run is held
(a resume), marked against 1.2 with Orca; Orca answers Space more slowly than the arrows, so this
pairing keeps the key's own cost out of what the run costs.

The spread is the half-width of the median's 95 % interval as a share of it (bench/table.py); a
ratio's combines its two medians'.

Only one Orca of a user can run: while another runs (the Orca test of ctest may), its session is
tried again for a few minutes, and the benchmark says so and ends without figures if it cannot.

Usage: python3 bench/screen_reader_keys.py BINARY_FOLDER [ROUNDS [DISCS [KEYS]]]
   (default 12 rounds a side, 50 discs, 6 holds a round, each held with Right and Left)
BINARY_FOLDER holds key_answer (build/bin).
"""
import math
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from table import median, percent, spread  # noqa: E402

KIT = pathlib.Path(__file__).resolve().parent.parent / "tests" / "screen_reader_kit"
sys.path.insert(0, str(KIT))
import sessions  # noqa: E402

GOAL = 1.2
SIDES = {"orca": "with Orca", "none": "without a screen reader", "off": "bridge off"}
# The session each side runs in, and whether the program's accessibility bridge is forced on.
SESSIONS = {"orca": ("orca", True), "none": ("none", True), "off": ("none", False)}
# The keys timed, as key_answer names them, and as the table names them.
KEYS = {"hold": "hold", "resume": "resume", "right": "Right held", "left": "Left held"}
# The keys of the running run, and the browsing keys while it is held, which are their floor.
RUN_KEYS = ["hold", "resume"]
BROWSE_KEYS = ["right", "left"]
# A round's program never takes this long: it is ended where it hangs.
ROUND_LIMIT = 120
# How long to try again for the session with Orca while another Orca runs.
ORCA_WAIT = 300


def start_sessions(scratch):
    """{side: folder} of both sessions, or None with a reason when Orca's cannot start."""
    folders = {}
    for reader in ("orca", "none"):
        folder, why = sessions.start(
            reader + "-", reader=reader, patience=ORCA_WAIT if reader == "orca" else 0,
            inside=scratch,
            on_retry=lambda why, reader=reader: print(
                f"  the session {SIDES[reader]} did not start ({why}); trying again",
                file=sys.stderr))
        if folder is None:
            for other in folders.values():
                sessions.stop(other)
            return None, why
        folders[reader] = folder
    return folders, ""


def round_of(binary, folder, bridge, discs, keys):
    """The times of one start of the program: {key: [(shown, acted)]}, missed keys, and what went
    wrong, if anything."""
    found = {key: [] for key in KEYS}
    missed = 0
    try:
        # run-in forces the bridge on; without it, Qt asks the accessibility bus whether a
        # screen reader wants it, and none does in a session without one.
        bridge_off = [] if bridge else ["env", "-u", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"]
        out = subprocess.run([str(KIT / "run-in"), str(folder), *bridge_off, str(binary),
                              str(discs), str(keys)], stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, timeout=ROUND_LIMIT)
    except subprocess.TimeoutExpired:
        return found, missed, "the program hung"
    problem = "" if out.returncode == 0 else f"exit {out.returncode}: {out.stderr.strip()}"
    for line in out.stdout.splitlines():
        words = line.split()
        if words and words[0] in KEYS:
            found[words[0]].append((float(words[1]), float(words[2])))
        elif words and words[0] == "missed":
            missed += 1
        elif words and words[0] == "error":
            problem = line[len("error "):]
    return found, missed, problem


def measure(binary, folders, rounds, discs, keys):
    """{side: {key: [(shown, acted)]}} and {side: missed keys}, from `rounds` rounds a side in a
    random order."""
    found = {side: {key: [] for key in KEYS} for side in SIDES}
    missed = dict.fromkeys(SIDES, 0)
    order = [side for side in SIDES for _ in range(rounds)]
    random.shuffle(order)
    for number, side in enumerate(order, 1):
        reader, bridge = SESSIONS[side]
        times, lost, problem = round_of(binary, folders[reader], bridge, discs, keys)
        for key in KEYS:
            found[side][key] += times[key]
        missed[side] += lost
        note = f"; {problem}" if problem else ""
        print(f"  round {number} of {len(order)}, {SIDES[side]}: "
              f"{sum(len(t) for t in times.values())} keys{note}", file=sys.stderr)
    return found, missed


def shown(found, side, keys):
    """The times from key to paint of `keys` on `side`, pooled."""
    return [s for key in keys for s, _ in found[side][key]]


def ratio_line(label, over, under, goal):
    """Prints the ratio of the medians of `over` and `under` with its spread, against `goal` when
    one is given."""
    if not over or not under:
        print(f"{label:<56}not measured")
        return
    ratio = median(over) / median(under)
    uncertainty = math.hypot(spread(over), spread(under))
    verdict = ""
    if goal is not None:
        verdict = f"  goal ≤ {goal}: " + ("met" if ratio <= goal else "NOT MET")
    print(f"{label:<56}{ratio:>6.2f} {percent(uncertainty):>9}{verdict}")


def report(found, missed, discs):
    print(f"\nFrom a key reaching the X server to the window's answer, in a delay-0 run of {discs} "
          "discs with\nthe accessibility bridge on: medians with the spread of each (95 % interval "
          "of the median);\n'acted' is the time until the run held, went on or moved its display, "
          "'shown' until the\nanswer was painted. Space holds the running run and resumes it; "
          "'Right held' and\n'Left held' are the browsing keys while it is held.")
    print(f"{'key':<12}{'side':<26}{'shown':>11}{'spread':>10}{'acted':>11}{'spread':>10}"
          f"{'keys':>6}")
    for key, name in KEYS.items():
        for side, label in SIDES.items():
            times = shown(found, side, [key])
            acted = [a for _, a in found[side][key]]
            if not times:
                print(f"{name:<12}{label:<26}{'-':>11}{'':>10}{'-':>11}{'':>10}{0:>6}")
                continue
            print(f"{name:<12}{label:<26}{median(times) * 1000:>8.1f} ms"
                  f"{percent(spread(times)):>10}{median(acted) * 1000:>8.1f} ms"
                  f"{percent(spread(acted)):>10}{len(times):>6}")
    print("keys missed (no answer within 5 s): " +
          ", ".join(f"{label} {missed[side]}" for side, label in SIDES.items()))
    print("browsing keys while held, Right and Left together, median shown:")
    for side, label in SIDES.items():
        browsing = shown(found, side, BROWSE_KEYS)
        figure = f"{median(browsing) * 1000:.1f} ms {percent(spread(browsing))}" if browsing else "-"
        print(f"  {label:<26}{figure}")
    # What listening costs a key: against the same session without a screen reader, where Qt
    # does not wait for a reader's answer; the bridge turned off is shown beside, for what the
    # bridge itself costs a user without one. No goal: the wait for Orca is the screen reader's.
    print("\nWhat listening costs: a key of the run, with Orca / the same key without Orca")
    for key in RUN_KEYS:
        for floor in ("none", "off"):
            ratio_line(f"{key}, with Orca / {SIDES[floor]}:", shown(found, "orca", [key]),
                       shown(found, floor, [key]), None)
    # What the running run costs a key, with Orca listening on both sides: the floor is Right
    # and Left while held, which take the same way in (handed to the registry and Orca before
    # the program acts) and are answered by the first paint after the model changed. Resume is
    # like with like (both keys come while held, both answers a new board display); a hold comes
    # during the run, its answer the held line, and as the times stop where the window starts to
    # paint, what is painted weighs on neither side. The two are pooled: both show the display
    # one move away, as a resumed run's first display does.
    print("\nWhat the run costs a key with Orca listening: a key of the delay-0 run, with Orca / "
          "Right or\nLeft while held, with Orca (the goal is judged here); the same for the other "
          "sides beside")
    for key in RUN_KEYS:
        for side, label in SIDES.items():
            ratio_line(f"{key} / Right or Left held, {label}:", shown(found, side, [key]),
                       shown(found, side, BROWSE_KEYS), GOAL if side == "orca" else None)
    # The same key on both sides: Space during the delay-0 run (a hold) against Space while the
    # run is held (a resume). Orca answers Space more slowly than the arrows, whatever the
    # program does, so this pairing leaves the key itself out of what the run costs.
    print("\nThe same key, Space, pressed during the delay-0 run / pressed while it is held")
    for side, label in SIDES.items():
        ratio_line(f"hold / resume, {label}:", shown(found, side, ["hold"]),
                   shown(found, side, ["resume"]), GOAL if side == "orca" else None)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = pathlib.Path(sys.argv[1]) / "key_answer"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    discs = int(sys.argv[3]) if len(sys.argv) > 3 else 50
    keys = int(sys.argv[4]) if len(sys.argv) > 4 else 6
    for tool in ("Xvfb", "openbox", "dbus-run-session", "orca", "speech-dispatcher"):
        if shutil.which(tool) is None:
            print(f"\nThe key benchmark is left out: {tool} is missing (scripts/deps.sh names its "
                  "package).")
            return
    if not binary.exists():
        print("\nThe key benchmark is left out: key_answer was not built (libxcb-xtest0-dev).")
        return
    with tempfile.TemporaryDirectory(prefix="hanoi4-keys-") as scratch:
        folders, why = start_sessions(scratch)
        if folders is None:
            print(f"\nThe key benchmark is left out: Orca's session did not start ({why}).")
            return
        try:
            found, missed = measure(binary, folders, rounds, discs, keys)
        finally:
            for folder in folders.values():
                sessions.stop(folder)
    report(found, missed, discs)


if __name__ == "__main__":
    main()
