/*
 * Builds low-poly vehicle parts as game objects, placed in the local space of the parent they are
 * given. Blocks, tyres and posts take one path: the dimensions become a text key, the faceted mesh
 * goes to Mesh::Make under that key, and Shape creates the object, places it and adds a painted
 * renderer. A wheel is two objects, a plain hub with the tyre beneath it, and a point is only a
 * placed object with nothing to draw. No state is kept between calls.
 */
#include "content/vehicles/VehicleShapes.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content
{
namespace
{
std::string Key(const char* kind, engine::Vec3 v)
{
    // std::to_string writes six decimals, so a block of 1 by 0.5 by 2 gives
    // "block1.000000x0.500000x2.000000". Sizes that differ only beyond the sixth decimal end up
    // with the same key.
    return std::string(kind) + std::to_string(v.x) + "x" + std::to_string(v.y) + "x" + std::to_string(v.z);
}

std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key,
                                         const std::function<engine::MeshData()>& make)
{
    return engine::Mesh::Make(make(), key);
}

engine::GameObject& Shape(engine::World& world, const std::string& name, engine::Transform* parent,
                          engine::Vec3 position, std::shared_ptr<engine::Mesh> mesh, engine::Color color)
{
    engine::GameObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), VehicleShapes::Paint(name, color));
    return object;
}
} // namespace

std::shared_ptr<engine::Material> VehicleShapes::Paint(const std::string& name, engine::Color color)
{
    engine::MaterialDesc desc;
    desc.name = name;
    desc.baseColor = color;
    return engine::Material::Make(desc);
}

engine::GameObject& VehicleShapes::Block(engine::World& world, const std::string& name,
                                         engine::Transform* parent, engine::Vec3 size, engine::Vec3 centre,
                                         engine::Color color)
{
    // The rounding is 18% of the shortest side: 0.09 for a block of 1 by 0.5 by 2. It follows from
    // the size alone, so the key needs only the size.
    const float radius = std::min({size.x, size.y, size.z}) * 0.18f;
    auto mesh =
        SharedMesh(Key("block", size), [size, radius]
                   { return engine::Primitives::Faceted(engine::Primitives::RoundedBox(size, radius, 2)); });
    return Shape(world, name, parent, centre, std::move(mesh), color);
}

engine::GameObject& VehicleShapes::Wheel(engine::World& world, const std::string& name,
                                         engine::Transform* parent, float radius, float width,
                                         engine::Vec3 centre, engine::Color color)
{
    engine::GameObject& hub = world.CreateObject(name, parent);
    hub.GetTransform().SetLocalPosition(centre);
    auto mesh =
        SharedMesh(Key("wheel", {radius, width, 0.0f}), [radius, width]
                   { return engine::Primitives::Faceted(engine::Primitives::Cylinder(radius, width, 10)); });
    // The tyre lies on its side so that the hub's X axis is the axle.
    engine::GameObject& tyre = Shape(world, name + "Tyre", &hub.GetTransform(), {}, std::move(mesh), color);
    // Only the tyre is turned, which lets callers spin or steer the returned hub without having to
    // allow for this quarter turn.
    tyre.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, 0.0f, 90.0f));
    return hub;
}

engine::GameObject& VehicleShapes::Post(engine::World& world, const std::string& name,
                                        engine::Transform* parent, float radius, float height,
                                        engine::Vec3 base, engine::Color color)
{
    auto mesh =
        SharedMesh(Key("post", {radius, height, 0.0f}), [radius, height]
                   { return engine::Primitives::Faceted(engine::Primitives::Cylinder(radius, height, 8)); });
    // The cylinder is centred on its own origin, so it is raised by half its height to stand on
    // base: height 1.2 on a base at y 0.4 puts the centre at y 1.0.
    return Shape(world, name, parent, base + engine::Vec3{0.0f, height * 0.5f, 0.0f}, std::move(mesh), color);
}

engine::GameObject& VehicleShapes::Point(engine::World& world, const std::string& name,
                                         engine::Transform* parent, engine::Vec3 position)
{
    engine::GameObject& point = world.CreateObject(name, parent);
    point.GetTransform().SetLocalPosition(position);
    return point;
}
} // namespace content
