/*
 * Declares the component that holds the drill's activity, work and fuel state and exposes it
 * through read-only reactive properties, so outside code can observe the state but not assign it.
 * Construct brings in the services and SetParts the scene references. The fields for both start as
 * null pointers, so a reader such as BoerMovementController tests the model it fetches before
 * touching it. The movement controller is owned here and in turn reads the model, the offset and
 * IsActive back through the getters, so the two objects depend on each other's lifetime.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/infrastructure/SubscriptionContainer.h"
// Complete types for the container's injection of Construct.
#include "engine/di/Container.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/player/CameraController.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/settings/BoerSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/UIIntermissionController.h"

namespace engine
{
// These types appear below only as pointers, so a forward declaration is enough for them.
class AimConstraint;
class Animator;
class Transform;
namespace di
{
class Container;
}
} // namespace engine

namespace game
{
class AudioManager;
class BoerMovementController;
class BoerSettings;
class CameraController;
class HapticFeedbackManager;
class IBackpack;
class IProgressData;
class IRemoteConfigService;
class IUser;
class InGameDataContainer;
class PooledAudio;
class Saw;
class UIIntermissionController;
class UpgradeSettings;
class Wall;

// The drilling machine in front of the row of walls. Boarded from its loading area, it sends its
// saw across the active wall after the finger, hugging the rock, and burns fuel on a fixed tick
// while the finger is down; running dry hands the controls back to the loader.
class BoerController : public engine::Component
{
public:
    // Where things are on the machine (the scene sets them).
    struct Parts
    {
        engine::Transform* BoerModelParent = nullptr;
        // Added to the body's local rest position while the machine is not active. With a rest
        // position of (0, 0, 2) the default parks the body at z = 0.5. The offset is applied in
        // the space of the body's parent, not in world space.
        engine::Vec3 BackwardOffset{0.0f, 0.0f, -1.5f};
        // The member has the same name as its type, so the type is written with its namespace; the
        // unqualified name means the member from here on. Animator below follows the same rule.
        game::Saw* Saw = nullptr;
        engine::Transform* ActiveSawPoint = nullptr;
        engine::Transform* InitialSawPoint = nullptr;
        engine::Animator* Animator = nullptr;
        engine::Transform* GizmosPoint = nullptr;
        engine::Vec3 GizmosSize{2.0f, 1.5f, 1.0f};
        std::vector<engine::Transform*> GizmosShapePoints;
        std::vector<engine::Transform*> Points;
        float PitchChangeTime = 0.2f;
        engine::AimConstraint* InverseKinematicsNode = nullptr;
    };

    static const int BoerShake;

    void Construct(engine::di::Container* container, IProgressData& progressData, IUser& user,
                   InGameDataContainer& inGameDataContainer, CameraController* cameraController,
                   AudioManager* audioManager, HapticFeedbackManager* hapticFeedbackManager,
                   UIIntermissionController* intermissionController,
                   IRemoteConfigService* remoteConfigService, BoerSettings& boerSettings,
                   UpgradeSettings& upgradeSettings);
    void SetParts(Parts parts);
    // Constructor and destructor are defined out of line because _movementController is a
    // unique_ptr to a type that is only forward declared here. Destroying it needs the complete
    // type, which the defining source file has to include.
    BoerController();
    ~BoerController() override;

    // Hands out the live property by reference, so a subscriber sees later changes. The reference
    // is valid only as long as this component exists.
    const engine::IReadOnlyReactiveProperty<bool>& IsActive() const { return _isActive; }
    const engine::IReadOnlyReactiveProperty<bool>& IsWorking() const { return _isWorking; }
    const engine::IReadOnlyReactiveProperty<float>& Fuel() const { return _fuel; }
    float FuelCapacity() const { return _fuelCapacity; }
    // Fuel as a share of capacity: 30 of 120 gives 0.25. Capacity starts at 0, and the test
    // returns 0 for that case instead of dividing by it. Nothing is clamped here, so the result
    // stays within 0 to 1 only while the stored fuel does.
    float NormalizedFuelValue() const { return _fuelCapacity > 0.0f ? _fuel.Value() / _fuelCapacity : 0.0f; }
    engine::Vec3 ExpectedPosition() const { return _expectedPosition; }
    float SawCollisionOffsetCoef() const { return _sawCollisionOffsetCoef; }

    engine::Transform* BoerModelParent() const { return _parts.BoerModelParent; }
    engine::Vec3 BackwardOffset() const { return _parts.BackwardOffset; }
    game::Saw* GetSaw() const { return _parts.Saw; }
    engine::Transform* ActiveSawPoint() const { return _parts.ActiveSawPoint; }
    engine::Transform* InitialSawPoint() const { return _parts.InitialSawPoint; }
    // Ownership stays with this component; the result is null while no movement controller is
    // held.
    BoerMovementController* MovementController() const { return _movementController.get(); }
    // The audio handle doubles as the alarm's state, so code that ends the alarm must also reset
    // _lowFuelAudio to null.
    bool IsLowFuelAlarmPlaying() const { return _lowFuelAudio != nullptr; }

    void ToggleBoerWork(bool isWorking);
    void Move(engine::Vec2 screenDelta);
    bool TryActivateBoer();
    void TryFillFuel(IBackpack& carrier);
    void FillFuel(float value);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshCapacity();
    void RefreshSawOffset();
    void SetFuel(float value);
    void OnCurrentBoerChanged(BoerController* boer);
    void OnWorkingChanged(bool isWorking);
    void OnFuelChanged(float value);
    void TryPlayLowFuelAlarm();
    void ProbeRockSurface();
    void SpendFuel();
    float HalfWidthAt(float depth) const;
    // The token slot is passed by reference, so each kind of pitch change can keep its own
    // cancellation source and replace it from inside the call.
    void ChangePitch(PooledAudio* audio, float target, std::optional<engine::CancellationSource>& token,
                     bool freeWhenDone);
    void BlendShake(float target);
    // Takes the pointer itself by reference, which allows the caller's field to be cleared along
    // with the release.
    void Free(PooledAudio*& audio);
    CameraController* Camera() const;

    Parts _parts;
    engine::ReactiveProperty<bool> _isActive{false};
    engine::ReactiveProperty<bool> _isWorking{false};
    engine::ReactiveProperty<float> _fuel{0.0f};
    float _fuelCapacity = 0.0f;
    engine::Vec3 _expectedPosition{0.0f};
    float _currentBoerShakeValue = 0.0f;
    // Starts far in the past, so an interval measured from it is huge before the first write: at
    // time 5 the gap is 1000000005. A float of that size moves in steps of 64, so double is needed
    // to keep small differences.
    double _lastFuelSpendingTime = -1.0e9;
    float _sawCollisionOffsetCoef = 0.0f;
    engine::Vec3 _wallPosition{0.0f};
    // Declared after _isActive, to which it subscribes, so it is destroyed first, while that
    // property still exists.
    std::unique_ptr<BoerMovementController> _movementController;
    PooledAudio* _boerIdle = nullptr;
    PooledAudio* _sawingAudio = nullptr;
    PooledAudio* _lowFuelAudio = nullptr;
    // Separate sources let one effect be cancelled while the others continue; an empty optional
    // means that no source is held.
    std::optional<engine::CancellationSource> _pitchToken;
    std::optional<engine::CancellationSource> _sawingToken;
    std::optional<engine::CancellationSource> _boerShakeToken;
    std::optional<engine::CancellationSource> _activationToken; // the turn-on and park delays

    engine::di::Container* _diContainer = nullptr;
    IProgressData* _progressData = nullptr;
    IUser* _user = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    CameraController* _cameraController = nullptr;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    BoerSettings* _boerSettings = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    // As the last member it is destroyed first, before the properties and the movement controller
    // above it.
    SubscriptionContainer _container;
};
} // namespace game
