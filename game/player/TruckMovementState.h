/*
 * Keeps what the loader's movement needs between ticks. The constructor takes the scene objects,
 * and Construct takes the services and settings, so the pointers among those stay null until it
 * has run. The state enters and leaves through OnStateEnter and OnStateExit, while movement and
 * turning have separate tick overrides.
 */
#pragma once
#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/player/MovementState.h"
#include "game/player/TruckSettings.h"

namespace engine
{
class Animator;
class AudioSource;
class RigidBody;
} // namespace engine

namespace game
{
class AudioManager;
class BaseTweenController;
class LevelFlowController;
class TruckSettings;

// The finger drives the loader: the stick's direction and strength set its ground velocity, it
// turns toward where it goes, its wheels spin and the front ones steer.
class TruckMovementState final : public MovementState
{
public:
    static const int Blend;

    TruckMovementState(engine::Transform& transform, engine::RigidBody& rigidbody,
                       std::vector<engine::Transform*> wheels, std::vector<engine::Transform*> forwardWheels,
                       engine::Animator* animator, BaseTweenController* baseTweenController);

    void Construct(CameraController* cameraController, JoystickController* joystickController,
                   UpgradeSettings& upgradeSettings, IUser& user, TruckSettings& truckSettings,
                   LevelFlowController* levelFlowController, AudioManager* audioManager);

    void OnStateEnter() override;
    void OnStateExit() override;

    // Returns the cached speed, so asking for it reads neither the upgrades nor the settings.
    float TruckSpeed() const { return _truckSpeed; }
    bool IsStopped() const { return _isStopped; }

protected:
    void OnReplace(const engine::DictionaryReplaceEvent<UpgradePerkType, int>& replaceEvent) override;
    void MovementTick() override;
    void RotationTick() override;

private:
    float ReadTruckSpeed() const;
    void OnClicked();
    void OnReleased();
    void OnGameLoaded();
    void SetPitch(float pitch);

    bool _isStopped = false;
    float _truckSpeed = 0.0f;
    float _currentRotation = 0.0f;
    // A reference cannot be rebound, so the body must outlive this state, and the state cannot be
    // copy-assigned.
    engine::RigidBody& _rigidbody;
    // Raw pointers: destroying the vector leaves the transforms alone, and they must stay alive
    // for as long as the state uses them.
    std::vector<engine::Transform*> _wheels;
    std::vector<engine::Transform*> _forwardWheels;
    engine::Animator* _animator;
    BaseTweenController* _baseTweenController;
    // Null at first because the constructor receives no settings; nothing may read it before it is
    // set.
    TruckSettings* _truckSettings = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    AudioManager* _audioManager = nullptr;
    engine::AudioSource* _audioSource = nullptr;
    // Each subscription is held as a member because the handler stays attached only as long as its
    // handle is kept.
    engine::Subscription _clicked;
    engine::Subscription _released;
    engine::Subscription _gameLoaded;
};
} // namespace game
