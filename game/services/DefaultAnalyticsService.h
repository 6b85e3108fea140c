/*
 * Implements the whole analytics interface with empty bodies, so game code can report events
 * without checking whether analytics exist.
 */
#pragma once
// The stand-alone analytics: every event is dropped.
#include "game/services/IAnalyticsService.h"

namespace game
{
class DefaultAnalyticsService : public IAnalyticsService
{
public:
    // The parameters stay unnamed because nothing reads them. A new pure virtual method in the
    // interface needs an empty override here too, or this class becomes abstract.
    void TrackStart(int) override {}
    void TrackFinish() override {}
    void TrackCheckpointEvent(const std::string&) override {}
    void TutorialStepStarted(const std::string&) override {}
    void TutorialStepCompleted() override {}
    void TrackResourceEvent(bool, const std::string&, float) override {}
    void TrackBoeringSessionEvent(int, int, int) override {}
    void SuggestedRewardedAd(const std::string&) override {}
    void TrackUpgrade(UpgradePerkType, CurrencyType, int) override {}
    void TrackFossilCollect(ExhibitType, FossilPartType) override {}
    void TrackFossilDelivery(ExhibitType, FossilPartType) override {}
    void TrackExhibitAssemble(ExhibitType) override {}
    void TrackMineBought() override {}
};
} // namespace game
