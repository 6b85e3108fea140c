/*
 * Declares a component that borrows its parts and listens to one working flag. Construct has to
 * run before OnEnable, which subscribes only if the container is set; SetParts may leave either
 * part null.
 */
#pragma once
// The converter's decoration: it shakes and smokes while the converter is working.
#include "game/shell/InGameDataContainer.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"

namespace engine
{
class GameObject;
class ParticleSystem;
} // namespace engine

namespace game
{
class SelfLoopedTweenController;

class StaticConverter : public engine::Component
{
public:
    void Construct(InGameDataContainer& dataContainer) { _dataContainer = &dataContainer; }
    void SetParts(SelfLoopedTweenController* workingController, engine::GameObject* workingFx)
    {
        _workingConverterController = workingController;
        _workingFx = workingFx;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWorking(bool isWorking);

    SelfLoopedTweenController* _workingConverterController = nullptr;
    engine::GameObject* _workingFx = nullptr;
    std::vector<engine::ParticleSystem*> _particles;
    InGameDataContainer* _dataContainer = nullptr;
    // Held only while enabled; its callback captures this, so it must be released before the
    // component goes away.
    engine::Subscription _subscription;
};
} // namespace game
