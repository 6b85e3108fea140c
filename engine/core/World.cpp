/*
 * Owns the game objects in reusable slots and drives their components through the life cycle and
 * the frame loop. Objects made between BeginBuild and EndBuild stay asleep until they are
 * injected; RefreshComponent then brings the awake, live and ticking state of a component in line
 * with its object. RunFrame goes through input, updates, fixed steps, tasks, late updates,
 * rendering and scene loading. Destroys asked for through Destroy wait until after that, and the
 * tick lists are compacted last.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine
{
// [SECTION] Tick lists: removal leaves a hole, filled in after iteration, so components may come
// and go while a list runs.
void World::TickList::Add(Component& c, int slot)
{
    // The component remembers its place in each list, so Remove needs no search; a negative index
    // means it is not listed.
    c._tickIndex[slot] = static_cast<int>(_items.size());
    _items.push_back(&c);
}

void World::TickList::Remove(Component& c, int slot)
{
    int index = c._tickIndex[slot];
    if (index < 0)
        return;
    _items[static_cast<std::size_t>(index)] = nullptr;
    c._tickIndex[slot] = -1;
    _holes = true;
}

template <class F>
void World::TickList::ForEach(F&& f)
{
    ++_iterating;
    // Walks by index and reads the size each time, because a callback may add components and make
    // the vector reallocate. Those added are reached in the same pass, where the callers skip any
    // not yet started.
    for (std::size_t i = 0; i < _items.size(); ++i)
    {
        if (Component* c = _items[i])
            f(*c);
    }
    --_iterating;
}

// [SECTION] Construction
World::World(WorldDesc desc)
    : _desc(desc), _random(desc.seed), _tasks(std::make_unique<TaskScheduler>(_time)),
      _scenes(std::make_unique<SceneManager>(*this)), _templates(std::make_unique<TemplateRegistry>(*this))
{
    for (auto& list : _ticks)
        list._items.reserve(1024);
    _startQueue.reserve(256);
}

World::~World()
{
    // Tear down every object with its life cycle so components can release what they hold.
    DestroyRoots(false);
}

// [SECTION] Objects
GameObject& World::CreateObject(std::string name, Transform* parent)
{
    std::uint32_t index;
    if (!_freeSlots.empty())
    {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        _generations.push_back(0);
    }
    // The generation grows on creation and again on release: a slot's first object gets 1, freeing
    // it makes 2, the next object gets 3. A handle kept from the first then no longer matches in
    // Find.
    ObjectHandle handle{index, ++_generations[index]};
    _slots[index] = std::make_unique<GameObject>(*this, std::move(name), handle);
    GameObject& object = *_slots[index];
    ++_liveCount;
    object._sceneId = _currentSceneId;
    if (_buildDepth > 0)
    {
        // Holds back RefreshComponent for this object until the outermost EndBuild.
        object._building = true;
        _built.push_back(&object);
    }
    if (parent)
        object.GetTransform().SetParent(parent, false);
    return object;
}

GameObject* World::Find(ObjectHandle handle) const
{
    if (handle.index >= _slots.size() || _generations[handle.index] != handle.generation)
        return nullptr;
    return _slots[handle.index].get();
}

std::vector<GameObject*> World::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (auto& slot : _slots)
    {
        if (slot && !slot->GetTransform().Parent())
            roots.push_back(slot.get());
    }
    return roots;
}

void World::Destroy(GameObject& object)
{
    if (object._destroyPending)
        return;
    // The whole subtree is marked now, which stops RefreshComponent from waking any of it and
    // makes a later Destroy on a child return early. Only the top object is queued, as DestroyNow
    // takes its children along. Until then the objects can still be found.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty())
    {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_destroyPending = true;
        for (Transform* child : o->GetTransform().Children())
            stack.push_back(&child->Owner());
    }
    _destroyQueue.push_back(object.Handle());
}

void World::MarkPersistent(GameObject& object)
{
    // Set on the root because DestroyRoots looks at the scene id of roots alone.
    object.GetTransform().Root().Owner()._sceneId = PERSISTENT_SCENE;
}

void World::DeactivateForDestroy(GameObject& object)
{
    for (auto& c : object._components)
    {
        if (c->_live)
        {
            // Cleared before OnDisable, so a nested deactivation does not call it twice.
            c->_live = false;
            for (int slot = 0; slot < 3; ++slot)
                _ticks[slot].Remove(*c, slot);
            c->OnDisable();
        }
    }
    // A copy, since OnDisable may change the hierarchy during the loop.
    auto children = object.GetTransform().Children();
    for (Transform* child : children)
        DeactivateForDestroy(child->Owner());
}

void World::DestroyNow(GameObject& object)
{
    DeactivateForDestroy(object);
    // Collected parents first. OnDestroy therefore runs from the top down, and the reverse walk at
    // the end frees children before their parents.
    std::vector<GameObject*> subtree;
    subtree.push_back(&object);
    for (std::size_t i = 0; i < subtree.size(); ++i)
    {
        for (Transform* child : subtree[i]->GetTransform().Children())
            subtree.push_back(&child->Owner());
    }
    for (GameObject* o : subtree)
    {
        o->_destroyPending = true;
        for (auto& c : o->_components)
        {
            if (!c->_destroyed)
            {
                c->_destroyed = true;
                // A component that never woke gets no OnDestroy.
                if (c->_awoken)
                    c->OnDestroy();
            }
        }
    }
    for (GameObject* o : subtree)
        o->_lifetime.Cancel();
    // Tasks bound to these objects unwind now, while the objects still exist.
    _tasks->ResumeCancelled();
    object.GetTransform().DetachFromParent();
    // Nothing may keep pointers to freed components.
    std::erase_if(_startQueue, [](Component* c) { return c->_destroyed; });
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        FreeObject(**it);
}

void World::FreeObject(GameObject& object)
{
    std::uint32_t index = object._handle.index;
    // An object may be destroyed while its build is still open; EndBuild must not find it in the
    // list.
    std::erase(_built, &object);
    // Raised before the reset, so the old handle already finds nothing while the object is being
    // destructed.
    ++_generations[index];
    _slots[index].reset();
    _freeSlots.push_back(index);
    --_liveCount;
}

void World::DestroyImmediate(GameObject& object)
{
    if (!Find(object.Handle()))
        return;
    DestroyNow(object);
}

void World::DestroyNonPersistent()
{
    DestroyRoots(true);
}

void World::DestroyRoots(bool keepPersistent)
{
    // Every component is disabled before any object goes, so a component letting go of another
    // object's events in OnDisable finds that object still there. Handles, not pointers: a
    // component may destroy other objects while the rest are torn down.
    std::vector<ObjectHandle> roots;
    for (GameObject* root : RootObjects())
    {
        if (!keepPersistent || root->_sceneId != PERSISTENT_SCENE)
            roots.push_back(root->Handle());
    }
    for (ObjectHandle handle : roots)
    {
        if (GameObject* root = Find(handle))
            DeactivateForDestroy(*root);
    }
    for (ObjectHandle handle : roots)
    {
        if (GameObject* root = Find(handle))
            DestroyNow(*root);
    }
}

// [SECTION] Building and the life cycle
void World::BeginBuild()
{
    ++_buildDepth;
}

void World::EndBuild(di::Container* container)
{
    QD_ASSERT(_buildDepth > 0, "EndBuild without BeginBuild");
    // Nested builds join the outer one, as when a scene builder instantiates a template. Injection
    // and waking wait for the outermost call, and its container serves all the objects.
    if (--_buildDepth > 0)
        return;
    // Moved out because an Awake below may open a build of its own, which fills _built again.
    std::vector<GameObject*> built = std::move(_built);
    _built.clear();
    if (container)
    {
        for (GameObject* o : built)
        {
            // By index, since injection may add components to the object.
            for (std::size_t i = 0; i < o->_components.size(); ++i)
            {
                Component& c = *o->_components[i];
                if (c._inject)
                    c._inject(c, *container);
            }
        }
    }
    // Every flag is cleared before the first refresh, so an Awake that touches another object of
    // this build finds it able to wake.
    for (GameObject* o : built)
        o->_building = false;
    for (GameObject* o : built)
    {
        if (!Find(o->Handle()))
            continue;
        for (std::size_t i = 0; i < o->_components.size(); ++i)
            RefreshComponent(*o->_components[i]);
    }
}

void World::InjectTree(GameObject& root, di::Container& container)
{
    for (auto& c : root._components)
    {
        if (c->_inject)
            c->_inject(*c, container);
    }
    for (Transform* child : root.GetTransform().Children())
        InjectTree(child->Owner(), container);
}

void World::RefreshComponent(Component& c)
{
    GameObject& owner = *c._owner;
    if (c._destroyed || owner._building || owner._destroyPending)
        return;
    bool objectActive = owner.IsActiveInHierarchy();
    // Awake needs only an active object, so it runs once even for a disabled component. It may
    // destroy or deactivate its owner, hence the checks after it.
    if (objectActive && !c._awoken)
    {
        c._awoken = true;
        c.Awake();
        if (c._destroyed || owner._destroyPending)
            return;
        objectActive = owner.IsActiveInHierarchy();
    }
    bool shouldLive = objectActive && c._enabled;
    if (shouldLive && !c._live)
    {
        // Set before OnEnable: if that call disables the component, the nested refresh sees it
        // live and takes the OnDisable branch.
        c._live = true;
        for (int slot = 0; slot < 3; ++slot)
        {
            if (HasTick(c._ticks, static_cast<Tick>(1 << slot)) && c._tickIndex[slot] < 0)
                _ticks[slot].Add(c, slot);
        }
        if (!c._started && !c._startQueued)
        {
            // Start is left to RunPendingStarts, so OnEnable comes first. Until Start has run, the
            // loop skips the component's ticks even though it is listed.
            c._startQueued = true;
            _startQueue.push_back(&c);
        }
        c.OnEnable();
    }
    else if (!shouldLive && c._live)
    {
        c._live = false;
        for (int slot = 0; slot < 3; ++slot)
            _ticks[slot].Remove(c, slot);
        c.OnDisable();
    }
}

void World::RefreshTree(GameObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i)
        RefreshComponent(*object._components[i]);
    auto children = object.GetTransform().Children();
    for (Transform* child : children)
        RefreshTree(child->Owner());
}

void World::SetTickingOf(Component& c, Tick ticks)
{
    c._ticks = ticks;
    for (int slot = 0; slot < 3; ++slot)
    {
        // Slots 0, 1 and 2 stand for Update, FixedUpdate and LateUpdate, with mask bits 1, 2 and
        // 4. For a component that is not live only the mask is stored; RefreshComponent uses it on
        // enabling.
        bool wanted = c._live && HasTick(ticks, static_cast<Tick>(1 << slot));
        if (wanted && c._tickIndex[slot] < 0)
            _ticks[slot].Add(c, slot);
        else if (!wanted && c._tickIndex[slot] >= 0)
            _ticks[slot].Remove(c, slot);
    }
}

void World::RunPendingStarts()
{
    // A Start may enable further components; they join the end of the queue and start in this same
    // pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i)
    {
        Component* c = _startQueue[i];
        // Cleared even when Start is skipped, so a component disabled before its turn is queued
        // again when next enabled.
        c->_startQueued = false;
        if (c->_live && !c->_started)
        {
            c->_started = true;
            c->Start();
        }
    }
    _startQueue.clear();
}

// [SECTION] Phases
World::CallbackId World::AddPhaseCallback(Phase phase, std::function<void()> callback)
{
    CallbackId id = _nextCallbackId++;
    // Adding to a list while a phase runs could move the function being executed, so new callbacks
    // wait until the outermost phase ends.
    if (_runningPhase >= 0)
        _pendingCallbacks.push_back({phase, Callback{id, std::move(callback)}});
    else
        _callbacks[static_cast<int>(phase)].push_back(Callback{id, std::move(callback)});
    return id;
}

void World::RemovePhaseCallback(CallbackId id)
{
    for (auto& list : _callbacks)
    {
        for (auto& cb : list)
        {
            // Only flagged here, since a callback may remove itself while running; entries are
            // erased when no phase is active.
            if (cb.id == id)
                cb.removed = true;
        }
    }
    std::erase_if(_pendingCallbacks, [id](auto& p) { return p.second.id == id; });
    if (_runningPhase < 0)
    {
        for (auto& list : _callbacks)
            std::erase_if(list, [](const Callback& cb) { return cb.removed; });
    }
}

void World::RunPhase(Phase phase)
{
    // A callback may run another phase. Only the outermost call, where this is negative, goes on
    // to erase and merge.
    int outer = _runningPhase;
    _runningPhase = static_cast<int>(phase);
    auto& list = _callbacks[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (!list[i].removed)
            list[i].fn();
    }
    _runningPhase = outer;
    if (_runningPhase >= 0)
        return;
    for (auto& l : _callbacks)
        std::erase_if(l, [](const Callback& cb) { return cb.removed; });
    for (auto& [p, cb] : _pendingCallbacks)
        _callbacks[static_cast<int>(p)].push_back(std::move(cb));
    _pendingCallbacks.clear();
}

// [SECTION] The loop
void World::RunStep()
{
    _time.BeginStep();
    // Components enabled since the last pass get their Start before their first FixedUpdate.
    RunPendingStarts();
    _ticks[1].ForEach([](Component& c) {
        if (c._live && c._started)
            c.FixedUpdate();
    });
    RunPhase(Phase::PreSimulate);
    RunPhase(Phase::Simulate);
    RunPhase(Phase::PostSimulate);
    _tasks->ResumeStep();
    RunPhase(Phase::StepTasks);
    _time.EndStep();
}

void World::RunFrame(float unscaledDelta)
{
    _virtualRealtime += unscaledDelta;
    // Without a source, real time is the sum of the frame deltas.
    _time.BeginFrame(unscaledDelta, _realtimeSource ? _realtimeSource() : _virtualRealtime);

    RunPhase(Phase::Input);
    RunPendingStarts();
    _ticks[0].ForEach([](Component& c) {
        if (c._live && c._started)
            c.Update();
    });
    RunPhase(Phase::PostUpdate);

    const double step = _time.FixedDeltaTime();
    _stepAccumulator += _time.DeltaTime();
    int steps = 0;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance accepts a sum that rounding left just short of a step. At time scale 0 nothing is
    // added.
    while (_stepAccumulator + 1e-6 >= step && steps < _desc.maxStepsPerFrame)
    {
        _stepAccumulator -= step;
        RunStep();
        ++steps;
    }
    if (_stepAccumulator >= step)
        _stepAccumulator = 0.0; // a very long frame drops the time it could not simulate
    // The tolerance above can leave a tiny negative rest.
    if (_stepAccumulator < 0.0)
        _stepAccumulator = 0.0;

    _tasks->ResumeFrame();
    RunPhase(Phase::FrameTasks);
    RunPhase(Phase::Tweens);
    _ticks[2].ForEach([](Component& c) {
        if (c._live && c._started)
            c.LateUpdate();
    });
    RunPhase(Phase::Render);
    RunPhase(Phase::EndOfFrame);
    _scenes->Advance();

    // Deferred destroys, in the order asked.
    // An object may already be gone with its destroyed parent: the handle tells.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i)
    {
        // An OnDestroy may queue more objects; the loop reaches them in this same pass.
        if (GameObject* o = Find(_destroyQueue[i]))
            DestroyNow(*o);
    }
    _destroyQueue.clear();

    // Compact tick lists once nothing iterates them.
    for (int slot = 0; slot < 3; ++slot)
    {
        auto& list = _ticks[slot];
        if (!list._holes)
            continue;
        std::size_t w = 0;
        for (std::size_t r = 0; r < list._items.size(); ++r)
        {
            if (Component* c = list._items[r])
            {
                // The stored index must follow the move, or a later Remove would clear another
                // component's entry. In [A, hole, B], B goes from 2 to 1 and the order is kept.
                c->_tickIndex[slot] = static_cast<int>(w);
                list._items[w++] = c;
            }
        }
        list._items.resize(w);
        list._holes = false;
    }
}
} // namespace engine
