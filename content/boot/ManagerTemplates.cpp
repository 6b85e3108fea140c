/*
 * Registers plain spawn templates for the pool, audio, particles and haptic managers, each
 * building one object with a default-constructed manager on it. A name that is already in the
 * registry is left alone, so content with a configured version of a manager has to register it
 * before this runs.
 */
#include "content/boot/ManagerTemplates.h"

#include "engine/core/World.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"

namespace content
{
namespace
{
// T supplies both the registry key, through GetManager(), and the name of the spawned object,
// through TYPE_NAME.
template <class T> void RegisterManager(engine::World& world)
{
    if (world.Templates().Has(T::GetManager()))
        return; // the manager's own content made a richer one
    world.Templates().Register(T::GetManager(),
                               [](engine::TemplateContext& context) -> engine::GameObject&
                               {
                                   engine::GameObject& object =
                                       context.world.CreateObject(T::TYPE_NAME, context.parent);
                                   object.AddComponent<T>();
                                   return object;
                               });
}
} // namespace

void ManagerTemplates::Register(engine::World& world)
{
    RegisterManager<game::PoolManager>(world);
    RegisterManager<game::AudioManager>(world);
    RegisterManager<game::ParticlesManager>(world);
    RegisterManager<game::HapticFeedbackManager>(world);
}
} // namespace content
