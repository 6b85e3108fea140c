/*
 * Maps layer names to indices and keeps a 32 by 32 collision table, one bit mask per layer. Bad
 * indices change nothing: setters log a warning, queries give an empty or negative answer. The
 * physics world compares the version before each step and re-filters its objects when it differs.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

namespace engine
{
Layers::Layers()
{
    _matrix.fill(0xFFFFFFFFu);
    _names[0] = "Default";
}

int Layers::NameToLayer(std::string_view name) const
{
    // Unnamed layers hold empty strings, so an empty query would otherwise match the first of
    // them.
    if (name.empty())
        return -1;
    // Names are not forced to be unique; the lowest index wins.
    for (int i = 0; i < COUNT; ++i)
    {
        if (_names[i] == name)
            return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string NONE;
    return Valid(layer) ? _names[layer] : NONE;
}

void Layers::SetLayerName(int layer, std::string name)
{
    if (!Valid(layer))
    {
        Log::Warning("Layers: layer index " + std::to_string(layer) + " is outside 0..31; name '" + name +
                     "' ignored");
        return;
    }
    _names[layer] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask = LayerMask::None();
    for (std::string_view name : names)
    {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning("Layers: no layer named '" + std::string(name) + "'");
        else
            mask = mask | LayerMask::Of(layer);
    }
    return mask;
}

void Layers::SetCollision(int a, int b, bool collides)
{
    if (!Valid(a) || !Valid(b))
    {
        Log::Warning("Layers: collision between layers " + std::to_string(a) + " and " + std::to_string(b) +
                     " ignored: indices run 0..31");
        return;
    }
    if (collides)
    {
        // Both rows change so the table stays symmetric: for layers 2 and 5, row 2 gets bit 5 and
        // row 5 gets bit 2.
        _matrix[a] |= 1u << b;
        _matrix[b] |= 1u << a;
    }
    else
    {
        _matrix[a] &= ~(1u << b);
        _matrix[b] &= ~(1u << a);
    }
    // Counts each accepted call, even one that leaves the table as it was.
    ++_version;
}

bool Layers::Collides(int a, int b) const
{
    return Valid(a) && Valid(b) && (_matrix[a] & (1u << b)) != 0;
}

LayerMask Layers::CollisionMask(int layer) const
{
    return {Valid(layer) ? _matrix[layer] : 0u};
}
} // namespace engine
