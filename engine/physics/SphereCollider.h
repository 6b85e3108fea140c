#pragma once

#include "engine/physics/Collider.h"

namespace engine
{
// A ball. Its radius may change while the game runs (the collector grows under the magnet).
class SphereCollider : public Collider
{
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Describe() const override;

private:
    float _radius;
};
} // namespace engine
