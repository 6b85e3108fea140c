#!/bin/sh
# Renders the day sites at 1080 x 1920 offscreen (Mesa llvmpipe) and writes them as PNGs:
# the tutorial site, the Desert and Winter sites from the driving camera, the drill close-up,
# the converter with coins on its conveyor and the refuelling building.
#   tools/screenshots/site.sh [OUTPUT_DIR] [BUILD_DIR]
set -eu
out="${1:-screenshots/site}"
build="${2:-build/site}"
cmake --build "$build" -j 4 --target content_scenes_scene_tests
mkdir -p "$out"
QD_SCREENSHOT_DIR="$(cd "$out" && pwd)" SDL_VIDEODRIVER=offscreen \
    "$build/tests/content_scenes_scene_tests" --gtest_filter='SiteScreenshots.*'
ls "$out"/*.png
