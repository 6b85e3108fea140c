// The level's HUD: progress rings that follow the day's timers, the five reusable reward texts,
// and the HUD fading under the settings.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/AnnouncerController.h"
#include "game/ui/InGameUISystem.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIAnnouncer.h"
#include "game/ui/UIBoerBuildingHud.h"
#include "game/ui/UIPlayerHud.h"
#include "game/ui/UIRefuelingBuildingHud.h"

namespace game
{
namespace
{
// Waits in this suite are counted in frames of this length, so 60 of them make one second.
constexpr float FRAME = 1.0f / 60.0f;

struct HudTest : testing::Test
{
    engine::World world;
    InGameDataContainer data;
    InGameUISystem* hud = nullptr;
    UIBoerBuildingHud* boerRing = nullptr;
    UIRefuelingBuildingHud* fuelRing = nullptr;
    engine::GameObject* boerProgress = nullptr;
    engine::GameObject* fuelProgress = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    AnnouncerController* announcer = nullptr;

    engine::GameObject& Rect(const char* name, engine::Transform* parent)
    {
        engine::GameObject& object = world.CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    // Builds a ring with its fill image on the progress object itself. That object is handed back
    // through the reference parameter, so the fixture can check whether it is active.
    template <class T> T& Ring(engine::Transform& parent, engine::GameObject*& progress)
    {
        engine::GameObject& object = Rect("Ring", &parent);
        progress = &Rect("Progress", &object.GetTransform());
        auto& fill = progress->AddComponent<engine::ui::Image>();
        T& ring = object.AddComponent<T>();
        // The qualified call picks the Construct of UIHud whatever T may declare under the same
        // name. Both rings get the same data container and differ in the timer they follow.
        ring.UIHud::Construct(&data);
        ring.SetParts(progress, &fill);
        return ring;
    }
    void SetUp() override
    {
        world.BeginBuild();
        engine::GameObject& root = Rect("Hud", nullptr);
        group = &root.AddComponent<engine::ui::CanvasGroup>();
        boerRing = &Ring<UIBoerBuildingHud>(root.GetTransform(), boerProgress);
        fuelRing = &Ring<UIRefuelingBuildingHud>(root.GetTransform(), fuelProgress);
        hud = &root.AddComponent<InGameUISystem>();
        hud->Construct(nullptr, nullptr, &data);
        InGameUISystem::Parts parts;
        parts.boerBuildingHud = boerRing;
        parts.refuelingBuildingHud = fuelRing;
        parts.canvasGroup = group;
        // A factory the HUD calls for its reward texts. It captures the fixture, which is sound
        // because the world and its HUD are members of that fixture. The returned reference is to
        // a component on an object of the world.
        parts.uiAnnouncerTemplate = [this](engine::Transform& parent) -> UIAnnouncer&
        {
            engine::GameObject& object = Rect("Announcer", &parent);
            engine::GameObject& text = Rect("Text", &object.GetTransform());
            auto& a = object.AddComponent<UIAnnouncer>();
            a.SetParts(&text.AddComponent<engine::ui::Label>(), nullptr);
            return a;
        };
        hud->SetParts(parts);
        announcer = &root.AddComponent<AnnouncerController>();
        announcer->SetParts(hud, {1.0f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.7f, 1.0f, 1.0f});
        world.EndBuild(nullptr);
        // One frame passes before a test body starts, so the tests meet a HUD that has already
        // been through an update.
        world.RunFrame(FRAME);
    }
    int ShownAnnouncers() const
    {
        int n = 0;
        // A slot in the list may be null, and such a slot counts as not shown.
        for (UIAnnouncer* a : hud->Announcers())
            n += a && a->IsActive() ? 1 : 0;
        return n;
    }
};

TEST_F(HudTest, RingsShowOnlyWhileTheirTimerRuns)
{
    EXPECT_FALSE(boerProgress->IsActiveSelf());
    EXPECT_FALSE(fuelProgress->IsActiveSelf());
    data.SetBoerNormalizedProgress(0.4f);
    // No frame runs between setting the progress and this check, so the ring must react to the
    // change itself and not wait for an update.
    EXPECT_TRUE(boerProgress->IsActiveSelf());
    EXPECT_FLOAT_EQ(boerProgress->GetComponent<engine::ui::Image>()->FillAmount(), 0.4f);
    EXPECT_FALSE(fuelProgress->IsActiveSelf()) << "the refuelling ring follows its own timer";
    data.SetFuelNormalizedProgress(0.7f);
    // Going back to zero is what ends a timer for its ring. The fuel value set just before must
    // keep the other ring visible.
    data.SetBoerNormalizedProgress(0.0f);
    EXPECT_FALSE(boerProgress->IsActiveSelf());
    EXPECT_TRUE(fuelProgress->IsActiveSelf());
}

TEST_F(HudTest, FiveRewardTextsAtATimeEachForOneSecond)
{
    EXPECT_EQ(ShownAnnouncers(), 0);
    // Six requests for five places, with no frame in between, so none of the earlier texts can run
    // out and make room for the last.
    for (int i = 0; i < 6; ++i)
        announcer->ShowAnnouncer(RewardType::Coin, {0.0f, 0.0f, 0.0f}, "+10");
    EXPECT_EQ(ShownAnnouncers(), InGameUISystem::MaxAnnouncerCount) << "the sixth is dropped";
    // 70 frames are about 1.17 s, which leaves ten frames of margin over the one second a text
    // lasts.
    for (int i = 0; i < 70; ++i)
        world.RunFrame(FRAME);
    EXPECT_EQ(ShownAnnouncers(), 0);
    // All five places were used before, so this text can appear only if a finished one gives its
    // place back.
    announcer->ShowAnnouncer(RewardType::Gem, {0.0f, 0.0f, 0.0f}, "+1");
    EXPECT_EQ(ShownAnnouncers(), 1);
    // The cast makes a value the controller does not accept. It has to throw before a text is
    // shown, so the count remains at the one gem text.
    EXPECT_THROW(announcer->ShowAnnouncer(static_cast<RewardType>(0), {0.0f, 0.0f, 0.0f}, "?"),
                 std::invalid_argument);
    EXPECT_EQ(ShownAnnouncers(), 1) << "an unknown reward shows nothing";
}

TEST_F(HudTest, TheHudFadesOutUnderTheSettingsAndBackWhenTheyClose)
{
    engine::GameObject& object = world.CreateObject("SettingsPopup");
    auto& settings = object.AddComponent<SettingsPopup>();
    // The event is raised on Window with the popup as its argument, so no window manager is
    // needed. The alpha is read without running a frame in between.
    Window::Shown.Raise(settings);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Window::Hidden.Raise(settings);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}
} // namespace
} // namespace game
