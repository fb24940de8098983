#!/usr/bin/env python3
"""Prints every micro-benchmark figure beside its target, from the JSON that
Google Benchmark writes with --benchmark_out (all repetitions kept).

  summary.py RESULTS.json [RESULTS.json ...]

For each benchmark: the median over the repetitions of its time per operation
(or of the median_ns counter, for benchmarks that time each operation on its
own), the fastest repetition, and, where a target is set (target_ns,
target_bytes_per_record,
target_bytes beside bytes held), whether it is met. Benchmarks never fail: the exit
status is 0 whatever was missed.
"""
import json
import statistics
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def fmt_ns(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.3f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} us"
    return f"{ns:.1f} ns"


def load(paths):
    runs = {}
    order = []
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate" or b.get("error_occurred"):
                if b.get("error_occurred"):
                    name = b.get("run_name", b["name"])
                    runs.setdefault(name, {"error": b.get("error_message", "error")})
                    if name not in order:
                        order.append(name)
                continue
            name = b.get("run_name", b["name"])
            if name not in runs:
                runs[name] = {"reps": []}
                order.append(name)
            runs[name].setdefault("reps", []).append(b)
    return order, runs


def main(argv):
    order, runs = load(argv[1:])
    rows = []
    met = missed = 0
    for name in order:
        r = runs[name]
        if "error" in r and not r.get("reps"):
            rows.append((name, "error: " + r["error"], "", "", ""))
            continue
        reps = r["reps"]
        first = reps[0]
        scale = UNIT_NS[first.get("time_unit", "ns")]
        if "median_ns" in first:
            times = [b["median_ns"] for b in reps]
            what = "median op"
        else:
            times = [b["real_time"] * scale for b in reps]
            what = "per op"
        med = statistics.median(times)
        figure = f"{fmt_ns(med)} {what} (fastest rep {fmt_ns(min(times))})"
        if "p90_ns" in first:
            figure += f", p90 {fmt_ns(statistics.median(b['p90_ns'] for b in reps))}"
        target = first.get("label", "")
        verdict = ""
        checks = []
        if "target_ns" in first:
            checks.append(med <= first["target_ns"])
        if "bytes_per_record" in first:
            bpr = statistics.median(b["bytes_per_record"] for b in reps)
            figure += f", {bpr:.1f} B/record"
            if "target_bytes_per_record" in first:
                checks.append(bpr <= first["target_bytes_per_record"])
        if "bytes" in first:
            held = statistics.median(b["bytes"] for b in reps)
            figure += f", {held / 1048576:.2f} MiB held"
            if "target_bytes" in first:
                checks.append(held <= first["target_bytes"])
        if checks:
            ok = all(checks)
            verdict = "met" if ok else "MISSED"
            met += ok
            missed += not ok
        rows.append((name, figure, target, verdict))
    width = max(len(r[0]) for r in rows) if rows else 10
    fwidth = max(len(r[1]) for r in rows) if rows else 10
    for r in rows:
        print(f"{r[0]:<{width}}  {r[1]:<{fwidth}}  {r[2]}  {r[3] if len(r) > 3 else ''}".rstrip())
    print(f"targets: {met} met, {missed} missed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
