#!/usr/bin/env bash
# Loads the production schema (and, with "demo", the demonstration plant) into an existing
# PostgreSQL 15 database, for plants that run their own server.
#
#   install-schema.sh "CONNECTION" [demo]
#   install-schema.sh --help
#
# CONNECTION is a libpq connection string or URI ("host=db1 dbname=producao user=admin", or
# postgresql://admin@db1/producao); empty uses the PG* environment variables. The database must
# exist (createdb); the user must be allowed to create schemas and roles. Everything runs over
# one connection (the password is asked once) and in one transaction: the schema is installed
# whole or not at all. A schema or a demonstration plant already there is left as it is, and said.
#
# The demonstration plant is for trying the station, in the private cluster of scripts/pgcluster.sh
# or a server of its own: its operators OPERADOR1 to OPERADOR3 are roles of the whole server,
# created with the published passwords senha1 to senha3 where missing (a role that exists keeps
# its password). Give "demo" only for such a server.
#
# Exit codes: 0 installed or already there; 1 the server refused or a file failed; 64 wrong
# arguments.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

# The usage is the comment at the top of this file.
usage() { sed -n '2,/^[^#]/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; }
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
  -*) echo "install-schema: unknown option $1 (see install-schema.sh --help)" >&2; exit 64 ;;
esac
if [ $# -gt 2 ] || { [ $# -eq 2 ] && [ "$2" != demo ]; }; then
  echo "install-schema: expected \"CONNECTION\" [demo], got: $* (see install-schema.sh --help)" >&2
  exit 64
fi
conn=${1:-}
with_demo=${2:-}

# One psql session runs a script that checks what is there and includes the files.
script=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$script" "$errors"' EXIT
{
  echo '\set ON_ERROR_STOP 1'
  echo "SELECT current_database() AS banco, EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'zelor') AS instalado \\gset"
  echo '\if :instalado'
  echo "\\echo 'install-schema: the schema is already installed in database' :banco '(nothing changed)'"
  echo '\else'
  echo 'BEGIN;'
  for f in "$repo"/db/schema/*.sql; do echo "\\echo 'install-schema: $(basename "$f")'"; echo "\\i '$f'"; done
  echo 'COMMIT;'
  echo "\\echo 'install-schema: schema installed in database' :banco"
  echo '\endif'
  if [ "$with_demo" = demo ]; then
    echo "SELECT EXISTS (SELECT 1 FROM zelor_fis.empresa WHERE codigo_empresa = 1) AS demo \\gset"
    echo '\if :demo'
    echo "\\echo 'install-schema: the demonstration plant is already loaded in' :banco '(nothing changed)'"
    echo '\else'
    echo "\\echo 'install-schema: the demonstration operators OPERADOR1 to OPERADOR3 are roles of the whole server: missing ones get the published passwords, existing ones keep theirs'"
    # The demonstration plant is one transaction of its own.
    for f in "$repo"/db/demo/*.sql; do echo "\\echo 'install-schema: $(basename "$f")'"; echo "\\i '$f'"; done
    echo "\\echo 'install-schema: demonstration plant loaded in' :banco"
    echo '\endif'
  fi
} > "$script"

if ! PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" \
     psql -X -q -v ON_ERROR_STOP=1 -d "$conn" -f "$script" 2> >(tee "$errors" >&2); then
  sleep 0.2  # the error copy above is written by a process of its own
  if grep -q 'database ".*" does not exist' "$errors"; then
    echo "install-schema: the database does not exist; create it first (createdb, as a role allowed to), then run this again" >&2
  elif grep -qi 'password authentication failed\|no password supplied' "$errors"; then
    echo "install-schema: the server refused the user or its password" >&2
  elif grep -q 'permission denied to create role' "$errors"; then
    echo "install-schema: the user may not create roles; a superuser gives it that right (ALTER ROLE name CREATEROLE), or install as a superuser; nothing was installed" >&2
  elif grep -q 'permission denied for database' "$errors"; then
    echo "install-schema: the user may not create schemas in this database; its owner or a superuser gives that right (GRANT CREATE ON DATABASE name TO user); nothing was installed" >&2
  else
    echo "install-schema: nothing was installed (the whole install is one transaction)" >&2
  fi
  exit 1
fi
