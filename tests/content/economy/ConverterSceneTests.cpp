// The converter and the carriers on the shipped templates: pieces broken out of a real wall are
// loaded into the loader's stack, unloaded into the converter and come out as coins that pay.
#include <gtest/gtest.h>

#include "content/economy/EconomyTemplates.h"
#include "content/infrastructure/FeedbackTemplates.h"
#include "engine/core/Transform.h"
#include "game/drilling/DestructibleExtractiveResource.h"
#include "game/economy/ConverterBuilding.h"
#include "game/economy/ConverterBuildingSettings.h"
#include "game/economy/CreatedResource.h"
#include "game/economy/Fuel.h"
#include "game/infrastructure/PoolManager.h"
#include "game/infrastructure/PooledCurrencySettings.h"
#include "game/progress/UserStorageData.h"
#include "game/transit/IBackpack.h"
#include "game/transit/PerkBackpack.h"
#include "tests/TestSupport.h"
#include "tests/content/RockDayWorld.h"

#include <nlohmann/json.hpp>

using namespace game;
using rocktest::DayWorld;
using rocktest::STEP;

namespace
{
// The player's loader as the converter sees it: a carrier with the player's backpack on it.
class TestLoader : public engine::Component, public IBackpack
{
};

// Setup shared by the tests below. Each one builds its own, so a changed setting or a spent pool
// cannot reach the next test. The converter is left out on purpose: a test instantiates it from
// its template after adjusting converterSettings, which is why those assignments come before
// Instantiate.
struct ConverterDay : DayWorld
{
    ConverterBuildingSettings converterSettings;
    PooledCurrencySettings currencySettings;
    AssistantSettings assistantSettings;
    PoolManager* pools = nullptr;
    TestLoader* loader = nullptr;
    PlayerBackpack* backpack = nullptr;
    AssistantBackpack* trailer = nullptr;

    // The order matters: settings are bound and templates registered before the pool manager is
    // instantiated from one of them, and the pools are bound before the carriers are built against
    // the container.
    ConverterDay()
    {
        // Quick unloading, so all pieces are in before the first coin.
        converterSettings.TradeResourceDelay = 0.02f;
        // Together with the next delay this sets when coins appear: the first is due about 1.0 +
        // 0.4 = 1.4 s after unloading starts, later ones 0.4 s apart. The waits in the converter
        // tests are worked out from these two values.
        converterSettings.CreateResourceInitialDelay = 1.0f;
        converterSettings.CreateResourceDelay = 0.4f;
        // The trailer's share of the total: appended to a loader that holds 40, it gives 45.
        assistantSettings.CartCapacity = 5;
        container.BindInstance(converterSettings);
        container.BindInstance(currencySettings);
        container.BindInstance(assistantSettings);
        content::FeedbackTemplates::Register(world);
        content::EconomyTemplates::Register(world);
        pools = world.Templates().Instantiate(PoolManager::GetManager())->GetComponent<PoolManager>();
        container.BindInstance(*pools);
        pools->Initialize();

        world.BeginBuild();
        engine::GameObject& truck = world.CreateObject("Loader");
        loader = &truck.AddComponent<TestLoader>();
        engine::GameObject& pile = world.CreateObject("Pile", &truck.GetTransform());
        backpack = &pile.AddComponent<PlayerBackpack>();
        engine::GameObject& cart = world.CreateObject("Trailer");
        trailer = &cart.AddComponent<AssistantBackpack>();
        world.EndBuild(&container);
        // The backpacks are initialised before the loader, which takes the pile's container in its
        // own Init. The trailer is not handed over here; a test that wants it calls
        // AppendBackpack.
        backpack->Init();
        trailer->Init();
        loader->Init(*backpack->ResourceContainer(), nullptr, nullptr);
    }

    // Breaks `count` pieces out of a fresh wall and loads them the way the loader does.
    void LoadPieces(WallType wallType, int count)
    {
        // Pieces are taken in the wall's order from the first one. The loop ends quietly when the
        // wall runs out, so `count` must not exceed the number of its destructibles.
        Wall& wall = MakeWall(wallType);
        wall.Activate();
        int loaded = 0;
        for (IDestructible* destructible : wall.Destructibles())
        {
            if (loaded == count)
                break;
            auto* piece = dynamic_cast<DestructibleExtractiveResource*>(destructible);
            piece->TryDestroy(1000000);
            IResourceBackpack* stack = nullptr;
            // CanCollect both answers whether there is room and picks the backpack that has it. A
            // failed ASSERT_TRUE leaves this helper, not the test that called it.
            ASSERT_TRUE(loader->ResourceContainer()->CanCollect(stack));
            // Two steps are needed: the stack first takes the piece into its count, then the piece
            // itself is sent to the collect point under the stack's transform. The move takes
            // frames to finish, so a test that looks at positions has to run some first.
            stack->Collect(*piece);
            piece->Collect(&stack->Transform(), stack->GetCollectPoint().LocalPosition(),
                           SequenceType::LocalMove);
            ++loaded;
        }
    }

    // The last coin out of the pool: the one lying on the ground. Null when none is out.
    CreatedResource* CoinOut() const
    {
        // There is no early exit, so with several coins out the last in pool order wins, which
        // need not be the newest. Callers first assert that exactly one coin is out.
        CreatedResource* coin = nullptr;
        for (PooledBehaviour* item : pools->PoolOf(content::EconomyTemplates::COIN_ITEM))
            if (!item->IsFree())
                coin = dynamic_cast<CreatedResource*>(item);
        return coin;
    }

    int Coins() const
    {
        // A coin counts until it is marked free, so one still flying to its collector is included.
        int coins = 0;
        for (PooledBehaviour* item : pools->PoolOf(content::EconomyTemplates::COIN_ITEM))
            coins += item->IsFree() ? 0 : 1;
        return coins;
    }

    void Run(float seconds)
    {
        // Time advances in whole frames, so a run is rounded up to the next STEP and several runs
        // in a row can add up to slightly more than their sum. Expectations placed near a deadline
        // need a margin for this.
        for (float t = 0.0f; t < seconds; t += STEP)
            world.RunFrame(STEP);
    }
};
} // namespace

// [Carriers]

TEST(Carriers, AFullLoaderRefusesTheNextPieceAndAnAppendedTrailerTakesIt)
{
    ConverterDay day;
    EXPECT_EQ(day.backpack->ResourceContainer()->Capacity(), 40);
    EXPECT_EQ(day.backpack->ResourceContainer()->MaxCapacity(), 140);
    // Forty pieces fill the starting capacity exactly, so the next request has to be refused and
    // must leave `stack` null.
    day.LoadPieces(WallType::Wall_Granite_2, 40);
    IResourceBackpack* stack = nullptr;
    EXPECT_FALSE(day.loader->ResourceContainer()->CanCollect(stack));
    EXPECT_EQ(stack, nullptr);
    EXPECT_EQ(day.loader->ResourceContainer()->ResourcesCount().Value(), 40);

    day.loader->AppendBackpack(*day.trailer->ResourceContainer());
    // The loader's own stack is still full, so the search moves on to the appended trailer.
    ASSERT_TRUE(day.loader->ResourceContainer()->CanCollect(stack));
    EXPECT_EQ(stack, day.trailer->ResourceContainer());
    EXPECT_EQ(day.loader->ResourceContainer()->Capacity(), 45);
    // Handing over empties the loader's own stack first.
    ASSERT_TRUE(day.loader->ResourceContainer()->HasResources(stack));
    EXPECT_EQ(stack, day.backpack->ResourceContainer());
}

// Half a second lets the moves started by LoadPieces finish. By then each piece must hang under
// the pile and be kinematic, otherwise physics would go on moving it against its parent.
TEST(Carriers, LoadedPiecesPileUpOnTheLoaderWithoutPhysics)
{
    ConverterDay day;
    day.LoadPieces(WallType::Wall_Granite_1, 3);
    day.Run(0.5f);
    for (IExtractiveResource* piece : day.backpack->ResourceContainer()->CollectedResources())
    {
        auto& transform = piece->Collectable().Transform();
        EXPECT_EQ(transform.Parent(), &day.backpack->GetTransform());
        EXPECT_NEAR(glm::length(transform.LocalPosition()), 0.0f, 1e-3f)
            << "the pile has no points: its anchor";
        EXPECT_TRUE(dynamic_cast<ExtractiveResource*>(piece)->Rigidbody()->IsKinematic());
    }
}

TEST(Carriers, ABarrelUpgradeMovesTheHeldBarrelToTheNewLayout)
{
    ConverterDay day;
    day.world.BeginBuild();
    engine::GameObject& truck = day.world.CreateObject("Truck");
    std::vector<BackpackFuelPlace> layouts(2);
    // Level 0 gets 2 slots and level 1 gets 2 + 1 * 2 = 4. The free place counts below follow from
    // this: 2, then 1 with the barrel aboard, 4 - 1 = 3 after the upgrade and 4 once it is spent.
    for (int level = 0; level < 2; ++level)
        for (int slot = 0; slot < 2 + level * 2; ++slot)
            layouts[static_cast<std::size_t>(level)].Presets.emplace_back(
                &day.world.CreateObject("Slot", &truck.GetTransform()).GetTransform());
    auto& pile = truck.AddComponent<PlayerBackpack>(layouts);
    auto& barrel = day.world.CreateObject("Barrel").AddComponent<Fuel>();
    day.world.EndBuild(&day.container);
    pile.Init();
    FuelContainer& fuel = *pile.FuelContainer();
    EXPECT_EQ(fuel.FreePlaceCount(), 2);
    ASSERT_TRUE(fuel.TryCollect(barrel));
    EXPECT_EQ(fuel.FreePlaceCount(), 1);
    day.Run(1.0f);
    EXPECT_EQ(barrel.GetTransform().Parent(), fuel.FuelPlaces()[0].Presets[0].FuelPoint);

    // The upgrade swaps layouts while the barrel is held. The barrel starts to disappear at once,
    // but its move to the new slot is checked after a further second. It stays in the collected
    // list throughout, so its place is taken in the new layout too.
    day.user->Upgrade(UpgradePerkType::TruckBarrelCapacity);
    EXPECT_EQ(barrel.PlayingAnimation(), Fuel::DisappearAnimation);
    day.Run(1.0f);
    EXPECT_NEAR(barrel.GetTransform().LocalScale().x, 1.0f, 1e-4f) << "it popped up again on its new slot";
    EXPECT_EQ(barrel.GetTransform().Parent(), fuel.FuelPlaces()[1].Presets[0].FuelPoint);
    EXPECT_EQ(fuel.CollectedFuels().Count(), 1);
    EXPECT_EQ(fuel.FreePlaceCount(), 3);
    // Comparing addresses shows that the very barrel passed in is handed back, not another one.
    EXPECT_EQ(&fuel.SpendFuel(barrel), &barrel);
    EXPECT_EQ(fuel.CollectedFuels().Count(), 0);
    EXPECT_EQ(fuel.FreePlaceCount(), 4);
}

// [Converter]

TEST(Converter, PiecesAreCountedPerKindAndComeOutAsOneCoinPerStartedBatch)
{
    ConverterDay day;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();
    day.LoadPieces(WallType::Wall_Granite_1, 13);
    int spawned = 0;
    // Spawned is a static event shared by all coins, and the handler writes to a local. The
    // subscription is declared after the counter, so it is destroyed first.
    engine::Subscription counting = CreatedResource::Spawned.Subscribe([&](IRewardResource&) { ++spawned; });

    converter->OnInteract(*day.loader);
    // Unloading 13 pieces at 0.02 s each takes about 0.26 s, well before the first coin is due, so
    // the full count can be read here.
    day.Run(0.5f);
    EXPECT_EQ(day.loader->ResourceContainer()->ResourcesCount().Value(), 0);
    ASSERT_EQ(converter->CollectedResources().count(ExtractiveResourceType::Granite_1), 1u);
    EXPECT_EQ(converter->CollectedResources().at(ExtractiveResourceType::Granite_1), 13);
    EXPECT_TRUE(day.inGameData.ConverterWorking().Value());

    // 13 units with a batch of 6: three coins, the first after the initial delay and one delay.
    day.Run(0.85f);
    // Time since OnInteract is 0.5 + 0.85 = 1.35 s, just short of the 1.4 s mark. The next checks
    // fall at 1.45, 1.85 and 2.25 s, each about 0.05 s after a coin is due.
    EXPECT_EQ(spawned, 0);
    day.Run(0.1f);
    EXPECT_EQ(spawned, 1);
    day.Run(0.4f);
    EXPECT_EQ(spawned, 2);
    day.Run(0.4f);
    EXPECT_EQ(spawned, 3);
    // The batches were 6, 6 and 1. Two further seconds show that no fourth coin follows, and that
    // the kind's entry is removed instead of staying at zero.
    day.Run(2.0f);
    EXPECT_EQ(spawned, 3);
    EXPECT_TRUE(converter->CollectedResources().empty());
    EXPECT_FALSE(day.inGameData.ConverterWorking().Value());
    EXPECT_EQ(day.Coins(), 3);
}

// Six pieces make one full batch, hence a single coin.
TEST(Converter, CollectingACoinCreditsThePlayerAndIsSaved)
{
    ConverterDay day;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();
    day.LoadPieces(WallType::Wall_Granite_1, 6);
    converter->OnInteract(*day.loader);
    day.Run(4.0f);
    ASSERT_EQ(day.Coins(), 1);
    CreatedResource* coin = day.CoinOut();
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->TriggerCollider()->IsEnabled()) << "a coin lying on the ground can be picked up";

    const int before = day.user->Money().Value();
    bool landed = false;
    coin->Collect(&day.loader->GetTransform(), {}, SequenceType::GlobalMove,
                  [&](ICollectable&) { landed = true; });
    // No frame has run since Collect, so the money is credited when collecting begins. Landing,
    // the callback and the return to the pool come later, during the next second.
    const int credited = day.user->Money().Value() - before;
    EXPECT_GE(credited, 50);
    EXPECT_LT(credited, 56);
    day.Run(1.0f);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(coin->IsFree());

    UserStorageData record;
    // The saved record is read back from the store without an explicit save call, so crediting the
    // money must have led to the write.
    record.ReadJson(nlohmann::json::parse(day.store.GetString(UserStorageData::TYPE_NAME)));
    EXPECT_EQ(record.MoneyCount, day.user->Money().Value());
}

// At 0.2 s per piece, one goes in at the start and one at 0.2 s, leaving 8 of 10. Had unloading
// gone on after OnExit, the following second would have taken several more. The two units are less
// than a batch of 6 and still give one coin.
TEST(Converter, DrivingOutDuringTheSlowPhaseStopsUnloadingButConvertsWhatCameIn)
{
    ConverterDay day;
    day.converterSettings.TradeResourceDelay = 0.2f;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();
    day.LoadPieces(WallType::Wall_Granite_1, 10);
    converter->OnInteract(*day.loader);
    day.Run(0.3f); // two pieces in
    converter->OnExit(*day.loader);
    day.Run(1.0f);
    EXPECT_EQ(day.loader->ResourceContainer()->ResourcesCount().Value(), 8);
    day.Run(3.0f);
    EXPECT_EQ(day.Coins(), 1);
}

// Twelve pieces are two full batches, due at about 1.4 and 1.8 s. Raising PreLoaded must recall
// both coins at once: the count is read without running a frame.
TEST(Converter, PoolsRecallCoinsAndUnloadedPiecesBeforeTheNextDay)
{
    ConverterDay day;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();
    day.LoadPieces(WallType::Wall_Granite_1, 12);
    converter->OnInteract(*day.loader);
    day.Run(3.0f);
    ASSERT_EQ(day.Coins(), 2);
    day.levelFlow.PreLoaded.Raise();
    EXPECT_EQ(day.Coins(), 0);
    for (PooledBehaviour* item : day.pools->PoolOf(content::EconomyTemplates::COIN_ITEM))
        EXPECT_EQ(item->GetTransform().Parent(), &day.pools->GetTransform());
}

TEST(Converter, OnceFastTheUnloadingTakesAPiecePerStepEvenAfterDrivingOut)
{
    ConverterDay day;
    day.converterSettings.TradeResourceDelay = 0.1f;
    // Unloading turns fast after 0.3 s. With a piece every 0.1 s, the slow phase takes them at 0,
    // 0.1, 0.2 and 0.3 s.
    day.converterSettings.TimeToInstantExile = 0.3f;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();
    day.LoadPieces(WallType::Wall_Granite_1, 30);
    converter->OnInteract(*day.loader);
    day.Run(0.35f); // four pieces in the slow phase, then fast
    EXPECT_TRUE(converter->IsInstantExile());
    converter->OnExit(*day.loader);
    // Read after OnExit, so the single frame that follows proves that leaving no longer stops the
    // unloading.
    const int left = day.loader->ResourceContainer()->ResourcesCount().Value();
    day.world.RunFrame(STEP);
    EXPECT_EQ(day.loader->ResourceContainer()->ResourcesCount().Value(), left - 1);
    // Up to 26 pieces remain after the slow phase and one goes per frame, so this wait must span
    // at least as many frames as there are pieces left.
    day.Run(0.6f);
    EXPECT_EQ(day.loader->ResourceContainer()->ResourcesCount().Value(), 0);
}

TEST(Converter, AWorkerIsAlwaysUnloadedAndACarrierThatGoesEndsItsUnloading)
{
    ConverterDay day;
    day.converterSettings.TradeResourceDelay = 0.1f;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();

    day.world.BeginBuild();
    engine::GameObject& rickshaw = day.world.CreateObject("Worker");
    auto& worker = rickshaw.AddComponent<TestLoader>();
    // The worker carries its own stack, so LoadPieces, which fills the fixture's loader, is of no
    // use here. Five pieces fill the cart capacity of 5.
    auto& stack = rickshaw.AddComponent<AssistantBackpack>();
    day.world.EndBuild(&day.container);
    stack.Init();
    worker.Init(*stack.ResourceContainer(), nullptr, nullptr);
    Wall& wall = day.MakeWall(WallType::Wall_Granite_1);
    wall.Activate();
    for (int i = 0; i < 5; ++i)
    {
        auto* piece =
            dynamic_cast<DestructibleExtractiveResource*>(wall.Destructibles()[static_cast<std::size_t>(i)]);
        piece->TryDestroy(1000000);
        stack.ResourceContainer()->Collect(*piece);
    }
    converter->OnInteract(worker);
    converter->OnExit(worker); // a worker's unloading cannot be stopped
    day.Run(1.0f);
    EXPECT_EQ(stack.ResourceContainer()->Count(), 0);

    // The second load starts at index 5 because the first five pieces are already used up. It fits
    // only because the stack was emptied before.
    for (int i = 5; i < 10; ++i)
    {
        auto* piece =
            dynamic_cast<DestructibleExtractiveResource*>(wall.Destructibles()[static_cast<std::size_t>(i)]);
        piece->TryDestroy(1000000);
        stack.ResourceContainer()->Collect(*piece);
    }
    converter->OnInteract(worker);
    day.Run(0.15f);
    // Destroyed in the middle of its unloading: after 0.15 s at 0.1 s per piece about two of the
    // five are in. `worker` and `stack` refer to components of this object and must not be used
    // from here on.
    day.world.DestroyImmediate(rickshaw);
    day.Run(1.0f); // the unloading ends with its carrier instead of reading it
    EXPECT_EQ(converter->CollectedResources().empty(), false);
}

// [Falling off the site]

TEST(FallingOffTheSite, AThrownCoinIsPaidOnceAndGoesBackToItsPool)
{
    ConverterDay day;
    engine::GameObject* object = day.world.Templates().Instantiate(content::EconomyTemplates::CONVERTER);
    auto* converter = object->GetComponent<ConverterBuilding>();
    day.LoadPieces(WallType::Wall_Granite_1, 6);
    converter->OnInteract(*day.loader);
    day.Run(4.0f);
    ASSERT_EQ(day.Coins(), 1);
    CreatedResource* coin = day.CoinOut();
    ASSERT_NE(coin, nullptr);

    // Far beyond the fences there is no ground: the coin falls until the site takes it back.
    const int before = day.user->Money().Value();
    // Starting 5 units above the limit keeps the fall short enough for the 3 s run. Nobody calls
    // Collect, so the credit measured below comes from the fall alone.
    coin->GetTransform().SetPosition({400.0f, PooledBehaviour::FALL_LIMIT + 5.0f, 400.0f});
    day.Run(3.0f);
    const int credited = day.user->Money().Value() - before;
    EXPECT_GE(credited, 50);
    EXPECT_LT(credited, 56);
    EXPECT_TRUE(coin->IsFree());
    EXPECT_EQ(coin->GetTransform().Parent(), &day.pools->GetTransform());
    // The coin is already free by now. Further frames must not pay for it again.
    day.Run(2.0f);
    EXPECT_EQ(day.user->Money().Value() - before, credited) << "paid once only";
}

// Unlike the coin, which is checked for its return under the pool manager, a piece that falls past
// the limit must end up free and inactive.
TEST(FallingOffTheSite, ABrokenPieceIsParked)
{
    ConverterDay day;
    Wall& wall = day.MakeWall(WallType::Wall_Granite_1);
    wall.Activate();
    auto* piece = dynamic_cast<DestructibleExtractiveResource*>(wall.Destructibles().front());
    ASSERT_NE(piece, nullptr);
    piece->TryDestroy(1000000);
    piece->TogglePhysics(true); // knocked loose, the way a freed shard falls
    piece->GetTransform().SetPosition({400.0f, PooledBehaviour::FALL_LIMIT + 5.0f, 400.0f});
    day.Run(3.0f);
    EXPECT_TRUE(piece->IsFree());
    EXPECT_FALSE(piece->Owner().IsActiveInHierarchy());
}
