/*
 * Declares the table of remote variables as compile-time constants, each pairing a key with the
 * value used when the publisher has none. Scalar variables carry their default here, while
 * document variables carry only a key and take their default from the balance file of that name.
 * Keys() exposes the same keys as one list, which DVR.cpp fills separately, so a new variable
 * needs an entry in both places.
 */
#pragma once
#include "game/config/RemoteVariable.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game
{
// The remote variables of the game with their keys and built-in defaults, in the dashboard's
// order. The key's prefix gives the type: B_ boolean, I_ 32-bit integer, F_ floating point
// (double in the SDK), S_ text.
class DVR
{
public:
    // Static constexpr members are implicitly inline, so the header can be included anywhere
    // without a separate definition, and DVR.cpp can build its key array at compile time.
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_GAME_IDLE_NO_INPUT{
        "B_AD_INTERSTITIAL_GAME_IDLE_NO_INPUT", true};
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_CONVERTOR_START{"B_AD_INTERSTITIAL_CONVERTOR_START",
                                                                          true};
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_FUEL_ZERO{"B_AD_INTERSTITIAL_FUEL_ZERO", true};
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_UPGRADE_CLOSE{"B_AD_INTERSTITIAL_UPGRADE_CLOSE",
                                                                        true};
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY{
        "B_AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY", true};
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE{
        "B_AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE", true};
    static constexpr RemoteVariable<bool> AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK{
        "B_AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK", true};
    // The three timers are in seconds. Their defaults of 100, 90 and 150 compare with the fixed
    // 80, 60 and 120 that DefaultRemoteConfigService answers.
    static constexpr RemoteVariable<std::int32_t> INTERSTITIAL_AFTER_RV_TIMER{"I_INTERSTITIAL_AFTER_RV_TIMER",
                                                                              100};
    static constexpr RemoteVariable<std::int32_t> INTERSTITIAL_TIMER{"I_INTERSTITIAL_TIMER", 90};
    static constexpr RemoteVariable<std::int32_t> FIRST_INTER_DELAY{"I_FIRST_INTER_DELAY", 150};
    static constexpr RemoteVariable<std::int32_t> RATE_US_AFTER_LEVEL{"I_RATE_US_AFTER_LEVEL", 1};
    static constexpr RemoteVariable<bool> AD_BANNER{"B_AD_BANNER", true};
    // No default text stands here: RemoteDocumentVariable::Default() reads
    // S_PROPOSAL_SETTINGS.json from the balance folder. Renaming the key therefore means renaming
    // the file too.
    static constexpr RemoteDocumentVariable PROPOSAL_SETTINGS{"S_PROPOSAL_SETTINGS"};
    // A fraction from 0 to 1, not a percentage, as is the low fuel value below. Both are doubles
    // here, while IRemoteConfigService hands them out as floats.
    static constexpr RemoteVariable<double> BOER_PROPOSAL_SUGGEST_FUEL{"F_BOER_PROPOSAL_SUGGEST_FUEL", 0.23};
    static constexpr RemoteVariable<double> BOER_LOW_FUEL_PERCENTAGE{"F_BOER_LOW_FUEL_PERCENTAGE", 0.18};
    static constexpr RemoteVariable<double> BOER_TICK_DELAY{"F_BOER_TICK_DELAY", 0.2};
    static constexpr RemoteVariable<double> BOER_FUEL_SPENDING_PER_TICK{"F_BOER_FUEL_SPENDING_PER_TICK", 1.0};
    static constexpr RemoteVariable<double> BOER_INITIAL_FUEL_VALUE{"F_BOER_INITIAL_FUEL_VALUE", 110.0};
    static constexpr RemoteVariable<double> MINE_FUEL_TICK_DELAY{"F_MINE_FUEL_TICK_DELAY", 4.6};
    static constexpr RemoteVariable<double> MINE_FUEL_VALUE_GAME_STARTUP{"F_MINE_FUEL_VALUE_GAME_STARTUP",
                                                                         15.0};
    static constexpr RemoteVariable<double> MINE_FUEL_CAPACITY{"F_MINE_FUEL_CAPACITY", 100.0};
    static constexpr RemoteDocumentVariable MINE_UNLOCK_PRICE{"S_MINE_UNLOCK_PRICE"};
    // Level indices start at 0, which LevelSettings gives to the tutorial, so index 2 is the
    // second day after it.
    static constexpr RemoteVariable<std::int32_t> MINE_UNLOCK_LEVEL_INDEX{"I_MINE_UNLOCK_LEVEL_INDEX", 2};
    static constexpr RemoteVariable<double> SAW_DAMAGE_HEALTH_COEF{"F_SAW_DAMAGE_HEALTH_COEF", 14.0};
    static constexpr RemoteVariable<std::int32_t> MUSEUM_UNLOCK_LEVEL{"I_MUSEUM_UNLOCK_LEVEL", 1};
    static constexpr RemoteVariable<std::int32_t> WALL_ROCK_COUNT{"I_WALL_ROCK_COUNT", 75};
    static constexpr RemoteDocumentVariable RESOURCE_SETTINGS{"S_RESOURCE_SETTINGS"};
    static constexpr RemoteDocumentVariable UPGRADE_SETTINGS{"S_UPGRADE_SETTINGS"};
    // LevelSettings.cpp spells this key out as a literal, both for loading the shipped document
    // and for reporting an unreadable one. A rename has to cover those places and the file as
    // well.
    static constexpr RemoteDocumentVariable LEVEL_SETTINGS{"S_LEVEL_SETTINGS"};

    // Every key in the table's order (for the dashboard and for checks that none is forgotten).
    static std::span<const std::string_view> Keys();
};
} // namespace game
