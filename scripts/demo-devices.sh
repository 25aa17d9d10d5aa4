#!/usr/bin/env bash
# The demonstration workstation's devices, simulated as ESTACAO01 is configured: the serial floor
# scale (COM1, generic frames) on a pseudo terminal, the network bench scale on 127.0.0.1:4001,
# and, with "impressora", the network label printer on 127.0.0.1:9100 (a printer sink whose label
# files are kept in the folder). A serial barcode scanner waits on COM2: "le TEXTO" scans TEXTO
# (a GTIN-13, a pre-label, an internal label) for a workstation whose scanner is set to serial
# on COM2 (PARAMETRO_BALANCA: TIPO_LEITOR 'S', PORTA_LEITOR 'COM2', STRING_FIM_LEITOR a carriage
# return); ESTACAO01 reads keyboard-type scanners as the plant is delivered.
#
#   demo-devices.sh start [impressora] | le TEXTO | stop | env
# ZELOR_DEMO_DIR places the folder (/var/tmp/zelor-demo by default); ZELOR_DEMO_ROTEIRO gives the
# floor scale's script (boxes settling one after the other by default). The station finds COM1 in
# the folder's dispositivos/ when ZELOR_DISPOSITIVOS points there (see env).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
DIR=${ZELOR_DEMO_DIR:-/var/tmp/zelor-demo}
TOOLS=${ZELOR_TOOLS_DIR:-$repo/build/tools}
# Each box: the scale passes low and unsteady as the box is laid down, settles and holds.
ROTEIRO=${ZELOR_DEMO_ROTEIRO:-oscila:0:5,oscila:18.85:5,estavel:18.85:20,oscila:0:5,oscila:21.4:5,estavel:21.4:20,oscila:0:5,oscila:19.7:5,estavel:19.7:20}

vivo() { [ -f "$DIR/$1.pid" ] && kill -0 "$(cat "$DIR/$1.pid")" 2>/dev/null; }

inicia() {  # nome, then the program and its arguments
  local nome=$1; shift
  if vivo "$nome"; then return 0; fi
  : > "$DIR/$nome.out"
  setsid "$@" > "$DIR/$nome.out" 2> "$DIR/$nome.err" < "${ENTRADA:-/dev/null}" &
  echo $! > "$DIR/$nome.pid"
  for _ in $(seq 1 100); do
    if grep -qE '^(pronto|porta)' "$DIR/$nome.out" 2>/dev/null; then return 0; fi
    if ! kill -0 "$(cat "$DIR/$nome.pid")" 2>/dev/null; then break; fi
    sleep 0.05
  done
  echo "demo-devices.sh: $nome did not start; see $DIR/$nome.err" >&2
  cat "$DIR/$nome.err" >&2 || true
  exit 1
}

start() {
  mkdir -p "$DIR/dispositivos" "$DIR/etiquetas"
  inicia balanca-serial "$TOOLS/scale-sim" --modelo generica --socat "$DIR/par" --intervalo 60 --repete --roteiro "$ROTEIRO"
  ln -sfn "$DIR/par/estacao" "$DIR/dispositivos/ttyS0"
  inicia balanca-rede "$TOOLS/scale-sim" --modelo toledo --tcp 4001 --intervalo 100 --repete --roteiro "$ROTEIRO"
  # The scanner takes its commands from a pipe that a sleeping writer keeps open.
  [ -p "$DIR/leitor.fifo" ] || mkfifo "$DIR/leitor.fifo"
  if ! vivo leitor-pipe; then
    sleep infinity > "$DIR/leitor.fifo" &
    echo $! > "$DIR/leitor-pipe.pid"
  fi
  ENTRADA="$DIR/leitor.fifo" inicia leitor "$TOOLS/scale-sim" --modelo leitor --socat "$DIR/par-leitor" --interativo
  ln -sfn "$DIR/par-leitor/estacao" "$DIR/dispositivos/ttyS1"
  if [ "${1:-}" = impressora ]; then
    inicia impressora "$TOOLS/printer-sink" --porta 9100 --pasta "$DIR/etiquetas"
  fi
  echo "Balança serial (COM1): $DIR/dispositivos/ttyS0; balança de rede: 127.0.0.1:4001; leitor serial (COM2): $DIR/dispositivos/ttyS1"
}

stop() {
  for nome in balanca-serial balanca-rede impressora leitor leitor-pipe; do
    if vivo "$nome"; then kill "$(cat "$DIR/$nome.pid")" 2>/dev/null || true; fi
    rm -f "$DIR/$nome.pid"
  done
}

case "${1:-}" in
  start) shift; start "$@" ;;
  le)    shift; vivo leitor || { echo "demo-devices.sh: o leitor não está rodando (start)" >&2; exit 1; }
         printf 'le %s\n' "$*" > "$DIR/leitor.fifo" ;;
  stop)  stop ;;
  env)   echo "export ZELOR_DISPOSITIVOS=$DIR/dispositivos" ;;
  *) sed -n '2,14p' "$0" >&2; exit 2 ;;
esac
