#pragma once
#include "game/shared/RewardItem.h"

namespace game
{
class ICollectable;

// A produced coin or gem: what flies to the loader and what it pays.
class IRewardResource
{
public:
    virtual ~IRewardResource() = default;
    virtual ICollectable& Collectable() = 0;
    virtual game::RewardItem RewardItem() = 0;
};
} // namespace game
