/*
 * Drives the player's state machine with states that record being entered, left and ticked, then
 * checks the record. In PlayerMachine a write to the reactive state value reaches a subscription
 * that ticks the machine, and that tick looks for a matching transition out of the current state.
 * The value and the machine's state can therefore differ when no transition leads to the requested
 * state. One test leaves the reactive value out and ticks a hand-wired machine to look at a single
 * evaluation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/player/PlayerStateTransitions.h"
#include "game/player/State.h"
#include "game/player/StateMachine.h"

namespace
{
using game::PlayerStateType;

// Writes "+Name" on enter and "-Name" on exit into a shared journal.
class JournalState final : public game::State
{
public:
    // Keeps a reference to the journal, which must outlive the state.
    JournalState(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal)
    {
    }
    void OnStateEnter() override { _journal.push_back("+" + _name); }
    void OnStateExit() override { _journal.push_back("-" + _name); }
    void Tick() override { ++Ticks; }
    void FixedTick() override { ++FixedTicks; }
    int Ticks = 0;
    int FixedTicks = 0;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

// The player's four states wired the way the loader wires them, ticked on every state change.
struct PlayerMachine
{
    // The member order is needed. The states refer to the journal, and constructing the machine
    // enters the truck state, which writes to the journal straight away. The subscription comes
    // last, so it is released before the machine it ticks.
    std::vector<std::string> journal;
    JournalState truck{"Truck", journal};
    JournalState boer{"Boer", journal};
    JournalState tnt{"Tnt", journal};
    JournalState idle{"Idle", journal};
    engine::ReactiveProperty<PlayerStateType> state{PlayerStateType::Truck};
    game::StateMachine machine{&truck};
    engine::Subscription subscription;

    PlayerMachine()
    {
        // Transitions are added before subscribing, because subscribing delivers the current value
        // at once and so already ticks the machine.
        game::PlayerStateTransitions::Add(truck, boer, tnt, idle, state);
        subscription = state.Subscribe([this](const PlayerStateType&) { machine.Tick(); });
    }
    // The subscription runs inside SetValue, so the returned state already reflects any transition
    // taken.
    game::IState* Set(PlayerStateType type)
    {
        state.SetValue(type);
        return machine.CurrentState();
    }
    game::IState* StateOf(PlayerStateType type)
    {
        switch (type)
        {
        case PlayerStateType::Truck:
            return &truck;
        case PlayerStateType::Boer:
            return &boer;
        case PlayerStateType::Tnt:
            return &tnt;
        case PlayerStateType::Idle:
            return &idle;
        }
        // Reached only by a value that is none of the four cases.
        return nullptr;
    }
    // Reaches `type` along existing transitions from Truck.
    void Reach(PlayerStateType type)
    {
        // There is no direct way from Truck to Tnt, so the path goes through Boer. Clearing the
        // journal afterwards leaves only the move under test to be recorded.
        if (type == PlayerStateType::Tnt)
            Set(PlayerStateType::Boer);
        Set(type);
        journal.clear();
    }
};

TEST(StateMachineTests, ConstructionEntersTheInitialStateOnceAndFixedTicksReachOnlyTheCurrentState)
{
    PlayerMachine m;
    EXPECT_EQ(m.journal, (std::vector<std::string>{"+Truck"}));
    // Fixed ticks are sent to the machine directly; the subscription never causes them.
    m.machine.FixedTick();
    m.machine.FixedTick();
    EXPECT_EQ(m.truck.FixedTicks, 2);
    EXPECT_EQ(m.boer.FixedTicks, 0);
    // The subscription delivered the current value once: one evaluation, no transition.
    EXPECT_EQ(m.truck.Ticks, 1);
}

TEST(StateMachineTests, EveryPairOfStatesFollowsTheTransitionTable)
{
    struct Case
    {
        PlayerStateType from;
        PlayerStateType to;
        bool moves;
    };
    // Four states with three possible targets each give these twelve pairs. Staying in the same
    // state has a test of its own.
    const Case cases[] = {
        {PlayerStateType::Truck, PlayerStateType::Boer, true},
        {PlayerStateType::Truck, PlayerStateType::Idle, true},
        {PlayerStateType::Truck, PlayerStateType::Tnt, false},
        {PlayerStateType::Boer, PlayerStateType::Truck, true},
        {PlayerStateType::Boer, PlayerStateType::Tnt, true},
        {PlayerStateType::Boer, PlayerStateType::Idle, false},
        {PlayerStateType::Tnt, PlayerStateType::Boer, true},
        {PlayerStateType::Tnt, PlayerStateType::Truck, false},
        {PlayerStateType::Tnt, PlayerStateType::Idle, false},
        {PlayerStateType::Idle, PlayerStateType::Truck, true},
        {PlayerStateType::Idle, PlayerStateType::Boer, false},
        {PlayerStateType::Idle, PlayerStateType::Tnt, false},
    };
    for (const Case& c : cases)
    {
        PlayerMachine m;
        m.Reach(c.from);
        // Stops the test if the starting state was not reached, since the rest of the case would
        // then prove nothing.
        ASSERT_EQ(m.machine.CurrentState(), m.StateOf(c.from));
        game::IState* now = m.Set(c.to);
        SCOPED_TRACE(std::string(game::EnumName(c.from)) + " -> " + std::string(game::EnumName(c.to)));
        if (c.moves)
        {
            EXPECT_EQ(now, m.StateOf(c.to));
            // The expected entries are built from the enum names, so the names given to the states
            // in PlayerMachine must match them.
            EXPECT_EQ(m.journal, (std::vector<std::string>{"-" + std::string(game::EnumName(c.from)),
                                                           "+" + std::string(game::EnumName(c.to))}));
        }
        else
        {
            EXPECT_EQ(now, m.StateOf(c.from));
            EXPECT_TRUE(m.journal.empty());
        }
    }
}

TEST(StateMachineTests, AStateWithoutAWayThereWaitsForTheNextMatchingChange)
{
    PlayerMachine m;
    m.journal.clear();
    // Tnt from the truck is ignored; the later Boer enters the drill straight from the truck.
    EXPECT_EQ(m.Set(PlayerStateType::Tnt), &m.truck);
    // The value goes from Tnt to Boer while the machine is still in Truck. What counts is the
    // machine's own state and the new value, not the value before it.
    EXPECT_EQ(m.Set(PlayerStateType::Boer), &m.boer);
    EXPECT_EQ(m.journal, (std::vector<std::string>{"-Truck", "+Boer"}));
}

TEST(StateMachineTests, WritingTheSameStateAgainNeitherExitsNorReenters)
{
    PlayerMachine m;
    m.Set(PlayerStateType::Boer);
    m.journal.clear();
    // Whether or not an equal write reaches the subscription, the machine must neither leave nor
    // re-enter Boer.
    m.Set(PlayerStateType::Boer);
    m.Set(PlayerStateType::Boer);
    EXPECT_TRUE(m.journal.empty());
    EXPECT_EQ(m.machine.CurrentState(), &m.boer);
}

TEST(StateMachineTests, OnlyTheFirstMatchingTransitionIsTakenPerEvaluation)
{
    std::vector<std::string> journal;
    JournalState a{"A", journal};
    JournalState b{"B", journal};
    JournalState c{"C", journal};
    // Every condition is true, so A could go to B or C, and B could go on to C. The transition
    // added first wins, and one tick must stop at B without running on to C.
    a.AddTransition(&b, [] { return true; });
    a.AddTransition(&c, [] { return true; });
    b.AddTransition(&c, [] { return true; });
    game::StateMachine machine(&a);
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(journal, (std::vector<std::string>{"+A", "-A", "+B"}));
    // The state just entered gets its Tick within the same machine tick.
    EXPECT_EQ(b.Ticks, 1);
    // SetTransitions replaces the whole list, so an empty one removes both transitions.
    a.SetTransitions({});
    EXPECT_TRUE(a.Transitions().empty());
}
} // namespace
