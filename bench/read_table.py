#!/usr/bin/env python3
"""The read figures of one benchmark run as a table, a row per host.

    build/bench/tomal97_bench --benchmark_filter='PlainScanLog|LogRead|UserRead' \
        --benchmark_repetitions=5 --benchmark_format=json | bench/read_table.py

Columns: the plain scan, the parser loop, the read headless and in the Qt
front end (milliseconds; the median where the run repeated), and the ratios
the benchmarks report (parser over scan, headless and Qt over the parser).
"""
import json
import sys


def main():
    run = json.load(sys.stdin)
    rows = {}
    order = []
    for b in run["benchmarks"]:
        repeated = b.get("run_type") == "aggregate"
        if repeated and b.get("aggregate_name") != "median":
            continue
        if not repeated and any(x.get("run_type") == "aggregate" for x in run["benchmarks"]):
            continue
        kind, host = b["run_name"].split("/")[:2]
        if host not in rows:
            rows[host] = {}
            order.append(host)
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        rows[host][kind] = (b["real_time"] * unit, b.get("scan_ratio"), b.get("parser_ratio"))
    print("| host | scan ms | parser ms | headless ms | Qt ms | parser/scan | headless/parser | Qt/parser |")
    print("|---|---|---|---|---|---|---|---|")
    for host in order:
        r = rows[host]

        def ms(kind):
            return "%.2f" % r[kind][0] if kind in r else "-"

        def ratio(kind, i):
            return "%.2f" % r[kind][i] if kind in r and r[kind][i] is not None else "-"

        print("| %s | %s | %s | %s | %s | %s | %s | %s |" % (
            host, ms("BM_PlainScanLog"), ms("BM_LogRead"), ms("BM_UserReadHeadless"), ms("BM_UserReadQt"),
            ratio("BM_LogRead", 1), ratio("BM_UserReadHeadless", 2), ratio("BM_UserReadQt", 2)))


if __name__ == "__main__":
    main()
