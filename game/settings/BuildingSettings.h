#pragma once

namespace game
{
// Entry areas of buildings (the drill's loading area, the museum's entrance).
class BuildingSettings
{
public:
    float ActivationDelay = 1.0f; // seconds the loader waits in an entry area before it opens
};
} // namespace game
