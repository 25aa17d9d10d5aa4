#!/usr/bin/env bash
# Loads the production schema (and, with "demo", the demonstration plant) into an existing
# PostgreSQL 15 database, for plants that run their own server.
#
#   install-schema.sh "CONNECTION" [demo]
#
# CONNECTION is a libpq connection string or URI ("host=db1 dbname=producao user=admin", or
# postgresql://admin@db1/producao); empty uses the PG* environment variables. The user must be
# allowed to create schemas and roles. The files run in order, each in one transaction.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
conn=${1:-}
with_demo=${2:-}
files=("$repo"/db/schema/*.sql)
[ "$with_demo" = demo ] && files+=("$repo"/db/demo/*.sql)
for f in "${files[@]}"; do
  echo "install-schema: $(basename "$f")"
  PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" \
    psql -X -q -v ON_ERROR_STOP=1 --single-transaction -d "$conn" -f "$f" >/dev/null
done
