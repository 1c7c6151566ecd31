"""The first import of an official results file, as a short script would do it:
the rows read with csv, checked for their shape, and written to a new SQLite
file in one transaction. The peer of `morvane import` (bench/import_vs_python.sh).
    python3 first_import.py RESULTS.csv DATABASE"""
import csv
import sqlite3
import sys

source, target = sys.argv[1], sys.argv[2]
db = sqlite3.connect(target)
db.execute("PRAGMA journal_mode=DELETE")
db.execute("PRAGMA synchronous=FULL")
db.execute("CREATE TABLE draws (draw INTEGER, sequence INTEGER, date TEXT, n1, n2, n3, n4, n5, n6, n7, bonus,"
           " PRIMARY KEY (draw, sequence))")
rows = []
with open(source, newline="", encoding="utf-8") as f:
    reader = csv.reader(f)
    header = next(reader)
    for row in reader:
        numbers = [int(v) for v in row[4:12]]
        if len(set(numbers[:7])) != 7 or not all(1 <= n <= 50 for n in numbers[:7]):
            sys.exit(f"line {reader.line_num}: bad numbers")
        rows.append((int(row[1]), int(row[2]), row[3], *numbers))
with db:
    db.executemany("INSERT INTO draws VALUES (?,?,?,?,?,?,?,?,?,?,?)", rows)
db.close()
print(f"{len(rows)} rows")
