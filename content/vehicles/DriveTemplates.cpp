/*
 * Registers the loader, drill, game camera and refuelling building templates in one call, which
 * has to come before any of them is spawned by name.
 */
#include "content/vehicles/DriveTemplates.h"

#include "content/drilling/BoerTemplate.h"
#include "content/economy/RefuelingBuildingTemplate.h"
#include "content/vehicles/GameCameraTemplate.h"
#include "content/vehicles/LoaderTruckTemplate.h"

namespace content
{
void DriveTemplates::Register(engine::World& world)
{
    LoaderTruckTemplate::Register(world);
    BoerTemplate::Register(world);
    GameCameraTemplate::Register(world);
    RefuelingBuildingTemplate::Register(world);
}
} // namespace content
