#!/usr/bin/env bash
# The station's private PostgreSQL 15 cluster: one script for the demonstration, the tests and
# the benchmarks.
#
#   pgcluster.sh start            create the cluster when missing, then start it
#   pgcluster.sh stop             stop it (fast shutdown)
#   pgcluster.sh status           say whether it exists and runs; exit 0 running, 3 stopped,
#                                 4 not created
#   pgcluster.sh restart          stop (fast: sessions are ended) and start again
#   pgcluster.sh reset            stop it and delete its folder (every database in it)
#   pgcluster.sh load DB [demo]   (re)create database DB by scripts/install-schema.sh (and db/demo)
#   pgcluster.sh upgrade DB       bring an existing database DB to the newest schema version
#   pgcluster.sh env              print the PG* variables that reach the cluster
#   pgcluster.sh psql [args]      psql as the superuser on the local socket
#
# Each command but env and psql says on standard output what it did and how to undo it.
#
# Settings (environment):
#   ZELOR_PG_ROOT  folder of the cluster (data/, run/ socket folder, server.log); default
#                  /var/tmp/zelor-pg. It must not lie below /root: the postgres user cannot
#                  enter it there.
#   ZELOR_PG_PORT  TCP port on 127.0.0.1 and socket number; default 54329
#
# initdb and pg_ctl refuse to run as root, so when called as root they run as the postgres
# user; any other caller owns the cluster itself. The superuser is always named postgres and
# is the only role that may connect without a password, and only over the socket.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
ROOT=${ZELOR_PG_ROOT:-/var/tmp/zelor-pg}
PORT=${ZELOR_PG_PORT:-54329}
DATA=$ROOT/data
RUN=$ROOT/run
LOG=$ROOT/server.log

# shellcheck source=lib/servidor-pg.sh
. "$here/lib/servidor-pg.sh"
servidor_pg_inicia pgcluster "$ROOT"

superuser_psql() {
  PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" "$BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$RUN" -p "$PORT" -U postgres "$@"
}

init_cluster() {
  mkdir -p "$ROOT" "$RUN"
  chmod 755 "$ROOT"
  [ "$OWNER" = postgres ] && chown postgres: "$ROOT" "$RUN"
  as_owner "$BIN/initdb" -D "$DATA" -U postgres -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host=scram-sha-256 >/dev/null
  cat > "$DATA/pg_hba.conf" <<HBA
# Only the superuser may skip the password, and only on the private socket.
local   all   postgres                   trust
local   all   all                        scram-sha-256
host    all   all        127.0.0.1/32    scram-sha-256
HBA
  cat >> "$DATA/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $PORT
unix_socket_directories = '$RUN'
password_encryption = 'scram-sha-256'
max_connections = 100
fsync = on
log_line_prefix = '%m [%p] %u@%d '
CONF
  [ "$OWNER" = postgres ] && chown postgres: "$DATA/pg_hba.conf" "$DATA/postgresql.conf"
  return 0
}

say() { echo "pgcluster: $*"; }
here_env="ZELOR_PG_ROOT=$ROOT ZELOR_PG_PORT=$PORT"

# The port an existing cluster was created with: a different ZELOR_PG_PORT is refused rather
# than silently ignored.
check_port() {
  [ -f "$DATA/postgresql.conf" ] || return 0
  local created
  created=$(sed -n 's/^port = \([0-9]*\).*/\1/p' "$DATA/postgresql.conf" | tail -n 1)
  if [ -n "$created" ] && [ "$created" != "$PORT" ]; then
    echo "pgcluster: the cluster in $ROOT was created for port $created, not $PORT; use ZELOR_PG_PORT=$created, or delete it with: ZELOR_PG_ROOT=$ROOT bash $0 reset" >&2
    exit 1
  fi
}

is_running() {
  [ -f "$DATA/PG_VERSION" ] && as_owner "$BIN/pg_ctl" -D "$DATA" status >/dev/null 2>&1
}

start() {
  check_port
  if [ ! -f "$DATA/PG_VERSION" ]; then
    init_cluster
    say "created the cluster in $DATA (port $PORT; delete it with: $here_env bash $0 reset)"
  fi
  if is_running; then say "already running: port $PORT on 127.0.0.1, socket in $RUN (stop it with: $here_env bash $0 stop)"; return 0; fi
  mkdir -p "$RUN"; [ "$OWNER" = postgres ] && chown postgres: "$RUN"
  touch "$LOG"; [ "$OWNER" = postgres ] && chown postgres: "$LOG"
  if ! as_owner "$BIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 start >/dev/null; then
    echo "pgcluster: the server did not start; last lines of $LOG:" >&2
    tail -n 20 "$LOG" >&2
    exit 1
  fi
  say "started: port $PORT on 127.0.0.1, socket in $RUN, log $LOG (stop it with: $here_env bash $0 stop)"
}

stop() {
  if is_running; then
    as_owner "$BIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null
    say "stopped the cluster in $ROOT (start it again with: $here_env bash $0 start)"
  else
    say "the cluster in $ROOT was not running"
  fi
}

status() {
  if [ ! -f "$DATA/PG_VERSION" ]; then
    say "no cluster in $ROOT (create it with: $here_env bash $0 start)"
    return 4
  fi
  if is_running; then
    say "running: $DATA, port $PORT on 127.0.0.1, socket in $RUN, log $LOG"
    return 0
  fi
  say "stopped: $DATA (start it with: $here_env bash $0 start)"
  return 3
}

# Stops the cluster and deletes its folder; only a folder that holds a cluster (or is empty) is
# deleted.
reset() {
  if [ ! -d "$ROOT" ]; then say "nothing to delete: $ROOT does not exist"; return 0; fi
  if [ ! -f "$DATA/PG_VERSION" ] && [ -n "$(ls -A "$ROOT" 2>/dev/null)" ]; then
    echo "pgcluster: $ROOT holds no cluster of this script; not deleting it" >&2
    exit 1
  fi
  stop
  rm -rf "$ROOT"
  say "deleted $ROOT and every database in it (a new one is created by: $here_env bash $0 start)"
}

load() {
  local db=$1 with_demo=${2:-}
  [[ "$db" =~ ^[a-z_][a-z0-9_]*$ ]] || { echo "pgcluster: database name '$db' is not a plain identifier" >&2; exit 1; }
  start
  superuser_psql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" -c "CREATE DATABASE $db"
  # The same install as a plant's server gets: the schema at its newest version, every upgrade
  # step recorded.
  ZELOR_PSQL="$BIN/psql" bash "$here/install-schema.sh" "host=$RUN port=$PORT dbname=$db user=postgres" $with_demo >/dev/null
  if [ "$with_demo" = demo ]; then
    say "loaded database $db with the schema and the demonstration plant"
  else
    say "loaded database $db with the schema"
  fi
}

upgrade() {
  local db=$1
  [[ "$db" =~ ^[a-z_][a-z0-9_]*$ ]] || { echo "pgcluster: database name '$db' is not a plain identifier" >&2; exit 1; }
  start
  # An existing database gets the upgrade steps it has not recorded, as a plant's server does.
  ZELOR_PSQL="$BIN/psql" bash "$here/install-schema.sh" "host=$RUN port=$PORT dbname=$db user=postgres"
}

cmd=${1:-}
shift || true
case "$cmd" in
  start)  start ;;
  stop)   stop ;;
  restart) stop; start ;;
  status) status ;;
  reset)  reset ;;
  load)   load "$@" ;;
  upgrade) upgrade "$@" ;;
  env)    printf 'export PGHOST=%s\nexport PGPORT=%s\n' "$RUN" "$PORT" ;;
  psql)   superuser_psql "$@" ;;
  *) sed -n '2,17p' "$0" >&2; exit 2 ;;
esac
