#pragma once
#include "game/transit/CollectableMovementSettings.h"

namespace game
{
// The converter's pace: how fast it takes rock in and sends coins out.
struct ConverterBuildingSettings
{
    float TimeToInstantExile = 2.0f;         // seconds of unloading before one piece per step
    float TradeResourceDelay = 0.12f;        // seconds between pieces before that
    float CreateResourceInitialDelay = 1.0f; // seconds to the first coin
    float CreateResourceDelay = 0.35f;       // seconds between coins
    float MovementSpeed = 2.5f;              // units per second along the conveyor
    float RotationSpeed = 360.0f;            // degrees per second
    game::ThrowSettings ThrowSettings;
};
} // namespace game
