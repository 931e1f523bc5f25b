"""Prints what scripts/bench measured: the median of each benchmark's repetitions with its spread,
and the ratios the program aims for, each against a floor measured in the same run.

Each benchmark has two figures: the wall-clock time, which is what a user waits, and the processor
time of the program's threads and, on xcb, of the X server, which is the work a step makes. On a
machine busy with other work the wall clock also counts the time both wait for a processor, and
its medians scatter; the processor time stays steady.

The spread is the half-width of a 95 % confidence interval of the median, taken from the ordered
repetitions (the sign test's interval), as a share of the median: it needs no assumption about
how a busy machine disturbs the figures, and it narrows as repetitions are added. A ratio's
spread combines those of its two medians. A goal is judged on the wall clock when its ratio's
spread is under 5 %, else on the processor time when that one's is, and is otherwise left open.
"""
import json
import math
import pathlib
import re
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# The spread above which a median is not to be trusted: more repetitions are needed.
SPREAD_LIMIT = 0.05
# How often the progress line follows a running run (ProgressLine::interval).
PROGRESS_INTERVAL = 0.25
# Largest share of a step that the progress line may take.
PROGRESS_SHARE = 0.01

BOARDS = ["", "_discs", "_large", "_discs_large"]
PLATFORMS = ["offscreen", "xcb"]


def repetitions(folder):
    """{(platform, benchmark): {"real": [seconds], "cpu": [seconds]}} from one run's JSON files."""
    found = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        platform = path.stem.split("-", 1)[0]
        for entry in json.loads(path.read_text())["benchmarks"]:
            if entry.get("run_type", "iteration") != "iteration" or entry.get("error_occurred"):
                continue
            name = re.sub(r"/(manual|process)_time$", "", entry["run_name"])
            figures = found.setdefault((platform, name), {"real": [], "cpu": []})
            scale = UNITS[entry["time_unit"]]
            figures["real"].append(entry["real_time"] * scale)
            # The server's share is in seconds already.
            figures["cpu"].append(entry["cpu_time"] * scale + entry.get("server_cpu", 0.0))
    return found


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def spread(values):
    """Half the width of the median's 95 % interval, as a share of the median."""
    ordered = sorted(values)
    n = len(ordered)
    if n < 2:
        return math.inf
    # The interval from the j-th smallest to the j-th largest covers the median with probability
    # 1 - 2·P(B < j), B binomial(n, 1/2); the narrowest that still covers 95 %, or the whole
    # range when even that covers less.
    j = 1
    below = 1.0 / 2**n  # P(B < j + 1) for j = 1
    while j + 1 <= n // 2 and 1 - 2 * (below + math.comb(n, j) / 2**n) >= 0.95:
        below += math.comb(n, j) / 2**n
        j += 1
    low, high = ordered[j - 1], ordered[n - j]
    return (high - low) / 2 / median(ordered)


def shown(seconds):
    if seconds is None:
        return "-"
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def percent(share):
    return "-" if share is None or math.isinf(share) else f"±{100 * share:.1f} %"


def goals():
    """(platform of the measured figure, measured, platform of the floor, floor, goal)."""
    rows = [
        ("xcb", "step/100", "xcb", "step/5", 1.25),
        ("xcb", "step/5", "xcb", "changed_floor", 1.5),
    ]
    for platform in PLATFORMS:
        rows += [
            (platform, f"wait_after_step/{d}", platform, f"wait/{d}", 1.1) for d in (100, 1000)
        ]
    # The engine has no platform; its lookup is weighed against a step on each.
    rows += [("offscreen", "position_after/100", p, "step/100", 0.1) for p in PLATFORMS]
    for platform in PLATFORMS:
        for board in BOARDS:
            rows.append((platform, f"go_to{board}/100", platform, f"full_floor{board}/100", 1.5))
        for board in BOARDS:
            rows.append((platform, f"step_back{board}/100", platform, f"step{board}/100", 1.5))
        for size in ("", "_large"):
            rows.append((platform, f"window_step_discs{size}/100",
                         platform, f"window_step_numbers{size}/100", 1.15))
            rows.append((platform, f"window_step_numbers{size}/100",
                         platform, f"step{size}/100", 1.15))
        # The method pane and the highlight cost little beside the step they follow.
        rows.append((platform, "window_step_method/100", platform, "window_step_numbers/100", 1.15))
        # A step back in a held solution costs what a step of a run does, however long the
        # solution.
        rows.append((platform, "solution_step_back/100", platform, "step/100", 1.5))
        # A move by hand costs no more with the game in progress kept, however long the game.
        for moves in (0, 1000000):
            rows.append((platform, f"hand_move_kept/{moves}", platform, f"hand_move/{moves}", 1.2))
    # An animated export written within 1.5 times the drawing of its frames alone; exports are
    # drawn offscreen wherever they are asked for.
    rows.append(("offscreen", "gif_export/1024", "offscreen", "gif_render/1024", 1.5))
    return rows


# Ratios without a goal, shown for what they tell: the picture against the numbers on the board
# alone, and a step back in the whole window against a step of it.
REFERENCES = [
    ("step_discs/100", "step/100"),
    ("step_discs_large/100", "step_large/100"),
    ("window_step_back/100", "window_step_numbers/100"),
    ("window_step_back_discs/100", "window_step_discs/100"),
    ("window_step_method_discs/100", "window_step_discs/100"),
    ("window_step_back_method/100", "window_step_back/100"),
]


def ratio_row(found, label, measured, floor, goal=None):
    a, b = found.get(measured), found.get(floor)
    goal_text = f"≤ {goal}" if goal is not None else ""
    if a is None or b is None:
        verdict = "not measured" if goal is not None else ""
        print(f"{label:<64}{'-':>7}{'':>9}{'-':>7}{'':>9}{goal_text:>8}  {verdict}")
        return
    cells = ""
    judged = None
    for kind in ("real", "cpu"):
        ratio = median(a[kind]) / median(b[kind])
        uncertainty = math.hypot(spread(a[kind]), spread(b[kind]))
        cells += f"{ratio:>7.2f}{percent(uncertainty):>9}"
        if judged is None and uncertainty <= SPREAD_LIMIT:
            judged = (kind, ratio)
    verdict = ""
    if goal is not None:
        if judged is None:
            verdict = "open: spread over 5 %"
        else:
            kind, ratio = judged
            verdict = ("met" if ratio <= goal else "NOT MET") + (
                "" if kind == "real" else " (processor time)")
    print(f"{label:<64}{cells}{goal_text:>8}  {verdict}")


def main():
    found = repetitions(sys.argv[1])
    names = sorted({name for _, name in found}, key=lambda n: (n.split("/")[0], len(n), n))
    print()
    print("Medians of the repetitions, with the spread of each median: wall-clock time, and")
    print("processor time (the program's and, on xcb, the X server's).")
    print(f"{'':<32}{'offscreen':^42}{'xcb':^42}")
    print(f"{'benchmark':<32}" + f"{'wall':>12}{'':>9}{'processor':>12}{'':>9}" * 2 + f"{'runs':>6}")
    for name in names:
        cells = ""
        runs = 0
        for platform in PLATFORMS:
            figures = found.get((platform, name))
            if figures is None:
                cells += f"{'-':>12}{'':>9}{'-':>12}{'':>9}"
                continue
            runs = max(runs, len(figures["real"]))
            for kind in ("real", "cpu"):
                cells += f"{shown(median(figures[kind])):>12}{percent(spread(figures[kind])):>9}"
        print(f"{name:<32}{cells}{runs:>6}")

    print()
    print("Ratios of the medians, of wall-clock time and of processor time, with their spreads.")
    print(f"{'ratio':<64}{'wall':>7}{'spread':>9}{'proc.':>7}{'spread':>9}{'goal':>8}  result")
    for measured_on, measured, floor_on, floor, goal in goals():
        label = (f"{measured_on}: {measured} / {floor}" if measured_on == floor_on else
                 f"{measured_on}: {measured} / {floor_on}: {floor}")
        keyed = {measured: found.get((measured_on, measured)), floor: found.get((floor_on, floor))}
        ratio_row({k: v for k, v in keyed.items() if v is not None}, label, measured, floor, goal)
    for platform in PLATFORMS:
        for measured, floor in REFERENCES:
            keyed = {name: found.get((platform, name)) for name in (measured, floor)}
            ratio_row({k: v for k, v in keyed.items() if v is not None},
                      f"{platform}: {measured} / {floor}", measured, floor)

    print()
    print(f"The progress line, updated every {PROGRESS_INTERVAL * 1000:.0f} ms during a run at "
          "delay 0: one update, and its cost shared by the steps between two updates.")
    print(f"{'platform':<20}{'update':>10}{'spread':>9}{'window step':>13}{'steps/update':>14}"
          f"{'per step':>10}{'of a step':>11}{'goal':>8}  result")
    for platform in PLATFORMS:
        tick = found.get((platform, "progress_tick"))
        step = found.get((platform, "window_step_numbers/100"))
        if tick is None or step is None:
            print(f"{platform:<20}  not measured")
            continue
        for kind, title in (("real", "wall"), ("cpu", "processor")):
            update = median(tick[kind])
            step_time = median(step[kind])
            steps = PROGRESS_INTERVAL / step_time
            share = update / steps / step_time
            verdict = "met" if share < PROGRESS_SHARE else "NOT MET"
            print(f"{platform + ' ' + title:<20}{shown(update):>10}{percent(spread(tick[kind])):>9}"
                  f"{shown(step_time):>13}{steps:>14,.0f}{shown(update / steps):>10}"
                  f"{100 * share:>10.3f}%{'< 1 %':>8}  {verdict}")


if __name__ == "__main__":
    main()
