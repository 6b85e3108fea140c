/*
 * Turns registered scene names into objects in the world, either at once or spread over frames.
 * LoadAsync shares an operation with the pending queue, and Advance moves the front one on by a
 * step per call. Both that path and LoadNow end in Build, which runs the builder inside a build
 * scope of the World.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine
{
void SceneLoadOperation::OnCompleted(std::function<void()> callback)
{
    if (_done)
        callback();
    else
        _callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::Finish(bool failed, std::string error)
{
    _failed = failed;
    _error = std::move(error);
    _progress = 1.0f;
    _done = true;
    // Moved to a local because a callback may call OnCompleted again; with _done already set, that
    // one runs at once and leaves this loop's list alone.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks)
        cb();
}

void SceneManager::Register(std::string name, SceneBuilder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name, LoadSceneMode mode)
{
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = name;
    op->_mode = mode;
    if (!Has(name))
    {
        Log::Error("scene '" + name + "' is not registered");
        // Finished without entering the queue, so the caller gets an operation that is already
        // done and failed.
        op->Finish(true, "scene '" + name + "' is not registered");
        return op;
    }
    _pending.push_back(op);
    return op;
}

bool SceneManager::LoadNow(const std::string& name, LoadSceneMode mode)
{
    if (!Has(name))
    {
        Log::Error("scene '" + name + "' is not registered");
        return false;
    }
    return Build(name, mode);
}

bool SceneManager::IsLoaded(const std::string& name) const
{
    return std::any_of(_loaded.begin(), _loaded.end(), [&](const Scene& s) { return s.name == name; });
}

void SceneManager::Advance()
{
    // One load at a time: a frame to "read" the scene (half progress), a frame to build and
    // activate it.
    if (_pending.empty())
        return;
    auto op = _pending.front();
    if (op->_framesWaited == 0)
    {
        op->_framesWaited = 1;
        op->_progress = 0.5f;
        return;
    }
    _pending.erase(_pending.begin());
    bool ok = Build(op->_name, op->_mode);
    op->Finish(!ok, ok ? std::string() : "scene '" + op->_name + "' failed to build");
}

bool SceneManager::Build(const std::string& name, LoadSceneMode mode)
{
    SceneBuilder builder = _builders.at(name); // a copy: the builder may register scenes
    if (mode == LoadSceneMode::Single)
    {
        _world.DestroyNonPersistent();
        _loaded.clear();
    }
    Scene scene{_nextId++, name};
    _loaded.push_back(scene);
    int previous = _world.CurrentSceneId();
    // CreateObject stamps the current id on new objects. If scene 1 is current, an additive load
    // of scene 2 tags its objects 2, then puts 1 back; a single load leaves its own id current.
    _world.SetCurrentSceneId(scene.id);
    SceneContext context{_world, scene, _world.ProjectContainer()};
    _world.BeginBuild();
    builder(context);
    _world.EndBuild(_world.ProjectContainer());
    if (mode == LoadSceneMode::Additive)
        _world.SetCurrentSceneId(previous);
    return true;
}
} // namespace engine
