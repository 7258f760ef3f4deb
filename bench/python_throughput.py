"""kalvex.calculate_many against kalvex-calc --csv on the same rows of form
142 (D, l and N, one result):

    PYTHONPATH=build/python /usr/bin/python3 bench/python_throughput.py \
        [-n ROWS] [-r RUNS] build/cli/kalvex-calc

Writes ROWS rows (default 1000000) of differing inputs as CSV texts, checks
that calculate_many gives kalvex-calc's texts for every row, then times RUNS
runs (default 5) of each, alternating: `kalvex-calc 142 --csv < rows.csv >
/dev/null`, calculate_many on float64 arrays of the rows' numbers, and on
str arrays of the rows' texts. Prints the medians and each one's ratio to
kalvex-calc's time. The machine is shared: compare ratios from one run.
"""

import argparse
import csv
import random
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import kalvex
import numpy as np


def rows_of_form_142(count):
    # As bench/csv_throughput.sh draws them: diameter and length in cm, windings.
    rng = random.Random(142)
    return [
        (f"{0.1 + rng.random() * 10:.6g}", f"{0.5 + rng.random() * 20:.6g}", str(1 + int(rng.random() * 500)))
        for _ in range(count)
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=1_000_000, help="rows")
    parser.add_argument("-r", type=int, default=5, help="runs of each")
    parser.add_argument("kalvex_calc")
    options = parser.parse_args()

    rows = rows_of_form_142(options.n)
    columns = list(zip(*rows))
    texts = {name: np.array(column) for name, column in zip("DlN", columns)}
    numbers = {name: np.array(column, dtype=np.float64) for name, column in zip("DlN", columns)}

    with tempfile.TemporaryDirectory() as work:
        table = Path(work) / "142.csv"
        with open(table, "w", newline="") as out:
            writer = csv.writer(out, lineterminator="\n")
            writer.writerow(["D", "l", "N"])
            writer.writerows(rows)

        # Every row answered alike.
        answer = subprocess.run([options.kalvex_calc, "142", "--csv"], stdin=open(table, "rb"),
                                capture_output=True, check=True, text=True)
        expected = np.array([line.split(",")[3] for line in answer.stdout.splitlines()[1:]])
        for inputs in (numbers, texts):
            many = kalvex.calculate_many(142, texts=True, **inputs)
            if not np.array_equal(many["texts"]["L"], expected) or np.count_nonzero(many["warning"]):
                sys.exit("calculate_many does not give kalvex-calc's texts for every row")

        seconds = {"kalvex-calc 142 --csv": [], "calculate_many on numbers": [], "calculate_many on texts": []}
        for _ in range(options.r):
            start = time.perf_counter()
            with open(table, "rb") as source:
                subprocess.run([options.kalvex_calc, "142", "--csv"], stdin=source,
                               stdout=subprocess.DEVNULL, check=True)
            seconds["kalvex-calc 142 --csv"].append(time.perf_counter() - start)
            for label, inputs in (("calculate_many on numbers", numbers), ("calculate_many on texts", texts)):
                start = time.perf_counter()
                kalvex.calculate_many(142, **inputs)
                seconds[label].append(time.perf_counter() - start)

    medians = {label: statistics.median(times) for label, times in seconds.items()}
    yardstick = medians["kalvex-calc 142 --csv"]
    for label, median in medians.items():
        print(f"{label}: {options.n} rows in {median:.3f} s (median of {options.r}), "
              f"{options.n / median:.0f} rows/s, time ratio to kalvex-calc {median / yardstick:.2f}")


if __name__ == "__main__":
    main()
