#!/usr/bin/env bash
# scripts/ha.sh on the failover tests' own pair: ZELOR_TEST_HA_ROOT (default
# /var/tmp/zelor-ha-test) and ZELOR_TEST_HA_PORT (the monitor's port, default 55452; the nodes
# take the next two), apart from the pair a person starts by hand.
set -euo pipefail
export ZELOR_HA_ROOT=${ZELOR_TEST_HA_ROOT:-/var/tmp/zelor-ha-test}
export ZELOR_HA_PORT=${ZELOR_TEST_HA_PORT:-55452}
exec bash "$(cd "$(dirname "$0")/../.." && pwd)/scripts/ha.sh" "$@"
