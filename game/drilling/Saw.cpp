/*
 * Moves the drill's saw, picks its model and plays its feedback. The controller's active and
 * working states choose a target position and an animation blend; FixedUpdate then eases the saw
 * towards the target at _sawLerpPower. A hard wall, judged by health against damage, lowers the
 * pace through a separate power and selects another blend. Hits reported by the activator come
 * back as the Drilled event, haptics and a change of chip material. Upgrades refresh the size or
 * the model while the saw is enabled.
 */
#include "game/drilling/Saw.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerSawModel.h"
#include "game/drilling/SawFractureActivator.h"
#include "game/drilling/Wall.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/progress/IUser.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/SawSettings.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
namespace
{
// The chips start a moment after the finger goes down, once the saw meets the rock.
constexpr float PARTICLES_DELAY = 0.25f;
} // namespace

// The services passed as pointers may be null and are checked before use. The references are
// stored as pointers, so their objects must outlive the saw.
void Saw::Construct(IUser& user, BoerSettings& boerSettings, SawSettings& sawSettings,
                    ResourceSettings& resourceSettings, UpgradeSettings& upgradeSettings,
                    InGameDataContainer& inGameDataContainer, HapticFeedbackManager* hapticFeedbackManager,
                    ParticlesManager* particlesManager, IRemoteConfigService* remoteConfigService)
{
    _user = &user;
    _boerSettings = &boerSettings;
    _sawSettings = &sawSettings;
    _resourceSettings = &resourceSettings;
    _upgradeSettings = &upgradeSettings;
    _inGameDataContainer = &inGameDataContainer;
    _hapticFeedbackManager = hapticFeedbackManager;
    _particlesManager = particlesManager;
    _remoteConfigService = remoteConfigService;
}

void Saw::SetParts(SawFractureActivator* activator, engine::ParticleSystem* stoneSystem,
                   std::vector<BoerSawModel*> levelModels, engine::Transform* ikTargetTransform,
                   engine::GameObject* wheelFastener)
{
    _activator = activator;
    _stoneSystem = stoneSystem;
    _levelModels = std::move(levelModels);
    _ikTargetTransform = ikTargetTransform;
    _wheelFastener = wheelFastener;
}

// Has to run before the delayed block in OnEnable, which subscribes to the controller's states
// only if one is set by then.
void Saw::Setup(BoerController& boerController)
{
    _boerController = &boerController;
    if (_activator)
        _activator->Setup(&boerController);
}

void Saw::Awake()
{
    SetTicking(engine::Tick::Step);
    _particles = Owner().GetComponentsInChildren<engine::ParticleSystem>(true);
    for (engine::ParticleSystem* particles : _particles)
        particles->Stop();
}

void Saw::OnEnable()
{
    if (_activator)
        _activatorDrilled = _activator->Drilled.Subscribe([this] { OnActivatorDrilled(); });
    // Waiting a frame leaves time for Setup and Construct to supply the objects subscribed to
    // below.
    ComponentExtensions::InvokeWithFrameDelay(
        *this,
        [this]
        {
            // The saw may have been disabled during that frame. OnDisable would then have freed
            // the container already, and new subscriptions would stay on a disabled saw.
            if (!IsActiveAndEnabled())
                return;
            if (_boerController)
            {
                _container.Subscribe(_boerController->IsActive(),
                                     [this](const bool& isActive) { OnActiveChanged(isActive); });
                _container.Subscribe(_boerController->IsWorking(),
                                     [this](const bool& isWorking) { OnWorkingChanged(isWorking); });
            }
            if (_user)
                _container.Subscribe(_user->Upgrades().ObserveReplace(),
                                     [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& e)
                                     {
                                         if (e.Key == UpgradePerkType::SawDamage)
                                             RefreshModel();
                                         else if (e.Key == UpgradePerkType::SawSize)
                                             RefreshSize();
                                     });
            if (_inGameDataContainer)
                _container.Subscribe(_inGameDataContainer->ActiveWall(),
                                     [this](Wall* const& wall) { OnActiveWallChanged(wall); });
        });
}

void Saw::OnDisable()
{
    _activatorDrilled.Dispose();
    _container.FreeAllSubscribers();
}

// The three tokens cover the animation blend, the delayed switch to hard drilling and the delayed
// start of the chips. Their callbacks capture this object or its model, so they must not run after
// it is gone.
void Saw::OnDestroy()
{
    TaskUtil::CancelToken(_token);
    TaskUtil::CancelToken(_delayToken);
    TaskUtil::CancelToken(_fxToken);
}

void Saw::Start()
{
    _sawLerpPower = _boerSettings ? _boerSettings->SawLerpPower : 1.0f;
    // Starting from its own position keeps the saw in place until a real target arrives, instead
    // of easing towards a default value.
    _expectedPosition = GetTransform().Position();
    RefreshSize();
    RefreshModel();
}

bool Saw::IsDrillActive() const
{
    return _boerController && _boerController->IsActive().Value();
}

bool Saw::IsDrillWorking() const
{
    return _boerController && _boerController->IsWorking().Value();
}

bool Saw::IsSawing() const
{
    return _activator && _activator->IsSawing();
}

void Saw::RefreshSize()
{
    if (!_upgradeSettings || !_user)
        return;
    const float size = _upgradeSettings->GetPerkValue(UpgradeGroupType::Boer, UpgradePerkType::SawSize,
                                                      _user->GetUpgradeLevel(UpgradePerkType::SawSize));
    // One factor for all three axes: a perk value of 1.2 gives a scale of (1.2, 1.2, 1.2).
    GetTransform().SetLocalScale(engine::Vec3{1.0f} * size);
}

void Saw::RefreshModel()
{
    if (_particlesManager)
        _particlesManager->Emit(ParticleType::SawUpgrade, GetTransform().Position());
    // Past this check the list holds at least one model, so the upper bound of the clamp below
    // cannot be -1.
    if (_levelModels.empty() || !_upgradeSettings || !_user)
        return;
    std::int32_t stageIndex = 0;
    std::int32_t perkIndex = 0;
    // Without a config the stage stays 0 and the first model is used.
    if (const UpgradePerkConfig* config =
            _upgradeSettings->GetUpgradePerkConfig(UpgradeGroupType::Boer, UpgradePerkType::SawDamage))
        config->CurrentStage(_user->GetUpgradeLevel(UpgradePerkType::SawDamage), stageIndex, perkIndex);
    // Hiding all of them first leaves just the chosen model shown, whichever one was active
    // before.
    for (BoerSawModel* model : _levelModels)
        model->Hide();
    const int last = static_cast<int>(_levelModels.size()) - 1;
    // A stage beyond the list uses the last model: with three models, stage 5 becomes index 2.
    _currentModel = _levelModels[static_cast<std::size_t>(std::clamp(static_cast<int>(stageIndex), 0, last))];
    _currentModel->Activate(IsDrillActive() ? IDLE_BLEND : PARKED_BLEND);
    if (_ikTargetTransform)
    {
        // Each model has its own grip point, so the hand target has to move with the model.
        _ikTargetTransform->SetLocalPosition(_currentModel->IKLocalPosition());
        _ikTargetTransform->SetLocalRotation(engine::math::Euler(_currentModel->IKLocalRotation()));
    }
    if (_wheelFastener)
        _wheelFastener->SetActive(_currentModel->IsWheelFastenerEnabled());
}

void Saw::FixedUpdate()
{
    // Read again on each step while the drill is inactive, so the saw follows a rest point that
    // moves with the machine.
    if (_boerController && !IsDrillActive())
        if (engine::Transform* rest = _boerController->InitialSawPoint())
            _expectedPosition = rest->Position();
    const float dt = GetWorld().GetTime().FixedDeltaTime();
    engine::Transform& transform = GetTransform();
    // Covers a share of the remaining distance per step: with a step of 0.02 and a power of 5,
    // that is a tenth. The clamp stops a large power from carrying the saw past its target.
    transform.SetPosition(engine::math::Lerp(transform.Position(), _expectedPosition,
                                             engine::math::Clamp01(dt * _sawLerpPower)));
}

// Sets a target only; FixedUpdate does the moving. Positions sent while the drill is not working
// are dropped, so they cannot pull the saw off its waiting point.
void Saw::Move(engine::Vec3 position)
{
    if (IsDrillWorking())
        _expectedPosition = position;
}

// Compares how many hits' worth of health a rock has with a coefficient. At 14, health 140 against
// damage 10 gives 14 and counts as hard, while health 130 gives 13 and does not. The remote value
// takes precedence over the local settings.
bool Saw::IsHardDrill(ExtractiveResourceType type) const
{
    const float coef = _remoteConfigService ? _remoteConfigService->SawDamageToHealthCoef()
                                            : (_sawSettings ? _sawSettings->DamageToHealthCoef : 14.0f);
    const ResourceConfig* config = _resourceSettings ? _resourceSettings->GetResourceConfig(type) : nullptr;
    const int damage = _activator ? _activator->Damage() : 0;
    // Also guards the division below: no damage means the rock is reported as not hard.
    if (!config || damage <= 0)
        return false;
    return coef <= static_cast<float>(config->Health) / static_cast<float>(damage);
}

void Saw::OnActiveChanged(bool isActive)
{
    if (_boerController)
    {
        engine::Transform* point =
            isActive ? _boerController->ActiveSawPoint() : _boerController->InitialSawPoint();
        if (point)
            _expectedPosition = point->Position();
    }
    BlendTo(isActive ? IDLE_BLEND : PARKED_BLEND);
}

void Saw::OnWorkingChanged(bool isWorking)
{
    if (IsDrillActive())
    {
        // Drops a switch to hard drilling that is still waiting, so a short press cannot slow the
        // saw down after release.
        TaskUtil::CancelToken(_delayToken);
        const float normal = _boerSettings ? _boerSettings->SawLerpPower : 1.0f;
        if (isWorking)
        {
            Wall* wall = _inGameDataContainer ? _inGameDataContainer->ActiveWall().Value() : nullptr;
            if (wall && IsHardDrill(wall->Type()))
            {
                // The saw reaches the rock at the normal easing first, then bites slowly.
                const float arrival = _boerSettings ? _boerSettings->ArrivalTime : 0.0f;
                TaskExtensions::InvokeWithDelay(
                    GetWorld(), arrival,
                    [this]
                    {
                        // Without settings the current power is kept.
                        _sawLerpPower = _boerSettings ? _boerSettings->HardSawLerpPower : _sawLerpPower;
                        BlendTo(HARD_DRILL_BLEND);
                    },
                    TaskUtil::RefreshToken(_delayToken));
            }
            else
            {
                _sawLerpPower = normal;
                BlendTo(EASY_DRILL_BLEND);
            }
        }
        else
        {
            _sawLerpPower = normal;
            // On release the saw goes back to the waiting point instead of staying at the last
            // position sent to Move.
            if (_boerController && _boerController->ActiveSawPoint())
                _expectedPosition = _boerController->ActiveSawPoint()->Position();
            BlendTo(IDLE_BLEND);
        }
    }
    // Outside the active check, so the chips also stop when the drill has already become inactive.
    ToggleParticles(isWorking);
}

void Saw::ToggleParticles(bool isOn)
{
    if (!isOn)
    {
        // Cancels a start that is still pending: a release 0.1 s after the press would otherwise
        // be followed by chips at 0.25 s.
        TaskUtil::CancelToken(_fxToken);
        for (engine::ParticleSystem* particles : _particles)
            particles->Stop();
        return;
    }
    TaskExtensions::InvokeWithDelay(
        GetWorld(), PARTICLES_DELAY,
        [this]
        {
            for (engine::ParticleSystem* particles : _particles)
                particles->Play();
        },
        TaskUtil::RefreshToken(_fxToken));
}

void Saw::BlendTo(float value)
{
    // Recorded even without a model, because OnActivatorDrilled reads it to choose the haptic.
    _blendValue = value;
    if (!_currentModel)
        return;
    BoerSawModel* model = _currentModel;
    // Starts from the model's present value, so a blend that interrupts another does not jump.
    // From 0.4 to 1.0, the halfway point of a linear curve gives 0.7.
    const float from = model->CurrentValue();
    const float time = _sawSettings ? _sawSettings->AnimationBlendTime : 0.0f;
    // Replaced before the instant branch as well, so an older blend cannot go on writing over the
    // new value.
    engine::CancellationToken token = TaskUtil::RefreshToken(_token);
    if (time <= 0.0f)
    {
        model->SetupAnimationValue(value);
        return;
    }
    auto step = [model, from, value](float p)
    { model->SetupAnimationValue(from + (value - from) * engine::math::Clamp01(p)); };
    TaskExtensions::Lerp(GetWorld(), step, time, _sawSettings ? &_sawSettings->AnimationBlendCurve : nullptr,
                         token)
        .Forget();
}

// With no active wall, the easing power and the chip material stay as they were.
void Saw::OnActiveWallChanged(Wall* wall)
{
    if (!wall)
        return;
    const bool hard = IsHardDrill(wall->Type());
    if (_boerSettings)
        _sawLerpPower = hard ? _boerSettings->HardSawLerpPower : _boerSettings->SawLerpPower;
    SetStoneMaterial(wall->Type());
}

void Saw::SetStoneMaterial(ExtractiveResourceType type)
{
    // Stored before the lookup, so a kind without a visual config is not looked up again on each
    // hit.
    _lastDrilledResource = type;
    const ResourceVisualConfig* visual =
        _resourceSettings ? _resourceSettings->GetResourceVisualConfig(type) : nullptr;
    if (!visual)
        return;
    _stoneMaterial = visual->FxMaterial;
    if (_stoneMaterialSink)
        _stoneMaterialSink(_stoneMaterial);
}

void Saw::OnActivatorDrilled()
{
    Drilled.Raise(_blendValue);
    if (_hapticFeedbackManager)
    {
        // Exact comparison works here because BlendTo stores the constants it is given unchanged.
        // The idle and parked blends trigger no haptic.
        if (_blendValue == EASY_DRILL_BLEND)
            _hapticFeedbackManager->Trigger(HapticType::Light);
        else if (_blendValue == HARD_DRILL_BLEND)
            _hapticFeedbackManager->Trigger(HapticType::Mid);
    }
    // A wall can hold kinds other than its own type, so the chips follow what was actually drilled
    // and change only when the kind does.
    if (_activator && _activator->DrilledResourceType() != _lastDrilledResource)
        SetStoneMaterial(_activator->DrilledResourceType());
}
} // namespace game
