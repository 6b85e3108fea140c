/*
 * Passes the converter's working state on to a looped tween, the child particle systems and an
 * effect object. Awake gathers the particles once, and the subscription lasts from OnEnable to
 * OnDisable, so a disabled component gets no updates.
 */
#include "game/shell/StaticConverter.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/SelfLoopedTweenController.h"

namespace game
{
void StaticConverter::Awake()
{
    _particles = Owner().GetComponentsInChildren<engine::ParticleSystem>(true);
}

void StaticConverter::OnEnable()
{
    // Without a data container there is no subscription, and the decoration stays as it is.
    if (_dataContainer)
        _subscription =
            _dataContainer->ConverterWorking().Subscribe([this](const bool& working) { OnWorking(working); });
}

void StaticConverter::OnDisable()
{
    _subscription = {};
}

void StaticConverter::OnWorking(bool isWorking)
{
    if (_workingConverterController)
    {
        if (isWorking)
            _workingConverterController->PlayLooped();
        else
            _workingConverterController->Stop();
    }
    for (engine::ParticleSystem* particles : _particles)
    {
        if (isWorking)
            particles->Play();
        else
            particles->Stop();
    }
    if (_workingFx)
        _workingFx->SetActive(isWorking);
}
} // namespace game
