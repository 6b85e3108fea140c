/*
 * Tells gems from other resource kinds; Gem alone returns true.
 */
#pragma once
#include "game/shared/ExtractiveResourceType.h"

namespace game
{
class ExtractiveResourceTypeHelper
{
public:
    static bool IsGem(ExtractiveResourceType type) { return type == ExtractiveResourceType::Gem; }
};
} // namespace game
