#include "content/boot/GameRoot.h"

#include "content/boot/BootScene.h"
#include "content/boot/ManagerTemplates.h"
#include "content/economy/EconomyTemplates.h"
#include "content/infrastructure/FeedbackTemplates.h"
#include "content/vehicles/DriveTemplates.h"
#include "content/scenes/SiteScenes.h"
#include "content/ui/UICommonScene.h"
#include "content/upgrades/UpgradeStandTemplates.h"
#include "content/walls/WallTemplates.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/DevicePreferenceStore.h"
#include "game/progress/LocalConfig.h"
#include "game/shell/ProjectContextInstaller.h"

namespace content
{
GameRoot::GameRoot(engine::World& world, GameBootOptions options)
    : _world(world), _options(std::move(options))
{
}

GameRoot::~GameRoot()
{
    Shutdown();
    // Every object of the run was injected from this root's container: the objects go while the
    // services they hold still exist (a day's wall row lets go of the blackboard as it goes).
    _world.DestroyAll();
}

void GameRoot::BindPlatform()
{
    // The application hands over its store; a world without one (tests, tools) gets its own.
    _device = _world.Service<engine::PreferenceStore>();
    if (!_device)
    {
        _preferences = std::make_unique<engine::PreferenceStore>(_options.dataDir);
        _device = _preferences.get();
    }
    _store = std::make_unique<game::DevicePreferenceStore>(*_device);
    game::LocalConfig::SetStore(_store.get());
    if (!_options.remoteConfig.empty())
        _remoteValues = game::RemoteValuesFile::Load(_options.remoteConfig);

    _container.BindInstance(_world);
    _container.BindInstance(_world.GetRandom());
    _container.BindInstance<game::IPreferenceStore>(*_store);
    _container.BindInstance<game::IPublisherRemoteValues>(_remoteValues);
}

void GameRoot::Boot()
{
    BindPlatform();
    _settings.Load(_options.settingsDir.empty() ? game::SettingsAssets::Folder() : _options.settingsDir);
    // The rock's templates first: the plain manager templates fill only what is still missing.
    FeedbackTemplates::Register(_world);
    EconomyTemplates::Register(_world);
    WallTemplates::Register(_world, _settings.Wall);
    DriveTemplates::Register(_world);
    UpgradeStandTemplates::Register(_world);
    UICommonScene::Register(_world); // the interface scene and its managers' templates
    ManagerTemplates::Register(_world);
    _installer = std::make_unique<game::ProjectContextInstaller>(_world, _settings);
    _installer->InstallBindings(_container);
    _installer->InjectQueued(_container);
    _world.SetProjectContainer(&_container);
    _container.Start();

    BootScene::Register(_world);
    SiteScenes::Register(_world, _settings.Level);
    BootScene::RegisterMissingInterfaceScene(_world);
    BootScene::RegisterMissingDayScenes(_world, _settings.Level);
    _world.Scenes().LoadNow(BootScene::NAME, engine::LoadSceneMode::Single);
}

void GameRoot::Shutdown()
{
    if (_shutDown || !_installer)
        return;
    _shutDown = true;
    _container.Dispose();
    game::LocalConfig::SetStore(nullptr);
    _device->Flush();
}
} // namespace content
