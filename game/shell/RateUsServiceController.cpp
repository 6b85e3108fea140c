/*
 * Builds the rate-us service that matches the target publisher and injects it from the container
 * before the caller takes ownership.
 */
#include "game/shell/RateUsServiceController.h"

#include "engine/di/Container.h"
#include "game/services/DefaultRateUsService.h"
#include "game/services/OrvexRateUsService.h"
#include "game/shell/PublisherHelper.h"
#include "game/ui/UISystem.h"

namespace game
{
namespace
{
template <class T> std::unique_ptr<IRateUsService> Make(engine::di::Container& context)
{
    auto service = std::make_unique<T>();
    // Injection happens while the concrete type T is still known; the caller later sees only the
    // interface, and owns the object.
    context.Inject(*service);
    return service;
}
} // namespace

std::unique_ptr<IRateUsService> RateUsServiceController::GetService(engine::di::Container& context)
{
    switch (PublisherHelper::GetTargetCompany())
    {
    case PublisherType::Orvex:
        return Make<OrvexRateUsService>(context);
    case PublisherType::None:
        return Make<DefaultRateUsService>(context);
    default:
        return nullptr;
    }
}
} // namespace game
