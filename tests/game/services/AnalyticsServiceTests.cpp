// The analytics log: every event the game reports becomes one JSON line with the publisher's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/services/OrvexAnalyticsService.h"
#include "tests/TestSupport.h"
#include "tests/game/museum/ProgressRun.h"

namespace game
{
namespace
{
// Parses each line by itself, so a record broken over two lines or a half-written one throws and
// fails the test. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path)
{
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The analytics log of a run whose player's progress gives the day number.
struct AnalyticsLog
{
    testsupport::ScratchFolder folder;
    MemoryPreferenceStore store;
    testing::ProgressRun run{store};
    OrvexAnalyticsService service;
    // Uses folder in its initialiser, so folder has to stay declared above it. The same goes for
    // run, which takes the store declared before it.
    std::string path = (std::filesystem::path(folder.Path()) / "analytics.log").string();

    AnalyticsLog()
    {
        service.Construct(run.world, run.user);
        // Sets the path explicitly, so these tests write to the scratch folder whatever the
        // service would have chosen from the world.
        service.SetLogFilePath(path);
    }
};

TEST(AnalyticsLog, EveryEventIsOneLineWithThePublishersTexts)
{
    struct Case
    {
        const char* what;
        std::function<void(OrvexAnalyticsService&)> call;
        // Compared as a subset: other fields in the line are ignored, so a new field in the log
        // does not break these cases.
        nlohmann::json expected; // fields the line must hold
    };
    // The calls take the game's own values and the expectations hold the published form. Wall
    // index 2 is logged as level 3 because levels count from 1, and a spend is logged with
    // flowType 2 where a gain has 1.
    const std::vector<Case> cases{
        {"third wall active", [](auto& s) { s.TrackStart(2); }, {{"kind", "level_started"}, {"level", 3}}},
        {"wall broken", [](auto& s) { s.TrackFinish(); }, {{"kind", "level_completed"}}},
        {"day completed", [](auto& s) { s.TrackCheckpointEvent("5"); }, {{"kind", "level_failed"}}},
        {"tutorial step",
         [](auto& s) { s.TutorialStepStarted("DriveToWall"); },
         {{"kind", "tutorial_step_started"}, {"step", "DriveToWall"}}},
        {"tutorial step done",
         [](auto& s) { s.TutorialStepCompleted(); },
         {{"kind", "tutorial_step_completed"}}},
        {"coins spent",
         [](auto& s) { s.TrackResourceEvent(false, "Coin", 150.0f); },
         {{"kind", "resource"}, {"flowType", 2}, {"currency", "Coin"}, {"amount", 150.0}, {"itemId", ""}}},
        {"rock picked up",
         [](auto& s) { s.TrackResourceEvent(true, "Rock", 12.0f); },
         {{"kind", "resource"}, {"flowType", 1}, {"flow", "Source"}, {"amount", 12.0}}},
        {"upgrade bought",
         [](auto& s) { s.TrackUpgrade(UpgradePerkType::SawDamage, CurrencyType::Coin, 4); },
         {{"kind", "design"}, {"event", "Upgrade:SawDamage:Coin:4"}, {"value", 0}}},
        {"free saw offer",
         [](auto& s) { s.TrackUpgrade(UpgradePerkType::SawDamage, CurrencyType::Ads, 5); },
         {{"event", "Upgrade:SawDamage:Ads:5"}}},
        {"advert offered",
         [](auto& s) { s.SuggestedRewardedAd("ad_rewarded_free_upgrade_TruckSpeed"); },
         {{"kind", "suggested_rewarded_ad"}, {"name", "ad_rewarded_free_upgrade_TruckSpeed"}}},
        {"fossil found",
         [](auto& s) { s.TrackFossilCollect(ExhibitType::Mammoth, FossilPartType::Part3); },
         {{"event", "FossilCollect:Mammoth:Part3"}}},
        {"fossil delivered",
         [](auto& s) { s.TrackFossilDelivery(ExhibitType::TRex, FossilPartType::Part0); },
         {{"event", "FossilDelivery:TRex:Part0"}}},
        {"exhibit done",
         [](auto& s) { s.TrackExhibitAssemble(ExhibitType::Dodo); },
         {{"event", "ExhibitAssemble:Dodo"}}},
        {"mine bought", [](auto& s) { s.TrackMineBought(); }, {{"event", "TrackMineBought"}}},
    };
    AnalyticsLog log;
    // All calls go to one service and one file, so this also checks that events are appended in
    // call order and that line i belongs to case i.
    for (const Case& c : cases)
        c.call(log.service);
    const std::vector<nlohmann::json> lines = ReadLines(log.path);
    // Has to stop the test on a mismatch, since the loop below indexes lines by case number.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        // value() with a null default turns a missing key into an ordinary mismatch with a
        // message, where a checked lookup would throw.
        for (const auto& [key, value] : cases[i].expected.items())
            EXPECT_EQ(lines[i].value(key, nlohmann::json()), value) << cases[i].what << ": " << key;
    }
}

TEST(AnalyticsLog, DiggingSessionCarriesTheDayNumber)
{
    AnalyticsLog log;
    log.run.user->SetLevelIndex(4);
    log.service.TrackBoeringSessionEvent(7, 40, 2);
    const auto lines = ReadLines(log.path);
    ASSERT_EQ(lines.size(), 1u);
    // The three arguments appear in call order and the day comes last: level index 4 is written as
    // day 5, counted from 1.
    EXPECT_EQ(lines[0]["event"], "digging:7:40:2:5");
}

TEST(AnalyticsLog, LivesInTheDataFolderOrNowhere)
{
    testsupport::ScratchFolder folder;
    engine::World world;
    {
        engine::PreferenceStore store(folder.Path());
        // The service is given no path here. It has to find the data folder through the store
        // registered with the world, so this registration comes before Construct.
        world.SetService<engine::PreferenceStore>(&store);
        OrvexAnalyticsService service;
        // No player is passed. The events sent in this test carry no day number, so they can be
        // logged without one.
        service.Construct(world, nullptr);
        // Compared as paths and not as strings, so a different separator style does not matter.
        EXPECT_EQ(std::filesystem::path(service.LogFilePath()),
                  std::filesystem::path(folder.Path()) / OrvexAnalyticsService::LOG_FILE_NAME);
        service.TrackMineBought();
        EXPECT_EQ(ReadLines(service.LogFilePath()).size(), 1u);
        // The world holds a plain pointer to a store that ends with this block, so it is
        // unregistered first and no dangling pointer stays behind.
        world.SetService<engine::PreferenceStore>(nullptr);
    }
    engine::PreferenceStore memoryOnly("");
    world.SetService<engine::PreferenceStore>(&memoryOnly);
    OrvexAnalyticsService service;
    service.Construct(world, nullptr);
    EXPECT_TRUE(service.LogFilePath().empty());
    service.TrackFinish(); // written nowhere, and no complaint
    // Same reason as above: memoryOnly was declared after the world and is destroyed before it.
    world.SetService<engine::PreferenceStore>(nullptr);
}

TEST(AnalyticsLog, UnwritableFileWarnsOnceAndTheGameGoesOn)
{
    AnalyticsLog log;
    log.service.SetLogFilePath(log.folder.Path()); // a folder cannot be opened as a file
    // Two events fail to be written, but the log may grow by one warning only. Comparing with the
    // count before keeps warnings from other tests out of it.
    const std::size_t before = testsupport::LoggedWarnings().size();
    log.service.TrackFinish();
    log.service.TrackFinish();
    EXPECT_EQ(testsupport::LoggedWarnings().size(), before + 1);
}
} // namespace
} // namespace game
