#pragma once
// The whole game booted on its real scenes into a world with the systems the application gives
// it, touched only through the input path.
#include <algorithm>
#include <cmath>

#include "content/boot/GameRoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "game/player/PlayerController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/MainWindow.h"
#include "game/ui/UISystem.h"
#include "tests/TestSupport.h"

namespace drivetest
{
// The first day of a fresh player, booted as the game boots.
struct BootedDay
{
    testsupport::ScratchFolder device;
    engine::World world;
    engine::TweenManager tweens{world};
    engine::ui::CanvasSystem canvases{world};
    engine::input::InputSystem input{world};
    engine::PhysicsWorld physics{world};
    engine::FractureSystem fracture{world};
    engine::AudioSystem audio{world, engine::AudioSystemDesc{.openDevice = false}};
    content::GameRoot root{world, content::GameBootOptions{device.Path(), "", ""}};
    game::LevelFlowController* flow = nullptr;
    game::InGameDataContainer* data = nullptr;

    engine::Vec2 screen;

    explicit BootedDay(engine::Vec2 screenSize = {1080.0f, 1920.0f}) : screen(screenSize)
    {
        canvases.SetScreenSize(screen);
        root.Boot();
        flow = &root.Container().Resolve<game::LevelFlowController>();
        data = &root.Container().Resolve<game::InGameDataContainer>();
    }
    // The day's objects go while the project's services they were given still exist.
    ~BootedDay() { world.DestroyAll(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.RunFrame(1.0f / 60.0f);
    }
    game::UISystem* Ui() { return world.FindObjectOfType<game::UISystem>(true); }
    template <class T> bool Showing()
    {
        game::UISystem* ui = Ui();
        return ui && !ui->IsSwitchingWindow() && dynamic_cast<T*>(ui->CurrentWindow()) != nullptr;
    }
    // Runs until the first day waits on its main window with the loader on the site.
    bool UntilTheDayWaits()
    {
        for (int i = 0; i < 1200; ++i)
        {
            if (Showing<game::MainWindow>() && data->PlayerController())
                return true;
            world.RunFrame(1.0f / 60.0f);
        }
        return false;
    }
    // A point of the screen given in the pixels of a 1080 x 1920 screen.
    engine::Vec2 At(engine::Vec2 designPixels) const { return designPixels * (screen.x / 1080.0f); }
    // A finger goes down low in the middle of the screen and steers the loader: each frame it pulls
    // from there toward `target`, harder the farther it is, until the loader is within `radius`
    // metres; then it lifts.
    bool SteerInto(engine::Vec3 target, float radius)
    {
        const engine::Vec2 press = At({540.0f, 700.0f});
        engine::Transform& truck = data->PlayerController()->GetTransform();
        input.InjectPointerDown(press);
        Frames(40); // the main window leaves
        bool arrived = false;
        for (int frame = 0; frame < 900 && !arrived; ++frame)
        {
            const engine::Vec3 to = target - truck.Position();
            const float distance = std::hypot(to.x, to.z);
            arrived = distance < radius;
            const float pull = std::min(300.0f, 40.0f + distance * 60.0f);
            input.InjectPointerMove(press + At(engine::Vec2{to.x, to.z} / std::max(distance, 1e-3f) * pull));
            Frames(1);
        }
        input.InjectPointerUp(press);
        Frames(1);
        return arrived;
    }
};

} // namespace drivetest
