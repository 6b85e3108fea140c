#pragma once

#include "engine/physics/Collider.h"

namespace engine
{
// A box of full extents `Size`, centred on the collider centre.
class BoxCollider : public Collider
{
public:
    explicit BoxCollider(Vec3 size = Vec3{1.0f}) : _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    ColliderShape Describe() const override;

private:
    Vec3 _size;
};
} // namespace engine
