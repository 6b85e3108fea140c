// The interface's cost per frame: a HUD-like canvas of 60 elements (rounded buttons with shadows,
// icons, bold labels in Latin and CJK, a fill bar) laid out, turned into geometry and drawn.
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/HudCanvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Ui.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"

using namespace engine;

namespace
{
constexpr Vec2 SCREEN{1080.0f, 1920.0f};

struct HudScene
{
    // Declared before the canvases, which are built on it and must be destroyed first.
    World world;
    ui::CanvasSystem canvases{world};

    HudScene() { bench::BuildHudCanvas(world, canvases, SCREEN); }
};

// Measures the processor's share alone: no window or GL context is made.
void BM_CanvasLayoutAndGeometry(benchmark::State& state)
{
    HudScene scene;
    ui::CanvasDrawList list;
    scene.canvases.BuildDrawList(list); // glyphs and icons rasterise once
    // Counted from after the warm-up build, so the figure shows what a steady frame allocates: 200
    // allocations over 100 frames report 2.
    const std::size_t before = bench::AllocationCounter::Count();
    std::size_t frames = 0;
    for (auto _ : state)
    {
        scene.canvases.BuildDrawList(list);
        benchmark::DoNotOptimize(list.Vertices().data());
        ++frames;
    }
    // Describes the list left by the last iteration, not a sum over all of them.
    state.counters["quads"] = static_cast<double>(list.QuadCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCounter::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_CanvasLayoutAndGeometry)->Unit(benchmark::kMicrosecond);

void BM_CanvasDrawOffscreen(benchmark::State& state)
{
    auto window = Window::Create({.width = static_cast<int>(SCREEN.x),
                                  .height = static_cast<int>(SCREEN.y),
                                  .title = "canvas bench",
                                  .highDpi = false});
    if (!window)
    {
        // Without a window the benchmark is reported as an error, and the rest of the run
        // continues.
        state.SkipWithError("no GL context (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    window->MakeCurrent();
    HudScene scene;
    // The canvas takes the size the window really got, which is also the size it is drawn at.
    scene.canvases.SetScreenSize(Vec2{window->DrawableSize()});
    ui::CanvasRenderer renderer;
    // One untimed draw first, finished before the loop starts, keeps first-use work out of the
    // measurement.
    renderer.Render(scene.canvases, window->DrawableSize());
    glFinish();
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Render(scene.canvases, window->DrawableSize());
        // GL calls may return before the work is done; waiting here makes each iteration include
        // the drawing itself.
        glFinish();
    }
    state.counters["drawCalls"] = renderer.LastDrawCalls();
    state.counters["quads"] = static_cast<double>(renderer.LastDrawList().QuadCount());
    // Called while the window, and with it the context, still exists.
    renderer.Shutdown();
}
BENCHMARK(BM_CanvasDrawOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
