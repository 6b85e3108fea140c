// The window manager: popups over a full window, the way back, dropped requests during a switch
// and the shared window data; the press feedback of the bouncing button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/reactive/Subscription.h"
#include "game/ui/BounceButton.h"
#include "game/ui/GameWindow.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UISystem.h"
#include "game/ui/Window.h"

namespace game
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;
// Length of both the show and the hide animation of each window here. The waits below add a small
// margin to it, so that one animation has surely ended while a following one may still be running.
constexpr float HIDE_TIME = 0.25f;

// The windows are created by type and have no link to the fixture, so they reach its log through
// this pointer. It is null outside a running test, and OnHide checks for that.
std::vector<std::string>* g_hideLog = nullptr;

template <bool Popup> class RecordingWindow : public Window
{
public:
    bool IsPopup() const override { return Popup; }
    int refreshes = 0;

protected:
    void Refresh() override { ++refreshes; }
    // Writes its entry before awaiting the base class, so this log holds the order in which hides
    // begin and whether each was animated. The Hidden event is recorded separately in the
    // fixture's events.
    engine::Task<> OnHide(bool isAnimationNeeded) override
    {
        if (g_hideLog)
            g_hideLog->push_back(Owner().Name() + (isAnimationNeeded ? ":animated" : ":instant"));
        // The base does the actual hiding. Awaiting it keeps this task unfinished until that is
        // done, so whoever waits for the window waits for its animation too.
        co_await Window::OnHide(isAnimationNeeded);
    }
};
// An own class and not an alias: ShowWindow chooses by type, and two aliases of
// RecordingWindow<true> would be one and the same type.
class SettingsLikePopup : public RecordingWindow<true>
{
};
class ShopLikePopup : public RecordingWindow<true>
{
};
class UpgradeLikeWindow : public RecordingWindow<false>
{
};

struct WindowSystemTest : testing::Test
{
    engine::World world;
    UISystem* system = nullptr;
    GameWindow* game = nullptr;
    SettingsLikePopup* settings = nullptr;
    ShopLikePopup* shop = nullptr;
    UpgradeLikeWindow* upgrade = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> hides;
    // The subscriptions are declared after the event list, so they are destroyed first and no
    // callback can write to a list that is already gone.
    engine::Subscription shown;
    engine::Subscription hidden;

    // Every window has a show and a hide animation of its own panel.
    template <class T> T& AddWindow(engine::GameObject& container, const char* name)
    {
        engine::GameObject& object = world.CreateObject(name, &container.GetTransform());
        object.AddComponent<engine::ui::RectTransform>().Stretch();
        T& window = object.AddComponent<T>();
        window.Window::Construct(nullptr, *system);
        // Show is created before Hide and so becomes the window's first child. The test that looks
        // up the show animation through Children()[0] depends on this order.
        SelfTweenController* show = Animation(object, "Show", {0.8f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f});
        SelfTweenController* hide = Animation(object, "Hide", {1.0f, 1.0f, 1.0f}, {0.8f, 0.8f, 1.0f});
        window.SetAnimations(show, hide);
        return window;
    }

    // The tween sits on a child object but scales the window given as its target. Its controller
    // is added to the same child last, so the animation is already there when Validate runs.
    SelfTweenController* Animation(engine::GameObject& target, const char* name, engine::Vec3 from,
                                   engine::Vec3 to)
    {
        engine::GameObject& object = world.CreateObject(name, &target.GetTransform());
        auto& animation = object.AddComponent<TweenAnimation>();
        animation.SetTarget(&target);
        animation.Setup(TweenAnimationKind::Scale, from, to, HIDE_TIME);
        auto& controller = object.AddComponent<SelfTweenController>();
        controller.Validate();
        return &controller;
    }

    void SetUp() override
    {
        g_hideLog = &hides;
        world.BeginBuild();
        engine::GameObject& root = world.CreateObject("UICommon");
        // The system has to exist before the first AddWindow, which dereferences it to construct
        // the window.
        system = &root.AddComponent<UISystem>();
        engine::GameObject& container = world.CreateObject("Windows", &root.GetTransform());
        system->SetWindowsContainer(&container);
        game = &AddWindow<GameWindow>(container, "GameWindow");
        upgrade = &AddWindow<UpgradeLikeWindow>(container, "UpgradeWindow");
        settings = &AddWindow<SettingsLikePopup>(container, "SettingsPopup");
        shop = &AddWindow<ShopLikePopup>(container, "ShopWindow");
        world.EndBuild(nullptr);
        // Subscribed after the build has closed, so anything raised while the windows were being
        // set up stays out of the list.
        shown = Window::Shown.Subscribe([this](Window& w) { events.push_back("shown:" + w.Owner().Name()); });
        hidden =
            Window::Hidden.Subscribe([this](Window& w) { events.push_back("hidden:" + w.Owner().Name()); });
    }
    // The log is a member of the fixture, so the global pointer must not outlive the test. Windows
    // destroyed later with the world then find null and write nothing.
    void TearDown() override { g_hideLog = nullptr; }

    // Runs whole frames until their sum reaches the given time, so it may overshoot by part of a
    // frame but does not stop short.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += FRAME)
            world.RunFrame(FRAME);
    }
    // Shows and lets every animation finish, then forgets what happened so far.
    template <class T> void Open()
    {
        system->ShowWindow<T>();
        // A second is four times the length of one animation, enough for a hide followed by a
        // show. Clearing comes after it so that the late events are forgotten too.
        Run(1.0f);
        events.clear();
        hides.clear();
    }
    bool Visible(Window& window) const { return window.Owner().IsActiveSelf(); }
};

TEST_F(WindowSystemTest, EveryWindowStartsHiddenAndNothingIsCurrent)
{
    for (Window* window : std::vector<Window*>{game, upgrade, settings, shop})
        EXPECT_FALSE(Visible(*window)) << window->Owner().Name();
    EXPECT_EQ(system->CurrentWindow(), nullptr);
}

TEST_F(WindowSystemTest, APopupStacksOverTheGameWindowAndTheWayBackLeavesTheGameWindowAsItWas)
{
    Open<GameWindow>();
    system->ShowWindow<SettingsLikePopup>();
    EXPECT_TRUE(Visible(*settings));
    EXPECT_TRUE(Visible(*game));
    ASSERT_EQ(system->Stack().size(), 2u);
    EXPECT_EQ(system->CurrentWindow(), settings);

    system->ReturnToPreviousWindow();
    EXPECT_TRUE(Visible(*settings)) << "the popup leaves with its animation";
    // 0.35 s for an animation of 0.25 s. Until it ends the popup stays active, which is why it was
    // still visible just after the request.
    Run(HIDE_TIME + 0.1f);
    EXPECT_FALSE(Visible(*settings));
    EXPECT_EQ(system->CurrentWindow(), game);
    EXPECT_EQ(hides, (std::vector<std::string>{"SettingsPopup:animated"}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown:SettingsPopup", "hidden:SettingsPopup"}))
        << "the game window is not shown again";
}

TEST_F(WindowSystemTest, AFullWindowClosesThePopupsAndTheWindowUnderThemOneAfterTheOther)
{
    Open<GameWindow>();
    system->ShowWindow<SettingsLikePopup>();
    system->ShowWindow<ShopLikePopup>();
    // Drops the two shown events of the popups. The hide log needs no clearing, as nothing has
    // been hidden since Open emptied it.
    events.clear();

    // The stack is game, settings, shop. The shop goes at once, settings hides until about 0.25 s
    // and the game window from there to about 0.5 s. The two waits end near 0.3 s and 0.6 s, so
    // the first falls while the game window is still leaving.
    system->ShowWindow<UpgradeLikeWindow>();
    EXPECT_FALSE(Visible(*shop)) << "with two windows left under it, the top popup goes at once";
    EXPECT_TRUE(Visible(*settings));
    Run(HIDE_TIME + 0.05f);
    EXPECT_FALSE(Visible(*settings));
    EXPECT_TRUE(Visible(*game)) << "the game window waits for the popup's animation";
    Run(HIDE_TIME + 0.05f);
    EXPECT_FALSE(Visible(*game));
    EXPECT_TRUE(Visible(*upgrade));
    // GameWindow is not a recording window, so its hide is missing here and appears only among the
    // events below.
    EXPECT_EQ(hides, (std::vector<std::string>{"ShopWindow:instant", "SettingsPopup:animated"}));
    EXPECT_EQ(events, (std::vector<std::string>{"hidden:ShopWindow", "hidden:SettingsPopup",
                                                "hidden:GameWindow", "shown:UpgradeWindow"}));
    EXPECT_EQ(system->Stack(), (std::vector<Window*>{upgrade}));
}

TEST_F(WindowSystemTest, AskingForTheWindowUnderAPopupClosesThePopupAndShowsItAgainWithoutItsAnimation)
{
    Open<GameWindow>();
    system->ShowWindow<SettingsLikePopup>();
    Run(1.0f);
    events.clear();
    // The first child is the one AddWindow named Show, so this is the controller that would play
    // if the window were shown with its animation.
    auto* showAnimation =
        game->Owner().GetTransform().Children()[0]->Owner().GetComponent<SelfTweenController>();
    ASSERT_NE(showAnimation, nullptr);

    system->ShowWindow<GameWindow>();
    // The popup is gone after 0.25 s, which leaves about 0.05 s. A show animation started at that
    // point would still be playing when IsPlaying is checked, so false means it was never started.
    Run(HIDE_TIME + 0.05f);
    EXPECT_FALSE(Visible(*settings));
    // Asking for the window by type raises its shown event again, although it was visible all
    // along. Going back from a popup does not.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden:SettingsPopup", "shown:GameWindow"}));
    EXPECT_FALSE(showAnimation->IsPlaying());
    EXPECT_EQ(system->Stack(), (std::vector<Window*>{game}));
}

TEST_F(WindowSystemTest, GoingBackFromALoneFullWindowShowsTheGameWindow)
{
    // Nothing lies under this window and the game window has not been opened in this test, so
    // going back has to bring it up without an entry on the stack.
    Open<UpgradeLikeWindow>();
    system->ReturnToPreviousWindow();
    Run(HIDE_TIME + 0.1f);
    EXPECT_FALSE(Visible(*upgrade));
    EXPECT_TRUE(Visible(*game));
    EXPECT_EQ(system->CurrentWindow(), game);
}

TEST_F(WindowSystemTest, RequestsDuringASwitchAreDroppedNotQueued)
{
    Open<GameWindow>();
    system->ShowWindow<UpgradeLikeWindow>(); // the game window's hide animation runs
    // Without a switch in progress the next request would be accepted and the rest of the test
    // would check nothing, so this stops it early.
    ASSERT_TRUE(system->IsSwitchingWindow());
    system->ShowWindow<SettingsLikePopup>(WindowData{{"Key", 1}});
    // Long enough for the running switch to finish and for a queued request to show itself, had
    // there been one.
    Run(1.0f);
    EXPECT_EQ(system->CurrentWindow(), upgrade);
    EXPECT_FALSE(Visible(*settings));
    EXPECT_TRUE(system->Data().empty()) << "a dropped request merges no data";
    EXPECT_FALSE(system->IsSwitchingWindow());
}

TEST_F(WindowSystemTest, RequestingTheCurrentWindowDoesNothingEvenWithNewData)
{
    Open<GameWindow>();
    system->ShowWindow<GameWindow>(WindowData{{"Key", 7}});
    EXPECT_TRUE(events.empty());
    // The fallback of -1 comes back, so the 7 was not merged: the request is turned away before
    // its data is looked at.
    EXPECT_EQ(system->GetDataValue<int>("Key", -1), -1);
}

TEST_F(WindowSystemTest, DataPassedToOneWindowStaysReadableByLaterWindowsUnderTheSameKey)
{
    system->ShowWindow<SettingsLikePopup>(WindowData{{"Flag", true}, {"Count", 3}});
    system->ShowWindow<GameWindow>();
    // The switch to the game window must finish first, because a request made during it would be
    // dropped along with its data.
    Run(1.0f);
    system->ShowWindow<ShopLikePopup>(WindowData{{"Count", 5}});
    // Flag was passed with the settings popup and is read through the shop, two windows later, so
    // the data belongs to the system and not to the window it came with.
    EXPECT_TRUE(shop->GetDataValue<bool>("Flag"));
    EXPECT_EQ(shop->GetDataValue<int>("Count"), 5) << "a later value replaces the entry";

    // The fallback answers for a value of another type as well as for a missing key: Flag holds
    // true, yet read as an int it gives -1 and not 1.
    struct Case
    {
        const char* key;
        int fallback;
        int expected;
    } cases[] = {{"Count", -1, 5}, {"Flag", -1, -1} /* a bool read as an int */, {"Missing", 9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(shop->GetDataValue<int>(c.key, c.fallback), c.expected) << c.key;
}

TEST_F(WindowSystemTest, ShowingAWindowRefreshesItOnceAndLeavesTheOthersAlone)
{
    Open<UpgradeLikeWindow>();
    EXPECT_EQ(upgrade->refreshes, 1);
    system->ShowWindow<SettingsLikePopup>();
    EXPECT_EQ(settings->refreshes, 1);
    // The popup lies over this window without hiding it, so its count must stay at the single
    // refresh from being opened.
    EXPECT_EQ(upgrade->refreshes, 1);
}

struct BounceButtonTest : testing::Test
{
    engine::World world;
    BounceButton* button = nullptr;
    engine::ui::RectTransform* face = nullptr;
    int pressed = 0;
    int released = 0;

    void SetUp() override
    {
        engine::GameObject& object = world.CreateObject("Button");
        face = &object.AddComponent<engine::ui::RectTransform>();
        button = &object.AddComponent<BounceButton>();
        button->SetScaleObjects({face}, 0.85f);
        button->Pressed.Add([this] { ++pressed; });
        button->Released.Add([this] { ++released; });
        // One frame runs before the first press, so the button is pressed after an update and not
        // straight from creation.
        world.RunFrame(FRAME);
    }
};

TEST_F(BounceButtonTest, EachPressIsReleasedExactlyOnceHoweverTheFingerLeaves)
{
    const engine::ui::PointerEventData event;
    // The flags choose which ways of letting go are applied, in the order exit, up, disable. In
    // the last row all three happen, and the later two must find the press already released.
    struct Case
    {
        const char* name;
        bool exit;
        bool up;
        bool disable;
    } cases[] = {
        {"lifted", false, true, false},
        {"slid off then lifted", true, true, false},
        {"disabled while held", false, false, true},
        {"slid off, lifted, then disabled", true, true, true},
    };
    for (const Case& c : cases)
    {
        pressed = released = 0;
        // The same button serves every row, and a row that disables it leaves it inactive, so it
        // is switched on again before the next press.
        button->Owner().SetActive(true);
        button->OnPointerDown(event);
        EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, 0.85f)
            << c.name << ": sinks at once off the tweens";
        if (c.exit)
            button->OnPointerExit(event);
        if (c.up)
            button->OnPointerUp(event);
        if (c.disable)
            button->Owner().SetActive(false);
        EXPECT_EQ(pressed, 1) << c.name;
        EXPECT_EQ(released, 1) << c.name;
        // No frame has run since the press, so the face must be back at full size through the
        // release itself, even when the button was disabled while held.
        EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, 1.0f) << c.name;
    }
}
} // namespace
} // namespace game
