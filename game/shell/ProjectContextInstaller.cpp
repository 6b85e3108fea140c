/*
 * Fills the container with the project's long-lived objects and creates some of them on the spot.
 * InstallBindings runs the groups in a fixed order: plain bindings for settings and controllers
 * come first, then the listener and the managers are instantiated from templates under one
 * persistent root, then services, meta objects and command factories are bound. InjectQueued is a
 * separate later step that passes the container to the settings assets.
 */
#include "game/shell/ProjectContextInstaller.h"

#include "game/config/IRemoteConfigService.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/economy/ConverterBuildingSettings.h"
#include "game/infrastructure/AudioListenerController.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/infrastructure/PooledCurrencySettings.h"
#include "game/meta/Consumable.h"
#include "game/meta/SkinContainer.h"
#include "game/mines/MineController.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/IPreferenceStore.h"
#include "game/progress/LoadStorageDataCommand.h"
#include "game/progress/SaveStorageDataCommand.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/services/IAdvertisingService.h"
#include "game/services/IRateUsService.h"
#include "game/settings/SettingsAssets.h"
#include "game/shell/AdvertisingServiceController.h"
#include "game/shell/AnalyticsServiceController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/RateUsServiceController.h"
#include "game/shell/RemoteConfigServiceController.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"
#include "game/transit/PerkBackpack.h"
#include "game/ui/UIOverlayMessage.h"

namespace game
{
// Creates the root on first use and returns the same object afterwards. It is marked persistent so
// that it and the objects under it outlive scene changes, such as the Single load that begins each
// day.
engine::GameObject& ProjectContextInstaller::ProjectRoot()
{
    if (!_projectRoot)
    {
        _projectRoot = &_world.CreateObject(PROJECT_ROOT);
        _world.MarkPersistent(*_projectRoot);
    }
    return *_projectRoot;
}

// Templates and managers are injected while they are being made, so what they take from settings
// and controllers has to be bound before them. Keep this in mind when moving a group.
void ProjectContextInstaller::InstallBindings(engine::di::Container& container)
{
    InstallSettings(container);
    InstallControllers(container);
    InstallTemplates(container);
    InstallManagers(container);
    InstallServices(container);
    InstallMeta(container);
    InstallFactories(container);
}

void ProjectContextInstaller::InjectQueued(engine::di::Container& container)
{
    _settings.InjectQueued(container);
}

void ProjectContextInstaller::InstallSettings(engine::di::Container& container)
{
    _settings.Bind(container);
    // The rock's, the converter's and the carriers' designer values.
    container.Bind<DestructibleSettings>();
    container.Bind<ConverterBuildingSettings>();
    container.Bind<PooledCurrencySettings>();
    container.Bind<AssistantSettings>();
}

void ProjectContextInstaller::InstallControllers(engine::di::Container& container)
{
    container.Bind<LevelFlowController>();
    container.Bind<InGameDataContainer>();
    container.Bind<ExhibitController>();
    container.Bind<MineController>();
}

void ProjectContextInstaller::InstallTemplates(engine::di::Container& container)
{
    // The listening point lives under the project root; the camera carries it during a day.
    if (!_world.Templates().Has(AudioListenerController::TEMPLATE))
        return;
    // Passing the container injects the object as it is created; BindInstance below then registers
    // this existing component instead of letting the container make another.
    engine::GameObject* object = _world.Templates().Instantiate(AudioListenerController::TEMPLATE,
                                                                &ProjectRoot().GetTransform(), &container);
    if (auto* listener = object ? object->GetComponentInChildren<AudioListenerController>(true) : nullptr)
        container.BindInstance<AudioListenerController>(*listener);
}

// A manager whose template is missing is logged and left unbound, and the next ones are still
// installed, because the returned pointers are not checked here.
void ProjectContextInstaller::InstallManagers(engine::di::Container& container)
{
    // In this order.
    InstallManager<PoolManager>(container);
    InstallManager<AudioManager>(container);
    InstallManager<ParticlesManager>(container);
    InstallManager<UIOverlayMessage>(container);
    InstallManager<HapticFeedbackManager>(container);
    InstallManager<UIFader>(container);
    InstallManager<UIIntermissionController>(container);
}

// Only the functions are registered here; the publisher is looked up when one of them runs. The
// advertising and analytics functions return null for an unknown publisher.
void ProjectContextInstaller::InstallServices(engine::di::Container& container)
{
    container.Bind<IAdvertisingService>().FromMethod(&AdvertisingServiceController::GetService);
    container.Bind<IAnalyticsService>().FromMethod(&AnalyticsServiceController::GetService);
    container.Bind<IRateUsService>().FromMethod(&RateUsServiceController::GetService);
    container.Bind<IRemoteConfigService>().FromMethod(&RemoteConfigServiceController::GetService);
}

void ProjectContextInstaller::InstallMeta(engine::di::Container& container)
{
    container.Bind<SkinContainer>();
    // NonLazy has the storage made without waiting for someone to ask for it.
    container.Bind<Storage>().NonLazy();
    container.Bind<Consumable>().As<IConsumable>();
    // One User stands behind all three interfaces, so the level index that LevelFlowController
    // writes through IProgressData and the reset it makes through ILevelData reach the same
    // object.
    container.Bind<User>().As<IUser>().As<IProgressData>().As<ILevelData>();
}

// Both factories keep a reference to the container, so it has to outlive them. Each call makes a
// new command for the given storagable, which is passed by reference, and injects it before
// handing ownership to the caller.
void ProjectContextInstaller::InstallFactories(engine::di::Container& container)
{
    container.BindFactory(std::function<std::unique_ptr<SaveStorageDataCommand>(IStoragable&)>(
        [&container](IStoragable& storagable)
        {
            auto command = std::make_unique<SaveStorageDataCommand>(storagable);
            container.Inject(*command);
            return command;
        }));
    container.BindFactory(std::function<std::unique_ptr<LoadStorageDataCommand>(IStoragable&)>(
        [&container](IStoragable& storagable)
        {
            auto command = std::make_unique<LoadStorageDataCommand>(storagable);
            container.Inject(*command);
            return command;
        }));
}
} // namespace game
