// The boot from an empty device to the point where the first day loads, and a second start.
#include <gtest/gtest.h>

#include "content/boot/GameRoot.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/World.h"
#include "game/progress/IPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/progress/UserStorageData.h"
#include "game/shell/StartupManager.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// A booted game over one data folder. `root` is built on `world`, so it is declared after it and
// destroyed before it. The subscription comes last and is dropped first, while the counter it
// writes to still exists.
struct BootRun
{
    engine::World world;
    GameRoot root;
    int gameLoaded = 0;
    engine::Subscription loadedSubscription;

    explicit BootRun(const std::string& dataDir) : root(world, GameBootOptions{dataDir, "", ""})
    {
        root.Boot();
        // Subscribing after Boot() misses nothing: the level loads during later frames, once the
        // loading time has passed.
        loadedSubscription = root.Container().Resolve<game::LevelFlowController>().GameLoaded.Subscribe(
            [this] { ++gameLoaded; });
    }
    // The day's objects go while the project's services they were given still exist.
    ~BootRun()
    {
        for (engine::GameObject* object : world.RootObjects())
            world.DestroyImmediate(*object);
    }
    // The callback captures `this`, so a copy would go on counting into the first object.
    BootRun(const BootRun&) = delete;
    BootRun& operator=(const BootRun&) = delete;
    game::User& User() { return root.Container().Resolve<game::User>(); }
    std::string StoredRecord() { return root.Container().Resolve<game::IPreferenceStore>().GetString(KEY); }

    static constexpr const char* KEY = "Project.Meta.UserStorageData";
};

std::string DefaultRecordWithInitialTank()
{
    game::UserStorageData record;
    // The one field in which a first start's record differs from a default-constructed one.
    record.Fuel = 110.0f;
    return game::Storage::Serialize(record);
}

TEST(Boot, AFirstStartWritesTheDefaultRecordAndASecondStartRestoresIt)
{
    testsupport::ScratchFolder device;
    {
        // The inner scope ends the first game completely before the second opens the same folder.
        BootRun first(device.Path());
        // The record is on the store as soon as the project has started, before any scene runs.
        EXPECT_EQ(first.StoredRecord(), DefaultRecordWithInitialTank());
        first.User().ClaimReward(game::RewardItem(game::RewardType::Coin, 75));
        first.User().Upgrade(game::UpgradePerkType::SawSize);
        first.root.Shutdown();
    }
    BootRun second(device.Path());
    // All 75 coins are still there after the upgrade: Upgrade() raises the level and takes no
    // payment itself.
    EXPECT_EQ(second.User().Money().Value(), 75);
    EXPECT_EQ(second.User().GetUpgradeLevel(game::UpgradePerkType::SawSize), 1);
}

TEST(Boot, TheLoadingScreenStaysAtLeastTheLoadingTimeThenFadesLayerAfterLayer)
{
    testsupport::ScratchFolder device;
    BootRun run(device.Path());
    auto* startup = run.world.FindObjectOfType<game::StartupManager>();
    ASSERT_NE(startup, nullptr);
    engine::GameObject* screen = &startup->Owner();
    auto groups = screen->GetComponentsInChildren<engine::ui::CanvasGroup>(true);
    ASSERT_EQ(groups.size(), 2u);

    const float loadingTime = run.root.Container().Resolve<game::LoadingSettings>().LoadingTime;
    const float fadeTime = run.root.Container().Resolve<game::LoadingSettings>().FadeTime;
    int frames = 0;
    int loadedAtFrame = -1;
    bool layersOverlapped = false;
    // The startup object disappears when the last fade is over, which ends the loop. The cap of
    // 1000 frames, about 16.7 s, keeps a stuck boot from hanging the test.
    while (run.world.FindObjectOfType<game::StartupManager>() && frames < 1000)
    {
        run.world.RunFrame(FRAME);
        ++frames;
        if (run.gameLoaded && loadedAtFrame < 0)
            loadedAtFrame = frames;
        // Asked again because the frame just run may have destroyed the screen; `screen` may be
        // used only while the startup object is found.
        if (run.world.FindObjectOfType<game::StartupManager>())
        {
            auto current = screen->GetComponentsInChildren<engine::ui::CanvasGroup>(true);
            int fading = 0;
            // Fully opaque and fully hidden layers do not count, so more than one in between means
            // that two fades overlap.
            for (auto* group : current)
                fading += group->Alpha() > 0.0f && group->Alpha() < 1.0f ? 1 : 0;
            layersOverlapped |= fading > 1;
        }
    }
    ASSERT_LT(frames, 1000) << "the boot never finished";
    EXPECT_EQ(run.gameLoaded, 1);
    EXPECT_GE(loadedAtFrame * FRAME, loadingTime - 1e-3f);
    // Allows five frames, about 0.083 s, between the end of the loading time and the load being
    // seen.
    EXPECT_LE(loadedAtFrame * FRAME, loadingTime + 5 * FRAME);
    EXPECT_FALSE(layersOverlapped);
    const float fadeSeconds = (frames - loadedAtFrame) * FRAME;
    // Two layers fading in turn take twice the fade time; fading together they would take it only
    // once.
    EXPECT_NEAR(fadeSeconds, 2.0f * fadeTime, 4 * FRAME);
}

TEST(Boot, TheBarRisesInProportionToTime)
{
    testsupport::ScratchFolder device;
    BootRun run(device.Path());
    auto* startup = run.world.FindObjectOfType<game::StartupManager>();
    ASSERT_NE(startup, nullptr);
    engine::ui::Image* bar = nullptr;
    for (auto* image : startup->Owner().GetComponentsInChildren<engine::ui::Image>(true))
    {
        if (image->Owner().Name() == "Fill")
            bar = image;
    }
    ASSERT_NE(bar, nullptr);
    const float loadingTime = run.root.Container().Resolve<game::LoadingSettings>().LoadingTime;
    // Below any fill amount, so an empty bar passes the first comparison.
    float previous = -1.0f;
    for (int frame = 1; frame <= 60; ++frame)
    {
        run.world.RunFrame(FRAME);
        EXPECT_GE(bar->FillAmount(), previous);
        previous = bar->FillAmount();
    }
    // After one second the bar shows about half of a two-second loading time.
    EXPECT_NEAR(previous, 1.0f / loadingTime, 3 * FRAME / loadingTime);
}

// The switch lies at width / height = 2/3, and the boundary itself matches width: 1000x1500 gives
// 0, while 1000x1499, a ratio of 0.6671, already gives 1.
TEST(Boot, WideScreensMatchHeightAndTallScreensMatchWidth)
{
    struct Case
    {
        float width, height, match;
    };
    for (Case c :
         {Case{1080, 1920, 0.0f}, Case{1536, 2048, 1.0f}, Case{1000, 1500, 0.0f}, Case{1000, 1499, 1.0f}})
        EXPECT_EQ(game::StartupManager::GetMatchWidthOrHeight(c.width, c.height), c.match)
            << c.width << "x" << c.height;
}
} // namespace
} // namespace content
