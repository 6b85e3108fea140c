#pragma once
#include "engine/reactive/ReactiveDictionary.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/player/State.h"
#include "game/shared/UpgradePerkType.h"

namespace engine
{
class Transform;
}

namespace game
{
class CameraController;
class IUser;
class JoystickController;
class UpgradeSettings;

// What the finger does to the player's vehicles: each state moves and turns the truck (or not)
// every physics step and listens to the player's upgrades while it is the current state.
class MovementState : public State
{
public:
    explicit MovementState(engine::Transform& transform) : _transform(transform) {}

    void Construct(CameraController* cameraController, JoystickController* joystickController,
                   UpgradeSettings& upgradeSettings, IUser& user);

    void FixedTick() override;
    void OnStateEnter() override;
    void OnStateExit() override;

protected:
    virtual void OnReplace(const engine::DictionaryReplaceEvent<UpgradePerkType, int>& replaceEvent)
    {
        (void)replaceEvent;
    }
    virtual void MovementTick() = 0;
    virtual void RotationTick() = 0;

    engine::Transform& _transform;
    SubscriptionContainer _container;
    CameraController* _cameraController = nullptr;
    JoystickController* _joystickController = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    IUser* _user = nullptr;
};
} // namespace game
