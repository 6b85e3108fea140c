#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace engine
{
class World;
class GameObject;
class Transform;
namespace di
{
class Container;
}

// What a template builder gets: the world and the parent to build under.
struct TemplateContext
{
    World& world;
    Transform* parent;
};

using TemplateBuilder = std::function<GameObject&(TemplateContext&)>;

// Named factories that build an object tree (spawn templates).
class TemplateRegistry
{
public:
    explicit TemplateRegistry(World& world) : _world(world) {}

    void Register(std::string name, TemplateBuilder builder);
    bool Has(const std::string& name) const { return _builders.count(name) != 0; }

    // Builds the tree, injects its components from `container` (the world's project container when
    // null), then runs their life cycle. Null, with a logged error, for an unknown name.
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr,
                            di::Container* container = nullptr);

private:
    World& _world;
    std::unordered_map<std::string, TemplateBuilder> _builders;
};
} // namespace engine
