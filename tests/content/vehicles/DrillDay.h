#pragma once
// A drill at the origin facing +Z, the day's row of real walls in front of it, the game camera, and
// the loader parked in the drill's loading area.
#include "content/walls/WallTemplates.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Wall.h"
#include "game/drilling/WallContainer.h"
#include "tests/content/vehicles/DriveWorld.h"

namespace drivetest
{
inline constexpr float WALL_ROW_Z = 5.6f;

// A drill at the origin facing +Z, the day's row of walls in front of it, the camera, and the
// loader (parked in the loading area unless told otherwise).
struct DrillDay
{
    DriveWorld day;
    game::BoerController* boer = nullptr;
    game::PlayerController* player = nullptr;
    game::WallContainer* walls = nullptr;

    explicit DrillDay(float fuel = -1.0f, int levelIndex = 1, engine::Vec3 loaderAt = LoadingArea())
    {
        day.user->SetLevelIndex(levelIndex);
        if (fuel >= 0.0f)
            day.user->SetFuel(fuel);
        content::WallTemplates::Register(day.world, day.wallSettings);
        day.world.BeginBuild();
        engine::GameObject& row = day.world.CreateObject("Walls");
        row.GetTransform().SetPosition({0.0f, 0.0f, WALL_ROW_Z});
        walls = &row.AddComponent<game::WallContainer>(engine::Vec3{0.0f, 0.0f, 6.0f});
        day.world.EndBuild(&day.container);
        day.Spawn(content::GameCameraTemplate::NAME, {0.0f, 10.0f, -10.0f});
        boer =
            day.Spawn(content::BoerTemplate::NAME, {0.0f, 0.0f, 0.0f}).GetComponent<game::BoerController>();
        player =
            day.Spawn(content::LoaderTruckTemplate::NAME, loaderAt).GetComponent<game::PlayerController>();
    }
    static engine::Vec3 LoadingArea() { return {0.0f, 0.0f, -4.6f}; }

    void Board()
    {
        day.Seconds(day.buildingSettings.ActivationDelay + 0.5f);
        // The camera settles on the drill's framing before the finger goes down.
        day.Seconds(1.0f);
    }
    game::Wall& ActiveWall() { return *day.inGameData.ActiveWall().Value(); }
    int FreedPieces() { return walls->DestroyedWallPartCount(); }
};
} // namespace drivetest
