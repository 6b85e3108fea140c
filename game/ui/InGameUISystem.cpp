/*
 * Refreshes the HUD markers at each fixed step, shows the player's marker while the backpack has
 * no room, and reuses a fixed set of announcers for floating texts. Awake hands this system to the
 * markers and fills the announcer array, so SetParts must come first. Backpack and window events
 * reach CheckCapacity and the canvas alpha through subscriptions that OnEnable makes and OnDisable
 * drops.
 */
#include "game/ui/InGameUISystem.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/transit/BackpackResourceController.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIAnnouncer.h"
#include "game/ui/UIBoerBuildingHud.h"
#include "game/ui/UIPlayerHud.h"
#include "game/ui/UIRefuelingBuildingHud.h"
#include "game/ui/Window.h"

namespace game
{
void InGameUISystem::Construct(CameraController* cameraController, PlayerController* playerController,
                               InGameDataContainer* dataContainer)
{
    // Camera and player controllers may be null; each use then asks the data container for them.
    _cameraController = cameraController;
    _playerController = playerController;
    _dataContainer = dataContainer;
}

void InGameUISystem::Awake()
{
    SetTicking(engine::Tick::Step);
    // Starts hidden; CheckCapacity brings it up when the backpack is full.
    if (_parts.playerHud)
        _parts.playerHud->Hide();
    // The casts give the list a single element type; the museum marker is already a UIHud pointer.
    for (UIHud* hud :
         {static_cast<UIHud*>(_parts.playerHud), static_cast<UIHud*>(_parts.refuelingBuildingHud),
          _parts.museumBuildingHud, static_cast<UIHud*>(_parts.boerBuildingHud)})
    {
        if (hud)
            hud->Setup(*this);
    }
    // Without a template the array stays null, and ShowAnnouncer passes over null entries.
    if (!_parts.uiAnnouncerTemplate)
        return;
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    // Each announcer is hidden at once because being inactive is what marks it as free.
    for (UIAnnouncer*& announcer : _announcers)
    {
        announcer = &_parts.uiAnnouncerTemplate(GetTransform());
        announcer->Hide();
    }
}

void InGameUISystem::OnEnable()
{
    // These events belong to the Window class, not to one window, so the handlers hear about all
    // windows.
    _shown = Window::Shown.Subscribe([this](Window& window) { OnWindowShown(window); });
    _hidden = Window::Hidden.Subscribe([this](Window& window) { OnWindowHidden(window); });
    ComponentExtensions::InvokeWithFrameDelay(
        *this,
        [this]
        {
            // Resolved a frame later, when the level's objects have had time to register the
            // player.
            PlayerController* player = _playerController
                                           ? _playerController
                                           : (_dataContainer ? _dataContainer->PlayerController() : nullptr);
            BackpackResourceController* resources = player ? player->Backpack().ResourceContainer() : nullptr;
            if (!resources)
                return;
            _container.Subscribe(resources->ResourcesCount(), [this](const int&) { CheckCapacity(); });
            // A new backpack can add room without changing the resource count, so it needs its own
            // trigger to hide the marker again.
            _container.Subscribe(resources->ResourceBackpacks().ObserveAdd(),
                                 [this](const engine::CollectionAddEvent<IResourceBackpack*>&)
                                 { CheckCapacity(); });
            // The doubled-capacity offer's start and end run the check too, once the offers exist.
        });
}

void InGameUISystem::OnDisable()
{
    _shown = {};
    _hidden = {};
    _container.FreeAllSubscribers();
}

void InGameUISystem::CheckCapacity()
{
    PlayerController* player = _playerController
                                   ? _playerController
                                   : (_dataContainer ? _dataContainer->PlayerController() : nullptr);
    BackpackResourceController* resources = player ? player->Backpack().ResourceContainer() : nullptr;
    if (!resources || !_parts.playerHud)
        return;
    // CanCollect takes this as an argument, but only its yes or no matters here.
    IResourceBackpack* room = nullptr;
    if (resources->CanCollect(room))
        _parts.playerHud->Hide();
    else
        _parts.playerHud->Activate();
}

bool InGameUISystem::HidesTheHud(Window& window)
{
    // The museum's and the shop's windows join this list with their features.
    return dynamic_cast<SettingsPopup*>(&window) != nullptr;
}

void InGameUISystem::OnWindowShown(Window& window)
{
    // Only the alpha changes, so the markers stay active and keep refreshing while unseen. Showing
    // a window that does not hide the HUD also brings it back.
    if (_parts.canvasGroup)
        _parts.canvasGroup->SetAlpha(HidesTheHud(window) ? 0.0f : 1.0f);
}

void InGameUISystem::OnWindowHidden(Window& window)
{
    // Other windows are ignored: closing one of them must not reveal the HUD while the settings
    // are still open.
    if (_parts.canvasGroup && HidesTheHud(window))
        _parts.canvasGroup->SetAlpha(1.0f);
}

void InGameUISystem::FixedUpdate()
{
    for (UIHud* hud :
         {static_cast<UIHud*>(_parts.playerHud), static_cast<UIHud*>(_parts.refuelingBuildingHud),
          _parts.museumBuildingHud, static_cast<UIHud*>(_parts.boerBuildingHud)})
    {
        if (hud)
            hud->Refresh();
    }
    for (UIAnnouncer* announcer : _announcers)
    {
        // Free announcers are skipped, as they have nothing on screen to move.
        if (announcer && announcer->IsActive())
            announcer->Refresh();
    }
}

void InGameUISystem::ShowAnnouncer(engine::Vec3 position, const std::string& text, engine::Color color)
{
    for (UIAnnouncer* announcer : _announcers)
    {
        // Takes the first free announcer and returns, so one call uses one entry.
        if (announcer && !announcer->IsActive())
        {
            announcer->Setup(*this, position, text, color);
            return;
        }
    }
    // All five are on screen: the text is dropped.
}

engine::Vec2 InGameUISystem::GetViewportPosition(engine::Vec3 world) const
{
    // An own camera controller wins even if its camera is null; the container is asked only when
    // there is no own controller.
    engine::Camera* camera = _cameraController ? _cameraController->Camera()
                                               : (_dataContainer && _dataContainer->CameraController()
                                                      ? _dataContainer->CameraController()->Camera()
                                                      : nullptr);
    // With no camera the answer is the middle of the viewport, so callers always get a usable
    // position.
    if (!camera)
        return engine::Vec2{0.5f};
    const engine::Vec3 viewport = camera->WorldToViewportPoint(world);
    // The depth in z is dropped.
    return {viewport.x, viewport.y};
}
} // namespace game
