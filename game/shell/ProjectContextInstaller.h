#pragma once
// [SECTION] ProjectContextInstaller: fills the project-wide container once at start-up, group by
// group: settings, controllers, templates, managers, publisher services, meta objects and the
// storage-command factories. Every binding is one shared instance for the whole run.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"

namespace game
{
class SettingsAssets;

class ProjectContextInstaller
{
public:
    // The name of the persistent object under which template-made project objects live.
    static constexpr const char* PROJECT_ROOT = "ProjectContext";

    ProjectContextInstaller(engine::World& world, SettingsAssets& settings)
        : _world(world), _settings(settings)
    {
    }

    void InstallBindings(engine::di::Container& container);
    // The save and load command factories of the progress storage (tests that build only part of
    // the project use them too).
    static void InstallFactories(engine::di::Container& container);
    // Fills what the settings assets take themselves; run once everything is bound.
    void InjectQueued(engine::di::Container& container);

    // Makes manager T from its template under the persistent root (injected as it is made) and
    // binds it by its own type. Null, with a logged error, when the template is missing.
    template <class T> T* InstallManager(engine::di::Container& container)
    {
        const std::string templateName = T::GetManager();
        engine::GameObject* object =
            _world.Templates().Instantiate(templateName, &ProjectRoot().GetTransform(), &container);
        T* manager = object ? object->GetComponentInChildren<T>(true) : nullptr;
        if (!manager)
        {
            engine::Log::Error("project: the manager template \"" + templateName + "\" is missing");
            return nullptr;
        }
        container.BindInstance<T>(*manager);
        return manager;
    }

    engine::GameObject& ProjectRoot();

private:
    void InstallSettings(engine::di::Container& container);
    void InstallControllers(engine::di::Container& container);
    void InstallTemplates(engine::di::Container& container);
    void InstallManagers(engine::di::Container& container);
    void InstallServices(engine::di::Container& container);
    void InstallMeta(engine::di::Container& container);

    engine::World& _world;
    SettingsAssets& _settings;
    engine::GameObject* _projectRoot = nullptr;
};
} // namespace game
