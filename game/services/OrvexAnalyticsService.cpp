/*
 * Turns each analytics call into one JSON object and appends it as a line to a log file. Calls
 * with a fixed shape go straight to Write, while game-specific ones are first formatted into a
 * single event id and pass through DesignEvent. Write adds the kind and the time, so the callers
 * supply only their own fields. Without a file path from Construct, every event is silently
 * dropped.
 */
#include "game/services/OrvexAnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/IProgressData.h"
#include "game/shared/EnumNames.h"
#include "game/ui/TextFormat.h"

namespace game
{
namespace
{
// The level-flow kinds of the standard analytics events.
constexpr const char* LEVEL_STARTED = "level_started";
// These strings become the "kind" of a line, so anything that reads the log depends on their
// spelling.
constexpr const char* LEVEL_COMPLETED = "level_completed";
constexpr const char* LEVEL_FAILED = "level_failed";
constexpr const char* TUTORIAL_STEP_STARTED = "tutorial_step_started";
constexpr const char* TUTORIAL_STEP_COMPLETED = "tutorial_step_completed";
constexpr const char* RESOURCE = "resource";
constexpr const char* SUGGESTED_REWARDED_AD = "suggested_rewarded_ad";
constexpr const char* DESIGN = "design";
constexpr int FLOW_SOURCE = 1;
constexpr int FLOW_SINK = 2;
} // namespace

// A null progressData is accepted; the digging event then reports day 1.
void OrvexAnalyticsService::Construct(engine::World& world, IProgressData* progressData)
{
    _world = &world;
    _progressData = progressData;
    // The log sits beside the player's saved preferences; a store kept in memory has no folder.
    if (const auto* store = world.Service<engine::PreferenceStore>(); store && !store->FilePath().empty())
        _logFilePath = (std::filesystem::path(store->FilePath()).parent_path() / LOG_FILE_NAME).string();
}

void OrvexAnalyticsService::TrackStart(int wallIndex)
{
    // Levels are counted from one in the log: wallIndex 2 gives
    // {"kind":"level_started","level":3,"time":...}, with the keys sorted by name.
    Write(LEVEL_STARTED, nlohmann::json{{"level", wallIndex + 1}});
}

void OrvexAnalyticsService::TrackFinish()
{
    // An empty object, not a null value, marks an event that has no fields of its own.
    Write(LEVEL_COMPLETED, nlohmann::json::object());
}

void OrvexAnalyticsService::TrackCheckpointEvent(const std::string&)
{
    // The publisher's level-failed event carries no id.
    Write(LEVEL_FAILED, nlohmann::json::object());
}

void OrvexAnalyticsService::TutorialStepStarted(const std::string& tutorialStep)
{
    Write(TUTORIAL_STEP_STARTED, nlohmann::json{{"step", tutorialStep}});
}

void OrvexAnalyticsService::TutorialStepCompleted()
{
    Write(TUTORIAL_STEP_COMPLETED, nlohmann::json::object());
}

void OrvexAnalyticsService::TrackResourceEvent(bool isSource, const std::string& currency, float amount)
{
    // The direction is written twice, as a number and as a word: a gain gives 1 and "Source", a
    // spend gives 2 and "Sink". The item fields stay in the line, empty, so that resource lines
    // share one shape.
    nlohmann::json fields{{"flowType", isSource ? FLOW_SOURCE : FLOW_SINK},
                          {"flow", isSource ? "Source" : "Sink"},
                          {"currency", currency},
                          {"amount", amount},
                          {"itemType", ""},
                          {"itemId", ""}};
    Write(RESOURCE, std::move(fields));
}

void OrvexAnalyticsService::TrackBoeringSessionEvent(int diggingId, int numberOfRocksReceived,
                                                     int amountOfFootDug)
{
    // Turns the zero-based level index into a day: index 4 is reported as day 5.
    const int day = _progressData ? _progressData->LevelIndex() + 1 : 1;
    // The values are passed by position, so their order has to agree with the placeholders in
    // DIGGING_FORMAT; the same holds for the other formats below.
    DesignEvent(
        TextFormat::Format(DIGGING_FORMAT, {std::to_string(diggingId), std::to_string(numberOfRocksReceived),
                                            std::to_string(amountOfFootDug), std::to_string(day)}));
}

void OrvexAnalyticsService::SuggestedRewardedAd(const std::string& rewardedAdName)
{
    Write(SUGGESTED_REWARDED_AD, nlohmann::json{{"name", rewardedAdName}, {"placementType", "default"}});
}

void OrvexAnalyticsService::TrackUpgrade(UpgradePerkType perkType, CurrencyType currencyType, int level)
{
    // The enum names become part of the event id, so renaming an enumerator also changes the id in
    // the log.
    DesignEvent(TextFormat::Format(
        UPGRADE_FORMAT, {EnumToString(perkType), EnumToString(currencyType), std::to_string(level)}));
}

void OrvexAnalyticsService::TrackFossilCollect(ExhibitType exhibitType, FossilPartType fossilPartType)
{
    DesignEvent(
        TextFormat::Format(FOSSIL_COLLECT_FORMAT, {EnumToString(exhibitType), EnumToString(fossilPartType)}));
}

void OrvexAnalyticsService::TrackFossilDelivery(ExhibitType exhibitType, FossilPartType fossilPartType)
{
    DesignEvent(TextFormat::Format(FOSSIL_DELIVERY_FORMAT,
                                   {EnumToString(exhibitType), EnumToString(fossilPartType)}));
}

void OrvexAnalyticsService::TrackExhibitAssemble(ExhibitType exhibitType)
{
    DesignEvent(TextFormat::Format(EXHIBIT_ASSEMBLE_FORMAT, EnumToString(exhibitType)));
}

void OrvexAnalyticsService::TrackMineBought()
{
    DesignEvent(MINE_BOUGHT_EVENT);
}

void OrvexAnalyticsService::DesignEvent(const std::string& eventId)
{
    // All details are packed into the id, so the value is a constant 0.
    Write(DESIGN, nlohmann::json{{"event", eventId}, {"value", 0}});
}

// Takes the line by value because it adds two members of its own; a caller's "kind" or "time"
// would be overwritten. The line has to be a JSON object, since members are added by name.
void OrvexAnalyticsService::Write(const std::string& kind, nlohmann::json line)
{
    if (_logFilePath.empty())
        return;
    line["kind"] = kind;
    line["time"] = _world ? _world->GetTime().RealtimeSinceStartup() : 0.0;
    // Opened in append mode for each event, so earlier lines survive and no handle stays open
    // between events.
    std::ofstream file(_logFilePath, std::ios::app);
    file << line.dump() << '\n';
    // Pushes the buffered text out now, so that a failed write shows in the stream state tested
    // next.
    file.flush();
    // One warning per run is enough: analytics never stop the game.
    if (!file && !_writeFailed)
    {
        // Suppresses further warnings only; later events still try to write.
        _writeFailed = true;
        engine::Log::Warning("Analytics: cannot write to " + _logFilePath);
    }
}
} // namespace game
