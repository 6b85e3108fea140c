/*
 * Assembles enough of the game to buy perks through the real window logic, with no scene files.
 * Constructing an UpgradeRun binds settings and services, starts the container, takes the user
 * from it, completes the services that need that user, and then builds the interface and runs one
 * frame; each stage uses what the one before it made. A test then sets coins, opens the window,
 * finds a row by its perk, clicks its price button and reads back labels, active flags and logged
 * events. Part names given in the templates are the keys for those lookups.
 */
#pragma once
// One run of the game for the upgrade tests: the player's progress, adverts over the stand-in
// provider, the analytics log in a scratch folder, and an interface holding the upgrade window.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/UpgradeSettings.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/services/OrvexAdvertisingService.h"
#include "game/services/OrvexAnalyticsService.h"
#include "game/services/PublisherAdvertsStandIn.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/ProjectContextInstaller.h"
#include "game/ui/ButtonHelper.h"
#include "game/ui/GameWindow.h"
#include "game/ui/UICurrencyElement.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UIPerkLevelStage.h"
#include "game/ui/UISystem.h"
#include "game/ui/UITab.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UpgradeWindow.h"
#include "tests/TestSupport.h"

namespace game::upgradetest
{
constexpr float FRAME = 1.0f / 60.0f;

// Each part gets a RectTransform here, and Shown finds parts through that component, so a part
// created without it could not be looked up.
inline engine::GameObject& Child(engine::World& world, engine::Transform* parent, const char* name)
{
    engine::GameObject& object = world.CreateObject(name, parent);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

// The name goes on the label's own object, which is where Text looks for it.
inline engine::ui::Label& TextChild(engine::World& world, engine::GameObject& parent, const char* name)
{
    return Child(world, &parent.GetTransform(), name).AddComponent<engine::ui::Label>();
}

// Bare rows, pips and tabs: only the parts the window's logic writes to.
inline void RegisterUpgradeTemplates(engine::World& world)
{
    // The parent comes from the context, so the code that instantiates a template decides where
    // the copy hangs.
    world.Templates().Register(
        UIPerkItem::LEVEL_STAGE_TEMPLATE,
        [](engine::TemplateContext& context) -> engine::GameObject&
        {
            engine::GameObject& pip = Child(context.world, context.parent, "Pip");
            auto& image = pip.AddComponent<engine::ui::Image>();
            pip.AddComponent<UIPerkLevelStage>().SetParts(&image, {0, 1, 0, 1}, {0, 0, 0, 1});
            return pip;
        });
    world.Templates().Register(
        UpgradeWindow::PERK_TEMPLATE,
        [](engine::TemplateContext& context) -> engine::GameObject&
        {
            engine::World& w = context.world;
            engine::GameObject& row = Child(w, context.parent, "PerkRow");
            auto& item = row.AddComponent<UIPerkItem>();
            auto& icon = Child(w, &row.GetTransform(), "Icon").AddComponent<engine::ui::Image>();
            // C++ leaves the order in which arguments are evaluated open, so the order of these
            // children under the row is not fixed. Nothing here may rely on it; the helpers find
            // parts by name, and the names must match the strings the tests pass, such as "Level"
            // or "Percentage".
            item.SetTexts(&icon, &TextChild(w, row, "Name"), &TextChild(w, row, "Description"),
                          &TextChild(w, row, "Percentage"), &TextChild(w, row, "Level"));
            engine::GameObject& price = Child(w, &row.GetTransform(), "Price");
            // The button and its price logic share the Price object, so a test can tell whether a
            // level is still for sale from that one object's active flag.
            auto& button = price.AddComponent<engine::ui::Button>();
            auto& priceButton = price.AddComponent<UIUniversalButton>();
            engine::GameObject& display = Child(w, &price.GetTransform(), "Display");
            auto& element = display.AddComponent<UICurrencyElement>();
            UICurrencyElement::Parts parts;
            // The group has to exist before the next two parts, since the cost label and the
            // currency image are created beneath it.
            parts.currencyGroup = &Child(w, &display.GetTransform(), "CurrencyGroup");
            parts.currencyLabel = &TextChild(w, *parts.currencyGroup, "Cost");
            parts.currencyImage =
                &Child(w, &parts.currencyGroup->GetTransform(), "Currency").AddComponent<engine::ui::Image>();
            parts.adsGroup = &Child(w, &display.GetTransform(), "AdsGroup");
            parts.freeGroup = &Child(w, &display.GetTransform(), "FreeGroup");
            element.SetParts(parts);
            // The price button is given the same currency image as the display element, so both
            // work on one picture.
            priceButton.SetParts(&button, &element, parts.currencyImage);
            item.SetGroups(&Child(w, &row.GetTransform(), "Pips"), &Child(w, &row.GetTransform(), "New"),
                           &Child(w, &row.GetTransform(), "NewStage"), &Child(w, &row.GetTransform(), "Max"),
                           &priceButton, &Child(w, &row.GetTransform(), "Fx"));
            return row;
        });
    // Tests reach tabs by their index in the window's Tabs list, so the names of the parts in this
    // template matter less than those in the row.
    world.Templates().Register(
        UpgradeWindow::TAB_TEMPLATE,
        [](engine::TemplateContext& context) -> engine::GameObject&
        {
            engine::World& w = context.world;
            engine::GameObject& object = Child(w, context.parent, "Tab");
            auto& button = object.AddComponent<engine::ui::Button>();
            auto& tab = object.AddComponent<UITab>();
            tab.SetParts(&button, &Child(w, &object.GetTransform(), "Active"),
                         &Child(w, &object.GetTransform(), "Disabled"), &TextChild(w, object, "Label"),
                         &Child(w, &object.GetTransform(), "Image").AddComponent<engine::ui::Image>());
            return object;
        });
}

// A run of the game with its progress, adverts, analytics log and the interface's upgrade window.
struct UpgradeRun
{
    // Declared first and therefore destroyed last, after the analytics service whose log lies in
    // it.
    testsupport::ScratchFolder folder;
    engine::World world;
    engine::di::Container container;
    MemoryPreferenceStore store;
    LevelFlowController levelFlow;
    ExhibitController exhibits;
    BoerSettings boerSettings;
    MineSettings mineSettings;
    MuseumSettings museumSettings;
    SawSettings sawSettings;
    WallSettings wallSettings;
    UpgradeSettings upgradeSettings = UpgradeSettings::LoadBuiltIn();
    InGameDataContainer inGameData;
    // Holds on to world, which must therefore be declared above it.
    PublisherAdvertsStandIn adverts{world};
    OrvexAnalyticsService analytics;
    OrvexAdvertisingService advertising;
    // These pointers own nothing and are null until the constructor fills them. The user comes
    // from the container; the others point at objects and components in the world.
    User* user = nullptr;
    engine::GameObject* interfaceRoot = nullptr;
    UISystem* uiSystem = nullptr;
    UpgradeWindow* window = nullptr;
    GameWindow* gameWindow = nullptr;

    explicit UpgradeRun(std::optional<UpgradeSettings> table = std::nullopt)
    {
        // A table passed in must replace the built-in one before the container starts, so that
        // whatever is resolved later sees only the chosen prices.
        if (table)
            upgradeSettings = std::move(*table);
        // With no overlay time an advert is over within the click, so tests can check the purchase
        // without running frames.
        adverts.SetOverlaySeconds(0.0f);
        adverts.SetReadiness(AdvertReadiness::Ready);
        BindProgress();
        container.Start();
        user = &container.Resolve<User>();
        // The analytics service needs the user, which only the started container can supply. It is
        // therefore bound unfinished in BindProgress and completed here, before any window can log
        // through it.
        analytics.Construct(world, user);
        analytics.SetLogFilePath((std::filesystem::path(folder.Path()) / "analytics.log").string());
        advertising.Construct(container.Resolve<IRemoteConfigService>(), world, &adverts);
        advertising.Init();
        // The container and the templates are in place before the interface is built and before a
        // window can ask for a row or a tab.
        world.SetProjectContainer(&container);
        RegisterUpgradeTemplates(world);
        BuildInterface();
        world.RunFrame(FRAME);
    }
    ~UpgradeRun()
    {
        // The interface goes first: its windows still hold on to the player's progress.
        world.DestroyImmediate(*interfaceRoot);
        // Member destructors run only after this body, so the bound settings and services are
        // still alive while the container is disposed.
        container.Dispose();
    }

    void BindProgress()
    {
        container.BindInstance(world);
        // Progress is kept in memory and the store belongs to the run, so each run starts with no
        // coins and no levels from another one.
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance(levelFlow);
        container.BindInstance<IAnalyticsService>(analytics);
        container.BindInstance<IAdvertisingService>(advertising);
        container.BindInstance(exhibits);
        container.BindInstance(boerSettings);
        container.BindInstance(mineSettings);
        container.BindInstance(museumSettings);
        container.BindInstance(sawSettings);
        container.BindInstance(wallSettings);
        container.BindInstance(upgradeSettings);
        container.BindInstance(inGameData);
        container.Bind<DefaultRemoteConfigService>().As<IRemoteConfigService>();
        // NonLazy has Storage created without waiting for something to ask for it.
        container.Bind<Storage>().NonLazy();
        ProjectContextInstaller::InstallFactories(container);
        // One binding answers for the class and its three interfaces, so the window and the tests
        // work on the same coins and levels.
        container.Bind<User>().As<IUser>().As<IProgressData>().As<ILevelData>();
    }

    void BuildInterface()
    {
        world.BeginBuild();
        engine::GameObject& root = world.CreateObject("UICommon");
        interfaceRoot = &root;
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution({1080.0f, 1920.0f});
        uiSystem = &root.AddComponent<UISystem>();
        // Bound before EndBuild, which is given this container, so that the windows made below can
        // receive the UI system.
        container.BindInstance(*uiSystem);
        engine::GameObject& windows = Child(world, &root.GetTransform(), "Windows");
        windows.GetComponent<engine::ui::RectTransform>()->Stretch();
        uiSystem->SetWindowsContainer(&windows);
        // Gives the run a window to return to when the upgrade window closes.
        gameWindow = &Child(world, &windows.GetTransform(), "GameWindow").AddComponent<GameWindow>();
        engine::GameObject& upgrade = Child(world, &windows.GetTransform(), "UpgradeWindow");
        window = &upgrade.AddComponent<UpgradeWindow>();
        window->SetParts(nullptr, &Child(world, &upgrade.GetTransform(), "Perks"),
                         &Child(world, &upgrade.GetTransform(), "Tabs"), nullptr);
        world.EndBuild(&container);
    }

    // Time moves in whole frames and is rounded up: 0.11 s takes 7 frames, because after 6 of them
    // t is 0.1 and still below the limit. Zero or a negative time runs none.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += FRAME)
            world.RunFrame(FRAME);
    }
    // Sets an exact balance by spending the difference, which is negative when coins must be
    // added: going from 150 to 200 spends -50.
    void SetCoins(int coins) { user->SpendCurrency(CurrencyType::Coin, user->Money().Value() - coins); }
    // Opens the window with the tabs of the drill and truck stand and lets the switch finish.
    void Open(std::vector<UpgradeGroupType> tabs = {UpgradeGroupType::Boer, UpgradeGroupType::Truck})
    {
        // The tab list travels as window data under this key, and their order counts: the window
        // falls back on the first group when no perk is affordable.
        uiSystem->ShowWindow<UpgradeWindow>({{UIDataKeys::UpgradeWindowTypesKey, std::move(tabs)}});
        Run(0.5f);
    }
    // Finds the row only on the tab now selected. It throws instead of returning null, so a test
    // can also use it to state that a perk is not on show.
    UIPerkItem& Row(UpgradePerkType perk)
    {
        for (UIPerkItem* item : window->PerkItems())
        {
            // The window's item list can hold inactive rows, and a row that is hidden does not
            // count as present.
            if (item->Owner().IsActiveSelf() && item->PerkType() == perk)
                return *item;
        }
        throw std::runtime_error("no row for the perk on the selected tab");
    }
    // Inactive labels are searched too, and the first with a matching name wins. An unknown name
    // gives an empty string, the same as a label without text.
    std::string Text(UIPerkItem& row, const char* part)
    {
        for (auto* label : row.Owner().GetComponentsInChildren<engine::ui::Label>(true))
        {
            if (label->Owner().Name() == part)
                return label->Text();
        }
        return "";
    }
    // Reads the part's own active flag and not that of its ancestors, so a part under a hidden
    // parent can still count as shown. An unknown name gives false.
    bool Shown(UIPerkItem& row, const char* part)
    {
        for (auto* transform : row.Owner().GetComponentsInChildren<engine::ui::RectTransform>(true))
        {
            if (transform->Owner().Name() == part)
                return transform->Owner().IsActiveSelf();
        }
        return false;
    }
    // Reads the whole log from the start on each call, so a list taken earlier does not grow; call
    // again after a click. A log that does not exist yet gives an empty list.
    std::vector<std::string> LoggedEvents()
    {
        std::vector<std::string> events;
        std::ifstream file(analytics.LogFilePath());
        for (std::string line; std::getline(file, line);)
        {
            auto json = nlohmann::json::parse(line);
            // Entries may carry their name under "event" or under "name"; the first is preferred,
            // and an entry with neither adds an empty string.
            events.push_back(json.value("event", json.value("name", std::string())));
        }
        return events;
    }
};

// The built-in table with every advert offer switched off, so only coins decide.
inline UpgradeSettings TableWithoutAdvertOffers()
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    nlohmann::json presets = settings.Presets();
    for (auto& group : presets)
    {
        // The range is the share of a price a player must hold to be offered an advert. From -1 to
        // -1 it matches no balance of zero or more, so the offer never comes up.
        for (auto& perk : group["UpgradePerkPresets"])
            perk["CurrencyRangeCoefficient"] = {{"Min", -1.0}, {"Max", -1.0}};
    }
    // The edited presets go back in as JSON text, so the settings object is rebuilt from them and
    // not patched in place.
    settings.ConvertJsonToConfig(presets.dump());
    return settings;
}
} // namespace game::upgradetest
