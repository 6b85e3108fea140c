/*
 * Declares the row's parts, its services and the calls that drive it. The scene builder hands over
 * the parts through SetTexts and SetGroups, Construct supplies the services, and Preload then
 * creates the pips. After that Setup and Hide may alternate freely, since they reuse the same
 * objects. The services and parts are held as plain pointers that the row does not delete.
 */
#pragma once
// One row of the upgrade window: a perk's picture, name and description, its level within the
// current stage as lit pips, what the next level adds, and the button that buys it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"

// Complete types for the container's injection of Construct.
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/progress/IUser.h"
#include "game/services/IAdvertisingService.h"
#include "game/services/IAnalyticsService.h"
#include "game/ui/UISystem.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class AudioManager;
class HapticFeedbackManager;
class IAdvertisingService;
class IAnalyticsService;
class IUser;
class UIPerkLevelStage;
class UISystem;
class UIUniversalButton;
class UpgradeSettings;
struct UpgradePerkConfig;

class UIPerkItem : public engine::Component
{
public:
    // Both the size of the pip array and the loop bound in Preload and SetupStages. A stage with
    // more levels than this shows only the first 15 pips.
    static constexpr int _maxLevelUpgradeCount = 15;
    // Filled with the stage number counted from 1, so stage index 0 reads "LVL. 1".
    static constexpr const char* _mkFormat = "LVL. {0}";
    static constexpr const char* _percentageFormat = "(+{0:0.0}%)";
    // Replaces the stage text once the perk has no further level.
    static constexpr const char* MAX_TEXT = "MAX";
    // Takes the ad placement first and the perk's name second.
    static constexpr const char* SUGGESTED_ADVERT_FORMAT = "{0}_{1}";
    // Name under which Preload asks the world's templates for a pip.
    static constexpr const char* LEVEL_STAGE_TEMPLATE = "UpgradePerkLevelStage";
    // How long an effect without particle systems stays active; one with particles uses its
    // computed lifetime.
    static constexpr float UPGRADE_FX_SECONDS = 1.0f;

    // Audio and haptics may be null and are then skipped on purchase. The references are kept as
    // pointers, so their objects must outlive the row.
    void Construct(IUser& user, UpgradeSettings& upgradeSettings, AudioManager* audioManager,
                   HapticFeedbackManager* hapticFeedbackManager, IAnalyticsService& analyticsService,
                   IAdvertisingService& advertisingService, UISystem* uiSystem);

    // Makes the row's level pips once.
    void Preload();
    // Switches the row on and fills it for this perk, or hides it when the perk has no config or
    // no stages.
    void Setup(UpgradeGroupType groupType, UpgradePerkType perkType);
    // Deactivates the whole row but keeps its pips and the last perk; Setup brings it back.
    void Hide();

    // "(+2.9%)": the next level's gain over the whole range of the perk.
    static std::string PercentageText(float currentValue, float nextValue, float firstValue, float lastValue);

    // The perk of the latest Setup, even if that call ended by hiding the row; before the first
    // one, just the default below.
    UpgradePerkType PerkType() const { return _perkType; }
    UpgradeGroupType GroupType() const { return _groupType; }
    // Entries are null until Preload has run, so callers have to check them.
    const std::array<UIPerkLevelStage*, _maxLevelUpgradeCount>& LevelStages() const { return _levelStages; }
    // Null when the row was built without a price button.
    UIUniversalButton* PriceButton() const { return _priceGroup; }

    // Scene building.
    void SetTexts(engine::ui::Image* perkIcon, engine::ui::Label* perkName,
                  engine::ui::Label* perkDescription, engine::ui::Label* perkPercentageLabel,
                  engine::ui::Label* mkLabel)
    {
        // Each of these may be null; Setup and SetupPrice test a part before writing to it.
        _perkIcon = perkIcon;
        _perkName = perkName;
        _perkDescription = perkDescription;
        _perkPercentageLabel = perkPercentageLabel;
        _mkLabel = mkLabel;
    }
    void SetGroups(engine::GameObject* levelStageParent, engine::GameObject* newGroup,
                   engine::GameObject* updateGroup, engine::GameObject* maxGroup,
                   UIUniversalButton* priceGroup, engine::GameObject* upgradeFx)
    {
        // Without this parent Preload puts the pips directly under the row.
        _levelStageParent = levelStageParent;
        _newGroup = newGroup;
        _updateGroup = updateGroup;
        _maxGroup = maxGroup;
        _priceGroup = priceGroup;
        _upgradeFx = upgradeFx;
    }

private:
    void SetupPrice(const UpgradePerkConfig& config, int level);
    void SetupStages(const UpgradePerkConfig& config, int level, int stageIndex, int perkIndex);
    void Purchase(CurrencyType currencyType, int levelBefore);
    void PlayUpgradeFx();

    engine::ui::Image* _perkIcon = nullptr;
    engine::ui::Label* _perkName = nullptr;
    engine::ui::Label* _perkDescription = nullptr;
    engine::ui::Label* _perkPercentageLabel = nullptr;
    engine::ui::Label* _mkLabel = nullptr;
    engine::GameObject* _levelStageParent = nullptr;
    engine::GameObject* _newGroup = nullptr;
    engine::GameObject* _updateGroup = nullptr;
    engine::GameObject* _maxGroup = nullptr;
    UIUniversalButton* _priceGroup = nullptr;
    engine::GameObject* _upgradeFx = nullptr;

    UpgradeGroupType _groupType = UpgradeGroupType::Boer;
    UpgradePerkType _perkType = UpgradePerkType::SawDamage;
    std::array<UIPerkLevelStage*, _maxLevelUpgradeCount> _levelStages{};

    IUser* _user = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    UISystem* _uiSystem = nullptr;
};
} // namespace game
