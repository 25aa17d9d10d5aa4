#!/usr/bin/env bash
# The RUN command: installs what is missing, builds the station, starts the private PostgreSQL
# cluster with the demonstration plant and tells how to reach it.
#
# ZELOR_RESET_DEMO=1 reloads the demonstration database even when it exists.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELOR_BUILD_TESTS=OFF

bash scripts/pgcluster.sh start
eval "$(bash scripts/pgcluster.sh env)"
if [ "${ZELOR_RESET_DEMO:-0}" = 1 ] || \
   ! bash scripts/pgcluster.sh psql -d postgres -Atc "SELECT 1 FROM pg_database WHERE datname = 'zelor'" | grep -q 1; then
  bash scripts/pgcluster.sh load zelor demo
fi

cat <<MSG
A estação tem o banco de demonstração em execução.

  Banco:     zelor (PostgreSQL 15 privado, pasta ${ZELOR_PG_ROOT:-/var/tmp/zelor-pg})
  Socket:    $PGHOST    Porta: $PGPORT (127.0.0.1)
  Estação:   ClientName=ESTACAO01
  Usuários:  OPERADOR1/senha1 (todos os direitos), OPERADOR2/senha2 (só desossa),
             OPERADOR3/senha3 (sem estorno)

  Conectar:  PGPASSWORD=senha1 psql -h 127.0.0.1 -p $PGPORT -U OPERADOR1 zelor
  Parar:     bash scripts/pgcluster.sh stop
MSG
