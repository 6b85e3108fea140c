#pragma once
#include <vector>

#include "game/shared/IntRange.h"
#include "game/shared/RewardItem.h"

namespace game
{
// One currency of a gift, and into how many pickups it is split ([Min, Max) drawn each time).
struct GiftCurrencyPreset
{
    game::RewardItem RewardItem;
    IntRange PickupCount{1, 2};
};

// What the museum pays out: for each delivered part, and for a completed exhibit.
struct GiftPreset
{
    std::vector<GiftCurrencyPreset> CurrencyPresets;
};
} // namespace game
