#!/usr/bin/env bash
# The TEST command: installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer), starts the tests' own PostgreSQL cluster, loads the template
# database, and runs every test.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

bash scripts/install-deps.sh
bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug -DZELOR_SANITIZE=ON

# The tests' cluster is apart from the demonstration one, so a test run never touches it.
export ZELOR_PG_ROOT=${ZELOR_TEST_PG_ROOT:-/var/tmp/zelor-pg-test}
export ZELOR_PG_PORT=${ZELOR_TEST_PG_PORT:-54339}
bash scripts/pgcluster.sh start
bash scripts/pgcluster.sh load zelor_template demo
eval "$(bash scripts/pgcluster.sh env)"
export ZELOR_TEST_TEMPLATE=zelor_template

# The printer tests' own CUPS scheduler (127.0.0.1:6310).
bash scripts/cups.sh start
eval "$(bash scripts/cups.sh env)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$repo/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

jobs=$(nproc 2>/dev/null || echo 2)
status=0
ctest --test-dir build-test --output-on-failure -j "$jobs" "$@" || status=$?

# Both servers stay up for the next run (starting them again costs time); say how to stop them.
cat <<MSG
test.sh: the tests' PostgreSQL cluster ($ZELOR_PG_ROOT, port $ZELOR_PG_PORT) and CUPS scheduler ($CUPS_SERVER) are left running.
  Stop them:   ZELOR_PG_ROOT=$ZELOR_PG_ROOT ZELOR_PG_PORT=$ZELOR_PG_PORT bash scripts/pgcluster.sh stop; bash scripts/cups.sh stop
  Delete the cluster: ZELOR_PG_ROOT=$ZELOR_PG_ROOT ZELOR_PG_PORT=$ZELOR_PG_PORT bash scripts/pgcluster.sh reset
MSG
exit "$status"
