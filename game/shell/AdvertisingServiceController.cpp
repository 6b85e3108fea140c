/*
 * Creates the advertising service that fits the target publisher and hands its ownership to the
 * caller, already injected and initialised.
 */
#include "game/shell/AdvertisingServiceController.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/config/IRemoteConfigService.h"
#include "game/services/DefaultAdvertisingService.h"
#include "game/services/IPublisherAdverts.h"
#include "game/services/OrvexAdvertisingService.h"
#include "game/shell/PublisherHelper.h"

namespace game
{
namespace
{
// T has to derive from IAdvertisingService, or the returned pointer does not convert.
template <class T> std::unique_ptr<IAdvertisingService> Make(engine::di::Container& context)
{
    auto service = std::make_unique<T>();
    context.Inject(*service);
    // Init comes after Inject so that it can use the injected dependencies.
    service->Init();
    return service;
}
} // namespace

std::unique_ptr<IAdvertisingService> AdvertisingServiceController::GetService(engine::di::Container& context)
{
    switch (PublisherHelper::GetTargetCompany())
    {
    case PublisherType::Orvex:
        return Make<OrvexAdvertisingService>(context);
    case PublisherType::None:
        return Make<DefaultAdvertisingService>(context);
    default:
        return nullptr;
    }
}
} // namespace game
