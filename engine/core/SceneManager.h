#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{
class World;
namespace di
{
class Container;
}

enum class LoadSceneMode
{
    Single,   // replaces every object not marked persistent
    Additive
};

struct Scene
{
    int id = 0;
    std::string name;
};

// What a scene builder gets: the world to make objects in and the container to bind into.
struct SceneContext
{
    World& world;
    const Scene& scene;
    di::Container* container; // the project container (may be null in bare tests)
};

using SceneBuilder = std::function<void(SceneContext&)>;

// A scene load in flight. Done after the frame on which the scene was built and activated.
class SceneLoadOperation
{
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    const std::string& SceneName() const { return _name; }
    // Runs at once when already done.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Finish(bool failed, std::string error);

    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
    int _framesWaited = 0;
    std::string _error;
    std::vector<std::function<void()>> _callbacks;
};

// Scenes registered by name with a builder; loads are spread over frames.
class SceneManager
{
public:
    explicit SceneManager(World& world) : _world(world) {}

    void Register(std::string name, SceneBuilder builder);
    bool Has(const std::string& name) const { return _builders.count(name) != 0; }

    // Fails (logged error, Failed()) for a name that is not registered.
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
    // Builds at once (tests and boot).
    bool LoadNow(const std::string& name, LoadSceneMode mode);

    const std::vector<Scene>& Loaded() const { return _loaded; }
    bool IsLoaded(const std::string& name) const;

    // Called by the World at the end of each frame.
    void Advance();

private:
    bool Build(const std::string& name, LoadSceneMode mode);

    World& _world;
    std::unordered_map<std::string, SceneBuilder> _builders;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pending;
    std::vector<Scene> _loaded;
    int _nextId = 1;
};
} // namespace engine
