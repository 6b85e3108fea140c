#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine
{
// The 32 collision layers: a name for each index and which pairs of layers collide.
// Layer 0 is "Default"; unnamed layers collide with everything until told otherwise.
class Layers
{
public:
    static constexpr int COUNT = 32;

    Layers();

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names are skipped with a warning.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collides);
    bool Collides(int a, int b) const;
    // Layers that `layer` collides with.
    LayerMask CollisionMask(int layer) const;

    // Grows with every change to the matrix (the physics world re-filters its objects).
    std::uint32_t Version() const { return _version; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < COUNT; }

    std::array<std::string, COUNT> _names;
    std::array<std::uint32_t, COUNT> _matrix;
    std::uint32_t _version = 0;
};
} // namespace engine
