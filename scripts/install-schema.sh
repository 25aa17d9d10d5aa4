#!/usr/bin/env bash
# Installs or upgrades the production schema (and, with "demo", loads the demonstration plant) in
# an existing PostgreSQL 15 database, for plants that run their own server.
#
#   install-schema.sh "CONNECTION" [demo]
#   install-schema.sh --help
#
# CONNECTION is a libpq connection string or URI ("host=db1 dbname=producao user=admin", or
# postgresql://admin@db1/producao); empty uses the PG* environment variables. The database must
# exist (createdb); the user must be allowed to create schemas and roles. Everything runs over
# one connection (the password is asked once).
#   An empty database gets the whole schema in one transaction (in whole or not at all), at the
#   newest version: every upgrade step of this release is recorded as applied.
#   A database that holds the schema is upgraded: the steps of db/upgrade it has not recorded are
#   applied in order, each in its own transaction (a step named *.notx.sql outside one), and
#   recorded; then the routines, views and grants (db/schema/080 and later) are applied again in
#   one transaction. A database installed before versions existed is taken as the base version.
#   A step that meets data it cannot fix says so and is left for the next run; the rest goes on.
# A demonstration plant already there is left as it is, and said.
#
# The demonstration plant is for trying the station, in the private cluster of scripts/pgcluster.sh
# or a server of its own: its operators OPERADOR1 to OPERADOR3 are roles of the whole server,
# created with the published passwords senha1 to senha3 where missing (a role that exists keeps
# its password). Give "demo" only for such a server.
#
# Exit codes: 0 installed, upgraded or already up to date; 1 the server refused or a file failed;
# 64 wrong arguments.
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
psql_bin=${ZELOR_PSQL:-psql}

# The schema files: tables, indexes and sequences (below 080), applied on a fresh install only;
# routines, views and grants (080 and later), written to be applied again on every upgrade.
shopt -s nullglob
table_files=()
repeatable_files=()
for f in "$repo"/db/schema/*.sql; do
  n=$(basename "$f")
  if [[ ! "$n" =~ ^[0-9]{3}_ ]]; then echo "install-schema: db/schema/$n has no three-digit number" >&2; exit 1; fi
  if (( 10#${n:0:3} >= 80 )); then repeatable_files+=("$f"); else table_files+=("$f"); fi
done
version_table_file=$repo/db/schema/015_versao_esquema.sql

# The upgrade steps, in the order of their numbers; a number is used once.
step_files=()
step_names=()
declare -A step_numbers=()
for f in "$repo"/db/upgrade/*.sql; do
  n=$(basename "$f")
  if [[ ! "$n" =~ ^[0-9]{3}_[a-z0-9_]+(\.notx)?\.sql$ ]]; then
    echo "install-schema: db/upgrade/$n is not named NNN_name.sql or NNN_name.notx.sql" >&2; exit 1
  fi
  if [ -n "${step_numbers[${n:0:3}]:-}" ]; then
    echo "install-schema: db/upgrade/$n and ${step_numbers[${n:0:3}]} share the step number ${n:0:3}" >&2; exit 1
  fi
  step_numbers[${n:0:3}]=$n
  step_files+=("$f")
  step_names+=("$n")
done
steps_array="ARRAY[]::text[]"
if [ ${#step_names[@]} -gt 0 ]; then
  steps_array="ARRAY[$(printf "'%s'," "${step_names[@]}" | sed 's/,$//')]::text[]"
fi

include() { echo "\\echo 'install-schema: $1'"; echo "\\i '$2'"; }

# The upgrade of a database that holds the schema.
upgrade_script() {
  echo '\if :versionado'
  echo '\else'
  echo "\\echo 'install-schema: database' :banco 'was installed before schema versions: taken as the base version'"
  echo "\\i '$version_table_file'"
  echo '\endif'
  echo "\\echo 'install-schema: upgrading the schema in database' :banco"
  echo '\set aplicadas 0'
  local i n f
  for i in "${!step_files[@]}"; do
    n=${step_names[$i]} f=${step_files[$i]}
    echo "SELECT NOT EXISTS (SELECT 1 FROM zelor.etapa_esquema WHERE etapa = '$n') AS aplicar \\gset"
    echo '\if :aplicar'
    # A step that cannot be applied to the data it finds sets etapa_adiada and says why.
    echo '\set etapa_adiada false'
    case "$n" in *.notx.sql) ;; *) echo 'BEGIN;' ;; esac
    include "step $n" "$f"
    echo '\if :etapa_adiada'
    case "$n" in *.notx.sql) ;; *) echo 'ROLLBACK;' ;; esac
    echo "\\warn 'install-schema: step $n was not applied (see above); the upgrade goes on without it, and the next run tries it again'"
    echo '\else'
    echo "INSERT INTO zelor.etapa_esquema (etapa, forma) VALUES ('$n', 'atualização');"
    case "$n" in *.notx.sql) ;; *) echo 'COMMIT;' ;; esac
    echo 'SELECT :aplicadas + 1 AS aplicadas \gset'
    echo '\endif'
    echo '\endif'
  done
  echo 'BEGIN;'
  for f in "${repeatable_files[@]}"; do include "$(basename "$f") (applied again)" "$f"; done
  echo 'COMMIT;'
  echo "SELECT coalesce(max(left(etapa, 3)), '000') AS versao,"
  echo "       (SELECT count(*) FROM unnest($steps_array) s WHERE s NOT IN (SELECT etapa FROM zelor.etapa_esquema)) AS pendentes"
  echo "  FROM zelor.etapa_esquema \\gset"
  echo "\\echo 'install-schema: database' :banco 'upgraded:' :aplicadas 'step(s) applied,' :pendentes 'left for a later run; routines, views and grants applied again; schema version' :versao"
}

# The install of an empty database: one transaction.
install_script() {
  echo 'BEGIN;'
  local f n
  for f in "${table_files[@]}" "${repeatable_files[@]}"; do include "$(basename "$f")" "$f"; done
  for n in "${step_names[@]}"; do
    echo "INSERT INTO zelor.etapa_esquema (etapa, forma) VALUES ('$n', 'instalação');"
  done
  echo 'COMMIT;'
  echo "SELECT coalesce(max(left(etapa, 3)), '000') AS versao FROM zelor.etapa_esquema \\gset"
  echo "\\echo 'install-schema: schema installed in database' :banco 'at version' :versao"
}

# One psql session runs a script that checks what is there and includes the files.
script=$(mktemp)
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$script" "$output" "$errors"' EXIT
{
  echo '\set ON_ERROR_STOP 1'
  echo "SELECT current_database() AS banco, EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'zelor') AS instalado,"
  echo "       to_regclass('zelor.etapa_esquema') IS NOT NULL AS versionado \\gset"
  echo '\if :instalado'
  upgrade_script
  echo '\else'
  install_script
  echo '\endif'
  if [ "$with_demo" = demo ]; then
    echo "SELECT EXISTS (SELECT 1 FROM zelor_fis.empresa WHERE codigo_empresa = 1) AS demo \\gset"
    echo '\if :demo'
    echo "\\echo 'install-schema: the demonstration plant is already loaded in' :banco '(nothing changed)'"
    echo '\else'
    echo "\\echo 'install-schema: the demonstration operators OPERADOR1 to OPERADOR3 are roles of the whole server: missing ones get the published passwords, existing ones keep theirs'"
    # The demonstration plant is one transaction of its own.
    for f in "$repo"/db/demo/*.sql; do include "$(basename "$f")" "$f"; done
    echo "\\echo 'install-schema: demonstration plant loaded in' :banco"
    echo '\endif'
  fi
} > "$script"

# The output goes through a pipe, so that this script ends only after its last line is written;
# the errors' copy is a process of its own, waited for before they are read.
status=0
PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" \
  "$psql_bin" -X -q -v ON_ERROR_STOP=1 -d "$conn" -f "$script" 2> >(tee "$errors" >&2) | tee "$output" || status=$?
wait
if [ "$status" -ne 0 ]; then
  if grep -q 'database ".*" does not exist' "$errors"; then
    echo "install-schema: the database does not exist; create it first (createdb, as a role allowed to), then run this again" >&2
  elif grep -qi 'password authentication failed\|no password supplied' "$errors"; then
    echo "install-schema: the server refused the user or its password" >&2
  elif grep -q 'permission denied to create role' "$errors"; then
    echo "install-schema: the user may not create roles; a superuser gives it that right (ALTER ROLE name CREATEROLE), or install as a superuser; nothing was changed" >&2
  elif grep -q 'permission denied for database' "$errors"; then
    echo "install-schema: the user may not create schemas in this database; its owner or a superuser gives that right (GRANT CREATE ON DATABASE name TO user); nothing was changed" >&2
  elif grep -q 'install-schema: upgrading the schema' "$output"; then
    echo "install-schema: the upgrade stopped at the file named last above: a step's own transaction was rolled back (a .notx.sql step keeps the statements it finished, and is tried again whole next time), the steps before it stay applied and recorded; the routines and grants are applied again once every step has run" >&2
  else
    echo "install-schema: nothing was installed (the whole install is one transaction)" >&2
  fi
  exit 1
fi
