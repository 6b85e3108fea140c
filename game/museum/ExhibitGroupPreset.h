#pragma once
#include <string>
#include <vector>

#include "game/museum/ExhibitPreset.h"
#include "game/shared/ExhibitGroupType.h"

namespace game
{
// A hall of the museum: its exhibits in display order.
struct ExhibitGroupPreset
{
    ExhibitGroupType Type = ExhibitGroupType::Dinosaurs;
    std::string GroupName;
    std::vector<ExhibitPreset> ExhibitPresets;
};
} // namespace game
