/*
 * Builds rewards with a fixed or a ranged count, works out the count to pay and converts rewards
 * to and from JSON. IsInRange decides which of Count and CountRange applies.
 */
#include "game/shared/RewardItem.h"

#include "engine/core/Random.h"
#include "game/shared/JsonFields.h"

namespace game
{
// The type is qualified because the member RewardType hides it inside the class.
RewardItem::RewardItem(game::RewardType rewardType, std::int32_t count) : RewardType(rewardType), Count(count)
{
}

// Count stays 0 and is not read while IsInRange is true.
RewardItem::RewardItem(game::RewardType rewardType, IntRange countRange)
    : RewardType(rewardType), IsInRange(true), CountRange(countRange)
{
}

RewardItem::RewardItem(game::RewardType rewardType, bool isInRange, std::int32_t count, IntRange countRange)
    : RewardType(rewardType), IsInRange(isInRange), Count(count), CountRange(countRange)
{
}

std::int32_t RewardItem::RewardCount(engine::Random& random) const
{
    // Only a ranged item uses the random source, so a caller that needs one amount twice must keep
    // the result.
    return IsInRange ? CountRange.InRangeValue(random) : Count;
}

void to_json(nlohmann::json& json, const RewardItem& item)
{
    // Both counts are written, even the one not in use, so reading back restores an equal item. A
    // range of 5 to 10 gives "RewardCount" 5.
    json = nlohmann::json{{"RewardType", item.RewardType},
                          {"IsInRange", item.IsInRange},
                          {"Count", item.Count},
                          {"CountRange", item.CountRange},
                          {"RewardCount", item.IsInRange ? item.CountRange.Min : item.Count}};
}

void from_json(const nlohmann::json& json, RewardItem& item)
{
    json::RequireObject(json, "RewardItem");
    json::ReadMember(json, "RewardType", item.RewardType);
    json::ReadMember(json, "IsInRange", item.IsInRange);
    json::ReadMember(json, "Count", item.Count);
    json::ReadMember(json, "CountRange", item.CountRange);
}
} // namespace game
