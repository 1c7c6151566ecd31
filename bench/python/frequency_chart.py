"""The frequency analyzer's chart as a pandas and matplotlib user makes it:
how often each number 1..47 was drawn, bonus included, in the last 104
draws of a history file (draw,date,n1..n7,bonus), as a 640 x 440 PNG."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import pandas as pd


def main(history_csv, out_png):
    draws = pd.read_csv(history_csv).tail(104)
    numbers = draws[["n1", "n2", "n3", "n4", "n5", "n6", "n7", "bonus"]].stack()
    counts = numbers.value_counts().reindex(range(1, 48), fill_value=0)
    fig, ax = plt.subplots(figsize=(6.4, 4.4), dpi=100)
    ax.bar(counts.index, counts.values, width=0.3, color="purple")
    ax.set_ylim(counts.min(), counts.max())
    ax.set_xticks(range(1, 48))
    ax.tick_params(axis="x", labelsize=6)
    ax.set_title("Bonus Numbers: Included    Past 2 Years - 104 Draws", fontsize=9)
    ax.grid(axis="y", linestyle=":", color="magenta")
    fig.savefig(out_png)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
