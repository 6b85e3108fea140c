/*
 * Registers in a world, under the key each type gives through GetManager, a factory that creates
 * an object, adds that one component and returns the object. RegisterBareManagers applies this to
 * seven types, and a test has to call it before that world is asked for any of these templates.
 */
#pragma once
// The project's seven manager templates as bare components, for tests that install the project
// container without the interface or the sound.
#include "engine/core/World.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/UIOverlayMessage.h"

namespace game::testing
{
template <class T> void RegisterBareManager(engine::World& world)
{
    world.Templates().Register(T::GetManager(),
                               [](engine::TemplateContext& context) -> engine::GameObject&
                               {
                                   // The name comes from the type and the parent from the context,
                                   // so the object hangs wherever the template was requested.
                                   engine::GameObject& object =
                                       context.world.CreateObject(T::TYPE_NAME, context.parent);
                                   object.AddComponent<T>();
                                   return object;
                               });
}

inline void RegisterBareManagers(engine::World& world)
{
    RegisterBareManager<PoolManager>(world);
    RegisterBareManager<AudioManager>(world);
    RegisterBareManager<ParticlesManager>(world);
    RegisterBareManager<HapticFeedbackManager>(world);
    RegisterBareManager<UIOverlayMessage>(world);
    RegisterBareManager<UIFader>(world);
    RegisterBareManager<UIIntermissionController>(world);
}
} // namespace game::testing
