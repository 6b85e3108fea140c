#pragma once
#include "game/shared/IntRange.h"
#include "game/shared/RewardType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace engine
{
class Random;
}

namespace game
{
// What a conversion, a gift or a day's completion pays: a fixed count of one currency, or a count
// drawn afresh from a range on every read.
struct RewardItem
{
    game::RewardType RewardType = game::RewardType::Coin;
    bool IsInRange = false;
    std::int32_t Count = 0;
    IntRange CountRange;

    RewardItem() = default;
    RewardItem(game::RewardType rewardType, std::int32_t count);
    RewardItem(game::RewardType rewardType, IntRange countRange);
    RewardItem(game::RewardType rewardType, bool isInRange, std::int32_t count, IntRange countRange);

    // A fresh draw in [CountRange.Min, CountRange.Max) when ranged, else Count.
    std::int32_t RewardCount(engine::Random& random) const;

    bool operator==(const RewardItem&) const = default;
};

// Written with a "RewardCount" member that readers ignore; for a ranged item it holds the lowest
// count of the range (the writer has no random source to draw from).
void to_json(nlohmann::json& json, const RewardItem& item);
void from_json(const nlohmann::json& json, RewardItem& item);
} // namespace game
