#include "game/shell/AnalyticsServiceController.h"

#include "engine/di/Container.h"
#include "game/services/DefaultAnalyticsService.h"
#include "game/shell/PublisherHelper.h"

namespace game
{
std::unique_ptr<IAnalyticsService> AnalyticsServiceController::GetService(engine::di::Container& context)
{
    switch (PublisherHelper::GetTargetCompany())
    {
    case PublisherType::Orvex:
    case PublisherType::None:
    {
        // The publisher's own analytics sink is not built yet; both answer with the silent one.
        auto service = std::make_unique<DefaultAnalyticsService>();
        context.Inject(*service);
        return service;
    }
    default:
        return nullptr;
    }
}
} // namespace game
