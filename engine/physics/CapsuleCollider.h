#pragma once

#include "engine/physics/Collider.h"

namespace engine
{
// A capsule along one local axis; `Height` runs tip to tip and is never below twice the radius.
class CapsuleCollider : public Collider
{
public:
    CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1)
        : _radius(radius), _height(height), _direction(direction)
    {
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    // 0 = X, 1 = Y, 2 = Z.
    int Direction() const { return _direction; }
    void SetDirection(int direction);

    ColliderShape Describe() const override;

private:
    float _radius;
    float _height;
    int _direction;
};
} // namespace engine
