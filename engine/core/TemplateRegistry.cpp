/*
 * Builds a registered object tree inside a build scope, so its components wake only after the tree
 * is complete, parented and injected.
 */
#include "engine/core/TemplateRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine
{
void TemplateRegistry::Register(std::string name, TemplateBuilder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

GameObject* TemplateRegistry::Instantiate(const std::string& name, Transform* parent, di::Container* container)
{
    auto it = _builders.find(name);
    if (it == _builders.end())
    {
        Log::Error("template '" + name + "' is not registered");
        return nullptr;
    }
    // A copy, since the builder may register templates and change the map while it runs.
    TemplateBuilder builder = it->second;
    _world.BeginBuild();
    TemplateContext context{_world, parent};
    GameObject& root = builder(context);
    // Covers builders that ignore context.parent; the local pose they set is kept.
    if (parent && root.GetTransform().Parent() != parent)
        root.GetTransform().SetParent(parent, false);
    _world.EndBuild(container ? container : _world.ProjectContainer());
    return &root;
}
} // namespace engine
