#!/bin/sh
# Renders the game at 1080 x 1920 offscreen (Mesa llvmpipe) and writes PNGs to OUTPUT_DIR:
#   the whole game, as a phone shows it: loading.png, main_window_tutorial.png, result_window.png,
#   desert_driving.png, winter_driving.png (the driving camera), desert_drill.png (the drill at
#   the wall row), desert_wall_collapse.png (the first wall coming down in its dust),
#   desert_converter.png (coins and a gem on the converter's belt);
#   the bare sites from fixed cameras: site_overview.png, winter_refueling.png.
#   tools/screenshots/site.sh [OUTPUT_DIR] [BUILD_DIR]
set -eu
out="${1:-screenshots/site}"
build="${2:-build/site}"
cmake --build "$build" -j 4 --target content_scenes_scene_tests
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
QD_SCREENSHOT_DIR="$out" "$build/tests/content_scenes_scene_tests" --gtest_filter='GameScreens.*:SiteScreenshots.*'
ls "$out"/*.png
