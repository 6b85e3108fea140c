// The rate-us request of both the publisher's and the stand-alone service: the game's own popup,
// or a warning while the interface is not there yet.
#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/services/DefaultRateUsService.h"
#include "game/services/OrvexRateUsService.h"
#include "game/ui/GameWindow.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/UISystem.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
// Creates a scene object and gives it a RectTransform at once, so the canvas, window or popup
// added to the returned object already finds one there. The world owns the object; callers keep
// only references.
engine::GameObject& Element(engine::World& world, engine::Transform* parent, const char* name)
{
    engine::GameObject& object = world.CreateObject(name, parent);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

// An interface with the game window on screen and the rate-us popup waiting.
struct RateUsInterface
{
    engine::World world;
    engine::di::Container container;
    engine::GameObject* root = nullptr;
    UISystem* uiSystem = nullptr;
    RateUsPopup* popup = nullptr;

    RateUsInterface()
    {
        container.BindInstance(world);
        // The tree is assembled between BeginBuild and EndBuild. The windows container is set and
        // the UISystem bound before EndBuild receives the container, so what it wires up can
        // already find both.
        world.BeginBuild();
        root = &Element(world, nullptr, "UICommon");
        root->AddComponent<engine::ui::Canvas>();
        engine::GameObject& windows = Element(world, &root->GetTransform(), "Windows");
        Element(world, &windows.GetTransform(), "GameWindow").AddComponent<GameWindow>();
        popup = &Element(world, &windows.GetTransform(), "RateUsPopup").AddComponent<RateUsPopup>();
        uiSystem = &root->AddComponent<UISystem>();
        uiSystem->SetWindowsContainer(&windows);
        container.BindInstance(*uiSystem);
        world.EndBuild(&container);
        uiSystem->ShowWindow<GameWindow>();
        Run();
    }
    // The tree is destroyed in the destructor body, before the members go, so its components are
    // torn down while the container and world still exist.
    ~RateUsInterface() { world.DestroyImmediate(*root); }
    void Run()
    {
        // Thirty frames of 1/60 s give half a second of game time for a window that was just asked
        // for to settle on screen.
        for (int i = 0; i < 30; ++i)
            world.RunFrame(1.0f / 60);
    }
};

// Injects through the concrete type T before handing the service out as the interface. Both
// instantiations share one signature, so the test can loop over them as plain function pointers.
template <class T> std::unique_ptr<IRateUsService> Made(engine::di::Container& container)
{
    auto service = std::make_unique<T>();
    container.Inject(*service);
    return service;
}

TEST(RateUs, BothServicesOpenTheRateUsPopupOverTheGame)
{
    using Maker = std::unique_ptr<IRateUsService> (*)(engine::di::Container&);
    for (Maker make : {&Made<OrvexRateUsService>, &Made<DefaultRateUsService>})
    {
        // A fresh interface for each service, so a popup opened by the first cannot satisfy the
        // check for the second.
        RateUsInterface ui;
        std::unique_ptr<IRateUsService> service = make(ui.container);
        service->ShowRateUs();
        ui.Run();
        EXPECT_EQ(ui.uiSystem->CurrentWindow(), ui.popup);
        // The size is asserted first because front() on an empty stack is undefined. The front is
        // the bottom of the stack: the game window, shown before the popup.
        ASSERT_EQ(ui.uiSystem->Stack().size(), 2u) << "the popup stacks over the game window";
        EXPECT_NE(dynamic_cast<GameWindow*>(ui.uiSystem->Stack().front()), nullptr);
    }
}

TEST(RateUs, WithoutWindowsTheRequestOnlyWarns)
{
    OrvexRateUsService rateUs;
    rateUs.Construct(nullptr);
    // Warnings are counted as a difference, so entries logged earlier do not matter and exactly
    // one new warning is required.
    const std::size_t before = testsupport::LoggedWarnings().size();
    rateUs.ShowRateUs();
    EXPECT_EQ(testsupport::LoggedWarnings().size(), before + 1);
}
} // namespace
} // namespace game
