// A rendered frame of a busy site at phone resolution (1080 x 1920, offscreen): 3,000 loose rock
// shards drawn instanced, 300 pieces on the ground, dust particles, and the interface canvas on top.
// Reports the frame time (use --benchmark_repetitions=N for the median), draw calls, triangles and
// the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/HudCanvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Ui.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

using namespace engine;

namespace
{
constexpr int SHARDS = 3000;
constexpr int PIECES = 300;

// The interface on top: a 60-element HUD canvas built once and drawn over the 3D pass each frame,
// as the game's frame does before presenting.
struct HudLayer
{
    // Stays null until BuildCanvas runs, and DrawCanvas draws nothing while it is.
    std::unique_ptr<ui::CanvasSystem> canvases;
    ui::CanvasRenderer renderer;
};

// Keyed by the world's address, and looking up an unknown world creates an empty layer. The map is
// first touched while a Site is being built, after the static map of sites exists, so at exit it
// is destroyed first and the canvases go before their worlds.
std::map<World*, HudLayer>& HudLayers()
{
    static std::map<World*, HudLayer> layers;
    return layers;
}

// Lays the canvas out for the window's drawable size at this moment, so the window must already
// exist.
void BuildCanvas(World& world, Window& window)
{
    HudLayer& layer = HudLayers()[&world];
    layer.canvases = std::make_unique<ui::CanvasSystem>(world);
    bench::BuildHudCanvas(world, *layer.canvases, Vec2{window.DrawableSize()});
}

// Called after the world's frame and before Present, so that the interface lands on top of the 3D
// picture.
void DrawCanvas(World& world, Window& window)
{
    HudLayer& layer = HudLayers()[&world];
    if (layer.canvases)
        layer.renderer.Render(*layer.canvases, window.DrawableSize());
}

// Covers the latest DrawCanvas only, not a sum over frames.
int CanvasDrawCalls(World& world)
{
    return HudLayers()[&world].renderer.LastDrawCalls();
}

// An irregular chunk: a coarse sphere with its corners pushed in and out.
MeshData ShardShape(Random& random)
{
    MeshData m = Primitives::Sphere(0.25f, 3, 5);
    // Each corner moves along its own line from the centre, so the 0.25 radius becomes anything
    // from 0.175 to 0.325.
    for (Vec3& p : m.positions)
        p *= random.Range(0.7f, 1.3f);
    // The sphere's smooth normals no longer fit the moved corners, so they are dropped before the
    // faceted mesh is made.
    m.normals.clear();
    return Primitives::Faceted(m);
}

struct Site
{
    // Declared in this order so that the renderer is destroyed first, while the world and the
    // window it was created from still exist.
    std::unique_ptr<Window> window;
    World world;
    std::unique_ptr<Renderer> renderer;

    // `shardShapes` distinct shard meshes share the 3,000 shards: a few (loose rubble, drawn
    // instanced) or one per piece of a cut wall (150, each shown by 20 walls: merged).
    explicit Site(int shardShapes)
    {
        // The final 0 keeps a driver the caller has already chosen. It has to be set before the
        // window is created, which is when it matters.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = Window::Create({.width = 1080, .height = 1920, .highDpi = false});
        // Leaves renderer null and the world empty. BM_RenderedFrame checks for that before it
        // uses the site.
        if (!window)
            return;
        renderer = Renderer::Create(world, *window);
        // Shapes, positions and rotations all draw from this one generator in sequence, so an
        // extra draw anywhere changes everything placed after it.
        Random& random = world.GetRandom();

        GameObject& ground = world.CreateObject("Ground");
        ground.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Plane({120.0f, 120.0f}, 8)),
                                          Material::Make({.name = "Sand",
                                                          .baseColor = Color::FromHex(0xEBCB98),
                                                          .pattern = SurfacePattern::Noise,
                                                          .patternScale = 0.3f,
                                                          .patternColor = Color::FromHex(0xDDB784)}));

        std::vector<std::shared_ptr<Mesh>> shapes;
        // Shapes are made once and shared by pointer, so the number of distinct meshes is
        // shardShapes and not the number of shards.
        for (int i = 0; i < shardShapes; ++i)
            shapes.push_back(Mesh::Make(ShardShape(random), "Shard"));
        const std::shared_ptr<Material> rocks[] = {
            Material::Make({.name = "Granite",
                            .baseColor = Color::FromHex(0x9A8F85),
                            .pattern = SurfacePattern::Noise,
                            .patternScale = 3.0f,
                            .patternColor = Color::FromHex(0x6E655E)}),
            Material::Make({.name = "Sandstone",
                            .baseColor = Color::FromHex(0xD49A5C),
                            .pattern = SurfacePattern::Stripes,
                            .patternScale = 2.0f,
                            .patternColor = Color::FromHex(0xB5773F)}),
            Material::Make({.name = "Ore",
                            .baseColor = Color::FromHex(0x5E6570),
                            .pattern = SurfacePattern::Veins,
                            .patternScale = 2.5f,
                            .patternColor = Color::FromHex(0xF2C94C)}),
        };
        for (int i = 0; i < SHARDS; ++i)
        {
            GameObject& o = world.CreateObject("Shard");
            o.GetTransform().SetPosition(
                {random.Range(-6.0f, 6.0f), random.Range(0.1f, 5.0f), random.Range(0.0f, 16.0f)});
            o.GetTransform().SetRotation(
                math::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0.0f));
            // Both layouts use a shape count divisible by 3, so a given shape always gets the same
            // rock: 6 pairs of mesh and material with 500 shards each, or 150 pairs with 20 each.
            // A count not divisible by 3 would put every shape in all three rocks and triple the
            // pairs.
            o.AddComponent<MeshRenderer>(shapes[static_cast<std::size_t>(i % shardShapes)], rocks[i % 3]);
        }
        auto piece = Mesh::Make(Primitives::RoundedBox(Vec3(0.6f), 0.12f, 2), "Piece");
        auto gem = Mesh::Make(Primitives::Sphere(0.3f, 3, 6), "Gem");
        auto coin = Material::Make(
            {.name = "Coin", .baseColor = Color::FromHex(0xF5C542), .emission = Color::FromHex(0x332200)});
        auto crystal = Material::Make({.name = "Crystal", .baseColor = Color::FromHex(0x4FC3F7)});
        for (int i = 0; i < PIECES; ++i)
        {
            GameObject& o = world.CreateObject("Piece");
            o.GetTransform().SetPosition({random.Range(-6.0f, 6.0f), 0.3f, random.Range(0.0f, 16.0f)});
            // Odd pieces are boxes in one of the rocks. Even ones are gems, crystal when i divides
            // by 4 and coin otherwise: 4 is crystal, 5 a box in ore, 6 coin. That makes 150 boxes,
            // 75 coin gems and 75 crystal ones.
            o.AddComponent<MeshRenderer>(i % 2 ? piece : gem,
                                         i % 2 ? rocks[i % 3] : (i % 4 ? coin : crystal));
        }

        GameObject& dust = world.CreateObject("Dust");
        dust.GetTransform().SetPosition({0.0f, 1.0f, 6.0f});
        // At 80 particles a second living 1 to 2 seconds, the cloud levels off at roughly 120. The
        // end colour differs from the start only in its zero alpha, so the dust fades without
        // changing hue.
        dust.AddComponent<ParticleSystem>(ParticleSystemDesc{.looping = true,
                                                             .playOnAwake = true,
                                                             .startLifetime = {1.0f, 2.0f},
                                                             .startSpeed = {1.0f, 3.0f},
                                                             .gravityModifier = 0.2f,
                                                             .rateOverTime = 80.0f,
                                                             .shape = ParticleShape::Sphere,
                                                             .colorStart = Color::FromHex(0xE9D3B0),
                                                             .colorEnd = Color::FromHex(0xE9D3B0, 0.0f)});

        GameObject& cameraObject = world.CreateObject("Camera");
        // Placed above and in front of the field, looking down at a point inside the 16 deep strip
        // that the shards and pieces fill.
        cameraObject.GetTransform().SetPosition({0.0f, 14.0f, -12.0f});
        cameraObject.GetTransform().LookAt({0.0f, 0.0f, 6.0f});
        cameraObject.AddComponent<Camera>().SetFieldOfView(55.0f);
        BuildCanvas(world, *window);
    }
};

// Runs one layout, picked by the shape count in range(0). The library may call this several times,
// for example for repetitions, so each site is built once and kept, and later calls carry on with
// the same world.
void BM_RenderedFrame(benchmark::State& state)
{
    static std::map<std::int64_t, std::unique_ptr<Site>> sites; // one window per layout
    auto& slot = sites[state.range(0)];
    if (!slot)
        slot = std::make_unique<Site>(static_cast<int>(state.range(0)));
    Site& site = *slot;
    // Returning here is required, since window may be null too and is dereferenced just below.
    if (!site.renderer)
    {
        state.SkipWithError("no GL context (run with SDL_VIDEODRIVER=offscreen)");
        return;
    }
    // Each layout has its own window, so the one about to be drawn must be made current again
    // after the other has run.
    site.window->MakeCurrent();
    for (int i = 0; i < 5; ++i) // warm up: uploads, buffer growth, particle fill
    {
        site.world.RunFrame(1.0f / 60.0f);
        DrawCanvas(site.world, *site.window);
        site.window->Present();
    }
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = bench::AllocationCounter::Count();
        site.world.RunFrame(1.0f / 60.0f);
        DrawCanvas(site.world, *site.window);
        site.window->Present(); // waits for the frame, so the time is the whole frame's
        // Assigned, not added up, so the counter reports the last measured frame alone, when
        // buffers have had the longest time to reach their size.
        allocations = bench::AllocationCounter::Count() - before;
    }
    const RenderStats& stats = site.renderer->Stats();
    // The 3D pass and the canvas are counted by separate renderers, so the total has to be put
    // together here.
    state.counters["draw_calls"] = stats.drawCalls + CanvasDrawCalls(site.world);
    state.counters["canvas_draw_calls"] = CanvasDrawCalls(site.world);
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["instances"] = static_cast<double>(stats.instances);
    state.counters["batches"] = stats.batches;
    state.counters["allocations"] = static_cast<double>(allocations);
    // RENDER_BENCH_PNG=frame.png keeps the last frame for a look.
    if (const char* png = std::getenv("RENDER_BENCH_PNG"))
    {
        // This extra frame comes after the counters are filled, so it changes none of them. The
        // capture is taken before any further Present.
        site.world.RunFrame(1.0f / 60.0f);
        Screenshot::Capture(png, site.window->DrawableSize());
    }
}
// 6 and 150 are the shape counts of the two layouts. Real time is used because waiting in Present
// takes wall-clock time that CPU time would miss.
BENCHMARK(BM_RenderedFrame)->Arg(6)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
} // namespace
