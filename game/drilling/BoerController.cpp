/*
 * Runs one drill: whether it is the current one, whether it is working, its fuel, its sounds and
 * where its saw is aimed. Input arrives through ToggleBoerWork and Move, and Update then corrects
 * the aim against the rock and burns fuel. The active, working and fuel values are observable, and
 * most side effects hang on their subscriptions, which exist only between OnEnable and OnDisable.
 * Running dry stops the work and gives up the place as current drill. Delayed sounds and blends
 * each run under a cancellation token, so a newer change replaces an older one.
 */
#include "game/drilling/BoerController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/BoerMovementController.h"
#include "game/drilling/Saw.h"
#include "game/drilling/Wall.h"
#include "game/drilling/WallContainer.h"
#include "game/economy/Fuel.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/PooledAudio.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/settings/BoerSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/UIIntermissionController.h"
#include "game/transit/IBackpack.h"
#include "game/transit/IFuelBackpack.h"

namespace game
{
namespace
{
constexpr float PARK_DELAY = 1.5f; // the arm lets go of the saw once the body has pulled back
constexpr float WORKING_SHAKE = 0.5f;
constexpr const char* FUEL_ZERO_PLACEMENT = "ad_interstitial_fuel_zero";
} // namespace

const int BoerController::BoerShake = engine::Animator::StringToHash("BoerShake");

BoerController::BoerController() = default;
BoerController::~BoerController() = default;

void BoerController::Construct(engine::di::Container* container, IProgressData& progressData, IUser& user,
                               InGameDataContainer& inGameDataContainer, CameraController* cameraController,
                               AudioManager* audioManager, HapticFeedbackManager* hapticFeedbackManager,
                               UIIntermissionController* intermissionController,
                               IRemoteConfigService* remoteConfigService, BoerSettings& boerSettings,
                               UpgradeSettings& upgradeSettings)
{
    // Only addresses are kept, so the services must outlive the drill. Without a remote config
    // service the fuel rules come from BoerSettings.
    _diContainer = container;
    _progressData = &progressData;
    _user = &user;
    _inGameDataContainer = &inGameDataContainer;
    _cameraController = cameraController;
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
    _intermissionController = intermissionController;
    _remoteConfigService = remoteConfigService;
    _boerSettings = &boerSettings;
    _upgradeSettings = &upgradeSettings;
}

void BoerController::SetParts(Parts parts)
{
    // Has to happen before Awake and Start, which read the saw and the path points.
    _parts = std::move(parts);
}

CameraController* BoerController::Camera() const
{
    if (_cameraController)
        return _cameraController;
    return _inGameDataContainer ? _inGameDataContainer->CameraController() : nullptr;
}

// [Creation]

void BoerController::Awake()
{
    SetTicking(engine::Tick::Frame);
    if (_parts.Saw)
        _parts.Saw->Setup(*this);
    // The capacity must be known before the saved fuel is clamped to it: a saved 120 with a
    // capacity of 100 becomes 100.
    RefreshCapacity();
    RefreshSawOffset();
    const float saved = _progressData ? _progressData->Fuel() : 0.0f;
    _fuel.SetValue(std::clamp(saved, 0.0f, _fuelCapacity));
}

void BoerController::Start()
{
    std::vector<engine::Vec3> path;
    // Positions are copied once, so moving the points afterwards does not change the path.
    for (engine::Transform* point : _parts.Points)
        path.push_back(point->Position());
    _movementController = std::make_unique<BoerMovementController>(GetTransform(), *this, std::move(path));
    engine::di::Container* container = _diContainer ? _diContainer : GetWorld().ProjectContainer();
    // Dependencies are injected before Init runs, so that Init can use them.
    if (container)
        container->Inject(*_movementController);
    _movementController->Init();
}

void BoerController::RefreshCapacity()
{
    if (!_upgradeSettings || !_user)
        return;
    // Changes only the limit. The fuel in the tank stays as it is until the next SetFuel.
    _fuelCapacity = _upgradeSettings->GetPerkValue(UpgradeGroupType::Boer, UpgradePerkType::BoerFuelCapacity,
                                                   _user->GetUpgradeLevel(UpgradePerkType::BoerFuelCapacity));
}

void BoerController::RefreshSawOffset()
{
    if (!_upgradeSettings || !_user || !_boerSettings)
        return;
    const UpgradePerkConfig* config =
        _upgradeSettings->GetUpgradePerkConfig(UpgradeGroupType::Boer, UpgradePerkType::SawSize);
    if (!config)
        return;
    // Maps the current saw size onto the offset range. With sizes from 1 to 3 and a current size
    // of 2, t is 0.5, and a range of 0.2 to 0.6 gives an offset of 0.4.
    const float first = config->GetLevelUpgrade(0).PerkValue;
    const float last = config->GetLastUpgrade().PerkValue;
    const float now = config->GetLevelUpgrade(_user->GetUpgradeLevel(UpgradePerkType::SawSize)).PerkValue;
    // A table whose first and last values are equal would divide by zero, so it takes the low end
    // of the range.
    const float t = last == first ? 0.0f : engine::math::Clamp01((now - first) / (last - first));
    const FloatRange& range = _boerSettings->SawCollisionOffsetRangeCoef;
    _sawCollisionOffsetCoef = range.Min + t * (range.Max - range.Min);
}

// [Subscriptions]

void BoerController::OnEnable()
{
    if (_inGameDataContainer)
    {
        _container.Subscribe(_inGameDataContainer->CurrentBoer(),
                             [this](BoerController* const& boer) { OnCurrentBoerChanged(boer); });
        _container.Subscribe(_inGameDataContainer->ActiveWall(),
                             [this](Wall* const& wall)
                             {
                                 // When the active wall becomes null the last position is kept,
                                 // because Move still needs a depth to measure the drill's width
                                 // at.
                                 if (wall)
                                     _wallPosition = wall->GetTransform().Position();
                             });
    }
    _container.Subscribe(_isWorking, [this](const bool& isWorking) { OnWorkingChanged(isWorking); });
    _container.Subscribe(_fuel, [this](const float& value) { OnFuelChanged(value); });
    // The two perks handled here are the ones whose values are cached in members; without this a
    // purchase would have no effect on them until the next load.
    if (_user)
        _container.Subscribe(_user->Upgrades().ObserveReplace(),
                             [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& e)
                             {
                                 if (e.Key == UpgradePerkType::SawSize)
                                     RefreshSawOffset();
                                 else if (e.Key == UpgradePerkType::BoerFuelCapacity)
                                     RefreshCapacity();
                             });
}

void BoerController::OnDisable()
{
    _container.FreeAllSubscribers();
}

void BoerController::OnDestroy()
{
    // The pending steps capture this, so none of them may run once the drill is gone.
    TaskUtil::CancelToken(_pitchToken);
    TaskUtil::CancelToken(_sawingToken);
    TaskUtil::CancelToken(_boerShakeToken);
    TaskUtil::CancelToken(_activationToken);
}

// [Activation]

void BoerController::OnCurrentBoerChanged(BoerController* boer)
{
    // Set before anything else because the delayed callback below asks for it again when it runs.
    _isActive.SetValue(boer == this);
    engine::World& world = GetWorld();
    // Switching on and parking share this token. A drill taken up again within PARK_DELAY
    // therefore drops the pending release, and the arm keeps hold of the saw.
    engine::CancellationToken token = TaskUtil::RefreshToken(_activationToken);
    if (_isActive.Value())
    {
        if (_parts.InverseKinematicsNode)
            _parts.InverseKinematicsNode->SetIkEnabled(true);
        // The aim starts where the saw is now, so the first Move continues from there and the saw
        // does not jump.
        if (_parts.Saw)
            _expectedPosition = _parts.Saw->GetTransform().Position();
        if (_hapticFeedbackManager)
            _hapticFeedbackManager->Trigger(HapticType::Light);
        // Receives the length of the switch-on sound, which then serves as the delay before the
        // idle loop. It stays 0 without an audio manager.
        float length = 0.0f;
        if (_audioManager)
            _audioManager->Play3DSound(SoundType::BoerTurnOn, GetTransform().Position(), length, false, 0.5f);
        TaskExtensions::InvokeWithDelay(
            world, length,
            [this]
            {
                // The drill may have been left during the delay. A loop that already exists is
                // kept, since overwriting its pointer would leave a looping sound that nobody
                // frees.
                if (!_isActive.Value() || !_audioManager || _boerIdle)
                    return;
                float idleLength = 0.0f;
                // Uses the same 1.0 for working and 0.5 for resting as OnWorkingChanged, because
                // work may have begun before the loop did.
                _boerIdle = _audioManager->Play3DSound(SoundType::BoerIdle, GetTransform().Position(),
                                                       idleLength, true, _isWorking.Value() ? 1.0f : 0.5f);
            },
            token);
        return;
    }
    TaskExtensions::InvokeWithDelay(
        world, PARK_DELAY,
        [this]
        {
            if (_parts.InverseKinematicsNode)
                _parts.InverseKinematicsNode->SetIkEnabled(false);
        },
        token);
    // The switch-off sound plays only if the idle loop had started, so a drill left during its
    // switch-on sound gets none.
    if (_boerIdle)
    {
        float length = 0.0f;
        if (_audioManager)
            _audioManager->Play3DSound(SoundType::BoerTurnOff, GetTransform().Position(), length, false,
                                       1.0f);
        Free(_boerIdle);
    }
    Free(_lowFuelAudio);
}

void BoerController::Free(PooledAudio*& audio)
{
    // Takes the pointer by reference and clears it, so a second call does nothing and the null
    // tests elsewhere can tell whether a sound is playing.
    if (audio)
        audio->Free();
    audio = nullptr;
}

// [Working]

void BoerController::ToggleBoerWork(bool isWorking)
{
    // Sets the state only; sounds and shaking follow from the subscription to _isWorking.
    _isWorking.SetValue(isWorking);
}

void BoerController::OnWorkingChanged(bool isWorking)
{
    if (isWorking)
    {
        // Stopping work frees the alarm, so each new start has to check the fuel again.
        TryPlayLowFuelAlarm();
        float length = 0.0f;
        // A loop still fading out from the last release is let go at once.
        TaskUtil::CancelToken(_sawingToken);
        // The order matters: the fade is cancelled first, so that its last step cannot free the
        // same sound a second time.
        Free(_sawingAudio);
        if (_audioManager)
            _sawingAudio = _audioManager->Play3DSound(SoundType::BoerSawingIdle, GetTransform().Position(),
                                                      length, true, 0.5f);
        if (_sawingAudio)
            ChangePitch(_sawingAudio, 1.0f, _sawingToken, false);
        if (_boerIdle)
            ChangePitch(_boerIdle, 1.0f, _pitchToken, false);
    }
    else
    {
        if (_boerIdle)
            ChangePitch(_boerIdle, 0.5f, _pitchToken, false);
        Free(_lowFuelAudio);
        // The loop is not cut off but slides down to half pitch, and the last step of that slide
        // frees it.
        if (_sawingAudio)
            ChangePitch(_sawingAudio, 0.5f, _sawingToken, true);
    }
    BlendShake(isWorking ? WORKING_SHAKE : 0.0f);
}

void BoerController::ChangePitch(PooledAudio* audio, float target,
                                 std::optional<engine::CancellationSource>& token, bool freeWhenDone)
{
    // Each sound has its own token, so a new change replaces the one still running on that sound
    // and leaves the other sound alone.
    engine::CancellationToken run = TaskUtil::RefreshToken(token);
    engine::AudioSource* source = audio->Source();
    // Starting from the present pitch avoids a jump when a change is interrupted: a rise from 0.5
    // to 1.0 stopped at 0.8 goes back down from 0.8.
    const float from = source ? source->Pitch() : target;
    // Decided now, because _sawingAudio may point to another sound by the time the change ends.
    const bool isSawing = audio == _sawingAudio;
    auto step = [this, audio, source, from, target, freeWhenDone, isSawing](float p)
    {
        if (source)
            source->SetPitch(from + (target - from) * engine::math::Clamp01(p));
        if (p < 1.0f || !freeWhenDone)
            return;
        audio->Free();
        // Cleared only while the member still refers to this sound; otherwise a newer loop would
        // be lost without being freed.
        if (isSawing && _sawingAudio == audio)
            _sawingAudio = nullptr;
    };
    // Without a duration the final step runs at once, including the release of the sound.
    if (_parts.PitchChangeTime <= 0.0f)
    {
        step(1.0f);
        return;
    }
    TaskExtensions::Lerp(GetWorld(), step, _parts.PitchChangeTime, nullptr, run).Forget();
}

void BoerController::BlendShake(float target)
{
    engine::CancellationToken token = TaskUtil::RefreshToken(_boerShakeToken);
    // Blends from the value last shown, so starting and stopping in quick succession does not make
    // the animation jump. Going from 0.5 to 0, a progress of 0.25 gives 0.375.
    const float from = _currentBoerShakeValue;
    const float time = _boerSettings ? _boerSettings->AnimationBlendTime : 0.0f;
    auto step = [this, from, target](float p)
    {
        _currentBoerShakeValue = from + (target - from) * engine::math::Clamp01(p);
        if (_parts.Animator)
            _parts.Animator->SetFloat(BoerShake, _currentBoerShakeValue);
    };
    // Missing settings give a time of 0 and end here as well, so the shake is set directly.
    if (time <= 0.0f)
    {
        step(1.0f);
        return;
    }
    TaskExtensions::Lerp(GetWorld(), step, time,
                         _boerSettings ? &_boerSettings->AnimationBlendCurve : nullptr, token)
        .Forget();
}

// [Steering]

float BoerController::HalfWidthAt(float depth) const
{
    // The outline points hold world positions of one edge; subtracting the drill's own x turns
    // them into a half width that Move applies to both sides.
    const float drillX = GetTransform().Position().x;
    const std::vector<engine::Transform*>& outline = _parts.GizmosShapePoints;
    if (outline.empty())
        return _parts.GizmosSize.x;
    const engine::Vec3 first = outline.front()->Position();
    const engine::Vec3 last = outline.back()->Position();
    // Depths outside the outline take the width at the nearer end. This relies on the points being
    // ordered by rising z.
    if (depth <= first.z)
        return first.x - drillX;
    if (depth >= last.z)
        return last.x - drillX;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
    {
        const engine::Vec3 a = outline[i]->Position();
        const engine::Vec3 b = outline[i + 1]->Position();
        if (depth < a.z || depth > b.z)
            continue;
        // With points at x 2, z 0 and x 4, z 10 and the drill at x 0, a depth of 5 gives t 0.5 and
        // a half width of 3. Two points at equal depth would divide by zero, so the first one's x
        // is used.
        const float t = b.z == a.z ? 0.0f : engine::math::Clamp01((depth - a.z) / (b.z - a.z));
        return a.x + (b.x - a.x) * t - drillX;
    }
    return _parts.GizmosSize.x;
}

void BoerController::Move(engine::Vec2 screenDelta)
{
    const float dt = GetWorld().GetTime().DeltaTime();
    // The input acts as a speed: 3 units with a frame of 0.02 seconds move the aim by 0.06. Depth
    // is left alone here and set by ProbeRockSurface.
    _expectedPosition += engine::Vec3{screenDelta.x, screenDelta.y, 0.0f} * dt;
    const engine::Vec3 centre =
        _parts.GizmosPoint ? _parts.GizmosPoint->Position() : GetTransform().Position();
    const float halfHeight = _parts.GizmosSize.y;
    // The reach is measured at the depth of the wall, since the outline may be wider or narrower
    // there than at the drill.
    const float halfWidth = HalfWidthAt(_wallPosition.z);
    // The stored aim itself is clamped, not just the saw. Dragging past the edge therefore builds
    // up no excess, and the saw turns back as soon as the finger does.
    _expectedPosition.x =
        engine::math::Clamp(_expectedPosition.x, centre.x - halfWidth, centre.x + halfWidth);
    _expectedPosition.y =
        engine::math::Clamp(_expectedPosition.y, centre.y - halfHeight, centre.y + halfHeight);
    if (_parts.Saw)
        _parts.Saw->Move(_expectedPosition);
}

void BoerController::Update()
{
    if (!_isWorking.Value())
        return;
    // Probing comes first so that the saw is moved to the corrected aim in the same frame. Fuel
    // comes last because it may end the work.
    ProbeRockSurface();
    if (_parts.Saw)
        _parts.Saw->Move(_expectedPosition);
    SpendFuel();
}

void BoerController::ProbeRockSurface()
{
    // The ray starts at the camera, so the saw lands on the rock that the player sees behind the
    // aim point.
    CameraController* cameraController = Camera();
    engine::Camera* camera = cameraController ? cameraController->Camera() : nullptr;
    auto* physics = GetWorld().Service<engine::PhysicsWorld>();
    if (!camera || !physics || !_boerSettings)
        return;
    const engine::Vec3 origin = camera->GetTransform().Position();
    const engine::Vec3 toTarget = _expectedPosition - origin;
    const float distance = engine::math::Length(toTarget);
    // The aim sits on the camera, so there is no direction to normalise.
    if (distance <= 1e-6f)
        return;
    const engine::Vec3 direction = toTarget / distance;
    engine::RaycastHit hit;
    // The aim is set back from the hit along the ray. With a ray straight along z, a hit at z 10
    // and an offset of 0.4 put it at 9.6. Without a hit the old aim stands and goes on to the
    // depth check.
    if (physics->Raycast(origin, direction, hit, 1.0e6f, _boerSettings->RockLayer))
        _expectedPosition = hit.point - direction * _sawCollisionOffsetCoef;
    // A ray that passes over the wall (the finger above its top, a wall just fallen) finds the
    // ground far behind it: the saw stays between the drill and the active wall instead, so that
    // the next ray meets the rock again.
    // It is drawn back along its own ray, not straight back, so the finger's aim keeps its height:
    // a saw pulled straight back would sit lower on the ray each frame and sink to the wall's foot.
    if (!_inGameDataContainer || !_inGameDataContainer->ActiveWall().Value())
        return;
    // Allowed depths run from the drill to the active wall, which is taken to lie at the greater
    // z.
    const float nearest = GetTransform().Position().z;
    const float deepest = _wallPosition.z;
    const float depth = engine::math::Clamp(_expectedPosition.z, nearest, deepest);
    if (depth == _expectedPosition.z)
        return;
    // Solves the ray for the wanted depth. From an origin at z -10 with a direction of y -0.6 and
    // z 0.8, depth 2 needs a factor of 15, so the aim is 9 below the origin. A ray almost parallel
    // to the wall would need a huge factor and skips this step.
    if (std::abs(direction.z) > 1e-4f)
        _expectedPosition = origin + direction * ((depth - origin.z) / direction.z);
    // Sets the exact depth in either case, which also removes the rounding left by the step above.
    _expectedPosition.z = depth;
}

void BoerController::SpendFuel()
{
    // Fuel burns only while the saw is cutting, not during the whole time the drill is working.
    if (!_parts.Saw || !_parts.Saw->IsSawing())
        return;
    const double now = GetWorld().GetTime().RealtimeSinceStartup();
    // At most one portion is spent per call. A frame longer than the tick delay costs one portion
    // and not several, because the next time is counted from now.
    if (!(_lastFuelSpendingTime < now))
        return;
    const float tickDelay =
        _remoteConfigService ? _remoteConfigService->BoerTickDelay() : _boerSettings->TickDelay;
    const float spending = _remoteConfigService ? _remoteConfigService->BoerFuelSpendingPerTick()
                                                : _boerSettings->FuelSpendingPerTick;
    _lastFuelSpendingTime = now + tickDelay;
    // Goes through SetFuel, so the last portion stops at 0 and the subscription on _fuel deals
    // with the empty tank.
    SetFuel(_fuel.Value() - spending);
}

// [Fuel]

void BoerController::SetFuel(float value)
{
    // All changes after loading pass through here, which keeps the fuel between 0 and the
    // capacity. TryFillFuel relies on that when it compares for an exactly full tank.
    _fuel.SetValue(std::clamp(value, 0.0f, _fuelCapacity));
}

void BoerController::FillFuel(float value)
{
    SetFuel(_fuel.Value() + value);
}

void BoerController::OnFuelChanged(float value)
{
    // Each change is handed to the progress data, which is where Awake reads the fuel back from.
    if (_progressData)
        _progressData->SetFuel(value);
    // Only the active drill reacts to running dry; an idle one with an empty tank must not show an
    // advert or clear the current drill.
    if (value <= 0.0f && _isActive.Value())
    {
        if (_intermissionController &&
            (!_remoteConfigService || _remoteConfigService->AD_INTERSTITIAL_FUEL_ZERO()))
            _intermissionController->TryShowInterstitial(FUEL_ZERO_PLACEMENT, false);
        // Work ends before the drill gives up its place, so the sawing loop and the shake are
        // already winding down. Once it is no longer active, the alarm check below returns at
        // once.
        ToggleBoerWork(false);
        if (_inGameDataContainer)
            _inGameDataContainer->SetBoer(nullptr);
    }
    TryPlayLowFuelAlarm();
}

void BoerController::TryPlayLowFuelAlarm()
{
    // A non-null _lowFuelAudio means that the alarm is already looping, so the repeated calls
    // during fuel changes start only one.
    if (!_isActive.Value() || _lowFuelAudio || !_audioManager)
        return;
    const float threshold = _remoteConfigService ? _remoteConfigService->BoerLowFuelPercentage()
                                                 : _boerSettings->LowFuelPercentage;
    // The limit itself counts as low: the alarm sounds at the threshold and below it.
    if (NormalizedFuelValue() > threshold)
        return;
    float length = 0.0f;
    _lowFuelAudio =
        _audioManager->Play3DSound(SoundType::BoerFuelLow, GetTransform().Position(), length, true);
}

bool BoerController::TryActivateBoer()
{
    // Refuelling comes before the answer, so an empty drill can still be started by a player who
    // carries fuel. A full tank leaves the player's barrels untouched.
    if (_fuel.Value() != _fuelCapacity && _inGameDataContainer)
        if (PlayerController* player = _inGameDataContainer->PlayerController())
            TryFillFuel(*player);
    return _fuel.Value() > 0.0f;
}

void BoerController::TryFillFuel(IBackpack& carrier)
{
    IFuelBackpack* fuels = carrier.FuelContainer();
    if (!fuels)
        return;
    // Emptying barrels changes the carrier's list: walk a copy.
    const std::vector<game::Fuel*> barrels = fuels->CollectedFuels().Items();
    // Without barrels there is neither vibration nor sound; with them each plays once, however
    // many are emptied.
    if (barrels.empty())
        return;
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    if (_audioManager)
    {
        float length = 0.0f;
        _audioManager->Play3DSound(SoundType::LoaderDropFuel, GetTransform().Position(), length);
    }
    for (game::Fuel* barrel : barrels)
    {
        // Tested before each barrel, so those not needed stay with the carrier.
        if (_fuel.Value() == _fuelCapacity)
            continue;
        fuels->SpendFuel(*barrel);
        // A barrel is used up whole and the surplus is lost: with 90 of 100 in the tank, a barrel
        // of 30 fills it to 100 and 20 are gone.
        SetFuel(_fuel.Value() + barrel->Value());
        // The barrel is freed only from the callback passed to Disappear, so it must not be freed
        // here as well. The pointer is captured by value because the loop variable is gone by
        // then.
        barrel->Disappear([barrel] { barrel->Free(); });
    }
}
} // namespace game
