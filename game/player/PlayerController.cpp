/*
 * Runs the player's truck: it builds the movement states and their machine, picks up whatever
 * touches the collector, and plays the upgrade effect. Awake prepares the backpacks and the
 * machine before the truck is announced to the rest of the game, and OnEnable then subscribes to
 * player state, fuel and upgrades. Physics steps go to the current state, while a change of player
 * state makes the machine check its transitions. Each pickup tries rock, currency and fossils in
 * turn, and the item itself performs its flight.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/economy/Fuel.h"
#include "game/economy/IRewardResource.h"
#include "game/infrastructure/AudioHelper.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticleUtility.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/museum/ExhibitController.h"
#include "game/museum/FossilResource.h"
#include "game/museum/IFossilResource.h"
#include "game/player/BoerMovementState.h"
#include "game/player/CameraController.h"
#include "game/player/IdleMovementState.h"
#include "game/player/JoystickController.h"
#include "game/player/PlayerStateTransitions.h"
#include "game/player/StateMachine.h"
#include "game/player/TntMovementState.h"
#include "game/player/TntSettings.h"
#include "game/player/TruckMovementState.h"
#include "game/player/TruckSettings.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/services/IAnalyticsService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/transit/BackpackResourceController.h"
#include "game/transit/ICollectable.h"
#include "game/transit/IFossilBackpack.h"
#include "game/transit/IFuelBackpack.h"
#include "game/transit/IResourceBackpack.h"
#include "game/transit/PerkBackpack.h"
#include "game/ui/BaseTweenController.h"

namespace game
{
PlayerController::PlayerController()
{
    SetTicking(engine::Tick::Step);
}

// Defined here because destroying the owned states and the machine needs their complete types,
// which this file includes.
PlayerController::~PlayerController() = default;

void PlayerController::Construct(engine::di::Container* container, InGameDataContainer& inGameDataContainer,
                                 AudioManager* audioManager, HapticFeedbackManager* hapticFeedbackManager,
                                 IProgressData& progressData, ILevelData& levelData,
                                 IAnalyticsService* analyticsService, IUser& user,
                                 ParticlesManager* particlesManager, TruckSettings* truckSettings,
                                 ExhibitController* exhibitController)
{
    _diContainer = container;
    _inGameDataContainer = &inGameDataContainer;
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
    _progressData = &progressData;
    _levelData = &levelData;
    _analyticsService = analyticsService;
    _user = &user;
    _particlesManager = particlesManager;
    // After Construct this pointer is not null; the checks on it elsewhere cover a truck on which
    // Construct was not called.
    _truckSettings = truckSettings ? truckSettings : &_defaultTruckSettings;
    _exhibitController = exhibitController;
}

void PlayerController::SetParts(Parts parts)
{
    _parts = std::move(parts);
}

// [Creation]

void PlayerController::Awake()
{
    // Cached first, because BuildMachine hands the transform to all four states by reference.
    _transform = &GetTransform();
    _rigidbody = GetComponent<engine::RigidBody>();
    if (_parts.Backpack)
    {
        _parts.Backpack->Init();
        // The barrel slots and the fossil stand come with the ladle's backpack.
        IFuelBackpack* fuel = _parts.Backpack->FuelContainer();
        IFossilBackpack* fossil = _parts.Backpack->FossilContainer();
        // The fuel and fossil containers are passed on only together with a ladle; without one,
        // Init is not called.
        if (IResourceBackpack* ladle = _parts.Backpack->ResourceContainer())
            Init(*ladle, fuel, fossil);
    }
    BuildMachine();
    if (_inGameDataContainer)
        _inGameDataContainer->SetPlayer(this);
    // The radius must be read before the magnet is switched off below, since that call writes the
    // remembered value back to the collider.
    if (_parts.CollectorCollider)
        _initialCollectRadius = _parts.CollectorCollider->Radius();
    ToggleMagnetProposal(false);
}

void PlayerController::BuildMachine()
{
    // The truck state takes the body by reference, so one is added when the object has none.
    if (!_rigidbody)
        _rigidbody = &Owner().AddComponent<engine::RigidBody>();
    _truckState =
        std::make_unique<TruckMovementState>(*_transform, *_rigidbody, _parts.Wheels, _parts.ForwardWheels,
                                             _parts.Animator, _parts.StopController);
    _boerState = std::make_unique<BoerMovementState>(*_transform);
    _tntState = std::make_unique<TntMovementState>(*_transform);
    _idleState = std::make_unique<IdleMovementState>(*_transform);
    // The states take their dependencies from the container the truck was made with.
    engine::di::Container* container = _diContainer ? _diContainer : GetWorld().ProjectContainer();
    if (container)
    {
        _diContainer = container;
        // Without bound truck settings the state is given its dependencies by hand, with the
        // built-in settings in their place. This argument list has to follow TruckMovementState's
        // Construct whenever that changes.
        if (container->IsBound<TruckSettings>())
            container->Inject(*_truckState);
        else
            _truckState->Construct(
                container->TryResolve<CameraController>(), container->TryResolve<JoystickController>(),
                container->Resolve<UpgradeSettings>(), container->Resolve<IUser>(), _defaultTruckSettings,
                container->TryResolve<LevelFlowController>(), container->TryResolve<AudioManager>());
        _diContainer->Inject(*_boerState);
        _diContainer->Inject(*_tntState);
        _diContainer->Inject(*_idleState);
    }
    // Transitions are added before the machine is made. Without the data container there is no
    // player state to test, so none are added and the truck stays in its driving state.
    if (_inGameDataContainer)
        PlayerStateTransitions::Add(*_truckState, *_boerState, *_tntState, *_idleState,
                                    _inGameDataContainer->PlayerState());
    _stateMachine = std::make_unique<StateMachine>(_truckState.get());
}

void PlayerController::OnDestroy()
{
    // Ends a pending wait of the upgrade effect.
    TaskUtil::CancelToken(_token);
    // Cleared only while it still names this truck, so a successor that has already registered is
    // kept.
    if (_inGameDataContainer && _inGameDataContainer->PlayerController() == this)
        _inGameDataContainer->SetPlayer(nullptr);
}

// [Subscriptions]

void PlayerController::OnEnable()
{
    // The machine's Tick is driven by this event and not by a frame update, so a transition whose
    // condition rests on anything else would not be noticed until the player state next changes.
    if (_inGameDataContainer)
        _container.Subscribe(_inGameDataContainer->PlayerState(),
                             [this](const PlayerStateType&)
                             {
                                 if (_stateMachine)
                                     _stateMachine->Tick();
                             });
    if (IFuelBackpack* fuels = FuelContainer())
        _container.Subscribe(fuels->CollectedFuels().ObserveAdd(),
                             [this](const engine::CollectionAddEvent<Fuel*>&)
                             {
                                 if (_hapticFeedbackManager)
                                     _hapticFeedbackManager->Trigger(HapticType::Light);
                                 if (_audioManager)
                                     AudioHelper::TryPlay3DSound(*_audioManager, SoundType::LoaderCollectFuel,
                                                                 _transform->Position(), _lastCollectFuelTime,
                                                                 1.0f);
                             });
    // The event's contents are not looked at: any replaced upgrade level plays the effect,
    // whichever perk it belongs to.
    if (_user)
        _container.Subscribe(_user->Upgrades().ObserveReplace(),
                             [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>&)
                             { PlayUpgradeEffect(); });
}

void PlayerController::OnDisable()
{
    _container.FreeAllSubscribers();
}

void PlayerController::Start()
{
    // Awake has already set up the backpack by now, so the parts have somewhere to go.
    RestoreCarriedFossils();
}

void PlayerController::FixedUpdate()
{
    if (_stateMachine)
        _stateMachine->FixedTick();
}

// [Upgrades and offers]

void PlayerController::PlayUpgradeEffect()
{
    if (_parts.UpgradeController)
    {
        // Reset first, so that an upgrade bought while the tween is still running plays it from
        // the beginning.
        _parts.UpgradeController->Reset();
        _parts.UpgradeController->Play();
    }
    // Switching the effect off here and on again in the task restarts it when upgrades follow each
    // other closely.
    if (_parts.UpgradeFx)
        _parts.UpgradeFx->SetActive(false);
    // The earlier wait is cancelled. With a lifetime of 2 seconds and a second upgrade after 1.5,
    // the old wait would otherwise hide the new effect after only half a second.
    engine::CancellationToken token = TaskUtil::RefreshToken(_token);
    UpgradeFxToggleAsync(token).Forget();
}

engine::Task<> PlayerController::UpgradeFxToggleAsync(engine::CancellationToken token)
{
    engine::GameObject* fx = _parts.UpgradeFx;
    if (!fx)
        co_return;
    // The wait is taken from the effect's own particles, so a longer effect needs no change here.
    const float lifetime = ParticleUtility::CalculateMaxLifetime(*fx);
    fx->SetActive(true);
    co_await GetWorld().Tasks().Delay(lifetime, token);
    fx->SetActive(false);
}

void PlayerController::ToggleMagnetProposal(bool isOn)
{
    // The flag is set even when there is no collector or magnet effect to change.
    _isMagnetOn = isOn;
    if (_parts.CollectorCollider && _truckSettings)
        _parts.CollectorCollider->SetRadius(isOn ? _truckSettings->MagnetProposalRadius
                                                 : _initialCollectRadius);
    if (_parts.MagnetFx)
        _parts.MagnetFx->SetActive(isOn);
}

// [Collecting]

namespace
{
// The touched object is searched first, then the owner of the body its collider belongs to. This
// finds items whose colliders sit on child objects; null means that neither has the component.
template <class T> T* Carried(engine::Collider& other)
{
    if (auto* found = other.Owner().GetComponent<T>())
        return found;
    engine::RigidBody* body = other.AttachedRigidBody();
    return body ? body->Owner().GetComponent<T>() : nullptr;
}
} // namespace

void PlayerController::OnCollectorEnter(engine::Collider& other)
{
    // The first kind that matches wins: rock with room for it, then coins and gems, then fossil
    // parts.
    if (TryCollectResource(other) || TryCollectCurrency(other))
        return;
    TryCollectFossil(other);
}

bool PlayerController::TryCollectFossil(engine::Collider& other)
{
    IFossilBackpack* fossils = FossilContainer();
    IFossilResource* fossil = Carried<IFossilResource>(other);
    // A fossil part in a wall refuses collection until its last cover is broken, so touching it
    // earlier leaves it in place.
    if (!fossils || !fossil || !fossil->Collectable().CanCollect())
        return false;
    CollectFossil(*fossils, *fossil);
    return true;
}

void PlayerController::CollectFossil(IFossilBackpack& fossils, IFossilResource& fossil)
{
    // The backpack takes the part before its collect point is read below; TryCollectResource keeps
    // the same order for rock.
    fossils.Collect(fossil);
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    // The target is in the backpack's local space, so the part lands in the right place even if
    // the truck drives on during the flight.
    fossil.Collectable().Collect(&fossils.Transform(), fossils.GetCollectPoint().LocalPosition(),
                                 SequenceType::LocalMove);
}

// Parts found on earlier days and not yet delivered ride on the truck again.
void PlayerController::RestoreCarriedFossils()
{
    IFossilBackpack* fossils = FossilContainer();
    if (!fossils || !_progressData || !_exhibitController)
        return;
    for (const auto& [type, parts] : _progressData->CollectedFossils())
        for (FossilPartType part : parts)
        {
            // The cast covers two cases: no object was made, or it is of another class that has no
            // Setup. Either way this part is skipped and the rest are still restored.
            auto* fossil = dynamic_cast<FossilResource*>(_exhibitController->PrepareFossil(type, part));
            if (!fossil)
                continue;
            // Marked as collected, shown with the real look and given no covers. It can therefore
            // be picked up at once, and Extract does not run and record the part again while this
            // loop walks the collected parts.
            fossil->Setup(true, false, {});
            CollectFossil(*fossils, *fossil);
        }
}

bool PlayerController::TryCollectCurrency(engine::Collider& other)
{
    IRewardResource* reward = Carried<IRewardResource>(other);
    if (!reward)
        return false;
    const RewardItem item = reward->RewardItem();
    // The coin's sound and particles are the starting values; a gem replaces both, and any other
    // kind is turned away.
    SoundType sound = SoundType::LoaderCollectSoftCurrency;
    ParticleType particle = ParticleType::CollectSoftCurrency;
    if (item.RewardType == RewardType::Gem)
    {
        sound = SoundType::LoaderCollectHardCurrency;
        particle = ParticleType::CollectHardCurrency;
    }
    else if (item.RewardType != RewardType::Coin)
    {
        // Out of range: reported, and the item stays where it is rather than ending the frame.
        engine::Log::Error("PlayerController: a reward that is neither a coin nor a gem");
        return false;
    }
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    ICollectable& collectable = reward->Collectable();
    // One timer for both currencies: a coin and a gem close together make one sound.
    if (_audioManager)
        AudioHelper::TryPlay3DSound(*_audioManager, sound, _transform->Position(),
                                    _lastCollectSoftCurrencyTime, 0.5f);
    // Emitted before Collect, so the burst appears where the item lay and not along its flight.
    if (_particlesManager)
        _particlesManager->Emit(particle, collectable.Transform().Position());
    collectable.Collect(_transform, engine::Vec3{0.0f}, SequenceType::GlobalMove);
    return true;
}

bool PlayerController::TryCollectResource(engine::Collider& other)
{
    BackpackResourceController* resources = ResourceContainer();
    if (!resources)
        return false;
    IExtractiveResource* resource = Carried<IExtractiveResource>(other);
    IResourceBackpack* backpack = nullptr;
    // The order of these tests matters: CanCollect fills in the backpack pointer, which is checked
    // only afterwards. With no room the rock is left alone and the other kinds are tried.
    if (!resource || !resources->CanCollect(backpack) || !backpack || !resource->Collectable().CanCollect())
        return false;
    backpack->Collect(*resource);
    // There was room before this piece, so a full backpack now means that this piece filled it.
    // The event is therefore sent when the backpack fills up, not for every piece.
    if (!backpack->CanCollect() && _analyticsService)
        _analyticsService->TrackResourceEvent(true, "Rock",
                                              static_cast<float>(resources->ResourcesCount().Value()));
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    if (_audioManager)
        AudioHelper::TryPlay3DSound(*_audioManager, SoundType::LoaderCollectResource, _transform->Position(),
                                    _nextCollectResourceSoundTime, 1.0f);
    // The flight starts last, towards the backpack that CanCollect chose, in that backpack's local
    // space.
    resource->Collectable().Collect(&backpack->Transform(), backpack->GetCollectPoint().LocalPosition(),
                                    SequenceType::LocalMove);
    return true;
}
} // namespace game
