/*
 * Measures distances on the ground plane, leaving height out, and picks the point nearest the
 * loader.
 */
#include "app/autopilot/SiteView.h"

#include <limits>

namespace app::autopilot
{
float SiteView::GroundDistance(engine::Vec3 a, engine::Vec3 b)
{
    // Height is dropped: (0, 5, 0) and (3, 0, 4) are 5 apart.
    return engine::math::Length(engine::Vec3(a.x - b.x, 0.0f, a.z - b.z));
}

std::optional<engine::Vec3> SiteView::Nearest(const std::vector<engine::Vec3>& points) const
{
    if (!truck || points.empty())
        return std::nullopt;
    std::optional<engine::Vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Vec3& point : points)
    {
        const float distance = GroundDistance(*truck, point);
        // The strict comparison keeps the earlier point on a tie.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}
} // namespace app::autopilot
