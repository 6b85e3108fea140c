#pragma once

namespace game
{
// The TNT charge's controls.
class TntSettings
{
public:
    float SwipeLengthToDetonate = 900.0f;   // squared pixels of one drag step
    float DelayBeforeAutoDetonation = 4.0f; // seconds
};
} // namespace game
