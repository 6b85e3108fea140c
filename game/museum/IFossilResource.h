#pragma once
#include "game/shared/ExhibitType.h"
#include "game/shared/FossilPartType.h"

namespace game
{
class ICollectable;

// A fossil part object: which exhibit and part it is, and how a carrier picks it up.
class IFossilResource
{
public:
    virtual ~IFossilResource() = default;
    virtual ICollectable& Collectable() = 0;
    virtual ExhibitType Type() const = 0;
    virtual FossilPartType PartType() const = 0;
};
} // namespace game
