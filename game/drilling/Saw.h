#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/shared/ExtractiveResourceType.h"
// Complete types for the container's injection of Construct.
#include "game/config/IRemoteConfigService.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/progress/IUser.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/SawSettings.h"
#include "game/shell/InGameDataContainer.h"

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game
{
class BoerController;
class BoerSawModel;
class BoerSettings;
class HapticFeedbackManager;
class IRemoteConfigService;
class IUser;
class InGameDataContainer;
class ParticlesManager;
class ResourceSettings;
class SawFractureActivator;
class SawSettings;
class UpgradeSettings;
class Wall;

// The drill's spinning saw: eases toward where the drill sends it, parks when the drill is left,
// spins harder on rock, shows the model of the current saw stage and turns each hit of its cutting
// zone into a pulse, a notification for the camera and the colour of the stone chips.
class Saw : public engine::Component
{
public:
    static constexpr float PARKED_BLEND = 0.0f;
    static constexpr float IDLE_BLEND = 0.25f;
    static constexpr float EASY_DRILL_BLEND = 0.5f;
    static constexpr float HARD_DRILL_BLEND = 1.0f;

    void Construct(IUser& user, BoerSettings& boerSettings, SawSettings& sawSettings,
                   ResourceSettings& resourceSettings, UpgradeSettings& upgradeSettings,
                   InGameDataContainer& inGameDataContainer, HapticFeedbackManager* hapticFeedbackManager,
                   ParticlesManager* particlesManager, IRemoteConfigService* remoteConfigService);

    // Scene wiring.
    void SetParts(SawFractureActivator* activator, engine::ParticleSystem* stoneSystem,
                  std::vector<BoerSawModel*> levelModels, engine::Transform* ikTargetTransform,
                  engine::GameObject* wheelFastener);
    // Turns a rock kind's chip material name into the chips' look (the scene knows the materials).
    void SetStoneMaterialSink(std::function<void(const std::string&)> sink)
    {
        _stoneMaterialSink = std::move(sink);
    }

    engine::Event<float> Drilled; // the blend value at the hit

    void Setup(BoerController& boerController);
    void Move(engine::Vec3 position);
    bool IsSawing() const;
    bool IsHardDrill(ExtractiveResourceType type) const;

    SawFractureActivator* Activator() const { return _activator; }
    float BlendValue() const { return _blendValue; }
    float SawLerpPower() const { return _sawLerpPower; }
    engine::Vec3 ExpectedPosition() const { return _expectedPosition; }
    BoerSawModel* CurrentModel() const { return _currentModel; }
    const std::string& StoneMaterial() const { return _stoneMaterial; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool IsDrillActive() const;
    bool IsDrillWorking() const;
    void RefreshSize();
    void RefreshModel();
    void OnActiveChanged(bool isActive);
    void OnWorkingChanged(bool isWorking);
    void OnActiveWallChanged(Wall* wall);
    void OnActivatorDrilled();
    void BlendTo(float value);
    void ToggleParticles(bool isOn);
    void SetStoneMaterial(ExtractiveResourceType type);

    SawFractureActivator* _activator = nullptr;
    engine::ParticleSystem* _stoneSystem = nullptr;
    std::vector<BoerSawModel*> _levelModels;
    engine::Transform* _ikTargetTransform = nullptr;
    engine::GameObject* _wheelFastener = nullptr;
    std::function<void(const std::string&)> _stoneMaterialSink;

    float _blendValue = PARKED_BLEND;
    float _sawLerpPower = 0.0f;
    engine::Vec3 _expectedPosition{0.0f};
    ExtractiveResourceType _lastDrilledResource = ExtractiveResourceType::Granite_1;
    std::vector<engine::ParticleSystem*> _particles;
    BoerSawModel* _currentModel = nullptr;
    BoerController* _boerController = nullptr;
    std::string _stoneMaterial;
    std::optional<engine::CancellationSource> _token;      // the spin blend
    std::optional<engine::CancellationSource> _delayToken; // the switch to hard-rock easing
    std::optional<engine::CancellationSource> _fxToken;    // the chips' delayed start

    IUser* _user = nullptr;
    BoerSettings* _boerSettings = nullptr;
    SawSettings* _sawSettings = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    ParticlesManager* _particlesManager = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    SubscriptionContainer _container;
    engine::Subscription _activatorDrilled;
};
} // namespace game
