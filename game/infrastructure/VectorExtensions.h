#pragma once
#include "engine/core/Math.h"

namespace game
{
// Copies of a vector with one component replaced, and 2D-to-3D placements.
class VectorExtensions
{
public:
    static engine::Vec3 ChangeX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vec3 ChangeY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vec3 ChangeZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vec2 ChangeX(engine::Vec2 v, float x) { return {x, v.y}; }
    static engine::Vec2 ChangeY(engine::Vec2 v, float y) { return {v.x, y}; }
    // A stick direction on the ground plane.
    static engine::Vec3 ToXZ3D(engine::Vec2 v) { return {v.x, 0.0f, v.y}; }
    static engine::Vec3 ToXY3D(engine::Vec2 v) { return {v.x, v.y, 0.0f}; }
};
} // namespace game
