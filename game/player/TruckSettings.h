#pragma once

namespace game
{
// How the loader truck handles (also read by the trailer and the offer trucks).
class TruckSettings
{
public:
    float RotationSpeed = 8.0f;           // turn rate factor toward the stick's direction
    float MaxWheelRotationSpeed = 720.0f; // degrees per second of wheel spin at full stick
    float MagnetProposalRadius = 4.5f;    // collector radius while the ladle magnet is on
};
} // namespace game
