#pragma once
// The game's analytics as the publisher receives them. This build has no analytics network: every
// event is written as one JSON line to analytics.log in the player's data folder (nowhere when the
// progress is kept in memory only).
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/services/IAnalyticsService.h"

namespace engine
{
class World;
}

namespace game
{
class IProgressData;

class OrvexAnalyticsService final : public IAnalyticsService
{
public:
    static constexpr const char* LOG_FILE_NAME = "analytics.log";
    static constexpr const char* DIGGING_FORMAT = "digging:{0}:{1}:{2}:{3}";
    static constexpr const char* UPGRADE_FORMAT = "Upgrade:{0}:{1}:{2}";
    static constexpr const char* FOSSIL_COLLECT_FORMAT = "FossilCollect:{0}:{1}";
    static constexpr const char* FOSSIL_DELIVERY_FORMAT = "FossilDelivery:{0}:{1}";
    static constexpr const char* EXHIBIT_ASSEMBLE_FORMAT = "ExhibitAssemble:{0}";
    static constexpr const char* MINE_BOUGHT_EVENT = "TrackMineBought";

    void Construct(engine::World& world, IProgressData* progressData);

    // Where the events go; empty writes nothing.
    void SetLogFilePath(std::string path) { _logFilePath = std::move(path); }
    const std::string& LogFilePath() const { return _logFilePath; }

    void TrackStart(int wallIndex) override;
    void TrackFinish() override;
    void TrackCheckpointEvent(const std::string& checkpointId) override;
    void TutorialStepStarted(const std::string& tutorialStep) override;
    void TutorialStepCompleted() override;
    void TrackResourceEvent(bool isSource, const std::string& currency, float amount) override;
    void TrackBoeringSessionEvent(int diggingId, int numberOfRocksReceived, int amountOfFootDug) override;
    void SuggestedRewardedAd(const std::string& rewardedAdName) override;
    void TrackUpgrade(UpgradePerkType perkType, CurrencyType currencyType, int level) override;
    void TrackFossilCollect(ExhibitType exhibitType, FossilPartType fossilPartType) override;
    void TrackFossilDelivery(ExhibitType exhibitType, FossilPartType fossilPartType) override;
    void TrackExhibitAssemble(ExhibitType exhibitType) override;
    void TrackMineBought() override;

private:
    void DesignEvent(const std::string& eventId);
    void Write(const std::string& kind, nlohmann::json fields);

    engine::World* _world = nullptr;
    IProgressData* _progressData = nullptr;
    std::string _logFilePath;
    bool _writeFailed = false;
};
} // namespace game
