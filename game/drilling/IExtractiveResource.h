#pragma once
#include "game/shared/ExtractiveResourceType.h"

namespace game
{
class ICollectable;

// What a carrier stores and the converter counts: a piece of one rock kind worth some units.
class IExtractiveResource
{
public:
    virtual ~IExtractiveResource() = default;
    virtual ICollectable& Collectable() = 0;
    virtual ExtractiveResourceType Type() const = 0;
    virtual int ResourceCount() const = 0;
};
} // namespace game
