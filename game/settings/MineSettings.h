#pragma once
#include "engine/tween/AnimationCurve.h"
#include "game/shared/PriceData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game
{
// The mine's designer values. Holds what the balance configuration reads and replaces (the
// fallbacks of the remote mine values and the purchase price); the mine's own Parts add the rest.
class MineSettings
{
public:
    static constexpr const char* ASSET_NAME = "MineSettings";

    // Reads the file's designer values; a member of the wrong kind is reported and keeps its value.
    // The price list is read as the remote document is (a list that cannot be read is kept).
    void ReadJson(const nlohmann::json& json);
    // Replaces UnlockPriceData with the document's price list when it reads as one; otherwise the
    // list stays. Returns whether it was replaced.
    bool ConvertJsonToConfig(std::string_view jsonData);
    // Writes the price list, quote-escaped, into FormattedJsonData for the dashboard.
    void ConvertConfigToJson();

    std::int32_t UnlockLevelIndex = 2;    // fallback of I_MINE_UNLOCK_LEVEL_INDEX
    float FuelCapacity = 100.0f;          // fallback of F_MINE_FUEL_CAPACITY
    float FuelValueAtGameStartup = 15.0f; // fallback of F_MINE_FUEL_VALUE_GAME_STARTUP
    float FuelTickDelay = 4.6f;           // seconds; fallback of F_MINE_FUEL_TICK_DELAY
    // The purchase price, one entry per currency, in the order the unlock zone takes them.
    std::vector<PriceData> UnlockPriceData{PriceData(CurrencyType::Coin, 40000.0f),
                                           PriceData(CurrencyType::Gem, 100.0f)};
    std::string FormattedJsonData;
    // The mine's output pieces: units per piece and their ride along the conveyor.
    std::int32_t ResourceCountInSingleModel = 1;
    float ConveyorMovementSpeed = 1.5f;           // units per second
    float ConveyorSecondPartMovementSpeed = 3.0f; // units per second
    float ConveyorRotationSpeed = 540.0f;         // degrees per second
    // The unlock zone: the pause before currency flows, the interval between two flying items, and
    // how long a full delivery of one currency takes.
    float DelayBeforeDeliveryCurrency = 0.5f;
    float SpawnCurrencyItemDelay = 0.05f;
    float FullDeliveryTime = 2.5f;
    // Relative size of the flying items over one delivery (0..1).
    engine::AnimationCurve DistributeCurrencyCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    // Seconds between two pieces handed from the output stack to a collector.
    float ResourceTransferDelay = 0.08f;
    // The conveyor belt's material (render library name) and its texture scroll speed.
    std::string ScrollMaterial = "MineBelt";
    float ScrollSpeed = 0.6f;
};
} // namespace game
