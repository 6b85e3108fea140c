#pragma once
// The decorative side rocks of the static scene, in groups: a bigger mountain shows more groups.
#include <vector>

#include "engine/core/Component.h"

namespace engine
{
class GameObject;
}

namespace game
{
struct RockSetup
{
    std::vector<engine::GameObject*> _sideRocks;
};

class StaticEnvironment : public engine::Component
{
public:
    void SetRocks(std::vector<RockSetup> rocks) { _rocks = std::move(rocks); }
    // The first rockCount groups (clamped to the groups there are) show; the rest are hidden.
    void Setup(int rockCount);

private:
    std::vector<RockSetup> _rocks;
};
} // namespace game
