// The day's parts: the money left in a level, the static scene's rock groups, the fader's bar
// and the interstitial countdown's refusals.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/config/ResourceSettings.h"
#include "game/services/IAdvertisingService.h"
#include "game/shell/ResourceController.h"
#include "game/shell/StaticEnvironment.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"

namespace game
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;
using Type = ExtractiveResourceType;

// One row of the money table. Coins are given as a range because the reward of a batch is drawn at
// random, while gems are exact. The field left is separate from the amounts: pieces can remain
// that are worth nothing.
struct LeftMoneyCase
{
    const char* name;
    std::vector<RewardItem> produced;
    // The number of pieces per kind already handed to the converter.
    std::map<Type, int> atConverter;
    // One entry per piece on the ground, so seven pieces of a kind are seven equal entries.
    std::vector<Type> lying;
    int minCoins;
    int maxCoins;
    int gems;
    bool left;
};

TEST(ResourceControllerTest, LeftMoneyCountsEveryStartedBatchAsAFullConversion)
{
    ResourceSettings settings = ResourceSettings::LoadBuiltIn();
    const ResourceConfig* granite = settings.GetResourceConfig(Type::Granite_1);
    ASSERT_NE(granite, nullptr);
    // The expectations below rely on six pieces to a batch. If the built-in balance changes, the
    // test stops here instead of failing row by row.
    ASSERT_EQ(granite->ConvertCount, 6);
    const int lo = granite->RewardItem.CountRange.Min;
    // Integer draws never reach Max, so the highest reward for one batch is Max - 1.
    const int hi = granite->RewardItem.CountRange.Max - 1;
    const std::vector<Type> sevenGranite(7, Type::Granite_1);

    // A started batch counts as a whole one: seven pieces at six to a batch make two conversions,
    // worth 2 * lo to 2 * hi coins. Three at the converter and four lying also come to two. Three
    // gem pieces give three gems. The kind without a record adds no money, yet the level still
    // counts as having resources left.
    const LeftMoneyCase cases[] = {
        {"nothing anywhere", {}, {}, {}, 0, 0, 0, false},
        {"seven pieces lying, six to a batch", {}, {}, sevenGranite, 2 * lo, 2 * hi, 0, true},
        {"three at the converter and four lying make one batch and a part",
         {},
         {{Type::Granite_1, 3}},
         std::vector<Type>(4, Type::Granite_1),
         2 * lo,
         2 * hi,
         0,
         true},
        {"coins and a gem still on the conveyor",
         {RewardItem(RewardType::Coin, 40), RewardItem(RewardType::Gem, 2)},
         {},
         {},
         40,
         40,
         2,
         true},
        {"gem pieces convert one by one", {}, {}, {Type::Gem, Type::Gem, Type::Gem}, 0, 0, 3, true},
        {"a kind without a record is left out", {}, {}, {Type::Sandstone_3}, 0, 0, 0, true},
    };
    for (const LeftMoneyCase& c : cases)
    {
        engine::Random random(7);
        ResourceController controller;
        controller.Construct(nullptr, nullptr, settings, &random);
        // The sources are callbacks that the controller asks for the current state. They hold the
        // row by reference, which is fine because the controller does not outlive this pass of the
        // loop.
        controller.SetSources([&c] { return c.lying; }, [&c] { return c.atConverter; });
        controller.Initialize();
        int id = 0;
        // A spawned reward is identified by an address. The elements of the unchanged vector
        // supply distinct, stable ones, so two equal rewards still count as two.
        for (const RewardItem& reward : c.produced)
            controller.OnResourceSpawned(&c.produced[id++], reward);

        EXPECT_EQ(controller.IsResourcesLeft(), c.left) << c.name;
        const std::map<RewardType, int>& left = controller.GetLeftMoney();
        // A reward type with nothing left has no entry in the map, and at() would throw for it, so
        // count() is asked first.
        const int coins = left.count(RewardType::Coin) ? left.at(RewardType::Coin) : 0;
        const int gems = left.count(RewardType::Gem) ? left.at(RewardType::Gem) : 0;
        EXPECT_GE(coins, c.minCoins) << c.name;
        EXPECT_LE(coins, c.maxCoins) << c.name;
        EXPECT_EQ(gems, c.gems) << c.name;
        controller.Dispose();
    }
}

TEST(ResourceControllerTest, CollectedCurrencyNoLongerCountsAndTheBufferIsRebuiltEachCall)
{
    ResourceSettings settings = ResourceSettings::LoadBuiltIn();
    ResourceController controller;
    // No random generator is given: the coin reward has a fixed count, so nothing has to be drawn.
    // No sources are set either, so only spawned rewards are counted.
    controller.Construct(nullptr, nullptr, settings, nullptr);
    const RewardItem coin(RewardType::Coin, 10);
    // These two variables only lend their addresses as keys. Both rewards are the same 10 coins
    // and can be told apart by key alone.
    int a = 0;
    int b = 0;
    controller.OnResourceSpawned(&a, coin);
    controller.OnResourceSpawned(&b, coin);
    EXPECT_EQ(controller.GetLeftMoney().at(RewardType::Coin), 20);
    controller.OnResourceCollected(&a);
    EXPECT_EQ(controller.GetLeftMoney().at(RewardType::Coin), 10) << "not added to the previous call's total";
    controller.OnResourceCollected(&b);
    // Collecting the same key again changes nothing: the entry is already gone, and the total does
    // not drop below empty.
    controller.OnResourceCollected(&b);
    EXPECT_FALSE(controller.IsResourcesLeft());
    EXPECT_TRUE(controller.GetLeftMoney().empty());
}

TEST(StaticEnvironmentTest, ShowsTheFirstGroupsAndHidesTheRest)
{
    engine::World world;
    engine::GameObject& root = world.CreateObject("Environment");
    auto& environment = root.AddComponent<StaticEnvironment>();
    std::vector<RockSetup> groups(3);
    std::vector<engine::GameObject*> rocks;
    // Rocks are added group by group, two to a group, so the rock at index i belongs to group i /
    // 2. The check below relies on that order.
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < 2; ++r)
        {
            rocks.push_back(&world.CreateObject("Rock", &root.GetTransform()));
            groups[g]._sideRocks.push_back(rocks.back());
        }
    environment.SetRocks(groups);
    // The count is clamped to the groups that exist: 9 shows all three and -4 shows none.
    struct Case
    {
        int rockCount;
        int shownGroups;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}, {9, 3}, {-4, 0}};
    for (const Case& c : cases)
    {
        // Setup is called repeatedly on one environment, so it must both show and hide: going from
        // 9 to -4 has to switch rocks off again that the previous call left on.
        environment.Setup(c.rockCount);
        for (int i = 0; i < static_cast<int>(rocks.size()); ++i)
            EXPECT_EQ(rocks[i]->IsActiveSelf(), i / 2 < c.shownGroups) << c.rockCount << " rock " << i;
    }
}

// A fader assembled by hand, with short times and a linear ease, so that opacity and progress can
// be predicted from the number of frames run. Load tasks wait on the world's clock, so nothing
// here depends on real time.
struct FaderTest : testing::Test
{
    static constexpr float FADE = 0.2f;
    static constexpr float LOADING = 1.0f;
    engine::World world;
    // Declared after the world it is made with, so it is also destroyed before it.
    engine::TweenManager tweens{world};
    UIFader* fader = nullptr;
    bool loadDone = false;

    void SetUp() override
    {
        world.BeginBuild(); // the designer's parts are in place before the fader wakes
        engine::GameObject& object = world.CreateObject("UIFader");
        object.AddComponent<engine::ui::RectTransform>().Stretch();
        auto& group = object.AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject& bar = world.CreateObject("Bar", &object.GetTransform());
        bar.AddComponent<engine::ui::RectTransform>();
        auto& fill = bar.AddComponent<engine::ui::Image>();
        fader = &object.AddComponent<UIFader>();
        fader->SetParts(&group, &fill, FADE, LOADING, engine::Ease::Linear);
        world.EndBuild(nullptr);
        world.RunFrame(FRAME);
    }
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame. The fade of 0.2 s is 12 frames, and plain
        // truncation could make it 11 when the division lands just below 12.
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i)
            world.RunFrame(FRAME);
    }
    // A load that takes `seconds` of game time.
    engine::Task<> Loading(float seconds)
    {
        // This is a coroutine: seconds is taken by value and so lives in its frame while it is
        // suspended. The flag is set only after the full delay.
        co_await world.Tasks().Delay(seconds);
        loadDone = true;
    }
};

TEST_F(FaderTest, TheCurtainStartsOpenAndLetsPressesThrough)
{
    EXPECT_FLOAT_EQ(fader->Opacity(), 0.0f);
    EXPECT_FALSE(fader->BlocksInput());
}

TEST_F(FaderTest, TheBarCreepsToEightyPercentOverTheLoadingTimeAndNeverPassesFull)
{
    // The load takes 3 s against a loading time of 1 s, so the bar reaches its share and then has
    // to wait with the load still running.
    fader->Show([this] { return Loading(3.0f); });
    EXPECT_TRUE(fader->BlocksInput()) << "the curtain blocks presses from its first frame";
    // Two frames beyond the fade leave room for the loading to start once the curtain is closed.
    Run(FADE + 2 * FRAME);
    EXPECT_FLOAT_EQ(fader->Opacity(), 1.0f);
    const float start = fader->Progress();
    EXPECT_LT(start, 0.05f);
    Run(LOADING);
    EXPECT_NEAR(fader->Progress(), UIFader::LOADING_SHARE, 0.03f);
    float highest = 0.0f;
    // Steps one frame at a time until the load ends and keeps the highest value seen, so a brief
    // overshoot between two checks would not go unnoticed.
    while (!loadDone)
    {
        Run(FRAME);
        highest = std::max(highest, fader->Progress());
    }
    EXPECT_LE(highest, 1.0f);
    // The bar is full one frame after the load has finished: the last part is filled by the end of
    // the load and not by time.
    Run(FRAME);
    EXPECT_FLOAT_EQ(fader->Progress(), 1.0f);
}

TEST_F(FaderTest, HideWaitsForTheShowFadeThenOpensAndReleasesPresses)
{
    fader->Show([this] { return Loading(0.0f); });
    fader->Hide(); // asked while the curtain is still closing
    // With the linear ease, half the fade puts the opacity near 0.5. More than 0.3 shows that the
    // early Hide did not stop the curtain from closing.
    Run(FADE / 2);
    EXPECT_GT(fader->Opacity(), 0.3f);
    EXPECT_TRUE(fader->BlocksInput());
    // Now about 0.37 s in: closing ended at 0.2 s and opening has begun, so the opacity is below 1
    // again. The next run of about 0.27 s is longer than the rest of the opening fade.
    Run(FADE + 4 * FRAME);
    EXPECT_LT(fader->Opacity(), 1.0f) << "opening after the show fade ended";
    Run(FADE + 4 * FRAME);
    EXPECT_FLOAT_EQ(fader->Opacity(), 0.0f);
    EXPECT_FALSE(fader->BlocksInput());
}

TEST_F(FaderTest, ASecondShowRestartsTheFadeAndRunsOnlyItsOwnLoading)
{
    int first = 0;
    int second = 0;
    fader->Show(
        [&]
        {
            ++first;
            return engine::Task<>{};
        });
    // The second Show arrives halfway through the first fade. Loading is called only when its fade
    // completes, so the first function must never run.
    Run(FADE / 2);
    fader->Show(
        [&]
        {
            ++second;
            return engine::Task<>{};
        });
    // Twice the fade time is enough for the restarted fade to finish and call its loading once.
    Run(2 * FADE);
    EXPECT_EQ(first, 0) << "the killed fade never completes";
    EXPECT_EQ(second, 1);
}

TEST(IntermissionTest, WithoutAnAdvertReadyNoCountdownIsShown)
{
    engine::World world;
    world.BeginBuild();
    engine::GameObject& object = world.CreateObject("UIIntermissionController");
    engine::GameObject& overlay = world.CreateObject("Overlay", &object.GetTransform());
    auto& intermission = object.AddComponent<UIIntermissionController>();
    // No timer label, third part or advertising service is supplied. Both requests below have to
    // be refused without needing any of them.
    intermission.SetParts(&overlay, nullptr, nullptr);
    world.EndBuild(nullptr);
    world.RunFrame(FRAME);
    EXPECT_FALSE(overlay.IsActiveSelf()) << "hidden from the start";
    // Neither the countdown path nor the instant one may show the overlay when there is no advert
    // to follow.
    for (bool instant : {false, true})
    {
        intermission.TryShowInterstitial("ad_interstitial_game_idle_no_input", instant);
        world.RunFrame(FRAME);
        EXPECT_FALSE(intermission.IsIntermissionShown());
        EXPECT_FALSE(overlay.IsActiveSelf());
    }
}
// An advertising service that records the placement of each interstitial and lets a test switch
// their availability. Rewarded adverts are never available, and asking for one reports failure to
// the callback at once.
class FakeAdverts : public IAdvertisingService
{
public:
    void Init() override {}
    void ShowRewarded(const std::string&, std::function<void(bool)> callback) override { callback(false); }
    bool IsRewardedAvailable() override { return false; }
    void ShowInterstitial(const std::string& placementName) override { shown.push_back(placementName); }
    bool IsInterstitialAvailable() override { return available; }
    void ShowBanner() override {}
    void HideBanner() override {}

    bool available = true;
    std::vector<std::string> shown;
};

// The countdown with its real overlay and label but recorded adverts, so a test can read the
// digits shown and the placements that were requested.
struct CountdownTest : testing::Test
{
    engine::World world;
    FakeAdverts adverts;
    UIIntermissionController* intermission = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::ui::Label* timer = nullptr;

    void SetUp() override
    {
        world.BeginBuild();
        engine::GameObject& object = world.CreateObject("UIIntermissionController");
        overlay = &world.CreateObject("Overlay", &object.GetTransform());
        engine::GameObject& label = world.CreateObject("Timer", &overlay->GetTransform());
        label.AddComponent<engine::ui::RectTransform>();
        timer = &label.AddComponent<engine::ui::Label>();
        intermission = &object.AddComponent<UIIntermissionController>();
        intermission->SetParts(overlay, timer, nullptr);
        intermission->SetAdvertisingService(&adverts);
        world.EndBuild(nullptr);
        world.RunFrame(FRAME);
    }
    // The label once every `FRAME`, each change noted once.
    std::vector<std::string> Watch(float seconds)
    {
        std::vector<std::string> seen;
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            // The label is read before the frame is run, so the first digit is noted at time zero.
            // Only a change from the last noted text is added, and nothing is noted once the
            // countdown is hidden.
            if (intermission->IsIntermissionShown() && (seen.empty() || seen.back() != timer->Text()))
                seen.push_back(timer->Text());
            world.RunFrame(FRAME);
        }
        return seen;
    }
};

TEST_F(CountdownTest, CountsFiveToOneASecondEachThenShowsTheAdvert)
{
    intermission->TryShowInterstitial("ad_interstitial_game_idle_no_input", false);
    EXPECT_TRUE(overlay->IsActiveSelf());
    // The digits change at 0, 1, 2, 3 and 4 s, so 4.5 s shows all five and ends half a second
    // before the advert. The 0.6 s watched below then passes the fifth second.
    EXPECT_EQ(Watch(4.5f), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(adverts.shown.empty()) << "not before the fifth second";
    intermission->TryShowInterstitial("ad_interstitial_convertor_start", false); // ignored while counting
    Watch(0.6f);
    EXPECT_FALSE(intermission->IsIntermissionShown());
    // Only the first placement is recorded: the request made during the countdown neither replaced
    // it nor waited behind it.
    EXPECT_EQ(adverts.shown, (std::vector<std::string>{"ad_interstitial_game_idle_no_input"}));
}

TEST_F(CountdownTest, ShowingTheInterstitialCutsTheCountdownShort)
{
    intermission->TryShowInterstitial("ad_interstitial_game_idle_no_input", false);
    Watch(2.2f);
    // Asking for the advert directly 2.2 s into the countdown shows it at once under its own
    // placement and closes the overlay.
    intermission->ShowInterstitial("ad_interstitial_instant_button_next_day");
    EXPECT_FALSE(intermission->IsIntermissionShown());
    EXPECT_EQ(adverts.shown, (std::vector<std::string>{"ad_interstitial_instant_button_next_day"}));
    // This reaches 6.2 s after the start, past the 5 s at which the cancelled countdown would have
    // shown its own advert.
    Watch(4.0f);
    EXPECT_EQ(adverts.shown.size(), 1u) << "the cancelled countdown shows nothing at its end";
}

TEST_F(CountdownTest, AnInstantOfferShowsTheAdvertWithoutACountdown)
{
    // No frame is run before the checks, so the advert has to be requested within the call itself.
    intermission->TryShowInterstitial("ad_interstitial_instant_settings_close", true);
    EXPECT_FALSE(intermission->IsIntermissionShown());
    EXPECT_EQ(adverts.shown, (std::vector<std::string>{"ad_interstitial_instant_settings_close"}));
    // Availability is asked anew for each request: the same controller that just showed an advert
    // now refuses to start a countdown.
    adverts.available = false;
    intermission->TryShowInterstitial("ad_interstitial_game_idle_no_input", false);
    EXPECT_FALSE(intermission->IsIntermissionShown()) << "no advert ready: no countdown";
}
} // namespace
} // namespace game
