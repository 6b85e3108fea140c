#pragma once
// The installer of a day's static scene: hands the project container this day's gate, side rocks
// and building marks in place of the last day's, so the level scene added after it (offer trucks,
// tutorial arrows) is given the objects that stand on today's site.
#include "engine/core/Component.h"

namespace engine::di
{
class Container;
}

namespace game
{
class EnvironmentController;
class StaticBuildings;
class StaticEnvironment;

class StaticEnvironmentInstaller : public engine::Component
{
public:
    // The scene's own objects, set by the scene's builder.
    void Setup(EnvironmentController* environmentController, StaticEnvironment* staticEnvironment,
               StaticBuildings* staticBuildings);

    // Run while the static scene is being built, before its objects and the level scene's are
    // injected. A missing object is logged and leaves its type unbound rather than handing out
    // the last day's, which is gone with its scene.
    void InstallBindings(engine::di::Container& projectContainer) const;

    EnvironmentController* GetEnvironmentController() const { return _environmentController; }
    StaticEnvironment* GetStaticEnvironment() const { return _staticEnvironment; }
    StaticBuildings* GetStaticBuildings() const { return _staticBuildings; }

private:
    EnvironmentController* _environmentController = nullptr;
    StaticEnvironment* _staticEnvironment = nullptr;
    StaticBuildings* _staticBuildings = nullptr;
};
} // namespace game
