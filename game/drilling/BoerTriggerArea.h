#pragma once
#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "game/economy/InteractableBuilding.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/transit/IBackpack.h"
// Complete types for the container's injection of Construct.
#include "game/settings/BuildingSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/UISystem.h"

namespace engine
{
class GameObject;
class MeshRenderer;
} // namespace engine

namespace game
{
class BoerController;
class BuildingSettings;
class InGameDataContainer;
class LevelController;
class UISystem;
class WallContainer;

// The drill's loading area: the loader that waits in it hands its barrels to the drill and, after
// a short hold, takes the drill's controls. Its board shows the tank's fuel and its zone lights up
// while there is fuel to work with.
class BoerTriggerArea : public InteractableBuilding<IBackpack>
{
public:
    static constexpr float InteractionDelay = 0.5f;
    static constexpr const char* FuelFormat = "<b>{0}</b> <size=50%><cspace=.06em>G";
    static constexpr const char* MaxFuelFormat = "{0}%";

    struct Parts
    {
        game::BoerController* BoerController = nullptr;
        engine::GameObject* NoFuelGroup = nullptr;
        engine::GameObject* FuelGroup = nullptr;
        engine::MeshRenderer* ZoneFill = nullptr;
        engine::MeshRenderer* ZoneStroke = nullptr;
        engine::Color ActiveZoneColor{0.35f, 0.85f, 0.4f, 0.55f};
        engine::Color DisabledZoneColor{0.9f, 0.3f, 0.25f, 0.45f};
        engine::Color ActiveStrokeColor{0.95f, 1.0f, 0.95f, 1.0f};
        engine::Color DisabledStrokeColor{1.0f, 0.75f, 0.7f, 1.0f};
    };

    void Construct(UISystem* uiSystem, InGameDataContainer& inGameDataContainer,
                   BuildingSettings* buildingSettings);
    void SetParts(Parts parts);

    engine::Event<> ActivateTried; // the loader tried to board without fuel

    const std::string& FuelLabel() const { return _fuelLabel; }
    const std::string& FuelLabelPercentage() const { return _fuelLabelPercentage; }
    bool IsInteracted() const { return _isInteracted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnInteract(IBackpack& backpack) override;
    void OnExit(IBackpack& backpack) override;

private:
    bool IsPlayer(const IBackpack& backpack) const;
    void RefreshVisibility();
    void OnFuelChanged(float fuel);
    engine::Task<> BoardAsync(engine::CancellationToken token);
    WallContainer* Walls() const;

    Parts _parts;
    std::string _fuelLabel;
    std::string _fuelLabelPercentage;
    bool _isInteracted = false;
    double _nextInteractionTime = 0.0;
    IBackpack* _workerBackpack = nullptr;
    std::optional<engine::CancellationSource> _token;
    UISystem* _uiSystem = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    BuildingSettings* _buildingSettings = nullptr;
    SubscriptionContainer _container;
};
} // namespace game
