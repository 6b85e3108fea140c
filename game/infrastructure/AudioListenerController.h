#pragma once
// Carries the listening point: the camera takes it during a day, and it returns to its own parent
// before the day unloads so that it survives the unloading.
#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "game/shell/LevelFlowController.h"

namespace engine
{
class Transform;
}

namespace game
{
class AudioListenerController : public engine::Component
{
public:
    static constexpr const char* TEMPLATE = "AudioListener";

    void Construct(LevelFlowController& levelFlowController);
    void Setup(engine::Transform& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Transform* _transform = nullptr;
    engine::Transform* _defaultParent = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    engine::Subscription _preLoaded;
};
} // namespace game
