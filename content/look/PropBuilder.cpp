/*
 * Builds props out of simple solids and keeps the meshes and materials it makes so that equal ones
 * are shared. A shape method turns its sizes into a text key, SharedMesh looks the mesh up or
 * builds it, and Shape creates the object with a renderer and a material from Paint. Fence,
 * Barrel, Crate and the other composed props call those methods and hang the pieces on a group or
 * on their first piece.
 */
#include "content/look/PropBuilder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::MeshData;
using engine::Primitives;
using engine::Vec2;
using engine::Vec3;

// For a block of 1 by 0.5 by 2 with radius 0.1 this gives block:1.000:0.500:2.000:0.100. The kind
// keeps a cylinder apart from a cone with the same numbers. Sizes that agree to three decimals
// share one mesh.
std::string Key(const char* kind, std::initializer_list<float> values)
{
    std::string key = kind;
    char buffer[32];
    for (float v : values)
    {
        std::snprintf(buffer, sizeof buffer, ":%.3f", static_cast<double>(v));
        key += buffer;
    }
    return key;
}

std::string ColorKey(Color c)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f,%.3f,%.3f,%.3f", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return buffer;
}

// A low sphere pushed in and out at every corner: rock that looks chipped, not round.
MeshData Lump(Vec3 size, unsigned seed)
{
    MeshData sphere = Primitives::Sphere(0.5f, 4, 7);
    for (Vec3& p : sphere.positions)
    {
        // Corners at the same spot (the seam and the poles) must move together.
        const float key = std::floor(p.x * 97.0f) * 7.0f + std::floor(p.y * 89.0f) * 13.0f +
                          std::floor(p.z * 83.0f) * 17.0f;
        // The generator is seeded from the corner's position, not its index, so corners at the
        // same spot draw the same push and the surface does not tear. fabs comes first because
        // casting a negative float to unsigned is undefined.
        engine::Random corner(seed * 7919u + static_cast<unsigned>(std::fabs(key)));
        const float push = corner.Range(0.82f, 1.12f);
        p = Vec3(p.x * size.x, p.y * size.y, p.z * size.z) * push;
        // With size.y = 1 the bottom pole lands between -0.41 and -0.56, so it is always raised to
        // -0.3.
        if (p.y < -0.3f * size.y)
            p.y = -0.3f * size.y; // flattened underside: it sits on the ground
    }
    sphere.normals.clear();
    return Primitives::Faceted(sphere);
}
} // namespace

PropBuilder::PropBuilder(engine::World& world, SitePalette palette) : _world(world), _palette(palette) {}

// An empty object for other pieces to hang on, and the pivot they turn about. yaw is in degrees.
GameObject& PropBuilder::Group(const std::string& name, engine::Transform* parent, Vec3 position, float yaw)
{
    GameObject& object = _world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    if (yaw != 0.0f)
        object.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    return object;
}

// make runs only when the key is new. The key has to hold every value that shapes the mesh: leave
// one out, and a different shape comes back as the first one built. The mesh is shared, so
// changing it alters each prop that uses it.
std::shared_ptr<engine::Mesh> PropBuilder::SharedMesh(const std::string& key,
                                                      const std::function<MeshData()>& make)
{
    auto it = _meshes.find(key);
    if (it != _meshes.end())
        return it->second;
    auto mesh = engine::Mesh::Make(make(), key);
    _meshes.emplace(key, mesh);
    return mesh;
}

// Shares materials the same way, with colour and pattern settings as the key. Changing a returned
// material would therefore recolour the other props painted alike.
std::shared_ptr<engine::Material> PropBuilder::Paint(Color color, engine::SurfacePattern pattern,
                                                     float patternScale, Color patternColor)
{
    const std::string key = ColorKey(color) + "/" + std::to_string(static_cast<int>(pattern)) + "/" +
                            ColorKey(patternColor) + "/" + std::to_string(patternScale);
    auto it = _materials.find(key);
    if (it != _materials.end())
        return it->second;
    engine::MaterialDesc desc;
    desc.name = "Site/" + key;
    desc.baseColor = color;
    desc.pattern = pattern;
    desc.patternScale = patternScale;
    desc.patternColor = patternColor;
    auto material = engine::Material::Make(desc);
    _materials.emplace(key, material);
    return material;
}

GameObject& PropBuilder::Shape(const std::string& name, engine::Transform* parent, Vec3 position,
                               std::shared_ptr<engine::Mesh> mesh, Color color)
{
    GameObject& object = _world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), Paint(color));
    return object;
}

// The rounding is held to 45% of the shortest side, so that opposite corners cannot meet: a board
// of 1.0 by 0.8 by 0.12 asked for 0.15 gets 0.054. The key takes the reduced radius. At zero or
// less a plain box is made.
GameObject& PropBuilder::Block(const std::string& name, engine::Transform* parent, Vec3 size, Vec3 centre,
                               Color color, float radius)
{
    const float r = std::min(radius, 0.45f * std::min(size.x, std::min(size.y, size.z)));
    auto mesh = SharedMesh(Key("block", {size.x, size.y, size.z, r}), [size, r]
                           { return r > 0.0f ? Primitives::RoundedBox(size, r, 2) : Primitives::Box(size); });
    return Shape(name, parent, centre, std::move(mesh), color);
}

// base is the middle of the underside, but the object's origin ends up at half height, so children
// are placed from there, and a caller's turn goes about that point.
GameObject& PropBuilder::Post(const std::string& name, engine::Transform* parent, float radius, float height,
                              Vec3 base, Color color, int sides)
{
    auto mesh = SharedMesh(Key("post", {radius, height, static_cast<float>(sides)}),
                           [=] { return Primitives::Cylinder(radius, height, sides); });
    return Shape(name, parent, base + Vec3(0.0f, height * 0.5f, 0.0f), std::move(mesh), color);
}

GameObject& PropBuilder::Ball(const std::string& name, engine::Transform* parent, float radius, Vec3 centre,
                              Color color)
{
    auto mesh = SharedMesh(Key("ball", {radius}), [=] { return Primitives::Sphere(radius, 6, 10); });
    return Shape(name, parent, centre, std::move(mesh), color);
}

GameObject& PropBuilder::Spike(const std::string& name, engine::Transform* parent, float radius, float height,
                               Vec3 base, Color color, int sides)
{
    auto mesh = SharedMesh(Key("spike", {radius, height, static_cast<float>(sides)}),
                           [=] { return Primitives::Cone(radius, height, sides); });
    return Shape(name, parent, base + Vec3(0.0f, height * 0.5f, 0.0f), std::move(mesh), color);
}

// Lies flat around the Y axis, as the hoops on an upright barrel need; turn the object to stand it
// up.
GameObject& PropBuilder::Ring(const std::string& name, engine::Transform* parent, float radius, float tube,
                              Vec3 centre, Color color)
{
    auto mesh =
        SharedMesh(Key("ring", {radius, tube}), [=] { return Primitives::Torus(radius, tube, 18, 8); });
    return Shape(name, parent, centre, std::move(mesh), color);
}

GameObject& PropBuilder::Ramp(const std::string& name, engine::Transform* parent, Vec3 size, Vec3 centre,
                              Color color)
{
    auto mesh = SharedMesh(Key("ramp", {size.x, size.y, size.z}), [=] { return Primitives::Wedge(size); });
    return Shape(name, parent, centre, std::move(mesh), color);
}

GameObject& PropBuilder::Boulder(const std::string& name, engine::Transform* parent, Vec3 size, Vec3 centre,
                                 Color color, unsigned seed)
{
    // A handful of shapes is enough variety; repeated shapes are drawn together.
    const unsigned shape = seed % 5u;
    // The mesh has unit size and the object's scale does the sizing, so boulders of different
    // sizes share five meshes. Children would be stretched by that scale.
    auto mesh = SharedMesh(Key("lump", {static_cast<float>(shape)}),
                           [shape] { return Lump(Vec3(1.0f), shape + 11u); });
    GameObject& rock = _world.CreateObject(name, parent);
    rock.GetTransform().SetLocalPosition(centre);
    rock.GetTransform().SetLocalScale(size);
    // Seeds 3 and 8 give the same shape (both are 3 modulo 5) but turn it by 201 and 176 degrees,
    // so repeats are harder to notice.
    rock.GetTransform().SetLocalRotation(
        engine::math::Euler(0.0f, static_cast<float>((seed * 67u) % 360u), 0.0f));
    rock.AddComponent<engine::MeshRenderer>(
        std::move(mesh), Paint(color, engine::SurfacePattern::Noise, 0.6f, _palette.mountainPattern));
    return rock;
}

// A flat sheet laid over another surface: lift raises it, as two faces at one height would
// flicker.
GameObject& PropBuilder::Patch(const std::string& name, engine::Transform* parent, Vec2 size, Vec3 centre,
                               Color color, float lift)
{
    auto mesh = SharedMesh(Key("patch", {size.x, size.y}), [=] { return Primitives::Plane(size, 1); });
    GameObject& patch = Shape(name, parent, centre + Vec3(0.0f, lift, 0.0f), std::move(mesh), color);
    patch.GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
    return patch;
}

// Built along the group's local +Z, which the yaw points at the far end. Only the ground distance
// counts, so the fence stays level at the height of its start even if the end is higher or lower.
GameObject& PropBuilder::Fence(engine::Transform* parent, Vec3 from, Vec3 to)
{
    constexpr float SPAN = 2.0f; // metres between posts
    constexpr float POST_HEIGHT = 1.1f;
    const Vec3 along = to - from;
    const float length = glm::length(Vec2(along.x, along.z));
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    GameObject& fence = Group("Fence", parent, from, yaw);
    // Rounds to whole spans and stretches them to fit: 7 metres give 3.5, rounded to 4, so posts
    // stand 1.75 apart. At least one span is kept, or a very short fence would divide by zero.
    const int spans = std::max(1, static_cast<int>(std::round(length / SPAN)));
    const float step = length / static_cast<float>(spans);
    for (int i = 0; i <= spans; ++i)
        Block("Post", &fence.GetTransform(), {0.22f, POST_HEIGHT, 0.22f},
              {0.0f, POST_HEIGHT * 0.5f, step * static_cast<float>(i)}, _palette.fencePost, 0.06f);
    for (int i = 0; i < spans; ++i)
    {
        const float z = step * (static_cast<float>(i) + 0.5f);
        Block("Rail", &fence.GetTransform(), {0.1f, 0.14f, step}, {0.0f, 0.8f, z}, _palette.fenceRail, 0.04f);
        Block("Rail", &fence.GetTransform(), {0.1f, 0.14f, step}, {0.0f, 0.42f, z}, _palette.fenceRail,
              0.04f);
    }
    return fence;
}

GameObject& PropBuilder::Barrel(engine::Transform* parent, Vec3 base)
{
    constexpr float HEIGHT = 0.9f;
    GameObject& barrel = Post("Barrel", parent, 0.34f, HEIGHT, base, _palette.fuel, 12);
    Ring("Hoop", &barrel.GetTransform(), 0.345f, 0.04f, {0.0f, 0.25f, 0.0f}, _palette.darkMetal);
    Ring("Hoop", &barrel.GetTransform(), 0.345f, 0.04f, {0.0f, -0.25f, 0.0f}, _palette.darkMetal);
    Post("Cap", &barrel.GetTransform(), 0.08f, 0.06f, {0.12f, HEIGHT * 0.5f, 0.0f}, _palette.accent, 8);
    return barrel;
}

// The group sits at the crate's middle, so yaw turns it on the spot. The band is 2% wider than the
// box, which keeps it showing.
GameObject& PropBuilder::Crate(engine::Transform* parent, Vec3 base, float size, float yaw)
{
    GameObject& crate = Group("Crate", parent, base + Vec3(0.0f, size * 0.5f, 0.0f), yaw);
    Block("Box", &crate.GetTransform(), Vec3(size), Vec3(0.0f), _palette.wood, 0.06f);
    Block("Band", &crate.GetTransform(), {size * 1.02f, size * 0.16f, size * 1.02f}, Vec3(0.0f),
          _palette.fencePost, 0.03f);
    return crate;
}

GameObject& PropBuilder::Cactus(engine::Transform* parent, Vec3 base, float height)
{
    GameObject& cactus = Group("Cactus", parent, base);
    const float r = 0.22f * height / 2.0f + 0.1f;
    Post("Trunk", &cactus.GetTransform(), r, height, Vec3(0.0f), _palette.plant, 8);
    Ball("Top", &cactus.GetTransform(), r, {0.0f, height, 0.0f}, _palette.plant);
    Post("ArmLeft", &cactus.GetTransform(), r * 0.7f, height * 0.35f, {-r * 1.9f, height * 0.45f, 0.0f},
         _palette.plant, 8);
    Block("ElbowLeft", &cactus.GetTransform(), {r * 2.0f, r * 1.2f, r * 1.3f}, {-r, height * 0.45f, 0.0f},
          _palette.plant, r * 0.5f);
    Ball("Flower", &cactus.GetTransform(), r * 0.45f, {0.0f, height + r * 0.8f, 0.0f}, _palette.plantAccent);
    return cactus;
}

GameObject& PropBuilder::Pine(engine::Transform* parent, Vec3 base, float height)
{
    GameObject& pine = Group("Pine", parent, base);
    Post("Trunk", &pine.GetTransform(), 0.16f, height * 0.3f, Vec3(0.0f), _palette.wood, 6);
    // Each row holds the needles' radius, base and height as fractions of the tree's height. The
    // layers overlap, and the last ends at 0.65 + 0.35 = 1, the full height.
    const float layers[3][3] = {{0.42f, 0.25f, 0.5f}, {0.33f, 0.45f, 0.42f}, {0.24f, 0.65f, 0.35f}};
    for (const auto& layer : layers)
    {
        Spike("Needles", &pine.GetTransform(), height * layer[0], height * layer[2],
              {0.0f, height * layer[1], 0.0f}, _palette.plant, 7);
        // The snow starts 0.56 up the layer, where the needles have narrowed to 0.44 of their
        // radius; at 0.55 it is wider and covers them, and its tip ends just above theirs.
        Spike("Snow", &pine.GetTransform(), height * layer[0] * 0.55f, height * layer[2] * 0.45f,
              {0.0f, height * (layer[1] + layer[2] * 0.56f), 0.0f}, _palette.plantAccent, 7);
    }
    return pine;
}

GameObject& PropBuilder::Lamp(engine::Transform* parent, Vec3 base)
{
    GameObject& lamp = Group("Lamp", parent, base);
    Post("Pole", &lamp.GetTransform(), 0.08f, 3.0f, Vec3(0.0f), _palette.darkMetal, 8);
    Block("Head", &lamp.GetTransform(), {0.5f, 0.2f, 0.3f}, {0.15f, 3.05f, 0.0f}, _palette.accent, 0.06f);
    return lamp;
}

GameObject& PropBuilder::Cone(engine::Transform* parent, Vec3 base)
{
    GameObject& cone = Group("TrafficCone", parent, base);
    Block("Foot", &cone.GetTransform(), {0.5f, 0.08f, 0.5f}, {0.0f, 0.04f, 0.0f}, _palette.accentSoft, 0.03f);
    Spike("Body", &cone.GetTransform(), 0.2f, 0.7f, {0.0f, 0.08f, 0.0f}, Color::FromHex(0xF47B20), 10);
    return cone;
}

GameObject& PropBuilder::TyreStack(engine::Transform* parent, Vec3 base)
{
    GameObject& stack = Group("TyreStack", parent, base);
    // Each tyre is 0.3 higher and 0.03 further along X than the one below, so the stack leans
    // slightly.
    for (int i = 0; i < 3; ++i)
        Ring("Tyre", &stack.GetTransform(), 0.42f, 0.17f,
             {0.03f * static_cast<float>(i), 0.17f + 0.3f * static_cast<float>(i), 0.0f}, _palette.darkMetal);
    return stack;
}

// Felt but not seen: the object gets a box collider and no renderer.
GameObject& PropBuilder::Blocker(const std::string& name, engine::Transform* parent, Vec3 centre, Vec3 size)
{
    GameObject& blocker = _world.CreateObject(name, parent);
    blocker.GetTransform().SetLocalPosition(centre);
    blocker.AddComponent<engine::BoxCollider>(size);
    return blocker;
}
} // namespace content
