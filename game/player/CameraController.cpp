/*
 * Links game events to the camera: other code switches framings through triggers, while this class
 * points the framings at the truck and the drill and shakes the view. It registers itself in the
 * shared data container in Awake and, through InstallBindings, in the injection container, and
 * OnDestroy withdraws both. Changes of the active wall or current drill lead to further
 * subscriptions on that wall or on the drill's saw, which trigger the shakes.
 */
#include "game/player/CameraController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "engine/animation/CameraShakeSource.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Saw.h"
#include "game/drilling/Wall.h"
#include "game/infrastructure/AudioListenerController.h"
#include "game/player/PlayerController.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
namespace
{
// The saw's blend values that shake the view: a bite into easy rock and one into hard rock.
constexpr float EASY_DRILL_BLEND = 0.5f;
constexpr float HARD_DRILL_BLEND = 1.0f;
} // namespace

void CameraController::Construct(UISystem* uiSystem, InGameDataContainer& inGameDataContainer,
                                 AudioListenerController* audioListenerController)
{
    _uiSystem = uiSystem;
    _inGameDataContainer = &inGameDataContainer;
    _audioListenerController = audioListenerController;
}

void CameraController::Setup(engine::Camera* camera, engine::Animator* animator,
                             engine::CameraShakeSource* boerMid, engine::CameraShakeSource* boerHigh,
                             engine::CameraShakeSource* wallDestroy)
{
    _camera = camera;
    _animator = animator;
    _boerMid = boerMid;
    _boerHigh = boerHigh;
    _wallDestroy = wallDestroy;
}

void CameraController::Awake()
{
    // The interface canvas is drawn after the level into the same view by the renderer, so the
    // interface camera needs no stacking of its own here.
    if (_inGameDataContainer)
        _inGameDataContainer->SetCameraController(this);
    if (_audioListenerController && _camera)
        _audioListenerController->Setup(_camera->GetTransform());
}

void CameraController::Start()
{
    // The truck registers itself in its own Awake, so it is looked up only now.
    PlayerController* player = _inGameDataContainer ? _inGameDataContainer->PlayerController() : nullptr;
    if (!_rig || !player)
        return;
    // The two drill framings are missing here because their target comes with each drill, in
    // OnCurrentBoerChanged.
    for (const char* state : {"IdleEnter", "UpgradeEnter", "ResultEnter"})
        _rig->SetFollow(state, &player->GetTransform());
    _rig->Snap();
}

void CameraController::InstallBindings(engine::di::Container& container)
{
    container.Rebind<CameraController>(*this);
    // Remembered so that OnDestroy undoes the binding in the same container.
    _boundIn = &container;
}

void CameraController::OnDestroy()
{
    // A later camera may have rebound the type already. Unbinding without this comparison would
    // take that newer camera away.
    if (_boundIn && _boundIn->IsBound<CameraController>() && _boundIn->TryResolve<CameraController>() == this)
        _boundIn->Unbind<CameraController>();
    _boundIn = nullptr;
    if (_inGameDataContainer && _inGameDataContainer->CameraController() == this)
        _inGameDataContainer->SetCameraController(nullptr);
}

void CameraController::ChangeState(int state)
{
    if (_animator)
        _animator->SetTrigger(state);
}

void CameraController::ResetState(int state)
{
    if (_animator)
        _animator->ResetTrigger(state);
}

void CameraController::OnEnable()
{
    if (!_inGameDataContainer)
        return;
    _container.Subscribe(_inGameDataContainer->ActiveWall(),
                         [this](Wall* const& wall) { OnActiveWallChanged(wall); });
    _container.Subscribe(_inGameDataContainer->CurrentBoer(),
                         [this](BoerController* const& boer) { OnCurrentBoerChanged(boer); });
}

void CameraController::OnDisable()
{
    // This ends the two subscriptions made in OnEnable; those on single walls and on the saw are
    // held in their own members.
    _container.FreeAllSubscribers();
}

void CameraController::OnActiveWallChanged(Wall* wall)
{
    // A null wall leaves the earlier subscriptions alone, so a wall that is no longer active still
    // shakes the view when it falls.
    if (!wall)
        return;
    // A wall can become active more than once. Without this search it would be subscribed again
    // and shake the view twice.
    for (const auto& [known, subscription] : _wallDestroyed)
    {
        if (known == wall)
            return;
    }
    _wallDestroyed.emplace_back(wall, wall->Destroyed.Subscribe(
                                          [this](Wall& destroyed)
                                          {
                                              Shake(_wallDestroy);
                                              std::erase_if(_wallDestroyed, [&destroyed](const auto& entry)
                                                            { return entry.first == &destroyed; });
                                          }));
}

void CameraController::OnCurrentBoerChanged(BoerController* boer)
{
    if (!boer)
    {
        _sawDrilled.Dispose();
        _boerController = nullptr;
        return;
    }
    _boerController = boer;
    if (_rig)
        for (const char* state : {"BoerStart", "TNTEnter"})
            _rig->SetFollow(state, &boer->GetTransform());
    if (Saw* saw = boer->GetSaw())
        _sawDrilled = saw->Drilled.Subscribe([this](float blendValue) { OnDrilled(blendValue); });
}

void CameraController::OnDrilled(float blendValue)
{
    // The comparison is exact: 0.5 gives the middle shake and 1.0 the strong one, while 0.75 gives
    // none. Both constants are exact in binary floating point, so a drill sending these literals
    // matches.
    if (blendValue == EASY_DRILL_BLEND)
        Shake(_boerMid);
    else if (blendValue == HARD_DRILL_BLEND)
        Shake(_boerHigh);
}

void CameraController::Shake(engine::CameraShakeSource* source)
{
    if (source)
        source->Shake();
}
} // namespace game
