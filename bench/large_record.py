#!/usr/bin/env python3
"""Writes a large results record for the bench: the rows of one real run (a record file of
the replay tool) repeated as RUNS runs of thirty pupils, each run with a name of its own;
every third pupil's name holds a comma, so that its rows are quoted as a real class's are.
Usage: large_record.py ONE_RUN.csv RUNS OUT.csv"""
import random
import sys

one_run, runs, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(one_run, newline="") as file:
    lines = file.read().split("\r\n")
header, rows = lines[0], [line for line in lines[1:] if line]
run_name = rows[0].split(",")[20]
pupil = rows[0].split(",")[2]
generator = random.Random(1)
with open(out, "w", newline="") as file:
    file.write(header + "\r\n")
    for run in range(runs):
        name = f"%032x" % generator.getrandbits(128)
        number = run % 30
        shown = f'"Lee, Pupil {number}"' if number % 3 == 0 else f"Pupil {number}"
        for row in rows:
            file.write(row.replace(run_name, name).replace("," + pupil + ",", "," + shown + ",") + "\r\n")
