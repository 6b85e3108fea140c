/*
 * Creates the analytics service that fits the target publisher, injects its dependencies and hands
 * ownership to the caller. Unlike the advertising counterpart, it calls no Init after injection.
 */
#include "game/shell/AnalyticsServiceController.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/progress/IProgressData.h"
#include "game/services/DefaultAnalyticsService.h"
#include "game/services/OrvexAnalyticsService.h"
#include "game/shell/PublisherHelper.h"

namespace game
{
std::unique_ptr<IAnalyticsService> AnalyticsServiceController::GetService(engine::di::Container& context)
{
    switch (PublisherHelper::GetTargetCompany())
    {
    case PublisherType::Orvex:
    {
        auto service = std::make_unique<OrvexAnalyticsService>();
        context.Inject(*service);
        return service;
    }
    case PublisherType::None:
    {
        auto service = std::make_unique<DefaultAnalyticsService>();
        context.Inject(*service);
        return service;
    }
    // The null goes back to the caller, who has to allow for it.
    default:
        return nullptr;
    }
}
} // namespace game
