/*
 * Turns a perk stage into a JSON object holding one PerkLevels array and back, leaving each level
 * to PerkLevel's own converters.
 */
#include "game/config/PerkStage.h"

#include "game/shared/JsonFields.h"

namespace game
{
void to_json(nlohmann::json& json, const PerkStage& stage)
{
    json = nlohmann::json{{"PerkLevels", stage.PerkLevels}};
}

void from_json(const nlohmann::json& json, PerkStage& stage)
{
    json::RequireObject(json, "PerkStage");
    json::ReadMember(json, "PerkLevels", stage.PerkLevels);
}
} // namespace game
