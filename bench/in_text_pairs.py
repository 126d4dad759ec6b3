#!/usr/bin/env python3
"""numeral --in-text against the floor and against another numeral, whole
programs timed in pairs pinned to one CPU.

Makes the two texts of roman_bench's whole-program rows (in_text_bench.cpp),
each about 20 MB: ordinary prose, the system's licence texts (every regular
file of /usr/share/common-licenses, links left out, in the order of their
names) repeated, and numeral-dense text, the labelled corpus's lines
(tests/in_text/, marks taken out) repeated. For each text and each of
`--in-text` and `--in-text -r` it writes what NUMERAL writes, for the floor
program to write, then runs the pairs: NUMERAL against the floor and, when
given, against OTHER with the same arguments. Each run is the program
started directly, standard input from the text and standard output on
/dev/null, the two commands of a pair in turn after one warm-up run of
each; a pair's figure is the ratio of their CPU time (user and system, as
wait4 gives it).

Usage: bench/in_text_pairs.py [--pairs N] [--cpu N] [--bytes N]
           NUMERAL FLOOR_FILTER [OTHER]

It prints, for each comparison, the two programs' median CPU time and the
median, the smallest and the largest ratio of the pairs.
"""

import argparse
import os
import pathlib
import statistics
import sys
import tempfile

LICENCE_DIR = pathlib.Path("/usr/share/common-licenses")
CORPUS_DIR = pathlib.Path(__file__).resolve().parent.parent / "tests" / "in_text"
# The corpus's files that the texts are made of, as bench/prose_files.cpp
# takes them.
CORPUS_FILES = ("tuning_real.txt", "tuning_written.txt", "held_out_real.txt",
                "held_out_written.txt")
DIRECTIONS = (("--in-text",), ("--in-text", "-r"))


def repeated(lines, size):
    """`lines` repeated to about `size` bytes, as prose_files.cpp does."""
    return lines * (size // len(lines) + 1) if lines else b""


def licence_text(size):
    paths = sorted(p for p in LICENCE_DIR.iterdir()
                   if p.is_file() and not p.is_symlink())
    lines = b""
    for path in paths:
        lines += path.read_bytes()
        if lines and not lines.endswith(b"\n"):
            lines += b"\n"
    return repeated(lines, size)


def corpus_text(size):
    lines = []
    for name in CORPUS_FILES:
        data = (CORPUS_DIR / name).read_bytes()
        rows = data.split(b"\n")
        if rows[-1] == b"":
            rows.pop()
        for row in rows:
            text = row.split(b"\t", 1)[-1]
            lines.append(text.replace(b"[[", b"").replace(b"]]", b"") + b"\n")
    return repeated(b"".join(lines), size)


def run(command, input_path, output_path=os.devnull):
    """Runs `command` to its end; its CPU time in seconds. posix_spawn, not
    fork, so that the run does not pay for copying this process."""
    try:
        pid = os.posix_spawn(command[0], command, os.environ, file_actions=[
            (os.POSIX_SPAWN_OPEN, 0, input_path, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_OPEN, 1, output_path,
             os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)])
    except OSError as error:
        sys.exit(f"in_text_pairs.py: {command[0]}: {error.strerror}")
    _, status, usage = os.wait4(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"in_text_pairs.py: {' '.join(command)}: did not end cleanly")
    return usage.ru_utime + usage.ru_stime


def pairs(first, second, input_path, count):
    """The CPU times of `count` pairs of the two commands, after a warm-up."""
    run(first, input_path)
    run(second, input_path)
    times = []
    for _ in range(count):
        times.append((run(first, input_path), run(second, input_path)))
    return times


def report(label, times):
    ratios = [a / b for a, b in times if b > 0]
    print(f"{label}: {len(times)} pairs, "
          f"median CPU {statistics.median(a for a, _ in times):.4f} s "
          f"against {statistics.median(b for _, b in times):.4f} s; "
          f"ratio median {statistics.median(ratios):.2f}, "
          f"min {min(ratios):.2f}, max {max(ratios):.2f}", flush=True)


def main():
    parser = argparse.ArgumentParser(
        description="numeral --in-text against the floor in pinned pairs")
    parser.add_argument("--pairs", type=int, default=11,
                        help="pairs of each comparison (11)")
    parser.add_argument("--cpu", type=int, default=0,
                        help="the CPU that every run is pinned to (0)")
    parser.add_argument("--bytes", type=int, default=20_000_000,
                        help="about how long each text is (20000000)")
    parser.add_argument("numeral", help="the numeral program measured")
    parser.add_argument("floor", help="the floor program, floor_filter")
    parser.add_argument("other", nargs="?",
                        help="another numeral, run with the same arguments")
    args = parser.parse_args()
    if args.pairs < 1 or args.bytes < 1:
        parser.error("--pairs and --bytes want a number from 1 up")
    programs = [os.path.abspath(p) for p in
                (args.numeral, args.floor, args.other) if p is not None]
    os.sched_setaffinity(0, {args.cpu})  # the runs inherit it

    texts = [("dense", corpus_text)]
    if LICENCE_DIR.is_dir():
        texts.insert(0, ("prose", licence_text))
    else:
        print(f"in_text_pairs.py: {LICENCE_DIR}: no such folder; "
              "the prose rows are skipped", file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="in_text_pairs_") as folder:
        for name, make in texts:
            text_path = os.path.join(folder, name)
            with open(text_path, "wb") as text:
                text.write(make(args.bytes))
            print(f"{name}: {os.path.getsize(text_path)} bytes", flush=True)
            for direction in DIRECTIONS:
                label = f"{name}, numeral {' '.join(direction)}"
                measured = [programs[0], *direction]
                converted = text_path + "".join(direction).replace("-", "_")
                run(measured, text_path, converted)
                report(f"{label} / floor",
                       pairs(measured, [programs[1], converted], text_path,
                             args.pairs))
                if len(programs) == 3:
                    report(f"{label} / other",
                           pairs(measured, [programs[2], *direction],
                                 text_path, args.pairs))


if __name__ == "__main__":
    main()
