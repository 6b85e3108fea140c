#!/bin/sh
# Draws the upgrade window offscreen at 1080 x 1920 (and 1080 x 2340, 720 x 1280) on each of its
# tabs (drill, truck, fuel station, mine, rickshaw), with prices in coins, gems and for an advert,
# and writes the PNGs, with a sheet of every group's and perk's picture (upgrade_icons.png).
#   tools/screenshots/upgrades.sh [OUTPUT_DIR] [BUILD_DIR]
set -eu
out="${1:-screenshots/upgrades}"
build="${2:-build/upgrades}"
cmake --build "$build" -j 4 --target content_upgrades_scene_tests content_upgrades_tests
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
QD_SCREENSHOT_DIR="$out" "$build/tests/content_upgrades_scene_tests" --gtest_filter='*UpgradeScreenshots*'
QD_SCREENSHOT_DIR="$out" "$build/tests/content_upgrades_tests" --gtest_filter='UpgradeIcons.*'
ls "$out"/*.png
