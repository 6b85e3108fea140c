#pragma once
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "game/player/MovementState.h"
#include "game/player/TntSettings.h"

namespace game
{
class InGameDataContainer;
class TNTController;
class TntSettings;

// The finger aims the TNT charge: one long enough swipe sets it off, and it goes off by itself
// after a while if the player waits.
class TntMovementState final : public MovementState
{
public:
    using MovementState::MovementState;
    ~TntMovementState() override;

    // The camera controller comes through the base; the one given here is not needed again.
    void Construct(CameraController* cameraController, JoystickController* joystickController,
                   UpgradeSettings& upgradeSettings, IUser& user, InGameDataContainer& dataContainer,
                   TntSettings* tntSettings);

    void OnStateEnter() override;
    void OnStateExit() override;

protected:
    void MovementTick() override {}
    void RotationTick() override {}

private:
    void OnDragged(engine::Vec2 delta);
    void Detonate();
    TNTController* FindTnt() const;

    InGameDataContainer* _dataContainer = nullptr;
    TntSettings* _tntSettings = nullptr;
    TntSettings _defaultTntSettings;
    std::optional<engine::CancellationSource> _token;
    engine::Subscription _dragged;
};
} // namespace game
