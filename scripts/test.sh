#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
# Headless: no display, no sound device, saves in a scratch folder.
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_DATA_HOME="${TMPDIR:-/tmp}/quarryday-test-data"
mkdir -p "$XDG_DATA_HOME"
jobs=$(nproc)
echo "test: configuring"
cmake --preset ci
echo "test: building with $jobs jobs"
cmake --build --preset ci -j "$jobs"
echo "test: running"
ctest --preset ci -j "$jobs"
