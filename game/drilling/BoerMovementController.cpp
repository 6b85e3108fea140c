/*
 * Turns two kinds of event into motion: a change of IsActive slides the body in local space, and a
 * wall's Destroyed event moves the whole machine in world space. Init must follow Construct,
 * because it looks up the wall row, records the rest position and makes the subscriptions. The
 * timed moves run as forgotten tasks bound to the controller's destroy token, and the advance
 * after the final wall leads on to the finishing path.
 */
#include "game/drilling/BoerMovementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Wall.h"
#include "game/drilling/WallContainer.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/progress/ILevelData.h"
#include "game/settings/BoerSettings.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
BoerMovementController::BoerMovementController(engine::Transform& transform, BoerController& boerController,
                                               std::vector<engine::Vec3> finishPath)
    : _finishPath(std::move(finishPath)), _transform(transform), _boerController(boerController)
{
}

void BoerMovementController::Construct(ILevelData& levelData, BoerSettings& boerSettings,
                                       InGameDataContainer& inGameDataContainer)
{
    _levelData = &levelData;
    _boerSettings = &boerSettings;
    _inGameDataContainer = &inGameDataContainer;
}

void BoerMovementController::Init()
{
    _wallContainer = _inGameDataContainer ? _inGameDataContainer->WallContainer() : nullptr;
    if (engine::Transform* body = _boerController.BoerModelParent())
    {
        // The rest position is read before the offset is applied, and later targets are computed
        // from it. A second Init would record the parked position instead and shift the body by
        // the offset again, from -1.5 to -3.0 with the default.
        _initialPosition = body->LocalPosition();
        body->SetLocalPosition(_initialPosition + _boerController.BackwardOffset());
    }
    // With a direction of (0, 0, 4) and 3 walls already destroyed, the machine starts 12 further
    // along z. If the row is empty and a path exists, it is placed on the last path point without
    // running the path.
    if (_wallContainer)
    {
        for (Wall* wall : _wallContainer->Walls())
            _wallSubscriptions.emplace_back(
                wall, wall->Destroyed.Subscribe([this](Wall& w) { OnWallDestroyed(w); }));
        // The machine resumes in front of the first wall still standing today.
        if (_wallContainer->Walls().Count() == 0 && !_finishPath.empty())
            _transform.SetPosition(_finishPath.back());
        else if (_levelData)
            _transform.SetPosition(_transform.Position() +
                                   _wallContainer->BoerMovementDirection *
                                       static_cast<float>(_levelData->DestroyedWallCount().Value()));
    }
    // Subscribed last, because the handler builds its target from the rest position recorded
    // above.
    _container.Subscribe(_boerController.IsActive(),
                         [this](const bool& isActive) { OnActiveChanged(isActive); });
}

void BoerMovementController::OnActiveChanged(bool isActive)
{
    const engine::Vec3 target =
        isActive ? _initialPosition : _initialPosition + _boerController.BackwardOffset();
    MoveBody(target);
}

void BoerMovementController::MoveBody(engine::Vec3 target)
{
    engine::Transform* body = _boerController.BoerModelParent();
    if (!body)
        return;
    // Missing settings count as a duration of 0, which places the body at once.
    const float time = _boerSettings ? _boerSettings->MovementTime : 0.0f;
    const engine::Vec3 start = body->LocalPosition();
    if (time <= 0.0f)
    {
        body->SetLocalPosition(target);
        return;
    }
    // Moves are not cancelled by newer ones: the later move ends last and leaves the body at its
    // own target.
    auto step = [body, start, target](float p)
    { body->SetLocalPosition(p >= 1.0f ? target : engine::math::Lerp(start, target, p)); };
    TaskExtensions::Lerp(_transform.Owner().GetWorld(), step, time, nullptr, _boerController.DestroyToken())
        .Forget();
}

void BoerMovementController::OnWallDestroyed(Wall& wall)
{
    std::erase_if(_wallSubscriptions, [&wall](const auto& entry) { return entry.first == &wall; });
    if (!_wallContainer)
        return;
    const engine::Vec3 start = _transform.Position();
    const engine::Vec3 target = start + _wallContainer->BoerMovementDirection;
    const float time = _boerSettings ? _boerSettings->MovementTime : 0.0f;
    engine::Transform* transform = &_transform;
    auto step = [this, transform, start, target](float p)
    {
        // At the end the exact target is used, so no rounding from the interpolation remains.
        transform->SetPosition(p >= 1.0f ? target : engine::math::Lerp(start, target, p));
        // Tested only when the advance is complete, so the finishing path starts from the new
        // position rather than halfway there.
        if (p >= 1.0f && _wallContainer && _wallContainer->Walls().Count() == 0)
            StartFinish();
    };
    if (time <= 0.0f)
    {
        step(1.0f);
        return;
    }
    TaskExtensions::Lerp(_transform.Owner().GetWorld(), step, time, nullptr, _boerController.DestroyToken())
        .Forget();
}

void BoerMovementController::StartFinish()
{
    // The finishing drive starts at most once, as the flag is not reset in this class. With an
    // empty path the flag stays false and IsFinishing reports no drive.
    if (_isFinishing || _finishPath.empty())
        return;
    _isFinishing = true;
    const float speed = _boerSettings ? _boerSettings->MovementSpeed : 1.0f;
    const float rotation = _boerSettings ? _boerSettings->RotationSpeed : 1.0f;
    TaskExtensions::MoveByPath(_transform.Owner().GetWorld(), _transform, _finishPath, speed, rotation,
                               _boerController.DestroyToken())
        .Forget();
}
} // namespace game
