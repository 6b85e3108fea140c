#pragma once
// The window while the drill is manned: the fuel gauge with its needle and percentage, the
// low-fuel warning, the "more power" badge on hard rock, encouragements, and the way back to the
// loader.
#include <functional>

#include "game/config/IRemoteConfigService.h"
#include "game/progress/IProgressData.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/Window.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class UIScreenAnnouncer;

class BoerWindow : public Window
{
public:
    static constexpr const char* _fuelLevelFormat = "{0}%";
    static constexpr const char* BACK_PLACEMENT = "ad_interstitial_instant_button_boer_back";
    // The manned drill's fuel, 0..1 (the drill hands this over when it is boarded).
    using FuelSource = std::function<float()>;

    void Construct(IUser* user, UISystem& uiSystem, InGameDataContainer* dataContainer,
                   IProgressData* progressData, UIIntermissionController* intermissionController,
                   IRemoteConfigService* remoteConfigService);
    bool IsPopup() const override { return false; }

    struct Parts
    {
        engine::ui::Button* button = nullptr; // back
        engine::Transform* fuelLevel = nullptr;
        // The gauge's arc, filled to the tank's level: the canvas draws no rotated needle.
        engine::ui::Image* fuelArc = nullptr;
        engine::ui::Label* fuelLevelLabel = nullptr;
        float fuelLevelRotationSpeed = 6.0f;
        engine::GameObject* lowFuelGroup = nullptr;
        engine::GameObject* morePowerGroup = nullptr;
        engine::ui::Button* settingsButton = nullptr;
        UIScreenAnnouncer* announcer = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetFuelSource(FuelSource fuel) { _fuel = std::move(fuel); }

    // The gauge for a tank filled to n (0..1).
    void GaugeUpdate(float n);
    // The saw works (isWorking) on rock that is hard for it (isHardRock).
    void OnWorking(bool isWorking, bool isHardRock);
    // A new wall is reached while the saw works.
    void OnWallReached(bool isHardRock);
    float TargetAngle() const { return _targetAngle; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnShow() override;
    void Update() override;

private:
    float NormalizedFuel() const;
    void OnBack();

    Parts _parts;
    float _targetAngle = -90.0f;
    bool _isFirstOpen = true;
    bool _isWorking = false;
    FuelSource _fuel;
    InGameDataContainer* _dataContainer = nullptr;
    IProgressData* _progressData = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
};
} // namespace game
