#!/usr/bin/env bash
# A PostgreSQL 15 pair with automatic failover on this machine (pg_auto_failover): a monitor and
# two nodes with synchronous replication, for trying the stations against a failover and for the
# failover drills. Every part listens on 127.0.0.1 only.
#
#   ha.sh start          create what is missing (monitor, two nodes, the schema and the
#                        demonstration plant in database zelor), start what is stopped, and
#                        return once one node is primary and the other its secondary
#   ha.sh stop           stop the nodes and the monitor
#   ha.sh status         the formation's state; exit 0 when a primary accepts writes, 3 when
#                        the pair is not running, 4 when it was never created
#   ha.sh failover       a planned switch-over (once a secondary has caught up); returns once the
#                        new primary accepts writes
#   ha.sh kill-primary   SIGKILL to the primary node's whole pg_autoctl process group (an
#                        unplanned failover follows)
#   ha.sh stop-node N    stop node N (1 or 2) alone; ha.sh start brings it back
#   ha.sh primary        the port of the node that accepts writes now
#   ha.sh conninfo       the stations' connection string, as the last line
#   ha.sh psql [args]    psql as the superuser on the current primary, database zelor
#   ha.sh reset          stop the pair and delete its folder
#
# Settings (environment):
#   ZELOR_HA_ROOT  folder of the pair (monitor/, node1/, node2/ and their logs); default
#                  /var/tmp/zelor-ha. Not below /root: the postgres user must reach it.
#   ZELOR_HA_PORT  the monitor's port; the nodes take the next two; default 55432
#
# The pair's own roles (monitor and replication) are trusted on 127.0.0.1; every other role
# authenticates with scram-sha-256, and only the postgres superuser may skip the password, on the
# local socket. The monitor watches the nodes closely (a node is given up after about 3 s), so
# that a failover on this machine takes seconds; a plant's pair keeps pg_auto_failover's defaults
# (README: "A plant's database as a pair with automatic failover").
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# The pair is reached by its own ports and sockets: a session's PG* settings (a test run points
# them at its own cluster) must not steer pg_autoctl or psql elsewhere.
unset PGHOST PGHOSTADDR PGPORT PGDATABASE PGUSER PGPASSWORD PGPASSFILE PGSERVICE PGSERVICEFILE PGOPTIONS \
      PGDATA PGTARGETSESSIONATTRS PGSSLMODE PGCONNECT_TIMEOUT
ROOT=${ZELOR_HA_ROOT:-/var/tmp/zelor-ha}
PORT=${ZELOR_HA_PORT:-55432}
PORT1=$((PORT + 1))
PORT2=$((PORT + 2))
SOCKETS=/var/run/postgresql
# pg_autoctl keeps each part's configuration, state and pid files under the XDG folders: kept in
# the pair's folder, so that a reset leaves nothing behind and two pairs never share them.
export XDG_CONFIG_HOME=$ROOT/xdg/config XDG_DATA_HOME=$ROOT/xdg/data XDG_RUNTIME_DIR=$ROOT/xdg/run
MONITOR_URI="postgres://autoctl_node@127.0.0.1:$PORT/pg_auto_failover?sslmode=disable"

[[ "$PORT" =~ ^[0-9]+$ ]] && [ "$PORT" -ge 1024 ] && [ "$PORT" -le 65000 ] ||
  { echo "ha: ZELOR_HA_PORT=$PORT is not a port between 1024 and 65000" >&2; exit 64; }

# shellcheck source=lib/servidor-pg.sh
. "$here/lib/servidor-pg.sh"
servidor_pg_inicia ha "$ROOT"
if ! command -v pg_autoctl >/dev/null; then
  echo "ha: pg_autoctl not found: install postgresql-15-auto-failover and pg-auto-failover-cli (scripts/install-deps.sh)" >&2
  exit 1
fi

say() { echo "ha: $*"; }
here_env="ZELOR_HA_ROOT=$ROOT ZELOR_HA_PORT=$PORT"

folder() { case "$1" in monitor) echo "$ROOT/monitor";; 1) echo "$ROOT/node1";; 2) echo "$ROOT/node2";; esac; }
part_name() { case "$1" in monitor) echo monitor;; *) echo "node$1";; esac; }
node_port() { case "$1" in 1) echo "$PORT1";; 2) echo "$PORT2";; esac; }
pgid_file() { echo "$ROOT/$(part_name "$1").pgid"; }

monitor_sql() {
  as_owner "$BIN/psql" -X -q -A -t -v ON_ERROR_STOP=1 -h "$SOCKETS" -p "$PORT" -d pg_auto_failover -c "$1"
}
node_sql() {
  PGOPTIONS="-c client_min_messages=warning" as_owner "$BIN/psql" -X -q -A -t -v ON_ERROR_STOP=1 -h "$SOCKETS" -p "$1" -d zelor -c "$2"
}

# The process group of a part's pg_autoctl when it runs (its postmaster and helpers are in it).
running_group() {
  local f
  f=$(pgid_file "$1")
  [ -f "$f" ] || return 1
  local g
  g=$(cat "$f")
  [[ "$g" =~ ^[0-9]+$ ]] && kill -0 -- "-$g" 2>/dev/null && ps -o args= -p "$g" 2>/dev/null | grep -q "pg_autoctl run" || return 1
  echo "$g"
}

# Starts `pg_autoctl run` for a part in a session of its own (its process group is its pid),
# detached from this script's output.
run_part() {
  local part=$1 dir
  dir=$(folder "$part")
  if running_group "$part" >/dev/null; then return 0; fi
  local log=$ROOT/$(part_name "$part").log f
  f=$(pgid_file "$part")
  touch "$log" "$f"; [ "$OWNER" = postgres ] && chown postgres: "$log" "$f"
  # Nothing but the standard streams goes with it: a lock or pipe this script was given (a test
  # run's lock, a caller's output) must not stay held by the pair after the caller is gone.
  # (No redirection on the loop: bash would keep the standard error it saves meanwhile in a
  # descriptor that the loop closes.)
  (for d in /proc/$BASHPID/fd/*; do n=${d##*/}; case $n in 0|1|2) ;; *) eval "exec $n>&-" ;; esac; done
   cd /tmp
   if [ "$OWNER" = postgres ]; then
     exec runuser -u postgres -- setsid bash -c 'echo $$ > "$1"; exec pg_autoctl run --pgdata "$2"' run "$f" "$dir"
   else
     exec setsid bash -c 'echo $$ > "$1"; exec pg_autoctl run --pgdata "$2"' run "$f" "$dir"
   fi) >>"$log" 2>&1 </dev/null &
  local i
  for i in $(seq 1 100); do
    [ -s "$f" ] && running_group "$part" >/dev/null && return 0
    sleep 0.1
  done
  echo "ha: pg_autoctl did not start for $part; last lines of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
}

wait_ready() {
  local port=$1 what=$2 i
  for i in $(seq 1 600); do
    as_owner "$BIN/pg_isready" -q -h "$SOCKETS" -p "$port" && return 0
    sleep 0.1
  done
  echo "ha: $what (port $port) did not accept connections within 60 s" >&2
  exit 1
}

# Only the superuser skips the password, on the socket; the pair's own roles are trusted on
# 127.0.0.1 for replication and health checks; everyone else gives a scram-sha-256 password.
write_hba() {
  local dir=$1
  cat > "$dir/pg_hba.conf" <<HBA
local   all          postgres                                  trust
local   all          all                                       scram-sha-256
host    replication  pgautofailover_replicator  127.0.0.1/32   trust
host    all          pgautofailover_replicator  127.0.0.1/32   trust
host    all          pgautofailover_monitor     127.0.0.1/32   trust
host    all          all                        127.0.0.1/32   scram-sha-256
HBA
  [ "$OWNER" = postgres ] && chown postgres: "$dir/pg_hba.conf"
  return 0
}

create_monitor() {
  local dir
  dir=$(folder monitor)
  [ -f "$dir/PG_VERSION" ] && return 0
  as_owner pg_autoctl create monitor --pgdata "$dir" --pgport "$PORT" --hostname 127.0.0.1 --auth trust --no-ssl \
    --pgctl "$BIN/pg_ctl" >>"$ROOT/monitor.log" 2>&1 ||
    { echo "ha: the monitor could not be created; last lines of $ROOT/monitor.log:" >&2; tail -n 20 "$ROOT/monitor.log" >&2; exit 1; }
  as_owner pg_autoctl config set --pgdata "$dir" postgresql.listen_addresses 127.0.0.1 >/dev/null
  say "created the monitor in $dir (port $PORT)"
}

# Close watch on this machine: a node that stops answering is given up after about 3 s.
tune_monitor() {
  local setting
  for setting in health_check_period=1000 health_check_timeout=1000 health_check_max_retries=1 \
                 health_check_retry_delay=500 node_considered_unhealthy_timeout=3000 primary_demote_timeout=3000 \
                 startup_grace_period=3000; do
    monitor_sql "ALTER SYSTEM SET pgautofailover.${setting%%=*} = ${setting#*=}" >/dev/null
  done
  monitor_sql "SELECT pg_reload_conf()" >/dev/null
}

create_node() {
  local n=$1 dir
  dir=$(folder "$n")
  [ -f "$dir/PG_VERSION" ] && return 0
  as_owner pg_autoctl create postgres --pgdata "$dir" --pgport "$(node_port "$n")" --listen 127.0.0.1 \
    --hostname 127.0.0.1 --name "node$n" --dbname zelor --monitor "$MONITOR_URI" --auth trust --no-ssl \
    --pgctl "$BIN/pg_ctl" >>"$ROOT/node$n.log" 2>&1 ||
    { echo "ha: node $n could not be created; last lines of $ROOT/node$n.log:" >&2; tail -n 20 "$ROOT/node$n.log" >&2; exit 1; }
  write_hba "$dir"
  say "created node $n in $dir (port $(node_port "$n"))"
}

# The state of every node as the monitor sees it: "port reported goal" per line.
states() {
  monitor_sql "SELECT nodeport, reportedstate, goalstate FROM pgautofailover.node ORDER BY nodeid" 2>/dev/null | tr '|' ' '
}

# The port of the node that is primary now (reported and assigned), empty when none is.
primary_port() {
  states | awk '($2 == "primary" || $2 == "wait_primary" || $2 == "single") && $2 == $3 { print $1; exit }'
}

# True when the node on that port accepts writes.
writable() {
  [ "$(node_sql "$1" "SELECT NOT pg_is_in_recovery() AND current_setting('default_transaction_read_only') = 'off'" 2>/dev/null)" = t ]
}

wait_formation() {
  local limit=$1 i
  for i in $(seq 1 $((limit * 5))); do
    if [ "$(states | awk '$2 == $3 && ($2 == "primary" || $2 == "secondary")' | wc -l)" -eq 2 ]; then
      local p
      p=$(primary_port)
      [ -n "$p" ] && writable "$p" && return 0
    fi
    sleep 0.2
  done
  echo "ha: the pair did not settle into a primary and a secondary within $limit s:" >&2
  states >&2
  exit 1
}

wait_writable_primary() {
  local limit=$1 i p
  for i in $(seq 1 $((limit * 10))); do
    p=$(primary_port)
    if [ -n "$p" ] && writable "$p"; then echo "$p"; return 0; fi
    sleep 0.1
  done
  return 1
}

load_schema() {
  local p=$1
  if [ "$(node_sql "$p" "SELECT EXISTS (SELECT 1 FROM zelor_fis.empresa WHERE codigo_empresa = 1)" 2>/dev/null)" = t ]; then return 0; fi
  as_owner bash "$here/install-schema.sh" "host=$SOCKETS port=$p dbname=zelor user=postgres" demo >/dev/null
  say "loaded the schema and the demonstration plant into database zelor"
}

start() {
  mkdir -p "$ROOT" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 755 "$ROOT"
  chmod 700 "$XDG_RUNTIME_DIR"
  [ "$OWNER" = postgres ] && chown -R postgres: "$ROOT/xdg" && chown postgres: "$ROOT"
  create_monitor
  run_part monitor
  wait_ready "$PORT" "the monitor"
  tune_monitor
  create_node 1
  run_part 1
  wait_ready "$PORT1" "node 1"
  if [ ! -f "$(folder 2)/PG_VERSION" ]; then
    # The second node joins a first node that the monitor has registered.
    local i
    for i in $(seq 1 300); do states | grep -q "^$PORT1 single single" && break; sleep 0.2; done
  fi
  create_node 2
  run_part 2
  wait_formation 180
  # A lone primary keeps taking writes (wait_primary) instead of waiting for its standby.
  as_owner pg_autoctl set formation number-sync-standbys 0 --pgdata "$(folder 1)" >>"$ROOT/node1.log" 2>&1 ||
    { echo "ha: the formation's number-sync-standbys could not be set; see $ROOT/node1.log" >&2; exit 1; }
  local p
  p=$(wait_writable_primary 60) || { echo "ha: no node accepts writes after start-up:" >&2; states >&2; exit 1; }
  load_schema "$p"
  say "running: primary on port $p, monitor on $PORT, folder $ROOT (stop it with: $here_env bash $0 stop)"
}

stop_part() {
  local part=$1 g
  if g=$(running_group "$part"); then
    as_owner pg_autoctl stop --pgdata "$(folder "$part")" >/dev/null 2>&1 || kill -TERM -- "-$g" 2>/dev/null || true
    local i
    for i in $(seq 1 300); do kill -0 -- "-$g" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL -- "-$g" 2>/dev/null || true
  fi
  return 0
}

stop() {
  stop_part 2
  stop_part 1
  stop_part monitor
  say "stopped the pair in $ROOT (start it again with: $here_env bash $0 start)"
}

status() {
  if [ ! -f "$ROOT/monitor/PG_VERSION" ]; then say "no pair in $ROOT (create it with: $here_env bash $0 start)"; return 4; fi
  if ! running_group monitor >/dev/null; then say "the pair in $ROOT is not running (start it with: $here_env bash $0 start)"; return 3; fi
  as_owner pg_autoctl show state --pgdata "$(folder monitor)" || true
  local p
  p=$(primary_port)
  if [ -n "$p" ] && writable "$p"; then say "primary accepting writes on port $p"; return 0; fi
  say "no node accepts writes now"
  return 3
}

failover() {
  local before after
  # A planned switch-over needs a secondary that has caught up: right after an earlier one, the
  # old primary is still rejoining, and the monitor would refuse (or find no node to promote).
  wait_formation 120
  before=$(primary_port)
  [ -n "$before" ] || { echo "ha: no primary to switch over from" >&2; exit 1; }
  # Asked through a node's configuration (the monitor's own has no group to fail over).
  as_owner pg_autoctl perform failover --pgdata "$(folder 1)" >/dev/null 2>>"$ROOT/failover.log" ||
    { echo "ha: the switch-over failed; see $ROOT/failover.log" >&2; exit 1; }
  local i
  for i in $(seq 1 600); do
    after=$(primary_port)
    if [ -n "$after" ] && [ "$after" != "$before" ] && writable "$after"; then
      say "the primary is now the node on port $after (was $before)"
      return 0
    fi
    sleep 0.1
  done
  echo "ha: no new primary accepted writes within 60 s" >&2
  exit 1
}

kill_primary() {
  local p n g
  p=$(primary_port)
  [ -n "$p" ] || { echo "ha: no primary to kill" >&2; exit 1; }
  if [ "$p" = "$PORT1" ]; then n=1; else n=2; fi
  g=$(running_group "$n") || { echo "ha: the primary's pg_autoctl (node $n) is not running" >&2; exit 1; }
  kill -KILL -- "-$g"
  say "killed node $n (port $p, process group $g); start it again with: $here_env bash $0 start"
}

stop_node() {
  local n=${1:-}
  case "$n" in 1|2) ;; *) echo "ha: stop-node takes 1 or 2" >&2; exit 64;; esac
  stop_part "$n"
  say "stopped node $n (port $(node_port "$n")); start it again with: $here_env bash $0 start"
}

conninfo() {
  echo "host=127.0.0.1,127.0.0.1 port=$PORT1,$PORT2 dbname=zelor target_session_attrs=read-write"
}

primary_psql() {
  local p
  p=$(primary_port)
  [ -n "$p" ] || { echo "ha: no primary now" >&2; exit 1; }
  PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" as_owner "$BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$SOCKETS" -p "$p" -U postgres -d zelor "$@"
}

reset() {
  if [ ! -d "$ROOT" ]; then say "nothing to delete: $ROOT does not exist"; return 0; fi
  if [ ! -f "$ROOT/monitor/PG_VERSION" ] && [ -n "$(ls -A "$ROOT" 2>/dev/null | grep -v '\.log$\|\.pgid$\|^xdg$' || true)" ]; then
    echo "ha: $ROOT holds no pair of this script; not deleting it" >&2
    exit 1
  fi
  stop >/dev/null
  rm -rf "$ROOT"
  say "deleted $ROOT (a new pair is created by: $here_env bash $0 start)"
}

cmd=${1:-}
shift || true
case "$cmd" in
  start) start ;;
  stop) stop ;;
  status) status ;;
  failover) failover ;;
  kill-primary) kill_primary ;;
  stop-node) stop_node "$@" ;;
  primary) p=$(primary_port); [ -n "$p" ] || { echo "ha: no primary now" >&2; exit 1; }; echo "$p" ;;
  conninfo) conninfo ;;
  psql) primary_psql "$@" ;;
  reset) reset ;;
  *) sed -n '2,28p' "$0" >&2; exit 64 ;;
esac
