#!/usr/bin/env bash
# Installs the Debian packages the station needs to build, run and test.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools qt6-multimedia-dev qt6-translations-l10n
  libpq-dev postgresql-15 postgresql-client-15
  postgresql-15-auto-failover pg-auto-failover-cli
  socat cups libcups2-dev libzint-dev zbar-tools fonts-urw-base35 fonts-dejavu-core
  xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages (${missing[*]}); run as root or install them first" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# Some images block service start-up at install time; the project starts its own servers.
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
