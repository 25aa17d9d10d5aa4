#!/usr/bin/env bash
# Builds the benchmarks and runs them against the private cluster on a database of their own.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELOR_BUILD_TESTS=OFF
bash scripts/pgcluster.sh start
bash scripts/pgcluster.sh load zelor_bench demo
eval "$(bash scripts/pgcluster.sh env)"
export ZELOR_BENCH_DB=zelor_bench
./build/bench/bench_query_vs_libpq "$@"
