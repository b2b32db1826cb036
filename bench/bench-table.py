#!/usr/bin/env python3
"""Runs every benchmark of the game and prints one table.

In-process figures (Google Benchmark, offscreen platform) are shown as times
and as ratios against BM_BarePicturePaint, a bare Qt paint of the same table
picture measured in the same run; a long run of draws also gives the heap's
growth per draw. Then the wheel's flashes against WCAG 2.3.1 at every scale,
with and without reduced motion. Then, unless --no-x, the measurements in a
real X server (Xvfb): the launch against a bare Qt window showing the same
start picture, and the ball against a bare Qt timer that moves the same circle.

    bench/bench-table.py BUILD_FOLDER [--no-x]
"""
import json
import os
import subprocess
import sys
from pathlib import Path

BASELINE = "BM_BarePicturePaint"
TO_MICROSECONDS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def run_google_benchmark(program: Path) -> list[dict]:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([str(program), "--benchmark_format=json"], env=env, check=True,
                          capture_output=True, text=True)
    report = json.loads(done.stdout)
    return [b for b in report["benchmarks"] if b.get("run_type", "iteration") == "iteration"]


def in_process_table(build: Path) -> None:
    rows = []
    heap_rows = []
    for program in sorted((build / "bench").glob("*_bench")):
        if not os.access(program, os.X_OK):
            continue
        for bench in run_google_benchmark(program):
            micros = bench["real_time"] * TO_MICROSECONDS[bench["time_unit"]]
            # A long run reports its draws; its time is shown per draw.
            if "draws" in bench:
                micros /= bench["draws"]
                heap_rows.append((program.name, bench["name"], bench["draws"], bench["bytes_per_draw"]))
            rows.append((program.name, bench["name"], micros))
    baseline = next((micros for _, name, micros in rows if name == BASELINE), None)
    if baseline is None:
        sys.exit(f"no {BASELINE} among the benchmarks: nothing to compare with")

    print(f"In process, offscreen; ratio = time / {BASELINE} ({baseline:.2f} us) of the same run")
    print(f"{'program':<14} {'benchmark':<34} {'time us':>11} {'ratio':>9}")
    for program, name, micros in rows:
        ratio = micros / baseline
        shown = f"{ratio:>9.3f}" if ratio >= 0.01 else f"{ratio:>9.1e}"
        print(f"{program:<14} {name:<34} {micros:>11.3f} {shown}")
    if heap_rows:
        print()
        print("Heap growth over a long run (its time in the table above is per draw)")
        print(f"{'program':<14} {'benchmark':<34} {'draws':>11} {'bytes/draw':>10}")
        for program, name, draws, per_draw in heap_rows:
            print(f"{program:<14} {name:<34} {draws:>11.0f} {per_draw:>10.0f}")


def flash_table(build: Path) -> None:
    """The wheel's flashes by WCAG 2.3.1 at every scale; fails where a row does."""
    print()
    sys.stdout.flush()
    subprocess.run([str(build / "bench" / "wheel_flashes")], check=True)


def x_measurements(build: Path) -> None:
    bench = Path(__file__).resolve().parent
    game = build / "app" / "roulette"
    runs = [
        ("Launch to the window mapped and drawn, median of 11 started in turn"
         " (game / bare Qt main window with the game's menus and the same picture)",
         [bench / "measure-launch.sh", game, build / "bench" / "launch_baseline", "11"]),
        ("Ball steps under X (game / bare Qt timer moving the same circle)",
         [bench / "measure-ball.sh", game, build / "bench" / "ball_rate",
          build / "bench" / "baseline" / "ball_baseline"]),
    ]
    for title, command in runs:
        print()
        print(title)
        sys.stdout.flush()
        subprocess.run([str(part) for part in command], check=True)


def main() -> None:
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        sys.exit(__doc__)
    build = Path(args[0]).resolve()
    in_process_table(build)
    flash_table(build)
    if "--no-x" not in sys.argv:
        x_measurements(build)


if __name__ == "__main__":
    main()
