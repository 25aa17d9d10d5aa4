#!/usr/bin/env bash
# The RUN command: installs what is missing, builds the station, starts the private PostgreSQL
# cluster with the demonstration plant and opens the station through the host program as the
# demonstration operator OPERADOR1 of workstation ESTACAO01.
#
# ZELOR_RESET_DEMO=1 reloads the demonstration database even when it exists. The workstation's
# scales and label printer are simulated (scripts/demo-devices.sh). Without a display, the station
# runs on a virtual one (xvfb-run): in Portuguese it logs in as the demonstration operator, starts
# production with a product (ZELOR_PRODUTO, 1001 by default) and lets the simulated scale weigh a
# short shift of ZELOR_CAIXAS boxes (20) in automatic mode; then once more in English for the
# pictures. The login and the production screen are saved under build/capturas/ (ZELOR_CAPTURAS
# chooses another folder); the run ends 0 only when every box of the shift was recorded with
# exactly one label at the printer.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELOR_BUILD_TESTS=OFF

bash scripts/pgcluster.sh start
eval "$(bash scripts/pgcluster.sh env)"
# Without a display the shift runs on a fresh copy of the demonstration plant (its orders fill up).
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then ZELOR_RESET_DEMO=${ZELOR_RESET_DEMO:-1}; fi
if [ "${ZELOR_RESET_DEMO:-0}" = 1 ] || \
   ! bash scripts/pgcluster.sh psql -d postgres -Atc "SELECT 1 FROM pg_database WHERE datname = 'zelor'" | grep -q 1; then
  bash scripts/pgcluster.sh load zelor demo
else
  # A database kept from an earlier version of the station is brought up to this one.
  bash scripts/pgcluster.sh upgrade zelor
fi

cat <<MSG
A estação usa o banco de demonstração em execução.

  Banco:     zelor (PostgreSQL 15 privado, pasta ${ZELOR_PG_ROOT:-/var/tmp/zelor-pg})
  Socket:    $PGHOST    Porta: $PGPORT (127.0.0.1)
  Estação:   ClientName=ESTACAO01
  Usuários:  OPERADOR1/senha1 (todos os direitos), OPERADOR2/senha2 (só desossa),
             OPERADOR3/senha3 (sem estorno)

  Conectar:  PGPASSWORD=senha1 psql -h 127.0.0.1 -p $PGPORT -U OPERADOR1 zelor
  Balanças:  simuladas (COM1 num pseudoterminal, rede em 127.0.0.1:4001)
  Etiquetas: impressora simulada em 127.0.0.1:9100, arquivos em ${ZELOR_DEMO_DIR:-/var/tmp/zelor-demo}/etiquetas
  Parar:     bash scripts/pgcluster.sh stop; bash scripts/demo-devices.sh stop
MSG

# The demonstration workstation's scales and label printer, simulated (stopped with
# "bash scripts/demo-devices.sh stop").
bash scripts/demo-devices.sh start impressora
eval "$(bash scripts/demo-devices.sh env)"

export ClientName=${ClientName:-ESTACAO01}
host=(./build/modulo/zelor-host --conexao "host=127.0.0.1 port=$PGPORT dbname=zelor user=${ZELOR_USUARIO:-OPERADOR1}")
export PGPASSWORD=${PGPASSWORD:-senha1}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${host[@]}" "$@"
fi
capturas=${ZELOR_CAPTURAS:-$repo/build/capturas}
mkdir -p "$capturas"
echo "Sem tela: a estação abre numa tela virtual; login e tela de produção serão gravados em $capturas"
export ZELOR_HOST_SEM_DIALOGO=1
# A short shift in Portuguese: the simulated scale weighs ZELOR_CAIXAS boxes (20) in automatic
# mode; then the screens in English. Every box must be recorded with exactly one label.
caixas=${ZELOR_CAIXAS:-20}
etiquetas=${ZELOR_DEMO_DIR:-/var/tmp/zelor-demo}/etiquetas
psqlz() { bash scripts/pgcluster.sh psql -d zelor -Atc "$1"; }
ultima=$(psqlz "SELECT COALESCE(MAX(id_lote_entrada), 0) FROM zelor_pcp.lote_entrada")
marca=$(mktemp); touch "$marca"; sleep 1
xvfb-run -a "${host[@]}" --idioma 1 --demonstracao "$capturas" --produto "${ZELOR_PRODUTO:-1001}" --caixas "$caixas" "$@"
xvfb-run -a "${host[@]}" --idioma 3 --demonstracao "$capturas" --produto "${ZELOR_PRODUTO:-1001}" "$@"
ls -1 "$capturas"/*.png

# The shift's boxes and their labels (label files written since the shift began).
mapfile -t numeros < <(psqlz "SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada > $ultima
                              AND nome_terminal = 'ESTACAO01' AND COALESCE(cancelado, 0) = 0 AND estorno = 0 ORDER BY 1")
mapfile -t arquivos < <(find "$etiquetas" -type f -newer "$marca" | sort)
rm -f "$marca"
total=0
[ ${#arquivos[@]} -gt 0 ] && total=$(cat "${arquivos[@]}" | grep -o '\^XZ' | wc -l)
sem=0
for n in "${numeros[@]}"; do
  vezes=0
  [ ${#arquivos[@]} -gt 0 ] && vezes=$(cat "${arquivos[@]}" | grep -o "Caixa: $n" | wc -l)
  if [ "$vezes" -ne 1 ]; then echo "Caixa $n: $vezes etiquetas"; sem=$((sem + 1)); fi
done
echo "Turno: ${#numeros[@]} caixas gravadas, $total etiquetas impressas em $etiquetas; telas em $capturas"
if [ "${#numeros[@]}" -lt "$caixas" ] || [ "$sem" -ne 0 ] || [ "$total" -ne "${#numeros[@]}" ]; then
  echo "O turno não fechou: cada caixa deve ter exatamente uma etiqueta." >&2
  exit 1
fi
