// The interface's cost per frame: a HUD-like canvas of 60 elements (rounded buttons with shadows,
// icons, bold labels in Latin and CJK, a fill bar) laid out, turned into geometry and drawn.
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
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
    World world;
    ui::CanvasSystem canvases{world};
    ui::Label* counter = nullptr;

    HudScene()
    {
        canvases.SetScreenSize(SCREEN);
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::CanvasScaler>();
        int elements = 0;
        // 12 offer buttons of 5 elements each: body, icon, caption, price label, lock badge.
        for (int i = 0; i < 12; ++i)
        {
            GameObject& button = Element(root, {0.5f, 0.0f},
                                         {(i % 3 - 1) * 330.0f, 200.0f + (i / 3) * 260.0f}, {300.0f, 220.0f});
            auto& body = button.AddComponent<ui::Image>();
            body.SetColor(Color::FromHex(0x35C46A));
            body.SetCornerRadius(48.0f);
            body.SetShadow({Color{0, 0, 0, 0.3f}, {0, -10}, 16});
            button.AddComponent<ui::Button>();
            auto& icon = Element(button, {0.5f, 1.0f}, {0, -70}, {100, 100}).AddComponent<ui::Image>();
            icon.SetIcon(i % 2 ? ui::IconType::Gem : ui::IconType::FuelDrop);
            auto& caption = Element(button, {0.5f, 0.0f}, {0, 70}, {260, 60}).AddComponent<ui::Label>();
            caption.SetFontSize(44.0f);
            caption.SetBestFit(true, 20.0f);
            caption.SetText(i % 2 ? "<b>x2</b> Coins" : "第 " + std::to_string(i) + " 天");
            auto& price = Element(button, {0.5f, 0.0f}, {0, 20}, {200, 40}).AddComponent<ui::Label>();
            price.SetFontSize(36.0f);
            price.SetText("<size=80%>" + std::to_string(100 * (i + 1)) + "</size>");
            auto& lock = Element(button, {1.0f, 1.0f}, {-10, -10}, {60, 60}).AddComponent<ui::Image>();
            lock.SetIcon(ui::IconType::Lock);
            elements += 5;
        }
        if (elements != 60)
            throw std::logic_error("the bench canvas should have 60 elements");
        counter = nullptr;
    }

    GameObject& Element(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size)
    {
        GameObject& o = world.CreateObject("e", &parent.GetTransform());
        o.AddComponent<ui::RectTransform>().Place(anchor, position, size);
        return o;
    }
};

void BM_CanvasLayoutAndGeometry(benchmark::State& state)
{
    HudScene scene;
    ui::CanvasDrawList list;
    scene.canvases.BuildDrawList(list); // glyphs and icons rasterise once
    const std::size_t before = bench::AllocationCounter::Count();
    std::size_t frames = 0;
    for (auto _ : state)
    {
        scene.canvases.BuildDrawList(list);
        benchmark::DoNotOptimize(list.Vertices().data());
        ++frames;
    }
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
        state.SkipWithError("no GL context (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    window->MakeCurrent();
    HudScene scene;
    scene.canvases.SetScreenSize(Vec2{window->DrawableSize()});
    ui::CanvasRenderer renderer;
    renderer.Render(scene.canvases, window->DrawableSize());
    glFinish();
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Render(scene.canvases, window->DrawableSize());
        glFinish();
    }
    state.counters["drawCalls"] = renderer.LastDrawCalls();
    state.counters["quads"] = static_cast<double>(renderer.LastDrawList().QuadCount());
    renderer.Shutdown();
}
BENCHMARK(BM_CanvasDrawOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
