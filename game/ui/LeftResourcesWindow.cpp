/*
 * Lists the money left in the level and pays it out in return for a rewarded advert. OnShow fills
 * the rows from GetLeftMoney, and Claim asks for the amounts again once the advert has succeeded.
 * Closing and a successful claim both lead to ResultWindow, while a failed advert leaves the popup
 * open.
 */
#include "game/ui/LeftResourcesWindow.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "game/infrastructure/CalculateHelper.h"
#include "game/shell/LevelController.h"
#include "game/shell/ResourceController.h"
#include "game/ui/AdvertisingAccess.h"
#include "game/ui/ResultWindow.h"

namespace game
{
namespace
{
// Gives null if the data, the level or its controller is absent, so callers need a single check.
ResourceController* ResourcesOf(InGameDataContainer* data)
{
    LevelController* level = data ? data->LevelController() : nullptr;
    return level ? level->GetResourceController() : nullptr;
}
} // namespace

void LeftResourcesWindow::Construct(IUser* user, UISystem& uiSystem, InGameDataContainer* dataContainer,
                                    IAnalyticsService* analyticsService)
{
    Window::Construct(user, uiSystem);
    _dataContainer = dataContainer;
    _analyticsService = analyticsService;
}

void LeftResourcesWindow::Start()
{
    Window::Start();
    if (_claimButton)
        _claimButton->Clicked.Add([this] { Claim(); });
    if (_closeButton)
        _closeButton->Clicked.Add([this] { System().ShowWindow<ResultWindow>(); });
}

void LeftResourcesWindow::OnShow()
{
    Window::OnShow();
    std::map<RewardType, int> left;
    // With no resource controller the map stays empty and each row below counts as zero.
    if (ResourceController* resources = ResourcesOf(_dataContainer))
        left = resources->GetLeftMoney();
    for (const CurrencyPreset& preset : _currencyPresets)
    {
        // A type missing from the map counts as 0. If the map holds only 25 coins, the coin group
        // is shown with 25 and the other groups are hidden.
        const auto it = left.find(preset.RewardType);
        const int count = it == left.end() ? 0 : it->second;
        if (preset._group)
            preset._group->SetActive(count > 0);
        if (preset._countLabel)
            preset._countLabel->SetText(CalculateHelper::FormatNumber(count));
    }
    // Reported each time the popup is shown, whether or not the player goes on to watch.
    if (_analyticsService)
        _analyticsService->SuggestedRewardedAd(PLACEMENT);
    // The claim button shows the advert price (CurrencyType Ads, count 0) once the price buttons exist.
}

void LeftResourcesWindow::Claim()
{
    AdvertisingAccess::ShowRewarded(_advertisingService, PLACEMENT,
                                    [this](bool success)
                                    {
                                        if (!success)
                                            return; // no advert: the popup stays
                                        // Fetched inside the callback because the level may have
                                        // changed while the advert was running.
                                        ResourceController* resources = ResourcesOf(_dataContainer);
                                        if (resources && _user)
                                        {
                                            // A separate map is walked, so claiming a reward
                                            // cannot disturb the loop.
                                            const std::map<RewardType, int> left = resources->GetLeftMoney();
                                            for (const auto& [type, count] : left)
                                                _user->ClaimReward(RewardItem(type, count));
                                        }
                                        // Reached even when nothing could be paid, so the player
                                        // is not stuck in the popup after the advert.
                                        System().ShowWindow<ResultWindow>();
                                    });
}
} // namespace game
