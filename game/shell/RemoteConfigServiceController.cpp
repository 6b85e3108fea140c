/*
 * Creates the remote-config service for the target publisher, injects it, then starts it, so the
 * caller receives ownership of a service whose Init has already been called.
 */
#include "game/shell/RemoteConfigServiceController.h"

#include "engine/di/Container.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/IPublisherRemoteValues.h"
#include "game/config/OrvexRemoteConfigService.h"
#include "game/settings/SettingsAssets.h"
#include "game/shell/PublisherHelper.h"

namespace game
{
std::unique_ptr<IRemoteConfigService>
RemoteConfigServiceController::GetService(engine::di::Container& context)
{
    std::unique_ptr<IRemoteConfigService> service;
    switch (PublisherHelper::GetTargetCompany())
    {
    case PublisherType::Orvex:
    {
        auto orvex = std::make_unique<OrvexRemoteConfigService>(context.Resolve<IPublisherRemoteValues>());
        context.Inject(*orvex);
        service = std::move(orvex);
        break;
    }
    case PublisherType::None:
    {
        auto fallback = std::make_unique<DefaultRemoteConfigService>();
        context.Inject(*fallback);
        service = std::move(fallback);
        break;
    }
    default:
        return nullptr;
    }
    // Both cases above have filled service and injected it by now, and the default case has
    // returned, so the pointer is not null and Init runs after injection.
    service->Init();
    return service;
}
} // namespace game
