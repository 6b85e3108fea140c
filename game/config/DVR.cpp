/*
 * Ties the remote document variables to their shipped files and lists the keys of the whole table.
 * A document's default is read from the file named by its key, and that text is then offered to
 * the SDK as the fallback.
 */
#include "game/config/DVR.h"

#include "game/config/BalanceAssets.h"

#include <array>

namespace game
{
std::string RemoteDocumentVariable::Default() const
{
    return BalanceAssets::BuiltInDocument(Key);
}

std::string RemoteDocumentVariable::Value(const IPublisherRemoteValues& sdk) const
{
    // Default() is evaluated before the SDK is asked, so the file is read on every call, even when
    // a remote value exists.
    return sdk.GetString(Key, Default());
}

namespace
{
// Kept by hand in the order of the declarations in DVR.h. The compiler does not notice a missing
// entry, so a new variable has to be added here as well.
constexpr std::array KEYS{
    DVR::AD_INTERSTITIAL_GAME_IDLE_NO_INPUT.Key,
    DVR::AD_INTERSTITIAL_CONVERTOR_START.Key,
    DVR::AD_INTERSTITIAL_FUEL_ZERO.Key,
    DVR::AD_INTERSTITIAL_UPGRADE_CLOSE.Key,
    DVR::AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY.Key,
    DVR::AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE.Key,
    DVR::AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK.Key,
    DVR::INTERSTITIAL_AFTER_RV_TIMER.Key,
    DVR::INTERSTITIAL_TIMER.Key,
    DVR::FIRST_INTER_DELAY.Key,
    DVR::RATE_US_AFTER_LEVEL.Key,
    DVR::AD_BANNER.Key,
    DVR::PROPOSAL_SETTINGS.Key,
    DVR::BOER_PROPOSAL_SUGGEST_FUEL.Key,
    DVR::BOER_LOW_FUEL_PERCENTAGE.Key,
    DVR::BOER_TICK_DELAY.Key,
    DVR::BOER_FUEL_SPENDING_PER_TICK.Key,
    DVR::BOER_INITIAL_FUEL_VALUE.Key,
    DVR::MINE_FUEL_TICK_DELAY.Key,
    DVR::MINE_FUEL_VALUE_GAME_STARTUP.Key,
    DVR::MINE_FUEL_CAPACITY.Key,
    DVR::MINE_UNLOCK_PRICE.Key,
    DVR::MINE_UNLOCK_LEVEL_INDEX.Key,
    DVR::SAW_DAMAGE_HEALTH_COEF.Key,
    DVR::MUSEUM_UNLOCK_LEVEL.Key,
    DVR::WALL_ROCK_COUNT.Key,
    DVR::RESOURCE_SETTINGS.Key,
    DVR::UPGRADE_SETTINGS.Key,
    DVR::LEVEL_SETTINGS.Key,
};

} // namespace

std::span<const std::string_view> DVR::Keys()
{
    // The span views an array with static storage, so it stays valid for the whole run.
    return KEYS;
}
} // namespace game
