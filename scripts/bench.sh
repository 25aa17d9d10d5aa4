#!/usr/bin/env bash
# Builds the benchmarks and runs them against the private cluster on a database of their own.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELOR_BUILD_TESTS=OFF
bash scripts/pgcluster.sh start
bash scripts/pgcluster.sh load zelor_bench demo
bash scripts/pgcluster.sh psql -d zelor_bench -f bench/fixtures/produtos_100k.sql >/dev/null
eval "$(bash scripts/pgcluster.sh env)"
export ZELOR_BENCH_DB=zelor_bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "== data layer against raw libpq"
./build/bench/bench_query_vs_libpq
echo "== scale message parsing"
./build/bench/bench_scale_parsing --benchmark_min_time=0.2
echo "== search dialog over 100,000 rows"
./build/bench/bench_search_dialog
echo "== rendering one 4x6-inch label at 203 dpi"
./build/bench/bench_render
echo "== one box label end to end against its SQL through raw libpq"
./build/bench/bench_etiqueta
echo "== weighing: scale frame to the confirm button"
./build/bench/bench_pesagem
echo "== station processes against one cluster and one network printer"
./build/bench/bench_estacoes
echo "== boxes confirmed on the production screen, one and eight stations"
./build/bench/bench_emissao
