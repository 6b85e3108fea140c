/*
 * Declares a tab that can be reused for different groups and leaves the choice of the selected one
 * to its owner. The owner listens to Clicked, decides, and calls Refresh on its tabs with the
 * result. Parts and services are plain pointers the tab does not delete.
 */
#pragma once
// A tab of the upgrade window: one upgrade group, lit while selected.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "game/shared/UpgradeGroupType.h"

// Complete types for the container's injection of Construct.
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class AudioManager;
class HapticFeedbackManager;
class UpgradeSettings;

class UITab : public engine::Component
{
public:
    // Carries the tab's own group, and is raised only while the tab is not selected.
    engine::Event<UpgradeGroupType> Clicked;

    // Audio and haptics may be null; a press then simply goes without them.
    void Construct(UpgradeSettings& upgradeSettings, AudioManager* audioManager,
                   HapticFeedbackManager* hapticFeedbackManager);

    // Shows the tab with the group's icon and name.
    void Setup(UpgradeGroupType groupType);
    // Has to be called on the tab losing the selection as well as on the one gaining it, since
    // each keeps its own flag.
    void Refresh(UpgradeGroupType selectedGroupType);
    // Deactivates the object but leaves group and selection as they were; Setup shows it again.
    void Hide();
    // The press, as the button raises it.
    void OnClicked();

    UpgradeGroupType GroupType() const { return _groupType; }
    // State as of the last Refresh; neither Setup nor a press changes it.
    bool IsSelected() const { return _isSelected; }

    // Scene building.
    void SetParts(engine::ui::Button* button, engine::GameObject* activeGroup,
                  engine::GameObject* disabledGroup, engine::ui::Label* groupLabel,
                  engine::ui::Image* groupImage)
    {
        // Parts may be null. The button has to be set before Start, which is where the press is
        // connected.
        _button = button;
        _activeGroup = activeGroup;
        _disabledGroup = disabledGroup;
        _groupLabel = groupLabel;
        _groupImage = groupImage;
    }
    void SetColors(engine::Color activeColor, engine::Color disabledColor)
    {
        // Only stored here; the icon takes the new colour at the next Refresh.
        _activeColor = activeColor;
        _disabledColor = disabledColor;
    }

protected:
    void Start() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::GameObject* _activeGroup = nullptr;
    engine::Color _activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::GameObject* _disabledGroup = nullptr;
    engine::Color _disabledColor{0.55f, 0.5f, 0.45f, 1.0f};
    engine::ui::Label* _groupLabel = nullptr;
    engine::ui::Image* _groupImage = nullptr;
    bool _isSelected = false;
    UpgradeGroupType _groupType = UpgradeGroupType::Boer;
    UpgradeSettings* _upgradeSettings = nullptr;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
};
} // namespace game
