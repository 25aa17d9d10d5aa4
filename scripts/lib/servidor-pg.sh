# Sourced by the scripts that run PostgreSQL servers of their own (pgcluster.sh, ha.sh): where
# the PostgreSQL 15 server binaries are, and who owns the servers' folders.
#   servidor_pg_inicia NAME FOLDER  sets BIN (the binaries' folder), OWNER and as_owner (runs a
#                                   command as OWNER); NAME prefixes the messages; a FOLDER below
#                                   /root is refused, since the postgres user cannot enter it.
servidor_pg_inicia() {
  local nome=$1 pasta=$2 d
  BIN=
  for d in /usr/lib/postgresql/15/bin "$(pg_config --bindir 2>/dev/null || true)"; do
    if [ -n "$d" ] && [ -x "$d/initdb" ] && [ -x "$d/pg_ctl" ]; then BIN=$d; break; fi
  done
  if [ -z "$BIN" ]; then
    echo "$nome: PostgreSQL 15 server binaries not found (run scripts/install-deps.sh)" >&2
    exit 1
  fi
  # A server may not run as root: as root, the servers belong to the postgres user.
  if [ "$(id -u)" -eq 0 ]; then
    OWNER=postgres
    as_owner() { (cd /tmp && runuser -u postgres -- "$@"); }
  else
    OWNER=$(id -un)
    as_owner() { (cd /tmp && "$@"); }
  fi
  case "$pasta" in
    /root|/root/*) echo "$nome: the folder $pasta is below /root, which the postgres user cannot enter" >&2; exit 1;;
  esac
}
