#pragma once
// The autopilot's judgement: each frame it looks at the window on screen and decides what a
// player would touch next. On the main window it touches open ground (the first touch starts the
// day); on the game window it plays and, once the next-day button is up, presses it; it takes the
// left-resources reward, continues from the result window and closes popups it does not need.
// On an upgrade window it buys what it can pay for (free levels first, then the cheapest coin
// price, then gems; an advert only now and then, as a player tires of them), looks through every
// tab and closes it; it remembers each stand's cheapest price and
// drives onto a stand again once the purse has grown past it. It presses buttons only where they
// are drawn, through its Finger.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autopilot/ErrandPlanner.h"
#include "app/autopilot/Finger.h"
#include "app/autopilot/Navigator.h"
#include "app/autopilot/ScreenProbe.h"
#include "app/autopilot/SiteView.h"
#include "app/autopilot/Steering.h"
#include "engine/core/GameObject.h"
#include "game/shared/PriceData.h"

namespace engine
{
class World;
}
namespace engine::di
{
class Container;
}
namespace engine::ui
{
class Button;
}
namespace game
{
class UISystem;
class UpgradeWindow;
class Window;
} // namespace game

namespace app::autopilot
{
class DayPlayer
{
public:
    // Frames between two presses of the same thing: windows animate in before they take presses.
    static constexpr int PRESS_INTERVAL_FRAMES = 20;
    // A left-resources reward that has not come after this many frames is given up.
    static constexpr int CLAIM_PATIENCE_FRAMES = 120;
    // Coins that make a stand never shopped at worth a first look.
    static constexpr int FIRST_VISIT_COINS = 40;
    // Purchases in one visit at most.
    static constexpr int PURCHASES_PER_VISIT = 12;
    // Adverts a player sits through for a level: one a visit, a few a day.
    static constexpr int ADVERTS_PER_VISIT = 1;
    static constexpr int ADVERTS_PER_DAY = 3;
    // Frames on a stand's pad with no window before the stand counts as visited.
    static constexpr int STAND_PATIENCE_FRAMES = 90;
    // Frames spent chasing pieces or coins with nothing taken before the player gives up on the
    // one chased as out of reach.
    static constexpr int REACH_PATIENCE_FRAMES = 600;
    // Frames between two looks at the way, and how near a stop on the way counts as passed.
    static constexpr int ROUTE_FRAMES = 15;
    static constexpr float ROUTE_STOP_METRES = 0.8f;
    // A piece or coin that moved less than this is still the one chased.
    static constexpr float SAME_PLACE_METRES = 0.6f;
    // Frames in an area that does nothing before the loader backs out and comes in again, how
    // long it backs out and how far.
    static constexpr int AREA_PATIENCE_FRAMES = 180;
    static constexpr int BACK_OFF_FRAMES = 420;
    static constexpr float BACK_OFF_METRES = 7.0f;
    static constexpr float AREA_METRES = 1.6f;        // this near an area's middle is inside it
    static constexpr float OUT_OF_AREA_METRES = 5.0f; // this far, every part of the loader is out
    // Pieces this close to one out of reach lie in the same pile.
    static constexpr float SAME_PILE_METRES = 1.5f;
    // Pads closer than this are the same stand.
    static constexpr float SAME_STAND_METRES = 1.0f;

    // How the player sees the day's site; without one, the day's work waits for the windows.
    using SiteLook = std::function<SiteView()>;

    DayPlayer(engine::World& world, engine::di::Container& container, Finger& finger, SiteLook look = {});

    // Looks at the screen and moves the finger. Call once per frame, after Finger::BeginFrame.
    void Update();

    // The interface's window manager, once the interface scene is up.
    game::UISystem* Interface();
    // What the player is doing, for reports of a day that got stuck.
    const std::string& Activity() const { return _activity; }

    // What the player remembers of a stand from its last visit.
    struct StandMemory
    {
        engine::Vec3 pad{0.0f};
        int cheapestCoins = -1; // the cheapest coin price it showed; -1 when none was seen
        int coinsAtVisit = -1;  // the purse when the player left it; -1 before the first visit
    };
    // The stands worth driving onto now: the purse has grown since the last visit and reaches
    // the cheapest price seen there (or, never visited, holds a few coins).
    static std::vector<engine::Vec3> StandsWorthAVisit(const std::vector<StandMemory>& memory,
                                                       const std::vector<engine::Vec3>& stands, int coins);

    // A level's price as its row shows it, and whether its button can be pressed.
    struct Offer
    {
        game::PriceData price;
        bool pressable = true;
    };
    // Which offer a player takes, or -1 for none: a free level, else the cheapest it can pay
    // in coins, else in gems, else (when it still will) an advert.
    static int ChooseOffer(const std::vector<Offer>& offers, int coins, int gems, bool takesAdvert);

private:
    void OnWindow(game::Window& window);
    void StartDay();
    void PlayDay(game::Window& window);
    // The loader's errands, as the planner picks them.
    void Drive(const SiteView& view);
    // At the drill's controls: the finger sweeps across the wall face while it is down.
    void Drill(game::Window& window, const SiteView& view);
    void EndOfDay(game::Window& window, bool isLeftResources);
    // On an upgrade window: buys, looks through the tabs, then closes.
    void Shop(game::UpgradeWindow& window);
    bool BuyOne(game::UpgradeWindow& window, int coins, int gems);
    bool OpenAnotherTab(game::UpgradeWindow& window);
    int Remember(engine::Vec3 pad);
    // Coins lying about or stands worth a visit: done before the next day.
    bool HasRoundsLeft();
    // Where to steer for `goal`: the goal, or the next stop on the way round what stands between.
    engine::Vec3 Route(engine::Vec3 truck, engine::Vec3 goal);
    // The site as the player sees it, less the things given up on as out of reach; looked at
    // once a frame.
    SiteView Look();
    // Whether `point` lies where something was given up on as out of reach.
    bool IsGivenUp(engine::Vec3 point) const;
    // Counts the frames spent chasing each piece or coin with nothing taken, and gives up on one
    // once its frames run out.
    void WatchReach(const ErrandChoice& choice, const SiteView& view);
    std::vector<engine::Vec3> StandsToVisit(const SiteView& view);
    void ClosePopup(game::Window& window);
    // Taps the button when it can be reached; true when a tap went out.
    bool Press(const engine::ui::Button* button);
    void SetActivity(const char* activity) { _activity = activity; }

    engine::World& _world;
    engine::di::Container& _container;
    Finger& _finger;
    ScreenProbe _probe;
    SiteLook _look;
    std::optional<SiteView> _view; // this frame's look at the site
    Steering _steering;
    Navigator _navigator;
    std::optional<engine::Vec3> _routeGoal;
    engine::Vec3 _stop{0.0f};
    bool _onTheWay = false; // steering for a stop on the way, not the goal
    int _framesSinceRoute = 0;
    int _sweepFrame = 0;
    std::vector<StandMemory> _stands;
    std::optional<engine::Vec3> _lastTruck;
    int _framesAtStand = 0;
    int _framesInArea = 0;
    int _areaLoad = 0;
    int _backOffFrames = 0;
    engine::Vec3 _backOffFrom{0.0f};
    int _backOffs = 0;
    std::vector<engine::Vec3> _outOfReach;
    struct Chase
    {
        engine::Vec3 goal{0.0f};
        int frames = 0;
    };
    std::vector<Chase> _chases; // what is chased since the last headway, and for how long
    int _lastCarried = 0;
    int _lastRewards = 0;
    // The visit of the upgrade window on screen: the stand, the tabs seen, purchases, the cheapest price.
    int _visit = -1; // index into _stands
    std::set<int> _tabsSeen;
    int _purchases = 0;
    int _advertsThisVisit = 0;
    int _advertsToday = 0;
    int _cheapestSeen = -1;
    engine::ObjectHandle _interface;
    const game::Window* _window = nullptr; // the window the counters below belong to
    int _framesOnWindow = 0;
    int _framesSincePress = PRESS_INTERVAL_FRAMES;
    bool _claimTried = false;
    std::string _activity = "waiting for the interface";
};
} // namespace app::autopilot
