/*
 * Swaps three bindings in the project container for the objects handed over in Setup.
 * InstallBindings sends each stored pointer through Replace, so Setup has to come first; otherwise
 * all three types end up unbound with errors logged.
 */
#include "game/shell/StaticEnvironmentInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/shell/EnvironmentController.h"
#include "game/shell/StaticBuildings.h"
#include "game/shell/StaticEnvironment.h"

namespace game
{
namespace
{
template <class T> void Replace(engine::di::Container& container, T* instance, const char* what)
{
    // The earlier binding goes before the null test, so it is dropped even when there is nothing
    // to bind in its place.
    container.Unbind<T>();
    if (instance)
        container.BindInstance<T>(*instance);
    else
        engine::Log::Error(std::string("static scene installer: no ") + what + " set; it stays unbound");
}
} // namespace

void StaticEnvironmentInstaller::Setup(EnvironmentController* environmentController,
                                       StaticEnvironment* staticEnvironment, StaticBuildings* staticBuildings)
{
    _environmentController = environmentController;
    _staticEnvironment = staticEnvironment;
    _staticBuildings = staticBuildings;
}

void StaticEnvironmentInstaller::InstallBindings(engine::di::Container& projectContainer) const
{
    Replace(projectContainer, _environmentController, "EnvironmentController");
    Replace(projectContainer, _staticEnvironment, "StaticEnvironment");
    Replace(projectContainer, _staticBuildings, "StaticBuildings");
}
} // namespace game
