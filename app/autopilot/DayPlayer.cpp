/*
 * Decides each frame what the finger does next. Update finds the current window and hands it to
 * the handler for its class, which starts the day, drives, drills, shops or closes something. The
 * handlers read the site through Look, let ErrandPlanner choose the work, and then steer or tap a
 * button through Press. Frame counters space the presses out, and a finger that is down is lifted
 * in one frame before a later one taps. A handler is called again each frame its window stays, so
 * what must last longer is kept in members.
 */
#include "app/autopilot/DayPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <iterator>

#include "app/autopilot/ErrandPlanner.h"
#include "engine/canvas/Button.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LeftResourcesWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UISystem.h"
#include "game/ui/UITab.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UpgradeWindow.h"
#include "game/ui/Window.h"

namespace app::autopilot
{
DayPlayer::DayPlayer(engine::World& world, engine::di::Container& container, Finger& finger, SiteLook look)
    : _world(world), _container(container), _finger(finger), _probe(world), _look(std::move(look)),
      _steering(finger, _probe)
{
}

// Remembers the interface by its owner's handle and looks that up each time, so a handle that no
// longer finds an object leads to a fresh search: first in the container, then among the world's
// objects.
game::UISystem* DayPlayer::Interface()
{
    if (engine::GameObject* owner = _world.Find(_interface))
        return owner->GetComponent<game::UISystem>();
    game::UISystem* found = _container.TryResolve<game::UISystem>();
    if (!found)
        found = _world.FindObjectOfType<game::UISystem>();
    if (found)
        _interface = found->Owner().Handle();
    return found;
}

void DayPlayer::Update()
{
    _view.reset(); // a new frame: the site is looked at afresh
    ++_framesSincePress;
    game::UISystem* ui = Interface();
    game::Window* window = ui ? ui->CurrentWindow() : nullptr;
    // No handler runs while windows are switching or the window is inactive. The finger is lifted
    // so that a drag begun on one window does not carry on into the next.
    if (!window || ui->IsSwitchingWindow() || !window->IsActiveAndEnabled())
    {
        SetActivity(ui ? "waiting for a window" : "waiting for the interface");
        _finger.Lift();
        return;
    }
    // These values belong to one stay on a window. Setting _visit to -1 makes Shop begin a new
    // visit, while _framesSincePress runs on, so the spacing of presses holds across windows too.
    if (window != _window)
    {
        _window = window;
        _framesOnWindow = 0;
        _claimTried = false;
        _visit = -1;
    }
    ++_framesOnWindow;
    OnWindow(*window);
}

// The known classes are tested before IsPopup, so that one of them is handled by its own method
// even if it also counts as a popup. What is left over, the game window included, goes to PlayDay.
void DayPlayer::OnWindow(game::Window& window)
{
    if (dynamic_cast<game::MainWindow*>(&window))
        StartDay();
    else if (dynamic_cast<game::LeftResourcesWindow*>(&window))
        EndOfDay(window, true);
    else if (dynamic_cast<game::ResultWindow*>(&window))
        EndOfDay(window, false);
    else if (auto* upgrades = dynamic_cast<game::UpgradeWindow*>(&window))
        Shop(*upgrades);
    else if (window.IsPopup())
        ClosePopup(window);
    else
        PlayDay(window);
}

// Reads the site at most once a frame unless the cached view is dropped, and leaves out pieces and
// rewards that were given up, so the planner cannot choose them again. Callers get a copy.
SiteView DayPlayer::Look()
{
    if (_view)
        return *_view;
    SiteView view = _look ? _look() : SiteView{};
    const auto given = [this](const engine::Vec3& point) { return IsGivenUp(point); };
    std::erase_if(view.pieces, given);
    std::erase_if(view.rewards, given);
    _view = view;
    return view;
}

bool DayPlayer::IsGivenUp(engine::Vec3 point) const
{
    // Both sides are squared, which spares a square root for each pair of points.
    const float near = SAME_PLACE_METRES * SAME_PLACE_METRES;
    return std::any_of(_outOfReach.begin(), _outOfReach.end(),
                       [&](const engine::Vec3& lost)
                       {
                           const engine::Vec3 d = point - lost;
                           return d.x * d.x + d.y * d.y + d.z * d.z < near;
                       });
}

// Gives up on rock or coins that the loader keeps chasing without gaining anything. Frames are
// counted per place, and a place past the patience limit goes on the out-of-reach list, which
// lasts until StartDay clears it.
void DayPlayer::WatchReach(const ErrandChoice& choice, const SiteView& view)
{
    // Headway: a piece more on the ladle, or a coin fewer on the ground. Then every chase so far paid.
    const int rewards = static_cast<int>(view.rewards.size());
    // Only a rise in carried rock counts: going from 3 pieces to 4 is headway, while unloading
    // from 4 to 0 is not. Rewards work the other way round, as fewer on the ground means some were
    // collected.
    if (view.carried > _lastCarried || rewards < _lastRewards)
        _chases.clear();
    _lastCarried = view.carried;
    _lastRewards = rewards;
    if (choice.errand != Errand::CollectRock && choice.errand != Errand::PickUpRewards)
        return;
    // The frames spent on each thing chased add up, even when other errands come between.
    auto chase = std::find_if(_chases.begin(), _chases.end(),
                              [&](const Chase& c)
                              { return engine::math::Length(c.goal - choice.goal) < SAME_PLACE_METRES; });
    if (chase == _chases.end())
        chase = _chases.insert(_chases.end(), Chase{choice.goal, 0});
    chase->goal = choice.goal; // it may be pushed along
    if (++chase->frames <= REACH_PATIENCE_FRAMES)
        return;
    // Stuck on a ledge or wedged under a building: a player leaves it there, and the pile it lies in.
    _outOfReach.push_back(choice.goal);
    // Neighbours in the same pile are given up together, or the loader would spend the full
    // patience on each of them in turn.
    for (const engine::Vec3& piece : view.pieces)
    {
        // Every piece looked at is checked against this list each frame: keep it short.
        if (engine::math::Length(piece - choice.goal) < SAME_PILE_METRES && !IsGivenUp(piece))
            _outOfReach.push_back(piece);
    }
    _chases.erase(chase);
    _view.reset(); // what is left there is no longer seen
}

// Runs each frame while the main window is up, so the lists and the day's advert count are cleared
// again and again; that is harmless, because nothing on this window fills them.
void DayPlayer::StartDay()
{
    _outOfReach.clear();
    _chases.clear();
    _advertsToday = 0;
    SetActivity("touching the main window to start the day");
    if (_finger.IsDown() || _framesSincePress < PRESS_INTERVAL_FRAMES ||
        _framesOnWindow < PRESS_INTERVAL_FRAMES)
    {
        _finger.Lift();
        return;
    }
    // If no open ground is found nothing is tapped and the press counter keeps running, so the
    // next frame tries again at once.
    if (const auto point = _probe.OpenGround())
    {
        _finger.Tap(*point);
        _framesSincePress = 0;
    }
}

void DayPlayer::PlayDay(game::Window& window)
{
    if (dynamic_cast<game::GameWindow*>(&window))
    {
        const engine::ui::Button* next =
            _probe.FindButton(window.Owner(), {"nextday", "next"}, {"settings", "shop"});
        // The button is pressed only when no coins or stands are left to go for; otherwise the
        // day's driving goes on below. While it is being pressed the method returns early, so
        // steering and pressing do not fight over the finger.
        if (next && !HasRoundsLeft())
        {
            SetActivity("pressing the next-day button");
            if (_finger.IsDown())
                _finger.Lift();
            else if (_framesSincePress >= PRESS_INTERVAL_FRAMES)
                Press(next);
            return;
        }
    }
    const SiteView view = Look();
    // Kept for Shop, which needs the loader's last known position to tell which stand opened the
    // window.
    if (view.truck)
        _lastTruck = view.truck;
    if (view.playerState == game::PlayerStateType::Boer)
        Drill(window, view);
    else if (view.truck)
        Drive(view);
    else
    {
        SetActivity("waiting for the day's work to appear");
        _steering.Stop();
    }
}

void DayPlayer::Drive(const SiteView& view)
{
    // Driving resets the sweep, so the next time at the drill starts from the middle of the
    // screen.
    _sweepFrame = 0;
    // Indexed by the value of Errand, so the order must follow that enum. An errand beyond the end
    // of the table is handled like having nothing to do.
    static constexpr const char* ACTIVITIES[] = {
        "waiting with nothing to do", "picking up coins",         "taking rock to the converter",
        "fetching fuel barrels",      "collecting loose rock",    "driving onto an upgrade stand",
        "boarding the drill",         "waiting for a fuel barrel"};
    const ErrandChoice choice = ErrandPlanner::Choose(view, StandsToVisit(view));
    WatchReach(choice, view);
    const auto index = static_cast<std::size_t>(choice.errand);
    if (choice.errand == Errand::None || index >= std::size(ACTIVITIES))
    {
        SetActivity(ACTIVITIES[0]);
        _steering.Stop();
        return;
    }
    char where[96];
    std::snprintf(where, sizeof where, " (loader at %.1f, %.1f; goal at %.1f, %.1f, %.1f)", view.truck->x,
                  view.truck->z, choice.goal.x, choice.goal.y, choice.goal.z);
    _activity = std::string(ACTIVITIES[index]) + where;
    // Backing off takes precedence over the errand until its frames run out or the loader is far
    // enough away.
    if (_backOffFrames > 0)
    {
        // Out of the area and back, so that it sees the loader come in again.
        --_backOffFrames;
        _activity += ", backing out of the area";
        // Toward the yard's middle first; when that way is blocked, off to one side or the other.
        const engine::Vec3 home = engine::math::Normalize(
            engine::Vec3(-_backOffFrom.x, 0.0f, -_backOffFrom.z) + engine::Vec3(0.0f, 0.0f, -1e-3f));
        // The side vector is home turned by a right angle. From (3, 0, 4), home is about (-0.6, 0,
        // -0.8) and side about (0.8, 0, -0.6); adding or subtracting side gives a course 45
        // degrees off to either hand. The tiny z term above keeps home usable when the area lies
        // at the origin, where it becomes (0, 0, -1).
        const engine::Vec3 side(-home.z, 0.0f, home.x);
        // The remainder picks the course: 0 goes straight along home, 1 adds the side vector and 2
        // subtracts it, so repeated tries do not run into the same obstacle.
        const float turn = static_cast<float>(_backOffs % 3);
        const engine::Vec3 away = engine::math::Normalize(home + side * (turn == 1.0f   ? 1.0f
                                                                         : turn == 2.0f ? -1.0f
                                                                                        : 0.0f));
        _steering.DriveTo(*view.truck, Route(*view.truck, _backOffFrom + away * BACK_OFF_METRES), 0.5f);
        if (SiteView::GroundDistance(*view.truck, _backOffFrom) > OUT_OF_AREA_METRES)
            _backOffFrames = 0; // far enough: every part of the loader is out
        return;
    }
    // Arrived at the converter or the drill's area, the loader waits there with the finger up.
    const bool arrived =
        _steering.DriveTo(*view.truck, Route(*view.truck, choice.goal), choice.radius, _onTheWay);
    // A stand that opens no window (the loader never left its pad) counts as visited.
    _framesAtStand = choice.errand == Errand::VisitStand && arrived ? _framesAtStand + 1 : 0;
    // Noting the present coins makes StandsWorthAVisit pass over this pad until the balance has
    // grown beyond them.
    if (_framesAtStand > STAND_PATIENCE_FRAMES)
    {
        _stands[static_cast<std::size_t>(Remember(choice.goal))].coinsAtVisit = view.coins;
        _framesAtStand = 0;
    }
    // An area the loader sits in that does nothing (it was already inside when its errand began).
    const bool waits = choice.errand == Errand::BoardDrill || choice.errand == Errand::Unload ||
                       choice.errand == Errand::FetchFuel;
    // Rock going into the converter or barrels coming on board: the area is at work.
    const int load = view.carried * 100 + view.barrelsCarried;
    // Counts frames in a row: leaving the area, changing to an errand without waiting, or a change
    // of load sets the count back to 0.
    const bool inside = SiteView::GroundDistance(*view.truck, choice.goal) < AREA_METRES;
    _framesInArea = waits && inside && load == _areaLoad ? _framesInArea + 1 : 0;
    // Rock and barrels share one number so that a change in either shows: 3 pieces and 2 barrels
    // give 302, and one piece less gives 202.
    _areaLoad = load;
    if (_framesInArea > AREA_PATIENCE_FRAMES)
    {
        _framesInArea = 0;
        _backOffFrames = BACK_OFF_FRAMES;
        _backOffFrom = choice.goal;
        // Counted at the start of each retreat, so the course stays the same throughout one and
        // changes for the next.
        ++_backOffs;
    }
}

// Returns the point to steer for now, either a stop on the way or the goal itself. A new stop is
// asked for when the goal has moved more than 0.5, the stop is reached, or the route has grown
// old; in between the last answer is reused.
engine::Vec3 DayPlayer::Route(engine::Vec3 truck, engine::Vec3 goal)
{
    const bool newGoal = !_routeGoal || SiteView::GroundDistance(*_routeGoal, goal) > 0.5f;
    const bool stopReached = _onTheWay && SiteView::GroundDistance(truck, _stop) < ROUTE_STOP_METRES;
    if (newGoal || stopReached || ++_framesSinceRoute >= ROUTE_FRAMES)
    {
        _stop = _navigator.NextStop(_world.Service<engine::PhysicsWorld>(), truck, goal,
                                    _world.GetTime().GameTime());
        _routeGoal = goal;
        _framesSinceRoute = 0;
        _onTheWay = SiteView::GroundDistance(_stop, goal) > 0.01f;
    }
    // On the last leg the current goal is returned and not the stored stop, so a goal that shifts
    // by 0.3 is still followed without planning again.
    return _onTheWay ? _stop : goal;
}

// Loose rock and fuel do not hold the day back; only errands for coins and stands do.
bool DayPlayer::HasRoundsLeft()
{
    // Before the next day: the coins lying about and the stands worth a visit.
    const SiteView view = Look();
    const Errand errand = ErrandPlanner::Choose(view, StandsToVisit(view)).errand;
    return errand == Errand::PickUpRewards || errand == Errand::VisitStand;
}

// A pad is worth a visit when the coins have grown since the last one and reach the cheapest price
// seen there. With 150 coins at the last visit and a cheapest price of 200, a balance of 180 is
// too little and 220 is enough. A pad with no known price uses FIRST_VISIT_COINS.
std::vector<engine::Vec3> DayPlayer::StandsWorthAVisit(const std::vector<StandMemory>& memory,
                                                       const std::vector<engine::Vec3>& stands, int coins)
{
    std::vector<engine::Vec3> worth;
    for (const engine::Vec3& pad : stands)
    {
        const StandMemory* known = nullptr;
        for (const StandMemory& stand : memory)
        {
            if (SiteView::GroundDistance(stand.pad, pad) < SAME_STAND_METRES)
                known = &stand;
        }
        const bool grown = !known || coins > known->coinsAtVisit;
        const int threshold = !known || known->cheapestCoins < 0 ? FIRST_VISIT_COINS : known->cheapestCoins;
        if (grown && coins >= threshold)
            worth.push_back(pad);
    }
    return worth;
}

std::vector<engine::Vec3> DayPlayer::StandsToVisit(const SiteView& view)
{
    return StandsWorthAVisit(_stands, view.stands, view.coins);
}

// Finds the memory of a pad or adds one, and returns its index, which stays valid when the vector
// grows; a pointer might not.
int DayPlayer::Remember(engine::Vec3 pad)
{
    for (std::size_t i = 0; i < _stands.size(); ++i)
    {
        if (SiteView::GroundDistance(_stands[i].pad, pad) < SAME_STAND_METRES)
            return static_cast<int>(i);
    }
    // The -1 for coins at the last visit lets any balance from 0 up count as grown, and the -1 for
    // the price means that none is known.
    _stands.push_back(StandMemory{pad, -1, -1});
    return static_cast<int>(_stands.size()) - 1;
}

// Takes one step per press interval: buy something, else open a tab not yet seen, else close the
// window. Opening a tab leads back to buying in a later frame, so each tab reached gets its turn.
void DayPlayer::Shop(game::UpgradeWindow& window)
{
    if (_visit < 0)
    {
        // The stand the loader stands on: the nearest pad to it.
        const SiteView view = Look();
        std::optional<engine::Vec3> pad;
        if (_lastTruck)
        {
            // A view holding nothing but the loader's position is enough for the nearest-pad
            // search.
            SiteView at;
            at.truck = _lastTruck;
            pad = at.Nearest(view.stands);
        }
        _visit = Remember(pad.value_or(engine::Vec3(0.0f)));
        _tabsSeen.clear();
        _tabsSeen.insert(static_cast<int>(window.SelectedGroupType()));
        _purchases = 0;
        _advertsThisVisit = 0;
        _cheapestSeen = -1;
    }
    if (_finger.IsDown())
    {
        _finger.Lift();
        return;
    }
    if (_framesSincePress < PRESS_INTERVAL_FRAMES || _framesOnWindow < PRESS_INTERVAL_FRAMES)
        return;
    const SiteView view = Look();
    SetActivity("buying upgrades");
    // Once the purchase limit is reached BuyOne is no longer called, so the remaining tabs are
    // opened without adding to the cheapest price seen.
    if (_purchases < PURCHASES_PER_VISIT && BuyOne(window, view.coins, view.gems))
    {
        ++_purchases;
        return;
    }
    SetActivity("looking through the upgrade tabs");
    if (OpenAnotherTab(window))
        return;
    SetActivity("closing the upgrade window");
    // The balance is stored as it stands after buying, so what was spent here does not hide coins
    // earned later.
    StandMemory& stand = _stands[static_cast<std::size_t>(_visit)];
    stand.cheapestCoins = _cheapestSeen;
    stand.coinsAtVisit = view.coins;
    Press(_probe.FindButton(window.Owner(), {"close"}));
}

// Returns the index of the offer to take, or -1 if none will do. With 100 coins and 5 gems, offers
// of 80 coins, 60 coins and 3 gems rank 1, 1 and 2, so the one for 60 coins wins. At equal rank
// and price the earlier offer stays.
int DayPlayer::ChooseOffer(const std::vector<Offer>& offers, int coins, int gems, bool takesAdvert)
{
    // Lower ranks first; within a rank, the lower price.
    const auto rank = [&](const game::PriceData& price) -> int
    {
        switch (price.Type)
        {
        case game::CurrencyType::Free:
            return 0;
        case game::CurrencyType::Coin:
            return static_cast<float>(coins) >= price.Count ? 1 : -1;
        case game::CurrencyType::Gem:
            return static_cast<float>(gems) >= price.Count ? 2 : -1;
        // Ranked last, so an advert is taken only when nothing is free or affordable with coins or
        // gems.
        case game::CurrencyType::Ads:
            return takesAdvert ? 3 : -1;
        }
        return -1;
    };
    int best = -1;
    int bestRank = 0;
    for (std::size_t i = 0; i < offers.size(); ++i)
    {
        const int r = offers[i].pressable ? rank(offers[i].price) : -1;
        if (r < 0)
            continue;
        const bool better =
            best < 0 || r < bestRank ||
            (r == bestRank && offers[i].price.Count < offers[static_cast<std::size_t>(best)].price.Count);
        if (better)
        {
            best = static_cast<int>(i);
            bestRank = r;
        }
    }
    return best;
}

bool DayPlayer::BuyOne(game::UpgradeWindow& window, int coins, int gems)
{
    // The two lists run in parallel, so the chosen index fits both; push to both or to neither.
    std::vector<Offer> offers;
    std::vector<const engine::ui::Button*> buttons;
    for (game::UIPerkItem* item : window.PerkItems())
    {
        game::UIUniversalButton* price = item ? item->PriceButton() : nullptr;
        if (!price || !price->Owner().IsActiveInHierarchy())
            continue;
        const game::PriceData& data = price->Price();
        const auto* button = price->Owner().GetComponent<engine::ui::Button>();
        // Coin prices count here even if they cannot be paid or pressed now, since the lowest one
        // decides when a return to this stand is worthwhile.
        if (data.Type == game::CurrencyType::Coin &&
            (_cheapestSeen < 0 || static_cast<int>(data.Count) < _cheapestSeen))
            _cheapestSeen = static_cast<int>(data.Count);
        offers.push_back(Offer{data, button && _probe.PressPoint(button->Owner()).has_value()});
        buttons.push_back(button);
    }
    const bool takesAdvert = _advertsThisVisit < ADVERTS_PER_VISIT && _advertsToday < ADVERTS_PER_DAY;
    const int chosen = ChooseOffer(offers, coins, gems, takesAdvert);
    if (chosen < 0)
        return false;
    const auto index = static_cast<std::size_t>(chosen);
    if (!Press(buttons[index]))
        return false;
    if (offers[index].price.Type == game::CurrencyType::Ads)
    {
        // Adverts are counted only once the tap has gone out, so a failed press does not use up
        // the allowance.
        ++_advertsThisVisit;
        ++_advertsToday;
    }
    return true;
}

// A tab that cannot be pressed is passed over without being marked as seen, so a later call may
// still open it. False means there is no further tab to open now, and the caller goes on to close
// the window.
bool DayPlayer::OpenAnotherTab(game::UpgradeWindow& window)
{
    _tabsSeen.insert(static_cast<int>(window.SelectedGroupType()));
    for (game::UITab* tab : window.Tabs())
    {
        if (!tab || !tab->Owner().IsActiveInHierarchy() ||
            _tabsSeen.count(static_cast<int>(tab->GroupType())))
            continue;
        if (Press(tab->Owner().GetComponent<engine::ui::Button>()))
        {
            _tabsSeen.insert(static_cast<int>(tab->GroupType()));
            return true;
        }
    }
    return false;
}

void DayPlayer::Drill(game::Window& window, const SiteView& view)
{
    const engine::ui::Button* back = window.BackButton();
    if (!back || !back->IsActiveAndEnabled())
        back = _probe.FindButton(window.Owner(), {"back"});
    // The back button is not always there (the first time at the controls on the tutorial day):
    // then the drill works on until its fuel runs out and it hands the controls back.
    const bool canLeave = back && back->IsActiveAndEnabled() && _probe.PressPoint(back->Owner());
    // With no way to leave and walls still standing, cutting goes on even though the planner wants
    // to leave. With no walls left there is nothing to cut, so the finger is lifted and the player
    // waits.
    if (ErrandPlanner::Choose(view).errand == Errand::LeaveDrill && (canLeave || view.wallsLeft == 0))
    {
        SetActivity(canLeave ? "leaving the drill" : "waiting at the drill's controls");
        if (_finger.IsDown())
            _finger.Lift();
        else if (canLeave && _framesSincePress >= PRESS_INTERVAL_FRAMES)
            Press(back);
        return;
    }
    SetActivity("cutting the wall");
    const engine::Vec2 screen = _probe.ScreenSize();
    const engine::Vec2 centre = screen * engine::Vec2(0.5f, 0.5f);
    if (!_finger.IsDown())
    {
        // The drag starts only where the probe reports open ground, so that it does not begin on a
        // control lying over the middle of the screen.
        if (_probe.IsOpenGround(centre))
            _finger.Press(centre);
        return;
    }
    // Side to side across the face, drifting up and down so the saw covers all of it.
    ++_sweepFrame;
    // Counts 60 frames as one second. The finger stays between 0.18 and 0.82 of the width and
    // between 0.34 and 0.66 of the height; a full swing takes about 2.6 s sideways and 9 s up and
    // down.
    const float t = static_cast<float>(_sweepFrame) / 60.0f;
    const engine::Vec2 sweep(0.32f * std::sin(t * 2.4f), 0.16f * std::sin(t * 0.7f));
    _finger.MoveTo(centre + sweep * screen);
}

void DayPlayer::EndOfDay(game::Window& window, bool isLeftResources)
{
    if (_finger.IsDown())
    {
        _finger.Lift();
        return;
    }
    if (_framesSincePress < PRESS_INTERVAL_FRAMES || _framesOnWindow < PRESS_INTERVAL_FRAMES)
        return;
    if (!isLeftResources)
    {
        SetActivity("continuing from the result window");
        Press(_probe.FindButton(window.Owner(), {"continue", "next", "claim"}, {"settings"}));
        return;
    }
    // The reward for the coins left lying comes with an advert; when it does not come, close.
    if (!_claimTried)
    {
        SetActivity("claiming the resources left in the level");
        // One claim is tried for each stay on this window, whether or not the press succeeds;
        // after that the method waits out CLAIM_PATIENCE_FRAMES, counted from when the window came
        // up, before closing.
        _claimTried = Press(_probe.FindButton(window.Owner(), {"claim", "watch", "ads"}));
        if (!_claimTried)
            _claimTried = true; // no such button: close instead
        return;
    }
    if (_framesOnWindow < CLAIM_PATIENCE_FRAMES)
        return;
    SetActivity("closing the left-resources window");
    const engine::ui::Button* close =
        _probe.FindButton(window.Owner(), {"close", "skip", "nothanks", "back"});
    Press(close ? close : window.BackButton());
}

void DayPlayer::ClosePopup(game::Window& window)
{
    SetActivity("closing a popup");
    if (_finger.IsDown())
    {
        _finger.Lift();
        return;
    }
    if (_framesSincePress < PRESS_INTERVAL_FRAMES || _framesOnWindow < PRESS_INTERVAL_FRAMES)
        return;
    // The window's own back button comes first, and the search by name is the fallback. If neither
    // gives a usable button, Press does nothing and the next frame tries again.
    const engine::ui::Button* close = window.BackButton();
    if (!close || !close->IsActiveAndEnabled())
        close = _probe.FindButton(window.Owner(), {"close", "back", "later", "nothanks", "no"});
    Press(close);
}

// Taps a button if it is active, interactable and has a point that can be pressed. True means the
// tap was sent, not that the game has reacted to it. A refusal leaves the press counter alone, so
// the caller need not wait out another interval.
bool DayPlayer::Press(const engine::ui::Button* button)
{
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable())
        return false;
    const auto point = _probe.PressPoint(button->Owner());
    if (!point)
        return false;
    _finger.Tap(*point);
    _framesSincePress = 0;
    return true;
}
} // namespace app::autopilot
