/*
 * Runs the zone where fuel is handed over and the drill is boarded. OnInteract splits visitors in
 * two: a worker with a fuel container is remembered and gives its fuel, while the player starts
 * BoardAsync, a timed hold that ends by storing the drill in the InGameDataContainer and opening
 * BoerWindow. OnExit undoes either state and cancels the hold through _token. Fuel changes from
 * the controller drive the labels, groups and zone colours, and can call on the remembered worker
 * again.
 */
#include "game/drilling/BoerTriggerArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/WallContainer.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/player/PlayerController.h"
#include "game/settings/BuildingSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelController.h"
#include "game/ui/BoerWindow.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UISystem.h"

namespace game
{
void BoerTriggerArea::Construct(UISystem* uiSystem, InGameDataContainer& inGameDataContainer,
                                BuildingSettings* buildingSettings)
{
    _uiSystem = uiSystem;
    _inGameDataContainer = &inGameDataContainer;
    _buildingSettings = buildingSettings;
}

void BoerTriggerArea::SetParts(Parts parts)
{
    _parts = parts;
}

// Null until Construct has run, so an OnEnable before that skips the wall subscription.
WallContainer* BoerTriggerArea::Walls() const
{
    return _inGameDataContainer ? _inGameDataContainer->WallContainer() : nullptr;
}

bool BoerTriggerArea::IsPlayer(const IBackpack& backpack) const
{
    return _inGameDataContainer &&
           static_cast<const IBackpack*>(_inGameDataContainer->PlayerController()) == &backpack;
}

void BoerTriggerArea::OnEnable()
{
    if (_parts.BoerController)
        _container.Subscribe(_parts.BoerController->Fuel(),
                             [this](const float& fuel) { OnFuelChanged(fuel); });
    if (WallContainer* walls = Walls())
        _container.Subscribe(walls->Walls().ObserveRemove(),
                             [this](const engine::CollectionRemoveEvent<Wall*>&) { RefreshVisibility(); });
}

void BoerTriggerArea::OnDisable()
{
    _container.FreeAllSubscribers();
}

void BoerTriggerArea::OnDestroy()
{
    TaskUtil::CancelToken(_token);
}

// Covers a row that is already empty at start, when no removal event would follow.
void BoerTriggerArea::Start()
{
    RefreshVisibility();
}

void BoerTriggerArea::RefreshVisibility()
{
    // Once the row is down the drill has nothing left to cut: the area goes away.
    WallContainer* walls = Walls();
    if (walls && walls->Walls().Count() == 0)
        Owner().SetActive(false);
}

void BoerTriggerArea::OnInteract(IBackpack& backpack)
{
    if (!backpack.FuelContainer() && !IsPlayer(backpack))
        return;
    if (!IsPlayer(backpack))
    {
        // The fuel worker only brings barrels.
        _workerBackpack = &backpack;
        if (_parts.BoerController)
            _parts.BoerController->TryFillFuel(backpack);
        return;
    }
    const double now = GetWorld().GetTime().RealtimeSinceStartup();
    LevelController* level = _inGameDataContainer ? _inGameDataContainer->LevelController() : nullptr;
    // OnExit sets _nextInteractionTime to its own time plus InteractionDelay, and an equal time is
    // still refused: a player who leaves at 10.0 can board again only after 10.5.
    if (_isInteracted || (level && level->IsFinished()) || now <= _nextInteractionTime ||
        !_parts.BoerController)
        return;
    if (_parts.BoerController->TryActivateBoer())
        BoardAsync(TaskUtil::RefreshToken(_token)).Forget();
    else
        ActivateTried.Raise();
    // Set after a failed attempt too, so ActivateTried is raised once per stay even if OnInteract
    // is called again; OnExit clears it.
    _isInteracted = true;
}

void BoerTriggerArea::OnExit(IBackpack& backpack)
{
    if (IsPlayer(backpack))
    {
        _isInteracted = false;
        _nextInteractionTime = GetWorld().GetTime().RealtimeSinceStartup() + InteractionDelay;
        TaskUtil::CancelToken(_token);
        // The hold resets the progress itself only when it completes, so leaving early has to
        // clear it here.
        if (_inGameDataContainer)
            _inGameDataContainer->SetBoerNormalizedProgress(0.0f);
        return;
    }
    // Another visitor leaving must not make the area forget the worker who is still inside.
    if (_workerBackpack == &backpack)
        _workerBackpack = nullptr;
}

engine::Task<> BoerTriggerArea::BoardAsync(engine::CancellationToken token)
{
    engine::World& world = GetWorld();
    const float delay = _buildingSettings ? _buildingSettings->ActivationDelay : 0.0f;
    float elapsed = 0.0f;
    // With no settings or a zero delay the loop is skipped, so elapsed / delay never divides by
    // zero. A delay of 0.5 with steps of 0.02 reports 0.04 after the first step.
    while (elapsed < delay)
    {
        co_await world.Tasks().NextStep(token);
        elapsed += world.GetTime().FixedDeltaTime();
        if (_inGameDataContainer)
            _inGameDataContainer->SetBoerNormalizedProgress(engine::math::Clamp01(elapsed / delay));
    }
    if (!_inGameDataContainer)
        co_return;
    _inGameDataContainer->SetBoerNormalizedProgress(0.0f);
    _inGameDataContainer->SetBoer(_parts.BoerController);
    if (_uiSystem)
        _uiSystem->ShowWindow<BoerWindow>();
}

void BoerTriggerArea::OnFuelChanged(float fuel)
{
    const float capacity = _parts.BoerController ? _parts.BoerController->FuelCapacity() : 0.0f;
    _fuelLabel = TextFormat::Format(FuelFormat, static_cast<int>(fuel));
    // Both casts drop the fraction: fuel 39.9 of 60 shows 39 and 66%. A zero capacity gives 0%.
    const int percentage = capacity > 0.0f ? static_cast<int>(fuel / capacity * 100.0f) : 0;
    _fuelLabelPercentage = TextFormat::Format(MaxFuelFormat, percentage);
    const bool hasFuel = fuel > 0.0f;
    if (_parts.NoFuelGroup)
        _parts.NoFuelGroup->SetActive(!hasFuel);
    if (_parts.FuelGroup)
        _parts.FuelGroup->SetActive(hasFuel);
    if (_parts.ZoneFill)
        _parts.ZoneFill->SetTint(hasFuel ? _parts.ActiveZoneColor : _parts.DisabledZoneColor);
    if (_parts.ZoneStroke)
        _parts.ZoneStroke->SetTint(hasFuel ? _parts.ActiveStrokeColor : _parts.DisabledStrokeColor);
    // A worker who stays in the area tops the tank up once it is down to 90%: with a capacity of
    // 100, fuel 95 is left alone and fuel 80 triggers a fill.
    if (capacity > 0.0f && fuel / capacity <= 0.9f && _workerBackpack && _parts.BoerController)
        _parts.BoerController->TryFillFuel(*_workerBackpack);
}
} // namespace game
