#!/bin/sh
# Renders the day sites at 1080 x 1920 offscreen (Mesa llvmpipe) and writes them as PNGs:
# the tutorial site from above, the Desert and Winter sites from the driving camera, the drill
# pad close-up, the converter with coins on its conveyor, the refuelling building; then the
# whole game's first frames: the main window over the tutorial site.
#   tools/screenshots/site.sh [OUTPUT_DIR] [BUILD_DIR]
set -eu
out="${1:-screenshots/site}"
build="${2:-build/site}"
cmake --build "$build" -j 4 --target content_scenes_scene_tests quarryday
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
QD_SCREENSHOT_DIR="$out" "$build/tests/content_scenes_scene_tests" --gtest_filter='SiteScreenshots.*'
data="$(mktemp -d)"
"$build/app/quarryday" --size 1080x1920 --frames 400 --data-dir "$data" --screenshot "$out/main_window_tutorial.png"
rm -rf "$data"
ls "$out"/*.png
