#pragma once
#include "engine/core/Math.h"

namespace engine
{
class World;
}

namespace content
{
// The player's loader truck ("Level/Truck"): body, cab, the ladle that carries its pile of rock,
// steering front wheels, barrel slots for each barrel upgrade level, fossil points, the collector volume and
// the truck's state machine.
class LoaderTruckTemplate
{
public:
    static constexpr const char* NAME = "Level/Truck";
    static constexpr int LADLE_COLUMNS = 4;
    static constexpr int LADLE_ROWS = 3;
    // Where the barrel slots stand (on the engine deck behind the cab) and how far apart two are.
    static constexpr engine::Vec3 BARREL_DECK{0.0f, 1.35f, -1.0f};
    static constexpr float BARREL_SPACING = 0.76f;

    static void Register(engine::World& world);
};
} // namespace content
