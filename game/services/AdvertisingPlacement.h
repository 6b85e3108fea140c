/*
 * Gathers the advert placement names as compile-time strings, so that callers share one spelling
 * and a mistyped name fails to compile instead of going out with a request.
 */
#pragma once
// The placement names sent with every advert request: each says where in the game it comes from.

namespace game
{
// Everything is static, so no instance is needed. The constants can be renamed freely within the
// game, but the string values are what leaves it: changing one makes its requests arrive under a
// different name.
class AdvertisingPlacement
{
public:
    // Rewarded adverts, watched by choice for a benefit.
    static constexpr const char* RewardedShopItemPlacement = "ad_rewarded_shop_item";
    static constexpr const char* RewardedTrailerPlacement = "ad_rewarded_trailer";
    static constexpr const char* RewardedMinecartPlacement = "ad_rewarded_minecart";
    // Constant and value are worded differently here, so search for both when tracing this
    // placement.
    static constexpr const char* RewardedResultClaimLeftMoneyPlacement = "ad_rewarded_level_left_money";
    static constexpr const char* RewardedProposalStoneTruckPlacement = "ad_rewarded_stone_truck";
    static constexpr const char* RewardedProposalMoneyTruckPlacement = "ad_rewarded_money_truck";
    static constexpr const char* RewardedFreeUpgradePlacement = "ad_rewarded_free_upgrade";
    static constexpr const char* RewardedBoerFuelMaxPlacement = "ad_rewarded_boer_fuel_max";
    static constexpr const char* RewardedWallTNTPlacement = "ad_rewarded_wall_tnt";
    static constexpr const char* RewardedSawDamageUpgradePlacement = "ad_rewarded_saw_damage_upgrade";
    static constexpr const char* RewardedIncreaseLadleCapacityPlacement =
        "ad_rewarded_increase_ladle_capacity";
    static constexpr const char* RewardedLadleMagnetPlacement = "ad_rewarded_ladle_magnet";
    static constexpr const char* RewardedMoneyConvertDoublePlacement = "ad_rewarded_money_convert_double";
    static constexpr const char* RewardedMoneyConvertTriplePlacement = "ad_rewarded_money_convert_triple";
    static constexpr const char* RewardedExhibitGiftPlacement = "ad_rewarded_exhibit_gift";
    static constexpr const char* RewardedShopFreeCoinsPlacement = "ad_rewarded_shop_free_coins";

    // Interstitial adverts, shown between moments of play.
    static constexpr const char* InterstitialButtonBoerBackPlacement =
        "ad_interstitial_instant_button_boer_back";
    // The word "instant" occurs in the values for boer back, settings close and next day, but not
    // in their constants, so a value cannot be derived from its constant's name.
    static constexpr const char* InterstitialSettingsClosePlacement =
        "ad_interstitial_instant_settings_close";
    static constexpr const char* InterstitialNextDayPlacement = "ad_interstitial_instant_button_next_day";
    static constexpr const char* InterstitialUpgradeClosePlacement = "ad_interstitial_upgrade_close";
    static constexpr const char* InterstitialFuelZeroPlacement = "ad_interstitial_fuel_zero";
    // The value is spelled "convertor", unlike the constant; the value is what gets sent.
    static constexpr const char* InterstitialConverterStartPlacement = "ad_interstitial_convertor_start";
    static constexpr const char* InterstitialGameIdlePlacement = "ad_interstitial_game_idle_no_input";
    static constexpr const char* InterstitialMuseumClosePlacement = "ad_interstitial_museum_close";
};
} // namespace game
