#pragma once
namespace engine
{
class World;
}

namespace content
{
// The drilling machine ("Level/Boer"): a tracked body that slides up to the wall, the saw arm,
// the spinning saw with a model per saw stage and its cutting zone, the loading area behind it
// and the depth board. It faces +Z, toward the row of walls.
class BoerTemplate
{
public:
    static constexpr const char* NAME = "Level/Boer";

    static void Register(engine::World& world);
};
} // namespace content
