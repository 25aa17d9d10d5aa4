#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [cmake options...]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$repo/$dir/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$repo/$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$repo/$dir" -j "$jobs"
