#pragma once
// Procedural low-poly shapes, centred on the origin, as CPU meshes. Faceted shapes carry one
// normal per face, which gives the game its crisp low-poly look. Triangles are wound so that
// cross(b - a, c - a) points out of the shape.
#include "engine/core/MeshData.h"

namespace engine
{
class Primitives
{
public:
    static MeshData Box(Vec3 size = Vec3(1.0f));
    // A box whose edges and corners are rounded with `radius`; smooth normals.
    static MeshData RoundedBox(Vec3 size, float radius, int segments = 3);
    // Axis along Y, from -height/2 to +height/2.
    static MeshData Cylinder(float radius, float height, int sides = 12);
    static MeshData Sphere(float radius, int rings = 6, int sides = 10);
    // Base at -height/2, tip at +height/2.
    static MeshData Cone(float radius, float height, int sides = 12);
    // Ring in the XZ plane.
    static MeshData Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 8);
    // A ramp: full height at -Z, falling to nothing at +Z.
    static MeshData Wedge(Vec3 size = Vec3(1.0f));
    // Flat in XZ facing up.
    static MeshData Plane(Vec2 size = Vec2(1.0f), int cells = 1);

    // Face normals for a mesh that has none (or when asked): every triangle gets its own corners.
    static MeshData Faceted(const MeshData& mesh);
};
} // namespace engine
