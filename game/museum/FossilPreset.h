#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/shared/ExhibitType.h"
#include "game/shared/FossilPartType.h"

namespace game
{
// One part of an exhibit: the template a wall spawns it from, which exhibit and part the template
// makes, and where the part sits on the skeleton.
struct FossilPreset
{
    std::string FossilResource; // spawn template name
    ExhibitType Type = ExhibitType::Mammoth;
    FossilPartType PartType = FossilPartType::Part0;
    engine::Vec3 LocalPosition{0.0f, 0.0f, 0.0f};
};
} // namespace game
