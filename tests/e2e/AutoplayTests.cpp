// Whole days played by the autopilot from a fresh data folder, headless, through the real input
// path: the tutorial day and the next are finished and saved, a second run resumes after them, and
// two runs with the same seed tell the same story.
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
// The tutorial day and day index 1.
constexpr int DAYS = 2;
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

PlayedDay PlayTheFirstDays()
{
    testsupport::ExpectLoggedErrors guard({GIVING_UP});
    PlayedDay played;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
    {
        played.folder = std::make_unique<testsupport::ScratchFolder>();
        played.seed = FIRST_SEED + static_cast<std::uint64_t>(attempt);
        played.run = e2e::RunAutoplay(played.folder->Path(), DAYS, played.seed);
        if (played.run.report.Succeeded())
            break;
    }
    return played;
}

TEST(Autoplay, TheFirstDaysArePlayedSavedAndTheNextRunResumesAfterThem)
{
    const PlayedDay played = PlayTheFirstDays();
    const e2e::AutoplayRun& first = played.run;

    ASSERT_EQ(first.report.Days().size(), static_cast<std::size_t>(DAYS));
    int upgrades = 0;
    int coinsSpent = 0;
    for (std::size_t i = 0; i < first.report.Days().size(); ++i)
    {
        const app::autopilot::DayRecord& day = first.report.Days()[i];
        SCOPED_TRACE("day index " + std::to_string(i));
        ASSERT_TRUE(day.finished) << day.failure;
        EXPECT_EQ(day.index, static_cast<int>(i));
        EXPECT_GT(day.walls, 0);
        EXPECT_GT(day.piecesBroken, 0);
        EXPECT_GT(day.frames, 0u);
        ASSERT_FALSE(day.windows.empty());
        EXPECT_EQ(day.windows.front(), "MainWindow");
        EXPECT_NE(std::find(day.windows.begin(), day.windows.end(), "ResultWindow"), day.windows.end())
            << "the day ends on its result";
        upgrades += day.upgradesBought;
        coinsSpent += day.coinsSpent;
    }
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.report.Succeeded());
    EXPECT_GT(upgrades, 0);

    const auto progress = nlohmann::json::parse(first.storedProgress, nullptr, false);
    ASSERT_TRUE(progress.is_object()) << first.storedProgress;
    EXPECT_EQ(progress.value("LevelIndex", -1), DAYS);
    game::SettingsAssets settings;
    settings.Load(game::SettingsAssets::Folder());
    int rewards = 0;
    for (int level = 1; level <= DAYS; ++level)
        rewards += settings.Level.CompleteCoinCountAt(level);
    EXPECT_GT(progress.value("MoneyCount", 0) + coinsSpent, rewards)
        << "the converter's coins are kept besides the days' rewards";
    EXPECT_EQ(UpgradeLevels(progress), upgrades);

    // The same folder again: the run starts where the last one left off. A short look is enough.
    {
        testsupport::ExpectLoggedErrors guard({GIVING_UP});
        app::autopilot::AutopilotSettings brief;
        brief.days = 1;
        brief.dayLimitSeconds = 20.0;
        const e2e::AutoplayRun second = e2e::RunAutoplay(played.folder->Path(), brief, played.seed);
        ASSERT_FALSE(second.report.Days().empty());
        EXPECT_EQ(second.report.Days().front().index, DAYS);
    }

    // Determinism: a fresh folder and the same seed play the same days.
    testsupport::ScratchFolder again;
    const e2e::AutoplayRun replay = e2e::RunAutoplay(again.Path(), DAYS, played.seed);
    EXPECT_EQ(replay.report.ToJson(false), first.report.ToJson(false));
    EXPECT_EQ(replay.storedProgress, first.storedProgress);
}
} // namespace
