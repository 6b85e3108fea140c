#pragma once
// [SECTION] World: objects, the frame loop, services, scenes and templates.
//
// One frame (RunFrame): Input callbacks -> pending Starts -> Update -> PostUpdate callbacks ->
// for each fixed step the frame's time asks for: pending Starts, FixedUpdate, PreSimulate,
// Simulate, PostSimulate (trigger delivery), step tasks -> frame tasks -> Tweens -> LateUpdate ->
// Render -> EndOfFrame (scene loads, deferred destroys).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace engine
{
enum class Phase
{
    Input,
    PostUpdate,
    PreSimulate,
    Simulate,
    PostSimulate,
    StepTasks,
    FrameTasks,
    Tweens,
    Render,
    EndOfFrame,
    Count
};

struct WorldDesc
{
    std::uint64_t seed = 1;
    int maxStepsPerFrame = 8; // a long frame never runs more physics steps than this
};

class World
{
public:
    explicit World(WorldDesc desc = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // [Objects]
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Deferred to the end of the frame; the object's tasks are cancelled then.
    void Destroy(GameObject& object);
    void DestroyImmediate(GameObject& object);
    // Survives single scene loads. Applies to the object's root.
    void MarkPersistent(GameObject& object);
    // Destroys every object now (end of a run): all are disabled first, then destroyed, so
    // components may still reach one another while they let go.
    void DestroyAll() { DestroyRoots(false); }
    GameObject* Find(ObjectHandle handle) const;
    std::size_t ObjectCount() const { return _liveCount; }
    std::vector<GameObject*> RootObjects() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (GameObject* root : RootObjects())
        {
            if (T* t = root->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }

    // Objects made between BeginBuild and EndBuild run no life cycle until EndBuild, which first
    // injects their components from `container` (when given), then activates them.
    void BeginBuild();
    void EndBuild(di::Container* container);
    // Injects every component of the object's tree again.
    void InjectTree(GameObject& root, di::Container& container);

    // [Loop]
    // Advances one frame of `unscaledDelta` seconds. Real time advances by the same amount unless
    // a realtime source is set (the window's clock).
    void RunFrame(float unscaledDelta);
    void SetRealtimeSource(std::function<double()> source) { _realtimeSource = std::move(source); }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    TaskScheduler& Tasks() { return *_tasks; }
    SceneManager& Scenes() { return *_scenes; }
    TemplateRegistry& Templates() { return *_templates; }

    using CallbackId = int;
    // Callbacks added or removed while their phase runs take effect after it.
    CallbackId AddPhaseCallback(Phase phase, std::function<void()> callback);
    void RemovePhaseCallback(CallbackId id);

    // [Services] engine subsystems and the project container, found by type. Not owned.
    template <class T>
    void SetService(T* service)
    {
        _services[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Service() const
    {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }
    di::Container* ProjectContainer() const { return _projectContainer; }
    void SetProjectContainer(di::Container* container) { _projectContainer = container; }

    // [Internal] used by GameObject, Component and SceneManager.
    void RefreshComponent(Component& component);
    void RefreshTree(GameObject& object);
    void SetTickingOf(Component& component, Tick ticks);
    void DestroyNonPersistent();
    int CurrentSceneId() const { return _currentSceneId; }
    void SetCurrentSceneId(int id) { _currentSceneId = id; }
    static constexpr int PERSISTENT_SCENE = -1;

private:
    class TickList
    {
    public:
        void Add(Component& c, int slot);
        void Remove(Component& c, int slot);
        template <class F>
        void ForEach(F&& f);

    private:
        std::vector<Component*> _items;
        int _iterating = 0;
        bool _holes = false;
        friend class World;
    };

    struct Callback
    {
        CallbackId id;
        std::function<void()> fn;
        bool removed = false;
    };

    void RunPhase(Phase phase);
    void RunPendingStarts();
    void RunStep();
    void DestroyNow(GameObject& object);
    void DeactivateForDestroy(GameObject& object);
    void DestroyRoots(bool keepPersistent);
    void FreeObject(GameObject& object);

    WorldDesc _desc;
    Time _time;
    Random _random;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<TemplateRegistry> _templates;
    std::function<double()> _realtimeSource;
    double _virtualRealtime = 0.0;
    double _stepAccumulator = 0.0;

    std::vector<std::unique_ptr<GameObject>> _slots;
    std::vector<std::uint32_t> _generations;
    std::vector<std::uint32_t> _freeSlots;
    std::size_t _liveCount = 0;
    std::vector<ObjectHandle> _destroyQueue;
    std::vector<GameObject*> _built;
    int _buildDepth = 0;
    int _currentSceneId = 0;

    TickList _ticks[3]; // Frame, Step, Late
    std::vector<Component*> _startQueue;

    std::vector<Callback> _callbacks[static_cast<int>(Phase::Count)];
    std::vector<std::pair<Phase, Callback>> _pendingCallbacks;
    int _runningPhase = -1;
    CallbackId _nextCallbackId = 1;

    std::unordered_map<std::type_index, void*> _services;
    di::Container* _projectContainer = nullptr;
};
} // namespace engine
