/*
 * Lets game code report events without knowing where they go; each call returns nothing, so the
 * caller cannot learn whether an event was recorded.
 */
#pragma once
#include <string>

#include "game/shared/CurrencyType.h"
#include "game/shared/ExhibitType.h"
#include "game/shared/FossilPartType.h"
#include "game/shared/UpgradePerkType.h"

namespace game
{
// What the game reports to the publisher's analytics.
class IAnalyticsService
{
public:
    // Virtual, so an implementation can be destroyed through this interface.
    virtual ~IAnalyticsService() = default;

    // The index counts from zero; OrvexAnalyticsService adds one when it writes the level.
    virtual void TrackStart(int wallIndex) = 0;
    virtual void TrackFinish() = 0;
    virtual void TrackCheckpointEvent(const std::string& checkpointId) = 0;
    virtual void TutorialStepStarted(const std::string& tutorialStep) = 0;
    // Carries no step name, so a reader of the events has to pair it with the preceding start.
    virtual void TutorialStepCompleted() = 0;
    virtual void TrackResourceEvent(bool isSource, const std::string& currency, float amount) = 0;
    virtual void TrackBoeringSessionEvent(int diggingId, int numberOfRocksReceived, int amountOfFootDug) = 0;
    virtual void SuggestedRewardedAd(const std::string& rewardedAdName) = 0;
    virtual void TrackUpgrade(UpgradePerkType perkType, CurrencyType currencyType, int level) = 0;
    virtual void TrackFossilCollect(ExhibitType exhibitType, FossilPartType fossilPartType) = 0;
    virtual void TrackFossilDelivery(ExhibitType exhibitType, FossilPartType fossilPartType) = 0;
    virtual void TrackExhibitAssemble(ExhibitType exhibitType) = 0;
    virtual void TrackMineBought() = 0;
};
} // namespace game
