#!/usr/bin/env bash
# The station's private CUPS scheduler for the tests and the demonstration: 127.0.0.1:6310, its
# own folders, so that nothing touches the machine's queues.
#
#   cups.sh start | stop | status | env | fila NOME socket://127.0.0.1:PORTA
# start, stop and status say what they did on standard output.
# ZELOR_CUPS_ROOT and ZELOR_CUPS_PORT place another scheduler; ZELOR_CUPS_LIMITE_PEDIDO (bytes)
# makes it refuse larger requests, as a scheduler short of spool room does.
set -euo pipefail
ROOT=${ZELOR_CUPS_ROOT:-/var/tmp/zelor-cups}
PORT=${ZELOR_CUPS_PORT:-6310}
LIMITE=${ZELOR_CUPS_LIMITE_PEDIDO:-0}

running() { [ -f "$ROOT/cupsd.pid" ] && kill -0 "$(cat "$ROOT/cupsd.pid")" 2>/dev/null; }
undo="ZELOR_CUPS_ROOT=$ROOT ZELOR_CUPS_PORT=$PORT bash $0 stop"

start() {
  if running; then echo "cups.sh: the scheduler already runs on 127.0.0.1:$PORT (stop it with: $undo)"; return 0; fi
  mkdir -p "$ROOT"/{spool,cache,state,log,tmp,ppd}
  # Each start begins without queues: the tests and the demo add their own.
  rm -f "$ROOT"/printers.conf "$ROOT"/printers.conf.O
  chmod 755 "$ROOT"
  cat > "$ROOT/cupsd.conf" <<CONF
Listen 127.0.0.1:$PORT
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
LimitRequestBody $LIMITE
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat > "$ROOT/cups-files.conf" <<CONF
ServerRoot $ROOT
RequestRoot $ROOT/spool
CacheDir $ROOT/cache
StateDir $ROOT/state
TempDir $ROOT/tmp
AccessLog $ROOT/log/access_log
ErrorLog $ROOT/log/error_log
PageLog $ROOT/log/page_log
DataDir /usr/share/cups
ServerBin /usr/lib/cups
FileDevice Yes
CONF
  if [ "$(id -u)" -eq 0 ]; then
    chown -R root:lp "$ROOT"
    chmod 775 "$ROOT"/{spool,cache,state,tmp}
  fi
  # In the foreground of a background job, so that its pid is known and it stops with stop().
  nohup /usr/sbin/cupsd -f -c "$ROOT/cupsd.conf" -s "$ROOT/cups-files.conf" >/dev/null 2>&1 &
  echo $! > "$ROOT/cupsd.pid"
  for _ in $(seq 1 100); do
    # lpstat -r exits 0 either way; only its answer tells whether the scheduler is up.
    if [ "$(lpstat -h "127.0.0.1:$PORT" -r 2>/dev/null)" = "scheduler is running" ]; then
      echo "cups.sh: started the scheduler on 127.0.0.1:$PORT, state in $ROOT (stop it with: $undo)"
      return 0
    fi
    sleep 0.05
  done
  echo "cups.sh: the scheduler did not start; see $ROOT/log/error_log" >&2
  tail -n 20 "$ROOT/log/error_log" >&2 || true
  exit 1
}

stop() {
  if running; then
    kill "$(cat "$ROOT/cupsd.pid")" 2>/dev/null || true
    echo "cups.sh: stopped the scheduler on 127.0.0.1:$PORT"
  else
    echo "cups.sh: the scheduler on 127.0.0.1:$PORT was not running"
  fi
  rm -f "$ROOT/cupsd.pid"
}

cmd=${1:-}
shift || true
case "$cmd" in
  start) start ;;
  stop)  stop ;;
  status) if running; then echo "cups.sh: running on 127.0.0.1:$PORT (pid $(cat "$ROOT/cupsd.pid"), state in $ROOT)"; else echo "cups.sh: not running"; exit 3; fi ;;
  env)   echo "export CUPS_SERVER=127.0.0.1:$PORT" ;;
  fila)  lpadmin -h "127.0.0.1:$PORT" -p "$1" -E -v "$2" ;;
  *) sed -n '2,6p' "$0" >&2; exit 2 ;;
esac
