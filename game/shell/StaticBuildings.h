#pragma once
// Where the static scene's buildings stand (the tutorial's guide arrows point at them).
#include "engine/core/Component.h"

namespace engine
{
class Transform;
}

namespace game
{
class StaticBuildings : public engine::Component
{
public:
    engine::Transform* ConverterBuilding = nullptr;
    engine::Transform* RefuelingBuilding = nullptr;
    engine::Transform* MuseumBuilding = nullptr;
    engine::Transform* MineBuilding = nullptr;
};
} // namespace game
