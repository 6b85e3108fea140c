/*
 * Shows the state of the manned drill and leads back out of it. OnEnable subscribes to the current
 * drill, so that fuel changes reach GaugeUpdate and changes of work or wall reach OnWorking and
 * OnWallReached. GaugeUpdate sets the arc and label at once but only stores the needle's target
 * angle; Update then turns the needle towards it frame by frame.
 */
#include "game/ui/BoerWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Saw.h"
#include "game/drilling/Wall.h"
#include "game/shared/TutorialType.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UIScreenAnnouncer.h"

namespace game
{
void BoerWindow::Construct(IUser* user, UISystem& uiSystem, InGameDataContainer* dataContainer,
                           IProgressData* progressData, UIIntermissionController* intermissionController,
                           IRemoteConfigService* remoteConfigService)
{
    Window::Construct(user, uiSystem);
    _dataContainer = dataContainer;
    _progressData = progressData;
    _intermissionController = intermissionController;
    _remoteConfigService = remoteConfigService;
}

void BoerWindow::SetParts(const Parts& parts)
{
    _parts = parts;
    SetBackButton(nullptr); // the drill's back button has its own step, not the window system's way back
}

void BoerWindow::Start()
{
    Window::Start();
    SetTicking(engine::Tick::Frame);
    if (_parts.button)
        _parts.button->Clicked.Add([this] { OnBack(); });
    if (_parts.settingsButton)
        _parts.settingsButton->Clicked.Add([this] { System().ShowWindow<SettingsPopup>(); });
}

void BoerWindow::OnEnable()
{
    Window::OnEnable();
    // The drill is read once, so it must be set before the window is enabled; a later one is
    // picked up at the next OnEnable.
    BoerController* boer = _dataContainer ? _dataContainer->CurrentBoer().Value() : nullptr;
    if (!boer)
        return;
    // With no wall or no saw the rock counts as not hard, which keeps the badge hidden.
    auto hardRock = [this, boer](Wall* wall)
    { return wall && boer->GetSaw() && boer->GetSaw()->IsHardDrill(wall->Type()); };
    // The raw fuel amount is ignored and the normalized value read instead, since the gauge
    // expects 0 to 1.
    _container.Subscribe(boer->Fuel(),
                         [this, boer](const float&) { GaugeUpdate(boer->NormalizedFuelValue()); });
    _container.Subscribe(boer->IsWorking(), [this, hardRock](const bool& working)
                         { OnWorking(working, hardRock(_dataContainer->ActiveWall().Value())); });
    if (_dataContainer->ActiveWall().Value())
        _container.Subscribe(_dataContainer->ActiveWall(),
                             [this, hardRock](Wall* const& wall)
                             {
                                 if (wall)
                                     OnWallReached(hardRock(wall));
                             });
}

float BoerWindow::NormalizedFuel() const
{
    // Sources in order of precedence: the function handed over on boarding, the current drill,
    // then the saved fuel. A saved 30 against an initial 120 shows as 0.25.
    if (_fuel)
        return _fuel();
    if (BoerController* boer = _dataContainer ? _dataContainer->CurrentBoer().Value() : nullptr)
        return boer->NormalizedFuelValue();
    // Before a drill reports its tank: the stored fuel against the tank a new player starts with.
    if (_progressData && _remoteConfigService && _remoteConfigService->BoerInitialFuelValue() > 0.0f)
        return std::clamp(_progressData->Fuel() / _remoteConfigService->BoerInitialFuelValue(), 0.0f, 1.0f);
    return 0.0f;
}

void BoerWindow::OnShow()
{
    Window::OnShow();
    if (_parts.button)
    {
        // On the first opening the back button stays hidden until the initial tutorial is done;
        // missing progress data counts as not done. Later openings show it regardless.
        const bool tutorialDone = _progressData && _progressData->IsTutorialCompleted(TutorialType::Initial);
        _parts.button->Owner().SetActive(!_isFirstOpen || tutorialDone);
    }
    GaugeUpdate(NormalizedFuel());
    // Update leaves the needle alone while there is no drill, so it is put straight at its target
    // here.
    if (_parts.fuelLevel && !(_dataContainer && _dataContainer->CurrentBoer().Value()))
        _parts.fuelLevel->SetLocalRotation(engine::math::Euler({0.0f, 0.0f, _targetAngle}));
    _isFirstOpen = false;
    // The drill's offer list is refreshed here once the offers exist.
}

void BoerWindow::GaugeUpdate(float n)
{
    const float lowFuel = _remoteConfigService ? _remoteConfigService->BoerLowFuelPercentage() : 0.0f;
    if (_parts.lowFuelGroup)
        _parts.lowFuelGroup->SetActive(n <= lowFuel);
    // A full tank gives -90 degrees, a half-full one 0 and an empty one 90; the clamp keeps the
    // needle on the dial.
    _targetAngle = std::clamp(1.0f - n, 0.0f, 1.0f) * 180.0f - 90.0f;
    if (_parts.fuelArc)
        _parts.fuelArc->SetFillAmount(0.5f * std::clamp(n, 0.0f, 1.0f)); // the upper half of the dial
    // Truncated, not rounded: 0.999 reads 99%, so 100% appears only for a full tank.
    if (_parts.fuelLevelLabel)
        _parts.fuelLevelLabel->SetText(
            TextFormat::Format(_fuelLevelFormat, static_cast<int>(std::trunc(n * 100.0f))));
}

void BoerWindow::OnWorking(bool isWorking, bool isHardRock)
{
    // Remembered for OnWallReached, which ignores walls reached while the saw is idle.
    _isWorking = isWorking;
    if (_parts.morePowerGroup)
        _parts.morePowerGroup->SetActive(isWorking && isHardRock);
}

void BoerWindow::OnWallReached(bool isHardRock)
{
    if (!_isWorking)
        return;
    if (_parts.morePowerGroup)
        _parts.morePowerGroup->SetActive(isHardRock);
    if (_parts.announcer)
        _parts.announcer->ShowAnnouncer();
}

void BoerWindow::Update()
{
    if (!_parts.fuelLevel || !_dataContainer || !_dataContainer->CurrentBoer().Value())
        return;
    // The share of the remaining turn made this frame: speed 6 and a 0.02 s frame give 0.12. The
    // upper limit of 1 stops a long frame from overshooting the target.
    const float blend =
        std::clamp(_parts.fuelLevelRotationSpeed * GetWorld().GetTime().DeltaTime(), 0.0f, 1.0f);
    const engine::Quat target = engine::math::Euler({0.0f, 0.0f, _targetAngle});
    _parts.fuelLevel->SetLocalRotation(engine::math::Slerp(_parts.fuelLevel->LocalRotation(), target, blend));
}

void BoerWindow::OnBack()
{
    // The drill is left whether or not an advert follows.
    if (_dataContainer)
        _dataContainer->SetBoer(nullptr);
    if (_remoteConfigService && _remoteConfigService->AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK() &&
        _intermissionController)
        _intermissionController->TryShowInterstitial(BACK_PLACEMENT, true);
}
} // namespace game
