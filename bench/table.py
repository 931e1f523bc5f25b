"""Prints the medians that scripts/bench collected, and the ratios the program aims for."""
import json
import pathlib
import sys

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def medians(folder):
    """{(platform, benchmark): seconds} from the JSON files of one run."""
    found = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        platform = path.stem.split("-", 1)[0]
        for entry in json.loads(path.read_text())["benchmarks"]:
            # A single repetition has no aggregates; its one figure is its median.
            if entry.get("aggregate_name") == "median" or entry.get("repetitions") == 1:
                seconds = entry["real_time"] * UNITS[entry["time_unit"]]
                found[(platform, entry["run_name"].replace("/manual_time", ""))] = seconds
    return found


def shown(seconds):
    if seconds is None:
        return "-"
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def main():
    found = medians(sys.argv[1])
    names = sorted({name for _, name in found}, key=lambda n: (n.split("/")[0], len(n), n))
    print()
    print(f"{'benchmark':<26}{'offscreen':>14}{'xcb':>14}")
    for name in names:
        print(f"{name:<26}{shown(found.get(('offscreen', name))):>14}"
              f"{shown(found.get(('xcb', name))):>14}")

    goals = [
        ("xcb", "step/100", "step/5", 1.25),
        ("xcb", "step/5", "changed_floor", 1.5),
        ("offscreen", "wait_after_step/100", "wait/100", 1.1),
        ("offscreen", "wait_after_step/1000", "wait/1000", 1.1),
        ("xcb", "wait_after_step/100", "wait/100", 1.1),
        ("xcb", "wait_after_step/1000", "wait/1000", 1.1),
    ]
    print()
    print(f"{'ratio':<46}{'median':>8}{'goal':>8}  result")
    for platform, measured, floor, goal in goals:
        a, b = found.get((platform, measured)), found.get((platform, floor))
        label = f"{platform}: {measured} / {floor}"
        if a is None or b is None:
            print(f"{label:<46}{'-':>8}{f'≤ {goal}':>8}  not measured")
            continue
        ratio = a / b
        print(f"{label:<46}{ratio:>8.2f}{f'≤ {goal}':>8}  {'met' if ratio <= goal else 'NOT MET'}")


main()
