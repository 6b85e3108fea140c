#!/usr/bin/env bash
# Sets up, builds the release game and plays it. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release --target quarryday
exec ./build/release/app/quarryday "$@"
