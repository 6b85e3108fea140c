// Renders small scenes offscreen (SDL's offscreen driver on Mesa) and checks the pixels land where
// the camera's projection says they should.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
// The weights add up to 1, so white gives 1 and black 0, with green counting most. Tests use it to
// compare brightness whatever the hue.
float Luma(Color c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The window is opened once for the whole suite, while GoogleTest builds a new fixture, and so a
// new world and renderer, for each test. Objects from one test therefore do not show up in the
// next.
class RenderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        _window = Window::Create({.width = 270, .height = 480, .title = "render tests"});
    }
    static void TearDownTestSuite() { _window.reset(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // window and renderer without checking them again.
        ASSERT_NE(_window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
        // Tests further down open windows of their own, so this one's context is made current
        // before a renderer is built on it.
        _window->MakeCurrent();
        _renderer = Renderer::Create(_world, *_window);
        ASSERT_NE(_renderer, nullptr);
    }

    void TearDown() override { _renderer.reset(); }

    // Every call makes a new mesh and a new material, so shapes added here do not share either.
    // The world holds the object; the returned reference ends with it.
    GameObject& AddShape(const char* name, MeshData data, Color color, Vec3 position,
                         SurfacePattern pattern = SurfacePattern::None)
    {
        GameObject& o = _world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        MaterialDesc desc{.name = name, .baseColor = color};
        desc.pattern = pattern;
        desc.patternScale = 0.8f;
        desc.patternColor = Color::FromHex(0xD9B27C);
        o.AddComponent<MeshRenderer>(Mesh::Make(std::move(data), name), Material::Make(desc));
        return o;
    }

    Camera& AddCamera(Vec3 position, Vec3 target)
    {
        GameObject& o = _world.CreateObject("Camera");
        o.GetTransform().SetPosition(position);
        // The object is placed first, because the direction to the target depends on where it
        // stands.
        o.GetTransform().LookAt(target);
        Camera& camera = o.AddComponent<Camera>();
        camera.SetFieldOfView(50.0f);
        return camera;
    }

    // The sample site: sand, a red crate, a tall pillar that throws a long shadow, a few shapes.
    Camera& BuildSample()
    {
        AddShape("Ground", Primitives::Plane({80.0f, 80.0f}, 4), Color::FromHex(0xEBCB98), Vec3(0.0f),
                 SurfacePattern::Noise);
        AddShape("Crate", Primitives::RoundedBox(Vec3(2.0f), 0.2f), Color::FromHex(0xD9452F),
                 {1.5f, 1.0f, 2.0f});
        AddShape("Pillar", Primitives::Box({1.0f, 4.0f, 1.0f}), Color::FromHex(0x8A8F99), {-4.0f, 2.0f, 0.0f},
                 SurfacePattern::Stripes);
        AddShape("Boulder", Primitives::Sphere(1.0f, 5, 8), Color::FromHex(0x7D6A5A), {4.5f, 1.0f, 6.0f},
                 SurfacePattern::Veins);
        AddShape("Barrel", Primitives::Cylinder(0.6f, 1.4f), Color::FromHex(0x3C7DD9), {-1.0f, 0.7f, 6.0f});
        AddShape("Cone", Primitives::Cone(0.7f, 1.6f), Color::FromHex(0xF29A2E), {-5.0f, 0.8f, 7.0f});
        AddShape("Ring", Primitives::Torus(0.8f, 0.25f), Color::FromHex(0x4FBF6A), {5.0f, 0.25f, 1.0f});
        AddShape("Ramp", Primitives::Wedge({2.0f, 1.0f, 2.0f}), Color::FromHex(0xB58B5A), {0.0f, 0.5f, 9.0f});
        // The camera is high up on the -z side, so it sees the tops of the objects and the sides
        // that face -z; the sample points in the tests are chosen on those.
        return AddCamera({0.0f, 10.0f, -12.0f}, {0.0f, 0.0f, 3.0f});
    }

    Image Draw()
    {
        // The readback has to come after this call, or it would return the pixels of an earlier
        // frame.
        _world.RunFrame(1.0f / 60.0f); // the Render phase draws the frame
        return Screenshot::ReadFrame(_window->DrawableSize());
    }

    // Takes the point through the camera's own projection and reads the pixel there. Screen y and
    // PixelAt both count upwards from the bottom, so no flip is needed. The point must be in view
    // and not hidden, or the colour belongs to something else.
    static Color At(const Image& image, const Camera& camera, Vec3 world)
    {
        const Vec3 s = camera.WorldToScreenPoint(world);
        return image.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    static inline std::unique_ptr<Window> _window;
    World _world;
    // Declared after _world, so even without TearDown it would be destroyed before the world it
    // was created with.
    std::unique_ptr<Renderer> _renderer;
};
} // namespace

TEST_F(RenderTest, SampleSiteShowsItsObjectsWhereTheCameraProjectsThem)
{
    Camera& camera = BuildSample();
    GameObject& sparks = _world.CreateObject("Sparks");
    sparks.GetTransform().SetPosition({-2.5f, 3.0f, 3.0f});
    // No speed and no gravity keep the sparks at the emitter, and a life of 5 seconds outlasts the
    // single drawn frame. The same world position can therefore be sampled for their colour later.
    ParticleSystemDesc desc{.startLifetime = {5.0f, 5.0f},
                            .startSpeed = {0.0f, 0.0f},
                            .startSize = {0.5f, 0.5f},
                            .gravityModifier = 0.0f,
                            .sizeEnd = 1.0f,
                            .colorEnd = {1.0f, 1.0f, 1.0f, 1.0f}};
    ParticleSystem& particles = sparks.AddComponent<ParticleSystem>(desc);
    // Unlit, so the colour read back does not depend on the sun or on shadows.
    particles.SetMaterial(
        Material::Make({.name = "Spark", .baseColor = Color::FromHex(0xFFE14D), .unlit = true}));
    particles.Emit(20);
    // A puff of sand dust from the crate's corner, drawn with the default lit bits.
    GameObject& puff = _world.CreateObject("Dust");
    puff.GetTransform().SetPosition({3.0f, 0.3f, 0.5f});
    ParticleSystem& dust =
        puff.AddComponent<ParticleSystem>(ParticleSystemDesc{.startLifetime = {2.0f, 2.0f},
                                                             .startSpeed = {1.5f, 3.0f},
                                                             .startSize = {0.25f, 0.4f},
                                                             .gravityModifier = 0.3f,
                                                             .shape = ParticleShape::Sphere,
                                                             .sizeEnd = 0.5f,
                                                             .colorStart = Color::FromHex(0xF3DDB5),
                                                             .colorEnd = Color::FromHex(0xF3DDB5, 0.2f)});
    dust.Emit(30);
    // Moves the dust 0.3 seconds on so that it has spread out. That is well within its life of 2
    // seconds, so its 30 bits still count towards the total of 50 particles.
    dust.Simulate(0.3f);

    const Image image = Draw();
    ASSERT_FALSE(image.Empty());
    EXPECT_EQ(camera.PixelSize(), _window->DrawableSize()) << "the renderer sizes its camera to the window";

    // Not blank: many different colours.
    std::set<int> colours;
    // Keeps the top 5 bits of each channel and packs them into one 15-bit number, so that tiny
    // differences do not count as new colours. A red of 217 becomes 27, as does any value from 216
    // to 223. Alpha, the fourth byte, is left out.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        colours.insert((image.rgba[i] >> 3) << 10 | (image.rgba[i + 1] >> 3) << 5 | (image.rgba[i + 2] >> 3));
    EXPECT_GT(colours.size(), 100u);

    // The crate is 2 high with its centre at y = 1, so its top face lies at y = 2.
    const Color crate = At(image, camera, {1.5f, 2.0f, 2.0f}); // top face centre
    EXPECT_GT(crate.r, crate.g + 0.25f) << "the crate is red";
    EXPECT_GT(crate.r, crate.b + 0.25f);
    // The barrel's centre is at z = 6 and its radius is 0.6, so z = 5.4 is on the side turned to
    // the camera.
    const Color barrel = At(image, camera, {-1.0f, 0.7f, 5.4f});
    EXPECT_GT(barrel.b, barrel.r + 0.15f) << "the barrel is blue";
    // Rows count from the bottom, so height - 2 is close to the top edge.
    const Color sky = image.PixelAt(image.width / 2, image.height - 2);
    EXPECT_GT(sky.b, sky.r) << "the sky is blue at the top";
    const Color spark = At(image, camera, {-2.5f, 3.0f, 3.0f});
    EXPECT_GT(spark.r, 0.9f) << "particles draw in their colour";
    EXPECT_GT(spark.g, 0.8f);
    EXPECT_LT(spark.b, 0.5f);

    // The pillar's shadow falls along the sun onto the sand; open sand nearby stays bright.
    const Color shadow = At(image, camera, {-3.1f, 0.0f, 1.0f});
    // The same x as the shadowed spot but on the other side of the pillar. Comparing two spots of
    // one image avoids fixing an absolute brightness for sunlit sand.
    const Color sand = At(image, camera, {-3.1f, 0.0f, -2.5f});
    EXPECT_GT(sand.r, sand.b) << "sand is warm";
    EXPECT_LT(Luma(shadow), Luma(sand) * 0.8f) << "shadowed sand is darker";

    const RenderStats& stats = _renderer->Stats();
    // 20 sparks and 30 bits of dust.
    EXPECT_EQ(stats.particles, 50u);
    EXPECT_GT(stats.triangles, 0u);
    EXPECT_GT(stats.shadowDrawCalls, 0);

    testsupport::ScratchFolder folder;
    const std::string path = folder.Path() + "/site.png";
    ASSERT_TRUE(Screenshot::WritePng(path, image));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // The variable's value is the path for a second copy. When it is unset, getenv returns null
    // and nothing more is written.
    if (const char* keep = std::getenv("QD_RENDER_PNG")) // for people to look at
        Screenshot::WritePng(keep, image);
}

TEST_F(RenderTest, RepeatedMeshesDrawAsFewInstancedDraws)
{
    AddCamera({0.0f, 45.0f, -30.0f}, {0.0f, 0.0f, 0.0f});
    // One mesh and two materials are shared by all the objects below; the low draw counts depend
    // on that sharing.
    auto cube = Mesh::Make(Primitives::Box(Vec3(0.5f)), "Shard");
    auto stone = Material::Make({.name = "Stone", .baseColor = Color::FromHex(0x998877)});
    auto ore = Material::Make({.name = "Ore", .baseColor = Color::FromHex(0x55AAEE)});
    for (int i = 0; i < 400; ++i)
    {
        GameObject& o = _world.CreateObject("Shard");
        // Lays out 20 rows of 20, one metre apart. For i = 45 the column is 5 and the row 2,
        // giving x = -5 and z = -8.
        o.GetTransform().SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) - 10.0f});
        MeshRenderer& r = o.AddComponent<MeshRenderer>(cube, i % 2 ? stone : ore);
        // Gives each cube its own tint, from 1.0 down to 0.601 in green, to show that a tint does
        // not split a batch. Alpha stays at 1, so the cubes remain opaque.
        r.SetTint(Color{1.0f, 1.0f - 0.001f * static_cast<float>(i), 1.0f, 1.0f});
    }
    Draw();
    const RenderStats& stats = _renderer->Stats();
    EXPECT_EQ(stats.instances, 400u);
    EXPECT_EQ(stats.batches, 2) << "one draw per mesh and material";
    EXPECT_EQ(stats.shadowDrawCalls, 1) << "shadows need only the mesh";
    EXPECT_EQ(stats.drawCalls, 4) << "shadow, sky and the two batches";
    // Each cube has 12 triangles and is drawn twice, for the shadow and for the picture: 400 * 12
    // * 2 = 9600. The sky adds a single triangle, making 9601.
    EXPECT_EQ(stats.triangles, 400u * 12u * 2u + 1u);
}

// A headless run that saves a frame now and then: the world's frames skip the drawing, and the
// frame to save is drawn on demand just as the world would have drawn it.
TEST_F(RenderTest, FramesTheWorldSkipsAreDrawnOnlyWhenAsked)
{
    Camera& camera = BuildSample();
    // From here RunFrame still advances the world but issues no draws, which the zero count after
    // three frames confirms.
    _renderer->SetDrawingEachFrame(false);
    for (int frame = 0; frame < 3; ++frame)
        _world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(_renderer->Stats().drawCalls, 0);
    _renderer->RenderFrame();
    EXPECT_GT(_renderer->Stats().drawCalls, 0);
    // Reads the frame directly instead of calling Draw, which would run another world frame first.
    const Color crate = At(Screenshot::ReadFrame(_window->DrawableSize()), camera, {1.5f, 2.0f, 2.0f});
    EXPECT_GT(crate.r, crate.g + 0.25f) << "the crate is drawn red";
    // Drawing has to come back with the next world frame, without a call to RenderFrame.
    _renderer->SetDrawingEachFrame(true);
    _world.RunFrame(1.0f / 60.0f);
    EXPECT_GT(_renderer->Stats().drawCalls, 0);
}

TEST_F(RenderTest, HiddenDisabledAndOffscreenObjectsAreNotDrawn)
{
    Camera& camera = AddCamera({0.0f, 5.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(camera.PixelSize(), _window->DrawableSize()) << "sized to the window before the first frame";
    GameObject& shown = AddShape("Shown", Primitives::Box(), Color{1, 0, 0, 1}, Vec3(0.0f));
    GameObject& hidden = AddShape("Hidden", Primitives::Box(), Color{0, 1, 0, 1}, {2.0f, 0.0f, 0.0f});
    GameObject& inactive = AddShape("Inactive", Primitives::Box(), Color{0, 0, 1, 1}, {-2.0f, 0.0f, 0.0f});
    // Behind the camera, so it is the one object counted as culled. The hidden and the inactive
    // ones are counted neither as drawn nor as culled.
    AddShape("Behind", Primitives::Box(), Color{1, 1, 0, 1}, {0.0f, 0.0f, -200.0f});
    hidden.GetComponent<MeshRenderer>()->SetVisible(false);
    inactive.SetActive(false);
    Draw();
    EXPECT_EQ(_renderer->Stats().instances, 1u);
    EXPECT_EQ(_renderer->Stats().culled, 1u);
    _world.DestroyImmediate(shown);
    // Swaps the drawn object: Shown is gone and Inactive takes its place. The count stays 1; had
    // the destroyed renderer still been registered, it could have reached 2.
    inactive.SetActive(true);
    Draw();
    EXPECT_EQ(_renderer->Stats().instances, 1u) << "a destroyed renderer leaves the registry";
}

TEST_F(RenderTest, TransparentTintShowsWhatIsBehind)
{
    Camera& camera = AddCamera({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    AddShape("Back", Primitives::Box({4.0f, 4.0f, 0.2f}), Color::FromHex(0x2040FF), {0.0f, 0.0f, 2.0f});
    GameObject& ghost =
        AddShape("Ghost", Primitives::Box({2.0f, 2.0f, 0.2f}), Color::FromHex(0xFF2020), Vec3(0.0f));
    // The material itself is not marked transparent; an alpha of 0.4 in the tint has to be enough
    // to make the object blend.
    ghost.GetComponent<MeshRenderer>()->SetTint(Color{1.0f, 1.0f, 1.0f, 0.4f});
    const Image image = Draw();
    // The ghost is 0.2 thick, so z = -0.1 is its front face. The blue box lies straight behind it
    // on the camera's axis, so this pixel should hold a mix of both.
    const Color mixed = At(image, camera, Vec3(0.0f, 0.0f, -0.1f));
    EXPECT_GT(mixed.r, 0.2f) << "the ghost adds its red";
    EXPECT_GT(mixed.b, 0.2f) << "the back shows through";
}

TEST_F(RenderTest, ChangedMeshDataIsUploadedAgain)
{
    AddCamera({0.0f, 5.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    GameObject& o = AddShape("Rock", Primitives::Box(), Color{1, 1, 1, 1}, Vec3(0.0f));
    Draw();
    // Copied as a number, because the next frame replaces the statistics.
    const std::size_t before = _renderer->Stats().triangles;
    // Changes the data inside the same Mesh object, so the renderer cannot notice by comparing
    // pointers. If the old upload were still used, the triangle count would stay the same.
    o.GetComponent<MeshRenderer>()->GetMesh()->SetData(Primitives::Sphere(1.0f, 6, 10));
    Draw();
    EXPECT_GT(_renderer->Stats().triangles, before);
}

TEST_F(RenderTest, ObjectsMadeBeforeTheRendererAreDrawnAndOutliveIt)
{
    // Drops the renderer that SetUp made, so the camera and the box are created while none exists.
    _renderer.reset();
    AddCamera({0.0f, 5.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    GameObject& o = AddShape("Early", Primitives::Box(), Color{1, 1, 1, 1}, Vec3(0.0f));
    _world.RunFrame(1.0f / 60.0f); // headless: nothing to draw with, nothing breaks
    // The new renderer must find the objects already in the world; the instance count of 1 after
    // Draw shows that it did.
    _renderer = Renderer::Create(_world, *_window);
    ASSERT_NE(_renderer, nullptr);
    Draw();
    EXPECT_EQ(_renderer->Stats().instances, 1u);
    _renderer.reset();
    // The component is changed, destroyed and followed by a frame with no renderer left. None of
    // these steps may rely on one being there.
    o.GetComponent<MeshRenderer>()->SetVisible(false);
    _world.DestroyImmediate(o);
    _world.RunFrame(1.0f / 60.0f);
}

TEST(Screenshot, ReportsAFrameItCannotWrite)
{
    Image image;
    image.width = 2;
    image.height = 2;
    // 2 * 2 pixels of 4 bytes each make 16, so the image is valid and the first write can fail
    // only because of its path.
    image.rgba.assign(16, 255);
    testsupport::ExpectLoggedErrors guard({"could not write", "no frame"});
    EXPECT_FALSE(Screenshot::WritePng("/nonexistent-folder/x.png", image));
    // The path could be written here, but an image without pixels is refused, which accounts for
    // the second error.
    EXPECT_FALSE(Screenshot::WritePng("x.png", Image{}));
    EXPECT_EQ(guard.Count(), 2);
}

TEST(Screenshot, PixelsAreAddressedFromTheBottomLeft)
{
    Image image;
    image.width = 1;
    image.height = 2;
    // The bytes run from the top row to the bottom one, while PixelAt counts y from the bottom. So
    // y = 0 reads the last four bytes, the blue pixel, and y = 1 the first four.
    image.rgba = {255, 0, 0, 255, /* bottom row */ 0, 0, 255, 255};
    EXPECT_EQ(image.PixelAt(0, 0), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(image.PixelAt(0, 1), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(RenderTest, SeeThroughPartsBlendFromFarToNear)
{
    Camera& camera = AddCamera({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
    auto pane = Mesh::Make(Primitives::Box({2.0f, 2.0f, 0.05f}), "Pane");
    // Unlit, so the blended colour comes from the tints and the sky without any shading.
    auto glass = Material::Make({.name = "Glass", .transparent = true, .unlit = true});
    // Made near first, so drawing in the order of creation would put the far pane on top.
    const Color tints[] = {{1.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 0.5f}};
    // The camera is at z = -6, so the red pane at 0 is 6 away and the blue one at 2 is 8 away.
    const float depths[] = {0.0f, 2.0f};
    for (int i = 0; i < 2; ++i)
    {
        GameObject& o = _world.CreateObject("Pane");
        o.GetTransform().SetPosition({0.0f, 0.0f, depths[i]});
        o.AddComponent<MeshRenderer>(pane, glass).SetTint(tints[i]);
    }
    const Image image = Draw();
    const Color seen = At(image, camera, {0.0f, 0.0f, -0.1f});
    // Counting each pane as one layer of 50%, red gets 0.5 and blue 0.5 * 0.5 = 0.25, each plus
    // the same share of sky if the sky were grey. Drawn in the wrong order, blue would lead
    // instead.
    EXPECT_GT(seen.r, seen.b + 0.1f) << "the near red pane lies over the far blue one";
    // Sorting by distance must not cost extra draws: both panes share a mesh and a material and
    // stay in one batch.
    EXPECT_EQ(_renderer->Stats().batches, 1);
}

TEST_F(RenderTest, DistinctShardsShareAFewDrawsAndLandWhereTheyBelong)
{
    Camera& camera = AddCamera({0.0f, 12.0f, -14.0f}, {0.0f, 0.0f, 2.0f});
    const std::shared_ptr<Material> kinds[] = {
        Material::Make({.name = "Red rock", .baseColor = Color::FromHex(0xE03A2A)}),
        Material::Make({.name = "Blue rock", .baseColor = Color::FromHex(0x2A5AE0)}),
    };
    // The fixed seed gives the same shard sizes on every run.
    Random random(7);
    std::vector<Vec3> centres;
    for (int i = 0; i < 150; ++i)
    {
        // Every shard its own shape, as a cut wall's are.
        MeshData shape = Primitives::Box(Vec3(random.Range(0.3f, 0.5f), random.Range(0.3f, 0.5f), 0.5f));
        GameObject& o = _world.CreateObject("Shard");
        // Lays out 10 rows of 15, with 0.5 between columns and 0.8 between rows. For i = 37 the
        // column is 7 and the row 2, giving x = 0 and z = 1.6.
        const Vec3 centre{(static_cast<float>(i % 15) - 7.0f) * 0.5f, 0.3f,
                          static_cast<float>(i / 15) * 0.8f};
        o.GetTransform().SetPosition(centre);
        // Each shard gets a mesh of its own, so instancing cannot join them. The material changes
        // from row to row: even rows are red, odd rows blue.
        o.AddComponent<MeshRenderer>(Mesh::Make(std::move(shape)), kinds[(i / 15) % 2]);
        centres.push_back(centre);
    }
    const Image image = Draw();
    const RenderStats& stats = _renderer->Stats();
    EXPECT_EQ(stats.instances, 150u);
    // With 150 different meshes, two batches are possible only if the shards are merged by
    // material.
    EXPECT_EQ(stats.batches, 2) << "one merged draw per rock kind";
    EXPECT_LE(stats.drawCalls, 4) << "shadow, sky and the two kinds";
    for (int row : {0, 1, 4, 7})
    {
        // Picks the middle column, where x = 0; row 4 gives index 67. Shards are 0.3 to 0.5 high,
        // so a point 0.15 above the centre is on or just below the top face.
        const Color c =
            At(image, camera, centres[static_cast<std::size_t>(row * 15 + 7)] + Vec3(0.0f, 0.15f, 0.0f));
        if (row % 2 == 0)
            EXPECT_GT(c.r, c.b + 0.2f) << "row " << row << " is red rock";
        else
            EXPECT_GT(c.b, c.r + 0.2f) << "row " << row << " is blue rock";
    }
}

TEST_F(RenderTest, TextureOffsetSlidesAStripedBelt)
{
    // Looks almost straight down. The small step in z keeps the view direction from being parallel
    // to the up axis, which would leave the camera's roll undefined.
    Camera& camera = AddCamera({0.0f, 6.0f, -0.01f}, {0.0f, 0.0f, 0.0f});
    GameObject& belt =
        AddShape("Belt", Primitives::Plane({4.0f, 4.0f}), Color::FromHex(0x303030), Vec3(0.0f));
    // Stripes run their sequence along the forward axis, the direction the second offset component
    // slides. Being unlit, the belt can change in brightness only through its pattern.
    auto material = Material::Make({.name = "Belt",
                                    .baseColor = Color::FromHex(0x202020),
                                    .pattern = SurfacePattern::Stripes,
                                    .patternScale = 1.0f,
                                    .patternColor = Color::FromHex(0xF0F0F0),
                                    .stripeAxis = math::FORWARD,
                                    .unlit = true});
    belt.GetComponent<MeshRenderer>()->SetMaterial(material);
    std::vector<float> lumas;
    for (float offset : {0.0f, 0.25f, 0.5f})
    {
        // Changes the shared material in place after it was handed to the renderer, so the next
        // frame must read the offset afresh.
        material->SetMainTextureOffset({0.0f, offset});
        lumas.push_back(Luma(At(Draw(), camera, Vec3(0.0f))));
    }
    // Half a repeat along the belt turns a band into a gap (or the other way round).
    EXPECT_GT(std::abs(lumas[0] - lumas[2]), 0.3f);
}

TEST(RenderWindow, MultisamplingSmoothsEdgesAndReadsBack)
{
    auto window = Window::Create({.width = 64, .height = 64, .title = "msaa"});
    ASSERT_NE(window, nullptr);
    World world;
    auto renderer = Renderer::Create(world, *window, {.msaaSamples = 4});
    ASSERT_NE(renderer, nullptr);
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    cameraObject.AddComponent<Camera>();
    // Adds an unlit box turned about the view axis. With no shading, any grey in the picture has
    // to come from edges.
    auto flat = [&](const char* name, Vec3 size, Color color, Vec3 position, float roll)
    {
        GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPositionAndRotation(position, math::Euler(0.0f, 0.0f, roll));
        o.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Box(size)),
                                     Material::Make({.baseColor = color, .unlit = true}));
    };
    // The wall is 8 metres from the camera and 40 wide, so it fills the view with white behind the
    // black box.
    flat("Wall", {40.0f, 40.0f, 0.1f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 3.0f}, 0.0f);
    // The roll of 30 degrees matters: edges that ran along the pixel grid could give few or no
    // partly covered pixels.
    flat("Box", Vec3(2.0f), {0.0f, 0.0f, 0.0f, 1.0f}, Vec3(0.0f), 30.0f); // slanted edges
    world.RunFrame(1.0f / 60.0f);
    const Image image = Screenshot::ReadFrame(window->DrawableSize());
    ASSERT_FALSE(image.Empty());
    // Without multisampling every pixel is black or white; with it, slanted edges turn grey.
    int grey = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            const float l = Luma(image.PixelAt(x, y));
            // The assignment binds last, so this adds 1 for a grey pixel and 0 otherwise. A pixel
            // with two of its four samples on the box averages out near the middle and is counted.
            grey += l > 0.1f && l < 0.9f ? 1 : 0;
        }
    EXPECT_GT(grey, 10);
}

TEST(RenderWindow, OpensAtTheAskedSizeAndResizesItsFrame)
{
    auto window = Window::Create({.width = 90, .height = 160, .title = "size"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DrawableSize(), IVec2(90, 160));
    // An event already in the list before polling; it must still be at the front afterwards,
    // whatever the window adds behind it.
    std::vector<WindowEvent> events{WindowEvent{.type = WindowEventType::Back}};
    window->PollEvents(events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().type, WindowEventType::Back) << "polling appends, never clears";
    const double before = window->Realtime();
    // Equal times are accepted, since two calls in a row may fall on the same clock reading; going
    // backwards is not.
    EXPECT_GE(window->Realtime(), before);

    World world;
    auto renderer = Renderer::Create(world, *window);
    ASSERT_NE(renderer, nullptr);
    world.RunFrame(1.0f / 60.0f);
    const Image frame = Screenshot::ReadFrame(window->DrawableSize());
    EXPECT_EQ(frame.width, 90);
    EXPECT_EQ(frame.height, 160);
    // The pixel at 45, 80 is the middle of the 90 by 160 frame. The world holds no objects, so
    // only the background can have coloured it.
    EXPECT_GT(frame.PixelAt(45, 80).b, 0.5f) << "with no camera the frame is plain sky";
}
