#pragma once
// The site's buildings as low-poly models: each is built at the origin of `parent`, facing +Z
// (its front, where the loader drives up), and hands back the parts the scene wires to the game.
#include "engine/core/Math.h"

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace content
{
class PropBuilder;

struct ConverterLook
{
    engine::GameObject* body = nullptr;      // shakes while the converter works
    engine::GameObject* workingFx = nullptr; // the smoke over the chimney
    engine::GameObject* hopper = nullptr;    // the mouth the rock goes into
    engine::GameObject* conveyor = nullptr;  // the belt the coins ride out on
};

struct MuseumLook
{
    engine::GameObject* activePart = nullptr;
    engine::GameObject* disabledPart = nullptr;
};

struct GateLook
{
    engine::GameObject* leaf = nullptr; // the sliding barrier
    engine::Vec3 closed{0.0f};
    engine::Vec3 open{0.0f};
};

class BuildingLooks
{
public:
    explicit BuildingLooks(PropBuilder& props) : _props(props) {}

    // withBelt: draw the conveyor's belt too (when no working converter brings its own).
    ConverterLook Converter(engine::Transform& parent, engine::Vec3 size, bool withBelt);
    engine::GameObject& Refueling(engine::Transform& parent, engine::Vec3 size);
    MuseumLook Museum(engine::Transform& parent, engine::Vec3 size);
    engine::GameObject& MinePlot(engine::Transform& parent);
    engine::GameObject& UpgradeStand(engine::Transform& parent);
    engine::GameObject& DrillPad(engine::Transform& parent);
    GateLook Gate(engine::Transform& parent, float width);

private:
    engine::GameObject& Padlock(engine::Transform& parent, engine::Vec3 centre);
    engine::ParticleSystem& Smoke(engine::GameObject& object);

    PropBuilder& _props;
};
} // namespace content
