"""Measures the program's start against a window of its size with the same kinds of controls and
text (text_window: a heading, two captioned fields, three buttons and a box of several lines),
side by side in the same run, and prints the medians with their spreads, the ratio and the memory
against their goals. Any window that shows text pays for finding, loading and laying out fonts,
which a window without text never does: the floor shows text, so that the gap left is the
program's own.

A start is the time from exec to the program's window mapped and viewable, as the X server tells
it (window_timer); memory is the resident set once the window has been up for SETTLE_MS. Both
programs start in turn, in a random order in each round, on a private X server with a private
session bus, as on a desktop: once under openbox, the window manager the goal is set under, and
once without a window manager, where nothing hides the gap. Everything runs on one processor,
as in scripts/bench, so that a machine busy with other work slows both alike.

Usage: python3 bench/startup.py BINARY_FOLDER [ROUNDS]   (default 20)
BINARY_FOLDER holds hanoi4, text_window and window_timer (build/bin).
"""
import math
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from table import median, percent, spread  # noqa: E402

SETTLE_MS = 500
# The goals: the program's start at most this many times the text window's under a window
# manager, and at most this much more resident memory.
TIME_GOAL = 1.05
MEMORY_GOAL_MIB = 2.0
FLOOR = "text_window"
PROGRAMS = [FLOOR, "hanoi4"]


def start(command, environment, **options):
    return subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, **options)


def x_server(folder, environment):
    """Starts Xvfb on a free display; returns the process and the display's name."""
    display_file = folder / "display"
    with open(display_file, "w") as out:
        server = start(["Xvfb", "-displayfd", str(out.fileno()), "-nolisten", "tcp", "-noreset",
                        "-screen", "0", "1280x1024x24"], environment, pass_fds=(out.fileno(),),
                       stderr=subprocess.DEVNULL)
    for _ in range(100):
        if display_file.read_text().strip():
            return server, ":" + display_file.read_text().strip()
        time.sleep(0.1)
    server.kill()
    sys.exit("Xvfb did not start")


def session_bus(environment):
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address"], environment,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return bus, bus.stdout.readline().strip()


def measure(binaries, environment, rounds, label):
    """{program: [(seconds, settled KiB)]} from `rounds` rounds in a random order."""
    found = {name: [] for name in PROGRAMS}
    for _ in range(rounds):
        for name in random.sample(PROGRAMS, len(PROGRAMS)):
            line = subprocess.run([str(binaries / "window_timer"), str(SETTLE_MS),
                                   str(binaries / name)], env=environment, check=True,
                                  capture_output=True, text=True).stdout.split()
            found[name].append((float(line[0]), int(line[2])))
    print(f"  {label}: {rounds} rounds", file=sys.stderr)
    return found


def report(label, found, time_goal):
    times = {name: [t for t, _ in found[name]] for name in PROGRAMS}
    memory = {name: [kib / 1024 for _, kib in found[name]] for name in PROGRAMS}
    print(f"\n{label}")
    print(f"{'program':<14}{'start':>10}{'spread':>10}{'memory':>12}{'spread':>10}{'runs':>6}")
    for name in PROGRAMS:
        print(f"{name:<14}{median(times[name]) * 1000:>8.1f} ms{percent(spread(times[name])):>10}"
              f"{median(memory[name]):>8.1f} MiB{percent(spread(memory[name])):>10}"
              f"{len(times[name]):>6}")
    ratio = median(times["hanoi4"]) / median(times[FLOOR])
    uncertainty = math.hypot(spread(times["hanoi4"]), spread(times[FLOOR]))
    verdict = ""
    if time_goal is not None:
        verdict = f"  goal ≤ {time_goal}: " + ("met" if ratio <= time_goal else "NOT MET")
    print(f"start, hanoi4 / text window: {ratio:.2f} {percent(uncertainty)}{verdict}")
    more = median(memory["hanoi4"]) - median(memory[FLOOR])
    print(f"memory, hanoi4 - text window: {more:+.1f} MiB  goal ≤ {MEMORY_GOAL_MIB}: " +
          ("met" if more <= MEMORY_GOAL_MIB else "NOT MET"))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binaries = pathlib.Path(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    # On one processor, whether started alone or by scripts/bench; what it starts inherits it.
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})
    for tool in ("Xvfb", "openbox", "dbus-daemon"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing (scripts/deps.sh names its package)")
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        runtime = folder / "runtime"
        runtime.mkdir(mode=0o700)
        environment = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"):
            environment.pop(name, None)
        # The programs' settings, kept games and caches start empty every time and never touch the
        # user's.
        environment.update(XDG_RUNTIME_DIR=str(runtime), XDG_CONFIG_HOME=str(folder / "config"),
                           XDG_DATA_HOME=str(folder / "data"), XDG_CACHE_HOME=str(folder / "cache"),
                           QT_QPA_PLATFORM="xcb")
        server, display = x_server(folder, environment)
        environment["DISPLAY"] = display
        bus, address = session_bus(environment)
        environment["DBUS_SESSION_BUS_ADDRESS"] = address
        manager = None
        try:
            unmanaged = measure(binaries, environment, rounds, "without a window manager")
            manager = start(["openbox"], environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
            subprocess.run([str(binaries / "window_timer"), "--wait-for-window-manager"],
                           env=environment, check=True)
            managed = measure(binaries, environment, rounds, "under openbox")
        finally:
            for process in (manager, bus, server):
                if process is not None:
                    process.terminate()
                    process.wait()
    print("\nFrom exec to the window mapped, and resident memory after "
          f"{SETTLE_MS} ms: medians with the spread of each (95 % interval of the median).")
    report("Under openbox", managed, TIME_GOAL)
    report("Without a window manager", unmanaged, None)


if __name__ == "__main__":
    main()
