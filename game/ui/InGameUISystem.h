#pragma once
// The level's HUD: the markers that follow the loader, the drill and the refuelling building, and
// five reusable floating reward texts. It fades out under the museum, the shop and the settings.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/shell/InGameDataContainer.h"

namespace engine::ui
{
class CanvasGroup;
}

namespace game
{
class UIAnnouncer;
class UIBoerBuildingHud;
class UIPlayerHud;
class UIRefuelingBuildingHud;
class UIHud;
class Window;

class InGameUISystem : public engine::Component
{
public:
    static constexpr int MaxAnnouncerCount = 5;
    // Makes one announcer under the given parent (its spawn template).
    using AnnouncerTemplate = std::function<UIAnnouncer&(engine::Transform& parent)>;

    void Construct(CameraController* cameraController, PlayerController* playerController,
                   InGameDataContainer* dataContainer);

    struct Parts
    {
        UIPlayerHud* playerHud = nullptr;
        UIRefuelingBuildingHud* refuelingBuildingHud = nullptr;
        UIHud* museumBuildingHud = nullptr; // the museum's ring joins with the museum building
        UIBoerBuildingHud* boerBuildingHud = nullptr;
        AnnouncerTemplate uiAnnouncerTemplate;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void ShowAnnouncer(engine::Vec3 position, const std::string& text, engine::Color color);
    engine::Vec2 GetViewportPosition(engine::Vec3 world) const;
    const std::array<UIAnnouncer*, MaxAnnouncerCount>& Announcers() const { return _announcers; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void CheckCapacity();
    void OnWindowShown(Window& window);
    void OnWindowHidden(Window& window);
    static bool HidesTheHud(Window& window);

    Parts _parts;
    std::array<UIAnnouncer*, MaxAnnouncerCount> _announcers{};
    SubscriptionContainer _container;
    engine::Subscription _shown;
    engine::Subscription _hidden;
    CameraController* _cameraController = nullptr;
    PlayerController* _playerController = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
};
} // namespace game
