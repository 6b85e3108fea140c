// The composition root: publisher choice, service factories, manager templates and the order in
// which project objects start and stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "game/config/IPublisherRemoteValues.h"
#include "game/config/RemoteValuesFile.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/meta/Consumable.h"
#include "game/meta/SkinContainer.h"
#include "game/mines/MineController.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/CurrencyHelper.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/User.h"
#include "game/services/IRateUsService.h"
#include "game/settings/SettingsAssets.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/InjectedManager.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/ProjectContextInstaller.h"
#include "game/shell/PublisherHelper.h"
#include "game/shell/RemoteConfigServiceController.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/UICommonSceneInstaller.h"
#include "game/ui/UIOverlayMessage.h"
#include "game/ui/UISystem.h"
#include "tests/TestSupport.h"
#include "tests/game/BareManagers.h"

namespace game
{
namespace
{
// A minimal manager for the template tests. TYPE_NAME supplies the last part of its template path,
// Construct receives its dependency from the container, and the hooks note when it starts and
// stops.
class TestFader : public InjectedManager<TestFader>
{
public:
    static constexpr const char* TYPE_NAME = "TestFader";
    void Construct(LevelFlowController& levelFlow) { levelFlowController = &levelFlow; }

    LevelFlowController* levelFlowController = nullptr;
    // Static, so the notes can still be read after the component has been destroyed. They also
    // outlast a test, so a test that compares them has to clear them first.
    static inline std::vector<std::string> calls;

protected:
    void Init() override
    {
        // The base start-up runs first, so a noted Init means it has already gone through.
        InjectedManager::Init();
        calls.push_back("Init");
    }
    void DeInit() override { calls.push_back("DeInit"); }
};

// The project container of one run over a store in memory, built as the game builds it.
struct Project
{
    // Members are destroyed in reverse order, so the container and installer go before the world,
    // store, remote values and settings they refer to. Keep those four declared first.
    engine::World world;
    MemoryPreferenceStore store;
    RemoteValuesFile remoteValues;
    SettingsAssets settings;
    engine::di::Container container;
    ProjectContextInstaller installer{world, settings};

    explicit Project(std::string remoteText = "{}")
        : remoteValues(RemoteValuesFile::FromText(remoteText, "test remote values"))
    {
        // These are the outside objects the project's own bindings draw on, so they are bound
        // before Install. The store and remote values are bound as interfaces, which is how the
        // game asks for them.
        container.BindInstance(world);
        container.BindInstance(world.GetRandom());
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance<IPublisherRemoteValues>(remoteValues);
        world.SetProjectContainer(&container);
        // Registers the manager templates in this world. It has to come before Install, which
        // makes managers from templates.
        testing::RegisterBareManagers(world);
    }
    // Kept apart from the constructor so a test can look at the untouched store first. The order
    // matters: everything is bound before queued objects are injected, and objects start only once
    // their dependencies are in place.
    void Install()
    {
        installer.InstallBindings(container);
        installer.InjectQueued(container);
        container.Start();
    }
};

TEST(PublisherHelperTest, TheBuildIsForOrvexAndUnknownPublishersHaveNoSymbol)
{
    EXPECT_EQ(PublisherHelper::GetTargetCompany(), PublisherType::Orvex);
    EXPECT_EQ(PublisherHelper::GetDefineByPublisher(PublisherType::Orvex), "Orvex");
    EXPECT_EQ(PublisherHelper::GetDefineByPublisher(PublisherType::None), "");
    // One entry per declared publisher, in enum order: the empty symbol of None, then Orvex.
    EXPECT_EQ(PublisherHelper::GetPublisherDefines(), (std::vector<std::string>{"", "Orvex"}));
    // The guard is set up before the call that logs. An undeclared publisher gives the same empty
    // text as None, so the logged error is what tells the two apart.
    testsupport::ExpectLoggedErrors guard({"Not found define for PublisherType - 7"});
    EXPECT_EQ(PublisherHelper::GetDefineByPublisher(static_cast<PublisherType>(7)), "");
    EXPECT_EQ(guard.Count(), 1);
}

TEST(CurrencyHelperTest, ConvertsBothWaysAndRefusesTheRest)
{
    // The two enums number the same things differently: Coin is 0 as a currency but 1 as a reward,
    // and Gem is 1 against 2. A plain cast between them would turn one into the other.
    EXPECT_EQ(CurrencyHelper::GetCurrencyType(RewardType::Coin), CurrencyType::Coin);
    EXPECT_EQ(CurrencyHelper::GetCurrencyType(RewardType::Gem), CurrencyType::Gem);
    EXPECT_EQ(CurrencyHelper::GetRewardType(CurrencyType::Coin), RewardType::Coin);
    EXPECT_EQ(CurrencyHelper::GetRewardType(CurrencyType::Gem), RewardType::Gem);
    struct Case
    {
        CurrencyType type;
        const char* message;
    };
    for (Case c : {Case{CurrencyType::Ads, "Not found CurrencyType - Ads"},
                   Case{CurrencyType::Free, "Not found CurrencyType - Free"}})
    {
        try
        {
            CurrencyHelper::GetRewardType(c.type);
            // Reached only if the call returned. Without this line a conversion that stopped
            // throwing would pass unnoticed.
            ADD_FAILURE() << c.message;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Reward numbers start at 1, so 0 is not a declared type and must be refused like any other
    // unknown number.
    EXPECT_THROW(CurrencyHelper::GetCurrencyType(static_cast<RewardType>(0)), std::invalid_argument);
}

TEST(ProjectInstall, TheRemoteServiceIsStartedAndItsValuesReachTheProgress)
{
    // 95 differs from the 110 a player starts with when no remote value is given, so seeing it in
    // the progress shows that the remote service was ready before the progress was created.
    Project project(R"({"F_BOER_INITIAL_FUEL_VALUE": 95.0})");
    project.Install();
    auto* remote = project.container.TryResolve<IRemoteConfigService>();
    ASSERT_NE(remote, nullptr);
    EXPECT_FLOAT_EQ(remote->BoerInitialFuelValue(), 95.0f);
    // A new player starts with the remote initial tank.
    EXPECT_FLOAT_EQ(project.container.Resolve<IProgressData>().Fuel(), 95.0f);
    // With several base classes an interface pointer may hold another address than the object
    // itself. Casting to the interface first makes the comparison meaningful: both interfaces lead
    // to the one User.
    EXPECT_EQ(&project.container.Resolve<IUser>(), static_cast<IUser*>(&project.container.Resolve<User>()));
    EXPECT_EQ(&project.container.Resolve<ILevelData>(),
              static_cast<ILevelData*>(&project.container.Resolve<User>()));
}

TEST(ProjectInstall, TheProgressIsOnTheStoreOnceTheProjectStartsAndIsSavedAgainAtTheEnd)
{
    Project project;
    // The store is still empty here, so the key found after Install must have been written by the
    // start itself.
    EXPECT_FALSE(project.store.HasKey(UserStorageData::TYPE_NAME));
    project.Install();
    ASSERT_TRUE(project.store.HasKey(UserStorageData::TYPE_NAME));
    // The stored fuel is 110, and a change of 2 does not trigger a save. The last save below still
    // holds 110.0: saving the record does not pick up the unsaved 108.
    project.container.Resolve<IProgressData>().SetFuel(108.0f); // too small a change to be written
    // Taken after the fuel change, so the two extra writes counted below come from Dispose alone.
    const int writes = project.store.WriteCount();
    project.container.Dispose();
    // One last save of each record: the shop's timers and the progress.
    EXPECT_EQ(project.store.WriteCount(), writes + 2);
    // The last save keeps the fuel of the last fuel save.
    EXPECT_NE(project.store.GetString(UserStorageData::TYPE_NAME).find("\"Fuel\": 110.0"), std::string::npos);
}

// The entries of `log` that name one of `types`, in log order.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& types)
{
    std::vector<std::string> kept;
    for (const std::string& entry : log)
    {
        // Repeated entries are kept, so an object that started or stopped twice makes the result
        // differ from the expected list.
        if (std::find(types.begin(), types.end(), entry) != types.end())
            kept.push_back(entry);
    }
    return kept;
}

TEST(ProjectInstall, ProjectObjectsStartAndStopInTheirBindingOrder)
{
    Project project;
    project.Install();
    // The list is both the filter and the expected order. Type names vary between compilers but
    // are stable within one program, so they can be compared with the container's log.
    const std::vector<std::string> starting = {typeid(ExhibitController).name(),
                                               typeid(MineController).name(), typeid(SkinContainer).name(),
                                               typeid(Consumable).name(), typeid(User).name()};
    EXPECT_EQ(Only(project.container.InitializedTypes(), starting), starting);
    project.container.Dispose();
    // Objects stop in the order they started, not in reverse. The filter still names all five
    // types, so MineController or SkinContainer turning up in the log of disposed objects would
    // fail the comparison.
    const std::vector<std::string> stopping = {typeid(ExhibitController).name(), typeid(Consumable).name(),
                                               typeid(User).name()};
    EXPECT_EQ(Only(project.container.DisposedTypes(), starting), stopping);
    // Both storage objects wrote their records.
    EXPECT_TRUE(project.store.HasKey(ConsumableStorageData::TYPE_NAME));
    EXPECT_TRUE(project.store.HasKey(UserStorageData::TYPE_NAME));
}

TEST(ProjectInstall, TheMetaObjectsAreSharedUnderEveryTypeTheyAreBoundAs)
{
    Project project;
    project.Install();
    // The interface and the concrete type must lead to one object; with two, progress made through
    // one would not be seen through the other.
    EXPECT_EQ(&project.container.Resolve<IConsumable>(),
              static_cast<IConsumable*>(&project.container.Resolve<Consumable>()));
    SkinContainer& skins = project.container.Resolve<SkinContainer>();
    ASSERT_NE(skins.SkinModelController(), nullptr);
    // The garage's controllers reach the project's progress.
    EXPECT_TRUE(skins.SkinModelController()->IsApplied());
    EXPECT_TRUE(project.container.Resolve<IUser>().AppliedSkins().ContainsKey(SkinModelType::Default));
}

TEST(InterfaceSceneInstaller, BindsTheInterfaceAndFillsTheProjectObjectsWaitingForIt)
{
    Project project;
    project.Install();
    // The reference is taken before any interface exists and is used again afterwards. The service
    // therefore has to be completed in place, not replaced.
    IRateUsService& rateUs = project.container.Resolve<IRateUsService>();
    auto warnings = testsupport::LoggedWarnings().size();
    rateUs.ShowRateUs(); // no window system yet: dropped with a warning
    EXPECT_EQ(testsupport::LoggedWarnings().size(), warnings + 1);

    engine::GameObject& root = project.world.CreateObject("UICommon");
    UISystem& uiSystem = root.AddComponent<UISystem>();
    UICommonSceneInstaller& installer = root.AddComponent<UICommonSceneInstaller>();
    // Only the window system is supplied; the installer has to manage with the other two parts
    // left null.
    installer.SetParts(&uiSystem, nullptr, nullptr);
    // The installer receives its own dependencies before it adds bindings to the same container.
    project.container.Inject(installer);
    installer.InstallBindings(project.container);

    EXPECT_EQ(project.container.TryResolve<UISystem>(), &uiSystem);
    EXPECT_EQ(project.container.TryResolve<ScreenAnnouncerSettings>(), &installer.AnnouncerSettings());
    // The count is read again so that only warnings from the second request matter. No new one
    // means the service now has its window system.
    warnings = testsupport::LoggedWarnings().size();
    rateUs.ShowRateUs();
    EXPECT_EQ(testsupport::LoggedWarnings().size(), warnings);
}

TEST(ManagerTemplates, TheProjectsManagersAreMadeOnceUnderThePersistentRoot)
{
    Project project;
    project.Install();
    PoolManager* pools = project.container.TryResolve<PoolManager>();
    ASSERT_NE(pools, nullptr);
    EXPECT_NE(project.container.TryResolve<AudioManager>(), nullptr);
    EXPECT_NE(project.container.TryResolve<ParticlesManager>(), nullptr);
    EXPECT_NE(project.container.TryResolve<HapticFeedbackManager>(), nullptr);
    // The manager's topmost parent is the project root, which is what lets it stay when scenes
    // change.
    EXPECT_EQ(&pools->Owner().GetTransform().Root().Owner(), &project.installer.ProjectRoot());
    EXPECT_NE(project.container.TryResolve<InGameDataContainer>(), nullptr);
}

TEST(ManagerTemplates, AreFoundByTypeNameMadeOnceInjectedAndKeptAcrossScenes)
{
    EXPECT_EQ(TestFader::GetManager(), "InjectedManagers/TestFader");
    Project project;
    project.Install();
    // Registered after Install, since the project itself does not make this manager. The object is
    // created under context.parent, which places it beneath the persistent root.
    project.world.Templates().Register("InjectedManagers/TestFader",
                                       [](engine::TemplateContext& context) -> engine::GameObject&
                                       {
                                           engine::GameObject& object =
                                               context.world.CreateObject("Fader", context.parent);
                                           object.AddComponent<TestFader>();
                                           return object;
                                       });
    TestFader::calls.clear();
    // By the time this returns, the manager has been created, injected, bound and started once, as
    // the next four checks confirm.
    TestFader* fader = project.installer.InstallManager<TestFader>(project.container);
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->levelFlowController, &project.container.Resolve<LevelFlowController>());
    EXPECT_EQ(project.container.TryResolve<TestFader>(), fader);
    EXPECT_EQ(TestFader::calls, std::vector<std::string>{"Init"});

    project.world.Scenes().Register("Empty", [](engine::SceneContext&) {});
    // Loading in Single mode replaces the current scene. The manager must keep its binding and
    // stay active, both through the load and the frame after it.
    project.world.Scenes().LoadNow("Empty", engine::LoadSceneMode::Single);
    project.world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(project.container.TryResolve<TestFader>(), fader);
    EXPECT_TRUE(fader->Owner().IsActiveInHierarchy());
    // Destroys the whole persistent tree, the fader included, so the pointer must not be used
    // afterwards. Only the static notes are read, and they must show a single DeInit.
    project.world.DestroyImmediate(fader->Owner().GetTransform().Root().Owner());
    EXPECT_EQ(TestFader::calls, (std::vector<std::string>{"Init", "DeInit"}));
}

TEST(ManagerTemplates, AMissingTemplateStopsWithAnError)
{
    Project project;
    project.Install();
    // Templates belong to a world, so the one registered in the previous test is not known here.
    // The error has to name the template path, the call returns null, and nothing stays bound for
    // the type.
    testsupport::ExpectLoggedErrors guard({"InjectedManagers/TestFader"});
    EXPECT_EQ(project.installer.InstallManager<TestFader>(project.container), nullptr);
    EXPECT_GE(guard.Count(), 1);
    EXPECT_EQ(project.container.TryResolve<TestFader>(), nullptr);
}
} // namespace
} // namespace game
