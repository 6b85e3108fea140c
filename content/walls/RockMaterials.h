#pragma once
// The look of each rock kind: a colour and a pattern a player tells apart at a glance, shared by
// every piece of that kind.
#include <array>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "game/shared/ExtractiveResourceType.h"

namespace content
{
class RockMaterials
{
public:
    static constexpr int KIND_COUNT = 28;

    RockMaterials();

    const std::shared_ptr<engine::Material>& Get(game::ExtractiveResourceType type) const;
    // "Rock_<kind>", the name the resource table uses.
    static std::string Name(game::ExtractiveResourceType type);

private:
    std::array<std::shared_ptr<engine::Material>, KIND_COUNT> _materials;
};
} // namespace content
