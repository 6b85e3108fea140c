/*
 * Checks how objects, components and the world behave together: activity passed down a hierarchy,
 * lookups, parenting, deferred destruction, persistence and callbacks tied to frame phases. Each
 * test builds its own world, changes it, and steps it with RunFrame where the outcome depends on a
 * frame. Most observations come from a component that counts its hook calls, so a missing call and
 * a repeated one both show. Several tests change the world while it is walking its own lists.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Counts its life-cycle calls.
class Counter : public Component
{
public:
    // Asks for the frame tick, which drives the updates count.
    Counter() { SetTicking(Tick::Frame); }
    int awake = 0, enabled = 0, disabled = 0, started = 0, updates = 0, destroyed = 0;

protected:
    void Awake() override { ++awake; }
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
    void Start() override { ++started; }
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
};

// Has no behaviour. The lookup tests need a component type to search for.
class Marker : public Component
{
};
} // namespace

TEST(ObjectModel, ActivityCascadesToChildren)
{
    struct Case
    {
        bool parentActive, childActive, expectedChildInHierarchy;
        // Adding the component to an active object already counts as one enable, so the numbers
        // start at 1. With both flags off there is still a single disable, as the child is already
        // off when its parent follows.
        int expectedEnables, expectedDisables;
    };
    // Each case starts from an all-active pair and switches the flags.
    const Case cases[] = {
        {true, true, true, 1, 0},
        {false, true, false, 1, 1},
        {true, false, false, 1, 1},
        {false, false, false, 1, 1},
    };
    for (const Case& c : cases)
    {
        World world;
        GameObject& parent = world.CreateObject("parent");
        GameObject& child = world.CreateObject("child", &parent.GetTransform());
        Counter& counter = child.AddComponent<Counter>();
        child.SetActive(c.childActive);
        parent.SetActive(c.parentActive);
        EXPECT_EQ(child.IsActiveInHierarchy(), c.expectedChildInHierarchy);
        EXPECT_EQ(counter.enabled, c.expectedEnables);
        EXPECT_EQ(counter.disabled, c.expectedDisables);
        EXPECT_EQ(counter.IsActiveAndEnabled(), c.expectedChildInHierarchy);
        // Bringing both back enables the component exactly once more when it was off.
        parent.SetActive(true);
        child.SetActive(true);
        // Each disable must be matched by one more enable: 1 + 1 = 2 for the cases that were
        // switched off and 1 + 0 = 1 for the first, where setting flags that are already true must
        // do nothing.
        EXPECT_EQ(counter.enabled, c.expectedEnables + c.expectedDisables);
        EXPECT_EQ(counter.awake, 1);
    }
}

TEST(ObjectModel, ComponentOnAnInactiveObjectWaitsForActivationToAwakeAndStart)
{
    World world;
    GameObject& object = world.CreateObject("sleeping");
    // Has to come before AddComponent, which would otherwise call Awake at once.
    object.SetActive(false);
    Counter& counter = object.AddComponent<Counter>();
    world.RunFrame(FRAME);
    EXPECT_EQ(counter.awake, 0);
    EXPECT_EQ(counter.started, 0);
    object.SetActive(true);
    // Awake and OnEnable run inside SetActive, before any frame. Start waits for the next frame
    // and is followed by Update in that same frame.
    EXPECT_EQ(counter.awake, 1);
    EXPECT_EQ(counter.enabled, 1);
    world.RunFrame(FRAME);
    EXPECT_EQ(counter.started, 1);
    EXPECT_EQ(counter.updates, 1);
}

TEST(ObjectModel, DisabledBeforeItsFirstFrameStartsOnlyOnceEnabled)
{
    World world;
    GameObject& object = world.CreateObject("late");
    Counter& counter = object.AddComponent<Counter>();
    // AddComponent has enabled it already, so a Start is pending. It must be held back over both
    // frames and not be lost.
    counter.SetEnabled(false);
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);
    EXPECT_EQ(counter.started, 0);
    EXPECT_EQ(counter.updates, 0);
    counter.SetEnabled(true);
    world.RunFrame(FRAME);
    EXPECT_EQ(counter.started, 1);
    EXPECT_EQ(counter.updates, 1);
}

TEST(ObjectModel, LookupsOnChildrenIncludeInactiveOnlyWhenAsked)
{
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& hidden = world.CreateObject("hidden", &root.GetTransform());
    GameObject& leaf = world.CreateObject("leaf", &hidden.GetTransform());
    Marker& marker = leaf.AddComponent<Marker>();
    GameObject& shown = world.CreateObject("shown", &root.GetTransform());
    Marker& visible = shown.AddComponent<Marker>();
    // The leaf stays active itself but lies below an inactive object, which is enough for the
    // default search to skip it.
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &visible);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker); // depth first, in child order
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search begins at the object itself, so the leaf finds its own marker. The hidden
    // object does not, because its marker is below it.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &marker);
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
}

TEST(ObjectModel, SetParentKeepsTheWorldPoseOrTheLocalValues)
{
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale(Vec3{2.0f});
    for (bool worldPositionStays : {true, false})
    {
        GameObject& child = world.CreateObject("child");
        child.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
        // If the local values are kept, the parent's scale and position apply to them: x is 10 + 2
        // * 1 = 12, y is 2 * 2 = 4 and z is 2 * 3 = 6.
        const Vec3 expectedWorld = worldPositionStays ? Vec3{1.0f, 2.0f, 3.0f} : Vec3{12.0f, 4.0f, 6.0f};
        const Vec3 world3 = child.GetTransform().Position();
        EXPECT_NEAR(world3.x, expectedWorld.x, 1e-5f) << worldPositionStays;
        EXPECT_NEAR(world3.y, expectedWorld.y, 1e-5f) << worldPositionStays;
        EXPECT_NEAR(world3.z, expectedWorld.z, 1e-5f) << worldPositionStays;
    }
}

TEST(ObjectModel, DestroyIsDeferredAndHandlesKnowWhenTheObjectIsGone)
{
    World world;
    GameObject& rock = world.CreateObject("rock");
    Counter& counter = rock.AddComponent<Counter>();
    const ObjectHandle handle = rock.Handle();
    world.RunFrame(FRAME);
    world.Destroy(rock);
    world.Destroy(rock); // twice is harmless
    // Until the frame ends the object is marked as destroyed but still exists, so the handle finds
    // it and OnDestroy has not run.
    EXPECT_EQ(world.Find(handle), &rock);
    EXPECT_TRUE(rock.IsDestroyed());
    EXPECT_EQ(counter.destroyed, 0);
    // Frees the object, so rock and counter must not be used after this. The handle is a plain
    // value and can still be asked about.
    world.RunFrame(FRAME);
    EXPECT_EQ(world.Find(handle), nullptr);
    // The freed slot is reused under a new generation: the old handle stays dead.
    GameObject& next = world.CreateObject("next");
    EXPECT_EQ(next.Handle().index, handle.index);
    EXPECT_EQ(world.Find(handle), nullptr);
    EXPECT_EQ(world.Find(next.Handle()), &next);
}

TEST(ObjectModel, ObjectDestroyedDuringAnotherUpdateLeavesTheRestTicking)
{
    struct Destroyer : Component
    {
        explicit Destroyer(GameObject& target) : _target(target) { SetTicking(Tick::Frame); }
        void Update() override
        {
            // The target is freed in the first frame and the reference dangles from then on, so
            // the flag keeps the second frame from touching it.
            if (!_done)
                GetWorld().DestroyImmediate(_target);
            _done = true;
        }
        GameObject& _target;
        bool _done = false;
    };
    World world;
    GameObject& victim = world.CreateObject("victim");
    GameObject& killer = world.CreateObject("killer");
    killer.AddComponent<Destroyer>(victim);
    GameObject& later = world.CreateObject("later"); // ticks after the destroyer in the same list
    Counter& laterCounter = later.AddComponent<Counter>();
    // Added last, so the destroyed component is an entry that the running update has not reached
    // yet. The one between them must still get its tick in both frames.
    victim.AddComponent<Counter>();
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);
    EXPECT_EQ(world.ObjectCount(), 2u);
    EXPECT_EQ(laterCounter.updates, 2);
}

TEST(ObjectModel, PersistenceBelongsToTheRootAndChildrenFollowIt)
{
    World world;
    GameObject& root = world.CreateObject("ui");
    GameObject& child = world.CreateObject("button", &root.GetTransform());
    // Marking a child marks its root, so the whole tree survives below: root, button and the
    // object attached later make three.
    world.MarkPersistent(child);
    EXPECT_TRUE(root.IsPersistent());
    GameObject& added = world.CreateObject("added");
    EXPECT_FALSE(added.IsPersistent());
    added.GetTransform().SetParent(&root.GetTransform());
    EXPECT_TRUE(added.IsPersistent());
    world.DestroyNonPersistent();
    EXPECT_EQ(world.ObjectCount(), 3u);
}

TEST(ObjectModel, PhaseCallbacksAddedOrRemovedWhileAPhaseRunsAreSafe)
{
    World world;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only after the first callback has been
    // registered. The value is read when the callback runs.
    World::CallbackId second = 0;
    bool added = false;
    world.AddPhaseCallback(
        Phase::PostUpdate,
        [&]
        {
            calls.push_back("first");
            world.RemovePhaseCallback(second); // skipped from now on, even later in this phase
            // Without this flag each frame would register another pair of callbacks.
            if (!added)
            {
                added = true;
                world.AddPhaseCallback(Phase::PostUpdate, [&] { calls.push_back("added"); });
                world.AddPhaseCallback(Phase::Render, [&] { calls.push_back("render"); });
            }
        });
    second = world.AddPhaseCallback(Phase::PostUpdate, [&] { calls.push_back("second"); });
    world.RunFrame(FRAME);
    // Additions join once the running phase ends: a later phase of the same frame runs them.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "render"}));
    calls.clear();
    world.RunFrame(FRAME);
    // The callback added to PostUpdate missed the frame in which it was registered and now runs
    // after the first one. Removing the second callback again, with an id that is already gone,
    // changes nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "render"}));
}
