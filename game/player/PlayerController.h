/*
 * Combines the player's carrying role and its control states in one component. Services arrive
 * through Construct and the truck's pieces through SetParts, while the four movement states and
 * the machine that runs them are owned here and exposed as raw pointers. Collector contacts come
 * in through OnCollectorEnter, and the private TryCollect methods take the same kind of collider,
 * one for each sort of pickup. The upgrade effect has an asynchronous part that takes a
 * cancellation token.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/transit/IBackpack.h"
// Complete types for the container's injection of Construct.
#include "engine/di/Container.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/museum/ExhibitController.h"
#include "game/player/TruckSettings.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/services/IAnalyticsService.h"
#include "game/shell/InGameDataContainer.h"

namespace engine
{
// Names alone are enough for the pointers, references and unique_ptr members below. Code that uses
// one of these objects must include its full header.
class Animator;
class GameObject;
class HingeJoint;
class RigidBody;
class SphereCollider;
class Transform;
namespace di
{
class Container;
}
} // namespace engine

namespace game
{
class AudioManager;
class BaseTweenController;
class BoerMovementState;
class ExhibitController;
class HapticFeedbackManager;
class IAnalyticsService;
class IFossilBackpack;
class IFossilResource;
class ILevelData;
class IProgressData;
class IUser;
class IdleMovementState;
class InGameDataContainer;
class ParticlesManager;
class PlayerBackpack;
class StateMachine;
class TntMovementState;
class TruckMovementState;
class TruckSettings;

// The player's loader truck: the carrier that picks up whatever its collector touches, and the
// owner of the state machine that decides what the finger does (drive, drill, aim TNT, nothing).
// Other parts of the game write the shared player state; the machine follows it.
class PlayerController : public engine::Component, public IBackpack
{
public:
    // The truck's parts (the template sets them).
    struct Parts
    {
        // The truck state's constructor takes Wheels before ForwardWheels, the reverse of the
        // order here. Both have the same type, so a swap would compile and steer the wrong wheels.
        std::vector<engine::Transform*> ForwardWheels;
        std::vector<engine::Transform*> Wheels;
        // Every pointer from here on starts as null, so a part that was not supplied can be told
        // apart by a null check.
        PlayerBackpack* Backpack = nullptr;
        engine::HingeJoint* TugHinge = nullptr;
        engine::Vec3 TugOffset{0.0f, 0.0f, -2.0f};
        engine::Animator* Animator = nullptr;
        BaseTweenController* StopController = nullptr;
        BaseTweenController* UpgradeController = nullptr;
        engine::GameObject* UpgradeFx = nullptr;
        engine::SphereCollider* CollectorCollider = nullptr;
        engine::GameObject* MagnetFx = nullptr;
    };

    // Neither this nor the destructor has a body here, because the unique_ptr members point to
    // types that are only declared at this point, and destroying them needs the complete types.
    PlayerController();
    ~PlayerController() override;

    // Reference arguments must exist, while the pointer arguments can carry null and need a check
    // before use.
    void Construct(engine::di::Container* container, InGameDataContainer& inGameDataContainer,
                   AudioManager* audioManager, HapticFeedbackManager* hapticFeedbackManager,
                   IProgressData& progressData, ILevelData& levelData, IAnalyticsService* analyticsService,
                   IUser& user, ParticlesManager* particlesManager, TruckSettings* truckSettings,
                   ExhibitController* exhibitController);
    void SetParts(Parts parts);

    // The controller is itself the backpack, so this only narrows the view to the carrying
    // interface. Parts::Backpack is a separate object.
    IBackpack& Backpack() { return *this; }
    // This and the four state getters return null until the objects are created. Ownership stays
    // with the controller, so callers must not delete the result or keep it longer than the
    // controller lives.
    StateMachine* Machine() const { return _stateMachine.get(); }
    TruckMovementState* TruckState() const { return _truckState.get(); }
    BoerMovementState* BoerState() const { return _boerState.get(); }
    TntMovementState* TntState() const { return _tntState.get(); }
    IdleMovementState* IdleState() const { return _idleState.get(); }
    bool IsMagnetOn() const { return _isMagnetOn; }

    void ToggleMagnetProposal(bool isOn);
    // A body entered the collector volume (the collector object forwards it).
    void OnCollectorEnter(engine::Collider& other);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void BuildMachine();
    bool TryCollectResource(engine::Collider& other);
    bool TryCollectCurrency(engine::Collider& other);
    bool TryCollectFossil(engine::Collider& other);
    void CollectFossil(IFossilBackpack& fossils, IFossilResource& fossil);
    void RestoreCarriedFossils();
    void PlayUpgradeEffect();
    engine::Task<> UpgradeFxToggleAsync(engine::CancellationToken token);

    Parts _parts;
    float _initialCollectRadius = 0.0f;
    float _lastCollectSoftCurrencyTime = 0.0f;
    float _lastCollectFuelTime = 0.0f;
    float _nextCollectResourceSoundTime = 0.0f;
    bool _isMagnetOn = false;
    engine::Transform* _transform = nullptr;
    engine::RigidBody* _rigidbody = nullptr;
    // The states are declared before the machine on purpose of lifetime: members are destroyed in
    // reverse order, so the machine, which holds plain pointers to states, goes first.
    std::unique_ptr<TruckMovementState> _truckState;
    std::unique_ptr<BoerMovementState> _boerState;
    std::unique_ptr<TntMovementState> _tntState;
    std::unique_ptr<IdleMovementState> _idleState;
    std::unique_ptr<StateMachine> _stateMachine;
    // Empty until a source is first created, so code that cancels must allow for there being none.
    std::optional<engine::CancellationSource> _token;
    // Holds subscriptions and is unrelated to _diContainer. Being declared after the states and
    // the machine, it is destroyed before them.
    SubscriptionContainer _container;

    engine::di::Container* _diContainer = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    IProgressData* _progressData = nullptr;
    ILevelData* _levelData = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IUser* _user = nullptr;
    ParticlesManager* _particlesManager = nullptr;
    TruckSettings* _truckSettings = nullptr;
    // Stored by value, so a pointer to it is valid exactly as long as the controller.
    TruckSettings _defaultTruckSettings; // the built-in handling when no designer values are bound
    ExhibitController* _exhibitController = nullptr;
};
} // namespace game
