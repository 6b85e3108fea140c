/*
 * Drives the truck from the joystick while its state is active. Entry reads the upgraded speed,
 * subscribes to input and level loading, and sets up camera and sound; exit undoes the
 * subscriptions, loop and camera state. MovementTick turns input into body velocity, engine pitch
 * and animation blend, and RotationTick turns the body and wheels. The _isStopped flag links
 * clicks to the stop animation, so that it plays once for each stop.
 */
#include "game/player/TruckMovementState.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "game/player/JoystickController.h"
#include "game/player/TruckSettings.h"
#include "game/progress/IUser.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/BaseTweenController.h"

namespace game
{
namespace
{
// Below this squared speed a released truck counts as come to rest.
constexpr float STOP_SQUARED_SPEED = 6.4f;

float SquaredLength(engine::Vec3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
} // namespace

const int TruckMovementState::Blend = engine::Animator::StringToHash("Blend");

TruckMovementState::TruckMovementState(engine::Transform& transform, engine::RigidBody& rigidbody,
                                       std::vector<engine::Transform*> wheels,
                                       std::vector<engine::Transform*> forwardWheels,
                                       engine::Animator* animator, BaseTweenController* baseTweenController)
    : MovementState(transform), _rigidbody(rigidbody), _wheels(std::move(wheels)),
      _forwardWheels(std::move(forwardWheels)), _animator(animator), _baseTweenController(baseTweenController)
{
}

void TruckMovementState::Construct(CameraController* cameraController, JoystickController* joystickController,
                                   UpgradeSettings& upgradeSettings, IUser& user,
                                   TruckSettings& truckSettings, LevelFlowController* levelFlowController,
                                   AudioManager* audioManager)
{
    MovementState::Construct(cameraController, joystickController, upgradeSettings, user);
    _truckSettings = &truckSettings;
    _levelFlowController = levelFlowController;
    _audioManager = audioManager;
}

// Looks up the user's current TruckSpeed level in the upgrade table. Before Construct has supplied
// both sources the speed is 0, so the truck would not drive.
float TruckMovementState::ReadTruckSpeed() const
{
    if (!_upgradeSettings || !_user)
        return 0.0f;
    return _upgradeSettings
        ->GetPerkLevel(UpgradeGroupType::Truck, UpgradePerkType::TruckSpeed,
                       _user->GetUpgradeLevel(UpgradePerkType::TruckSpeed))
        .PerkValue;
}

void TruckMovementState::OnStateEnter()
{
    MovementState::OnStateEnter();
    // Cached so that fixed ticks need no table lookup; OnReplace refreshes it when the level
    // changes.
    _truckSpeed = ReadTruckSpeed();
    if (_joystickController)
    {
        _clicked = _joystickController->Clicked.Subscribe([this] { OnClicked(); });
        _released = _joystickController->Released.Subscribe([this] { OnReleased(); });
    }
    if (_levelFlowController)
        _gameLoaded = _levelFlowController->GameLoaded.Subscribe([this] { OnGameLoaded(); });
    if (_cameraController)
        _cameraController->ChangeState(CameraStates::IdleEnter);
    if (_audioManager)
    {
        // If the level has not started yet, the idle loop is left to OnGameLoaded, which plays it
        // after the turn-on sound.
        if (_levelFlowController && _levelFlowController->IsStarted())
            _audioManager->Play2DSound(SoundType::LoaderIdle, true);
        _audioSource = _audioManager->Get2DAudioSource(true);
    }
}

void TruckMovementState::OnStateExit()
{
    MovementState::OnStateExit();
    _clicked.Dispose();
    _released.Dispose();
    _gameLoaded.Dispose();
    if (_audioManager)
        _audioManager->Stop2DSound(true);
    if (_cameraController)
        _cameraController->ResetState(CameraStates::IdleEnter);
    // Matches the pitch MovementTick sets at zero speed. Without it the audio source would keep
    // the last driving pitch.
    SetPitch(0.5f);
}

void TruckMovementState::OnClicked()
{
    // Rearms the stop animation for the next time the truck slows down.
    _isStopped = false;
    if (_audioManager)
        _audioManager->Play2DSound(SoundType::LoaderDrive, true);
}

void TruckMovementState::OnReleased()
{
    if (_audioManager)
        _audioManager->Stop2DSound(true);
}

void TruckMovementState::OnGameLoaded()
{
    if (!_audioManager)
        return;
    _audioManager->Play2DSound(SoundType::LoaderTurnOn, false);
    _audioManager->Play2DSound(SoundType::LoaderIdle, true);
}

void TruckMovementState::OnReplace(const engine::DictionaryReplaceEvent<UpgradePerkType, int>& replaceEvent)
{
    // Changes to other perks do not affect the cached speed.
    if (replaceEvent.Key == UpgradePerkType::TruckSpeed)
        _truckSpeed = ReadTruckSpeed();
}

void TruckMovementState::SetPitch(float pitch)
{
    if (_audioSource)
        _audioSource->SetPitch(pitch);
}

void TruckMovementState::MovementTick()
{
    if (!_joystickController)
        return;
    const float speed = _joystickController->Speed();
    const engine::Vec2 dir = _joystickController->InputDirection();
    engine::World& world = _transform.Owner().GetWorld();
    const float dt = world.GetTime().FixedDeltaTime();
    if (_joystickController->IsHolding())
    {
        engine::Vec3 velocity = _rigidbody.Velocity();
        // Stick y maps to world z, the ground plane. With speed 0.5, _truckSpeed 10 and direction
        // (0.6, 0.8), the velocity becomes 3 on x and 4 on z.
        velocity.x = speed * _truckSpeed * dir.x;
        velocity.z = speed * _truckSpeed * dir.y;
        auto* physics = world.Service<engine::PhysicsWorld>();
        const float gravity = physics ? physics->Gravity().y : -9.81f;
        // The vertical part is carried over from the body and gravity is added by hand, so driving
        // does not cancel a fall. At -9.81 and a 0.02 s step this adds about -0.196.
        velocity.y += dt * gravity;
        _rigidbody.SetVelocity(velocity);
    }
    else if (!_isStopped && SquaredLength(_rigidbody.Velocity()) < STOP_SQUARED_SPEED)
    {
        // Set before the animation so later ticks skip this branch until the next click. The limit
        // is a squared speed, about 2.53 units per second, and includes vertical motion: (2, 0, 1)
        // gives 5 and counts as stopped, (2, 0, 2) gives 8 and does not.
        _isStopped = true;
        if (_baseTweenController)
        {
            _baseTweenController->Reset();
            _baseTweenController->Play();
        }
    }
    // Speed 0 gives pitch 0.5, 0.6 gives 0.8 and 1 gives 1.
    SetPitch(0.5f + 0.5f * speed);
    if (_animator)
        _animator->SetFloat(Blend, speed);
}

void TruckMovementState::RotationTick()
{
    if (!_joystickController || !_truckSettings)
        return;
    const float speed = _joystickController->Speed();
    const engine::Vec2 dir = _joystickController->InputDirection();
    // With no direction, atan2 would yield 0 and swing the truck towards world forward, so the
    // present heading and wheel angles are kept.
    if (dir.x * dir.x + dir.y * dir.y < 1e-10f)
        return;
    const float dt = _transform.Owner().GetWorld().GetTime().FixedDeltaTime();
    // Passing x first makes yaw 0 point along +z and (1, 0) give 90; the factor converts radians
    // to degrees.
    const float yaw = std::atan2(dir.x, dir.y) * 57.29578f;
    // The share of the remaining turn made in this step: 0.02 s at a RotationSpeed of 10 gives
    // 0.2. The clamp stops a long step or high setting from turning past the target.
    const float factor = engine::math::Clamp01(dt * _truckSettings->RotationSpeed);
    _transform.SetRotation(
        engine::math::Nlerp(_transform.Rotation(), engine::math::Euler(0.0f, yaw, 0.0f), factor));
    // The rolling angle builds up over ticks. With a maximum of 500, speed 0.5 and a 0.02 s step,
    // it grows by 5 degrees.
    _currentRotation += dt * _truckSettings->MaxWheelRotationSpeed * engine::math::Clamp(speed, 0.0f, 1.0f);
    for (engine::Transform* wheel : _wheels)
        wheel->SetLocalRotation(engine::math::Euler(_currentRotation, 0.0f, 0.0f));
    // World rotation, unlike the local one above, points these wheels straight at the input
    // direction while the body is still turning towards it. A wheel in both lists ends up with
    // this rotation because it is written last.
    for (engine::Transform* wheel : _forwardWheels)
        wheel->SetRotation(engine::math::Euler(_currentRotation, yaw, 0.0f));
}
} // namespace game
