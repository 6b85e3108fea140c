#pragma once
// The converter building and the coin and gem items that buildings produce.
namespace engine
{
class World;
}

namespace content
{
class EconomyTemplates
{
public:
    static constexpr const char* CONVERTER = "Buildings/Converter";
    static constexpr const char* COIN_ITEM = "CoinItem";
    static constexpr const char* GEM_ITEM = "GemItem";
    static constexpr int HOPPER_POINT_COUNT = 3;

    static void Register(engine::World& world);
};
} // namespace content
