/*
 * Fills a reusable upgrade row from the player's level and the perk's config, and carries out the
 * purchase. Preload makes the pips, so it has to run before Setup for them to appear. Setup finds
 * the current stage, then hands over to SetupPrice and SetupStages. SetupPrice binds Purchase to
 * the button together with the currency and level shown at that moment. Purchase does not redraw
 * the row itself; the new level comes in with a later Setup.
 */
#include "game/ui/UIPerkItem.h"

#include <cmath>
#include <cstdio>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticleUtility.h"
#include "game/progress/IUser.h"
#include "game/services/AdvertisingPlacement.h"
#include "game/services/IAdvertisingService.h"
#include "game/services/IAnalyticsService.h"
#include "game/shared/EnumNames.h"
#include "game/shared/PriceData.h"
#include "game/ui/ButtonHelper.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UIPerkLevelStage.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UpgradeIcons.h"

namespace game
{
namespace
{
// Accepts null, so a row may be built without some of its groups.
void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
} // namespace

void UIPerkItem::Construct(IUser& user, UpgradeSettings& upgradeSettings, AudioManager* audioManager,
                           HapticFeedbackManager* hapticFeedbackManager, IAnalyticsService& analyticsService,
                           IAdvertisingService& advertisingService, UISystem* uiSystem)
{
    _user = &user;
    _upgradeSettings = &upgradeSettings;
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
    _analyticsService = &analyticsService;
    _advertisingService = &advertisingService;
    _uiSystem = uiSystem;
}

// Makes the full set of pips up front; SetupStages later only shows or hides them. A second call
// would add another set under the same parent and drop the pointers to the first.
void UIPerkItem::Preload()
{
    engine::Transform* parent =
        _levelStageParent ? &_levelStageParent->GetTransform() : &Owner().GetTransform();
    for (auto& stage : _levelStages)
    {
        engine::GameObject* pip = GetWorld().Templates().Instantiate(LEVEL_STAGE_TEMPLATE, parent);
        // Stays null when there is no instance or it lacks the component; SetupStages skips such
        // slots.
        stage = pip ? pip->GetComponent<UIPerkLevelStage>() : nullptr;
    }
    // PlayUpgradeFx ignores an effect that is already active, so one left on here would block the
    // first play.
    if (_upgradeFx)
        _upgradeFx->SetActive(false);
}

std::string UIPerkItem::PercentageText(float currentValue, float nextValue, float firstValue, float lastValue)
{
    // With first 10, last 50, current 20 and next 25 the share is 5 / 40 * 100, shown as (+12.5%).
    // Equal ends give 0.0 instead of a division by zero.
    const float range = lastValue - firstValue;
    const float share = range == 0.0f ? 0.0f : (nextValue - currentValue) / range * 100.0f;
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", static_cast<double>(share));
    return TextFormat::Format("(+{0}%)", std::string(number));
}

// Needs Construct first: the settings and the user are read without a null check. Can be called
// again to show another perk or a new level in the same row.
void UIPerkItem::Setup(UpgradeGroupType groupType, UpgradePerkType perkType)
{
    _groupType = groupType;
    _perkType = perkType;
    Owner().SetActive(true);
    const UpgradePerkConfig* config = _upgradeSettings->GetUpgradePerkConfig(groupType, perkType);
    // SetupStages indexes PerkStages, so a perk without stages has to leave here, with its row
    // switched off again.
    if (!config || config->PerkStages.empty())
    {
        Hide();
        return;
    }
    const int level = _user->GetUpgradeLevel(perkType);
    int stageIndex = 0;
    int perkIndex = 0;
    config->CurrentStage(level, stageIndex, perkIndex);

    const UpgradePerkVisualConfig* visual = _upgradeSettings->GetUpgradePerkVisualConfig(groupType, perkType);
    if (_perkIcon)
        UpgradeIcons::Apply(*_perkIcon, visual ? visual->Icon : std::string(),
                            UpgradeIcons::PerkIcon(perkType));
    if (_perkName)
        _perkName->SetText(visual ? visual->Name : EnumToString(perkType));
    if (_perkDescription)
        _perkDescription->SetText(visual ? visual->Description : std::string());

    // Levels count from 0, so with a MaxPerkLevel() of 10 level 8 can still be raised and level 9
    // shows MAX. SetupPrice reads level + 1 and relies on this check.
    const bool upgradable = level < config->MaxPerkLevel() - 1;
    SetShown(_maxGroup, !upgradable);
    SetShown(_newGroup, upgradable);
    if (_perkPercentageLabel)
        _perkPercentageLabel->Owner().SetActive(upgradable);
    if (_mkLabel)
        _mkLabel->SetText(upgradable ? TextFormat::Format(_mkFormat, stageIndex + 1) : MAX_TEXT);

    if (upgradable)
        SetupPrice(*config, level);
    else if (_priceGroup)
        _priceGroup->Hide();
    SetupStages(*config, level, stageIndex, perkIndex);
}

void UIPerkItem::SetupPrice(const UpgradePerkConfig& config, int level)
{
    if (_perkPercentageLabel)
    {
        // The gain is measured on the plain config values; only the price below goes through the
        // lookup that takes the user into account.
        _perkPercentageLabel->SetText(PercentageText(
            config.GetLevelUpgrade(level).PerkValue, config.GetLevelUpgrade(level + 1).PerkValue,
            config.GetLevelUpgrade(0).PerkValue, config.GetLastUpgrade().PerkValue));
    }
    // The price belongs to the level being bought, not to the one already owned.
    const PerkLevel price = config.GetModifiedLevelUpgrade(level + 1, *_user);
    if (price.CurrencyType == CurrencyType::Ads)
    {
        _analyticsService->SuggestedRewardedAd(
            TextFormat::Format(SUGGESTED_ADVERT_FORMAT, {AdvertisingPlacement::RewardedFreeUpgradePlacement,
                                                         EnumToString(_perkType)}));
    }
    if (!_priceGroup)
        return;
    const CurrencyType currency = price.CurrencyType;
    // Currency and level are copied, so the press reports what the row showed when it was set up.
    // The callback also holds this row, which must outlive it.
    auto purchase = [this, currency, level] { Purchase(currency, level); };
    _priceGroup->Setup(PriceData(currency, static_cast<float>(price.UpgradeCost)),
                       ButtonHelper::Callback(currency, purchase, _user, _uiSystem, price.UpgradeCost,
                                              _advertisingService,
                                              AdvertisingPlacement::RewardedFreeUpgradePlacement));
}

void UIPerkItem::SetupStages(const UpgradePerkConfig& config, int level, int stageIndex, int perkIndex)
{
    // The first stage's level 0 is the starting value: it is never bought and has no pip.
    const int firstOffset = stageIndex == 0 ? 1 : 0;
    // A first stage of 5 levels shows 4 pips, and perkIndex 2 lights pips 0 and 1. A later stage
    // of 5 shows all 5, and perkIndex 0 already lights the first.
    const int shown = static_cast<int>(config.PerkStages[stageIndex].PerkLevels.size()) - firstOffset;
    for (int i = 0; i < _maxLevelUpgradeCount; ++i)
    {
        UIPerkLevelStage* pip = _levelStages[i];
        if (!pip)
            continue;
        if (i < shown)
            pip->Setup(i <= perkIndex - firstOffset);
        else
            pip->Hide();
    }
    // Looks one level ahead: the group appears only when the next level falls into a later stage.
    int nextStage = 0;
    int nextIndex = 0;
    config.CurrentStage(level + 1, nextStage, nextIndex);
    SetShown(_updateGroup, nextStage > stageIndex);
}

void UIPerkItem::Hide()
{
    Owner().SetActive(false);
}

void UIPerkItem::Purchase(CurrencyType currencyType, int levelBefore)
{
    if (currencyType == CurrencyType::Coin)
        PlayUpgradeFx();
    // Tracked before Upgrade raises the level, in step with the levelBefore that is passed along.
    _analyticsService->TrackUpgrade(_perkType, currencyType, levelBefore);
    _user->Upgrade(_perkType);
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Mid);
    if (_audioManager)
        _audioManager->Play2DSound(SoundType::UIUpgradeBuy);
}

void UIPerkItem::PlayUpgradeFx()
{
    // A purchase made while the effect is still up does not restart it; the delayed switch-off
    // below makes it playable again.
    if (!_upgradeFx || _upgradeFx->IsActiveSelf())
        return;
    _upgradeFx->SetActive(true);
    engine::GameObject* fx = _upgradeFx;
    // An effect made of other things than particles stays up for a fixed moment.
    const bool hasParticles = !fx->GetComponentsInChildren<engine::ParticleSystem>(true).empty();
    const float lifetime = hasParticles ? ParticleUtility::CalculateMaxLifetime(*fx) : UPGRADE_FX_SECONDS;
    ComponentExtensions::InvokeWithDelay(*this, lifetime, [fx] { fx->SetActive(false); });
}
} // namespace game
