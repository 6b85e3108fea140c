// The publisher services the game's factories make for this build, and how they start.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/config/OrvexRemoteConfigService.h"
#include "game/config/RemoteValuesFile.h"
#include "game/progress/IProgressData.h"
#include "game/services/OrvexAdvertisingService.h"
#include "game/services/OrvexAnalyticsService.h"
#include "game/services/OrvexRateUsService.h"
#include "game/services/PublisherAdvertsStandIn.h"
#include "game/shell/AdvertisingServiceController.h"
#include "game/shell/AnalyticsServiceController.h"
#include "game/shell/RateUsServiceController.h"

namespace game
{
namespace
{
TEST(PublisherServices, FactoriesMakeThePublishersServicesAndStartTheAdvertTimer)
{
    engine::World world;
    // One frame moves the clock to 1/60 s before the advert service exists. That small offset lets
    // the test below see whether the delay is counted from the current time or from zero.
    world.RunFrame(1.0f / 60);
    RemoteValuesFile remoteValues = RemoteValuesFile::FromText(R"({"I_FIRST_INTER_DELAY": 30})", "test");
    OrvexRemoteConfigService remoteConfig(remoteValues);
    engine::di::Container container;
    container.BindInstance(world);
    container.BindInstance<IRemoteConfigService>(remoteConfig);
    // The factories run when a service is resolved, so the world and the remote configuration are
    // bound first: the expected advert time depends on both.
    container.Bind<IAdvertisingService>().FromMethod(&AdvertisingServiceController::GetService);
    container.Bind<IAnalyticsService>().FromMethod(&AnalyticsServiceController::GetService);
    container.Bind<IRateUsService>().FromMethod(&RateUsServiceController::GetService);

    // The cast from the interface gives null if the factory made another kind of service, and the
    // assert stops the test before the pointer is used.
    auto* adverts = dynamic_cast<OrvexAdvertisingService*>(&container.Resolve<IAdvertisingService>());
    ASSERT_NE(adverts, nullptr);
    // The 30 s remote delay plus the 1/60 s already elapsed. The tolerance of 0.0001 is far below
    // 1/60, about 0.0167, so a time counted from zero would fail.
    EXPECT_NEAR(adverts->NextInterstitialTime(), 30.0f + 1.0f / 60, 1e-4f)
        << "Init ran with the remote delay";
    EXPECT_NE(dynamic_cast<PublisherAdvertsStandIn*>(&adverts->Adverts()), nullptr)
        << "without an SDK the build's stand-in provider serves the adverts";
    EXPECT_NE(dynamic_cast<OrvexAnalyticsService*>(&container.Resolve<IAnalyticsService>()), nullptr);
    EXPECT_NE(dynamic_cast<OrvexRateUsService*>(&container.Resolve<IRateUsService>()), nullptr);
    // Resolving again gives the same address, so the factory result is kept and not made anew for
    // the next caller.
    EXPECT_EQ(&container.Resolve<IAdvertisingService>(), adverts) << "one service for the run";
}
} // namespace
} // namespace game
