#!/bin/sh
# Renders the player's vehicles at 1080 x 1920 offscreen (Mesa llvmpipe) and writes them as PNGs:
# the loader driving with a full ladle and two barrels on its deck (loader_full_ladle.png), the
# drill cutting a wall with stone chips flying (drill_cutting.png), and the booted game's drill
# window with its gauge at low fuel while the saw works (drill_low_fuel.png).
#   tools/screenshots/drive.sh [OUTPUT_DIR] [BUILD_DIR]
set -eu
out="${1:-screenshots/drive}"
build="${2:-build/drive}"
cmake --build "$build" -j 4 --target content_vehicles_scene_tests
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
QD_SCREENSHOT_DIR="$out" "$build/tests/content_vehicles_scene_tests" --gtest_filter='DriveScreenshots.*'
ls "$out"/*.png
