#!/usr/bin/env bash
# Builds the benchmarks and runs them against the private cluster on a database of their own.
#
#   bench.sh          every benchmark below on the demonstration plant
#   bench.sh planta   the production screen on the empty plant and on a plant's history
#                     (10,000,000 boxes; the database zelor_planta is built the first time, which
#                     takes about five minutes on a 2-core machine and 5 GB of disk, and kept between
#                     runs; ZELOR_PLANTA_RESET=1 builds it again). Not part of CI.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELOR_BUILD_TESTS=OFF
bash scripts/pgcluster.sh start
if [ "${1:-}" = planta ]; then
  construida=$(bash scripts/pgcluster.sh psql -d postgres -tAc \
    "SELECT 1 FROM pg_database WHERE datname = 'zelor_planta'" || true)
  if [ -n "$construida" ] && [ "${ZELOR_PLANTA_RESET:-0}" != 1 ]; then
    construida=$(bash scripts/pgcluster.sh psql -d zelor_planta -tAc "SELECT to_regclass('public.planta_escala') IS NOT NULL")
  fi
  if [ "$construida" != t ] || [ "${ZELOR_PLANTA_RESET:-0}" = 1 ]; then
    echo "== building the plant's history in zelor_planta (kept for later runs)"
    inicio=$(date +%s)
    bash scripts/pgcluster.sh load zelor_planta demo
    bash scripts/pgcluster.sh psql -d zelor_planta -f bench/fixtures/planta_historico.sql >/dev/null
    echo "built in $(( $(date +%s) - inicio )) s"
  fi
  # A kept database gets the index steps that build without locking (each one is idempotent).
  for passo in db/upgrade/*.notx.sql; do
    [ -e "$passo" ] && bash scripts/pgcluster.sh psql -d zelor_planta -f "$passo" >/dev/null
  done
  bash scripts/pgcluster.sh load zelor_bench_vazia demo
  eval "$(bash scripts/pgcluster.sh env)"
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  echo "== boxes confirmed on the production screen: the empty plant, then a plant's history"
  ZELOR_BENCH_DB_VAZIA=zelor_bench_vazia ZELOR_BENCH_DB_PLANTA=zelor_planta ./build/bench/bench_planta "${ZELOR_CAIXAS:-200}"
  exit 0
fi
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
