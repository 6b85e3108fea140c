#pragma once
// Low-poly shapes for the vehicles: rounded boxes, wheels and posts in flat paint, meshes and
// paints shared by every instance.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine
{
class GameObject;
class Material;
class Mesh;
class Transform;
class World;
} // namespace engine

namespace content
{
class VehicleShapes
{
public:
    static std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color color);
    static engine::GameObject& Block(engine::World& world, const std::string& name, engine::Transform* parent,
                                     engine::Vec3 size, engine::Vec3 centre, engine::Color color);
    // A wheel turning about its local X axis.
    static engine::GameObject& Wheel(engine::World& world, const std::string& name, engine::Transform* parent,
                                     float radius, float width, engine::Vec3 centre, engine::Color color);
    static engine::GameObject& Post(engine::World& world, const std::string& name, engine::Transform* parent,
                                    float radius, float height, engine::Vec3 base, engine::Color color);
    static engine::GameObject& Point(engine::World& world, const std::string& name, engine::Transform* parent,
                                     engine::Vec3 position);
};
} // namespace content
