#pragma once
// The museum's exhibits and their fossil parts, as the designer lays them out, with the timing and
// looks of handing parts over. Loaded from assets/settings/ExhibitSettings.json.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/museum/ExhibitGroupPreset.h"
#include "game/transit/CollectableMovementSettings.h"

namespace game
{
class ExhibitSettings
{
public:
    static constexpr const char* ASSET_NAME = "ExhibitSettings";

    // Reads the file's values; a member of the wrong kind is reported and keeps its value, and a
    // group list that cannot be read keeps the groups already held.
    void ReadJson(const nlohmann::json& json);

    // First match, or null.
    const ExhibitGroupPreset* GetExhibitGroupPreset(ExhibitGroupType groupType) const;
    const ExhibitPreset* GetExhibitPreset(ExhibitType type) const;
    const FossilPreset* GetFossilPreset(ExhibitType type, FossilPartType part) const;

    std::vector<ExhibitGroupPreset> ExhibitGroupPresets;
    float FossilDeliveryDelay = 0.25f; // seconds between two parts handed over
    game::CollectableMovementSettings CollectableMovementSettings;
    engine::Vec3 ThrowDirection{0.0f, 1.0f, 1.0f};
    game::ThrowSettings ThrowSettings;
    std::string ActiveMaterial = "FossilBone";
    std::string DisabledMaterial = "FossilGhost";
};
} // namespace game
