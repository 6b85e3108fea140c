// Whole days played by the autopilot from a fresh data folder, headless, through the real input
// path: the tutorial day is finished and saved, a second run resumes after it, and two runs with
// the same seed tell the same story.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/settings/SettingsAssets.h"
#include "tests/TestSupport.h"
#include "tests/e2e/AutoplaySupport.h"

namespace
{
constexpr const char* GIVING_UP = "The autopilot could not finish day index";
constexpr std::uint64_t FIRST_SEED = 1;
// Falling rock now and then wedges the loader where the autopilot cannot get it out; such a run
// gives up on the day, and the day is played again with the next seed.
constexpr int ATTEMPTS = 3;

int UpgradeLevels(const nlohmann::json& progress)
{
    int levels = 0;
    const auto upgrades = progress.find("Upgrades");
    if (upgrades == progress.end() || !upgrades->is_object())
        return levels;
    for (const auto& level : *upgrades)
        levels += level.get<int>();
    return levels;
}

struct PlayedDay
{
    std::unique_ptr<testsupport::ScratchFolder> folder;
    std::uint64_t seed = 0;
    e2e::AutoplayRun run;
};

PlayedDay PlayTheTutorialDay()
{
    testsupport::ExpectLoggedErrors guard({GIVING_UP});
    PlayedDay played;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
    {
        played.folder = std::make_unique<testsupport::ScratchFolder>();
        played.seed = FIRST_SEED + static_cast<std::uint64_t>(attempt);
        played.run = e2e::RunAutoplay(played.folder->Path(), 1, played.seed);
        if (played.run.report.Succeeded())
            break;
    }
    return played;
}

TEST(Autoplay, TheTutorialDayIsPlayedSavedAndTheNextRunResumesAfterIt)
{
    const PlayedDay played = PlayTheTutorialDay();
    const e2e::AutoplayRun& first = played.run;

    ASSERT_EQ(first.report.Days().size(), 1u);
    const app::autopilot::DayRecord& day = first.report.Days().front();
    ASSERT_TRUE(day.finished) << day.failure;
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.report.Succeeded());
    EXPECT_EQ(day.index, 0);
    EXPECT_GT(day.walls, 0);
    EXPECT_GT(day.piecesBroken, 0);
    EXPECT_GT(day.upgradesBought, 0);
    EXPECT_GT(day.frames, 0u);
    ASSERT_FALSE(day.windows.empty());
    EXPECT_EQ(day.windows.front(), "MainWindow");
    EXPECT_NE(std::find(day.windows.begin(), day.windows.end(), "ResultWindow"), day.windows.end())
        << "the day ends on its result";

    const auto progress = nlohmann::json::parse(first.storedProgress, nullptr, false);
    ASSERT_TRUE(progress.is_object()) << first.storedProgress;
    EXPECT_EQ(progress.value("LevelIndex", -1), 1);
    game::SettingsAssets settings;
    settings.Load(game::SettingsAssets::Folder());
    EXPECT_GT(progress.value("MoneyCount", 0), settings.Level.CompleteCoinCountAt(1))
        << "the converter's coins are kept besides the day's reward";
    EXPECT_EQ(UpgradeLevels(progress), day.upgradesBought);

    // The same folder again: the run starts where the last one left off. A short look is enough.
    {
        testsupport::ExpectLoggedErrors guard({GIVING_UP});
        app::autopilot::AutopilotSettings brief;
        brief.days = 1;
        brief.dayLimitSeconds = 20.0;
        const e2e::AutoplayRun second = e2e::RunAutoplay(played.folder->Path(), brief, played.seed);
        ASSERT_FALSE(second.report.Days().empty());
        EXPECT_EQ(second.report.Days().front().index, 1);
    }

    // Determinism: a fresh folder and the same seed play the same day.
    testsupport::ScratchFolder again;
    const e2e::AutoplayRun replay = e2e::RunAutoplay(again.Path(), 1, played.seed);
    EXPECT_EQ(replay.report.ToJson(false), first.report.ToJson(false));
    EXPECT_EQ(replay.storedProgress, first.storedProgress);
}
} // namespace
