/*
 * Moves the listener's object between parents: Setup hangs it at the origin of a given transform,
 * and the PreLoaded signal returns it to its first parent. Construct must come before OnEnable, or
 * no subscription is made.
 */
#include "game/infrastructure/AudioListenerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shell/LevelFlowController.h"

namespace game
{
void AudioListenerController::Construct(LevelFlowController& levelFlowController)
{
    _levelFlowController = &levelFlowController;
}

void AudioListenerController::Awake()
{
    _transform = &GetTransform();
    // Read before Setup changes it.
    _defaultParent = _transform->Parent();
}

void AudioListenerController::Setup(engine::Transform& parent)
{
    _transform->SetParent(&parent, false);
    _transform->SetLocalPosition(engine::Vec3{0.0f});
}

void AudioListenerController::OnEnable()
{
    if (_levelFlowController)
        _preLoaded = _levelFlowController->PreLoaded.Subscribe(
            [this] { _transform->SetParent(_defaultParent, true); });
}

void AudioListenerController::OnDisable()
{
    _preLoaded.Dispose();
}
} // namespace game
