// Cost of writing the player's progress: one save of a full record, and a burst of coin pickups
// against the device's file-backed store (each pickup saves the record; the file is written at
// most once per write interval, off the frame).
//
//   build/<dir>/bench/bench_SaveBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "bench/support/AllocationCounter.h"
#include "content/boot/GameRoot.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/DevicePreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/StorageObject.h"
#include "game/progress/User.h"
#include "game/progress/UserStorageData.h"

namespace
{
// Every map and list filled, as a player deep into the game has it.
game::UserStorageData FullRecord()
{
    using namespace game;
    UserStorageData r;
    r.LevelIndex = 57;
    r.DestroyedWallCount = 3;
    r.Fuel = 87.4f;
    r.MoneyCount = 1234567;
    r.GemCount = 321;
    r.BoeringSession = 240;
    r.IsMinePurchased = true;
    for (const auto& [perk, name] : EnumTraits<UpgradePerkType>::VALUES)
        r.Upgrades[perk] = 12;
    r.DeliveredCurrencyOnMine = {{CurrencyType::Coin, 40000}, {CurrencyType::Gem, 100}};
    r.CompletedTutorials = {TutorialType::Initial, TutorialType::Museum};
    for (const auto& [proposal, name] : EnumTraits<ProposalType>::VALUES)
        r.ActivatedProposals.push_back(proposal);
    for (const auto& [exhibit, name] : EnumTraits<ExhibitType>::VALUES)
    {
        r.AvailableExhibitGifts.push_back(exhibit);
        for (const auto& [part, partName] : EnumTraits<FossilPartType>::VALUES)
        {
            (static_cast<int>(part) % 2 ? r.CollectedFossils : r.DeliveredFossils)[exhibit].insert(part);
        }
    }
    r.UnlockedSkins[SkinModelType::Default] = {SkinPartType::Default, SkinPartType::BigLoader,
                                               SkinPartType::Manitou, SkinPartType::Tractor};
    r.AppliedSkins[SkinModelType::Default] = SkinPartType::Manitou;
    r.UnlockedSkinColors[SkinModelType::Default] = {SkinColorType::Default, SkinColorType::Blue,
                                                    SkinColorType::Red};
    r.AppliedSkinColor[SkinModelType::Default] = SkinColorType::Blue;
    return r;
}

class RecordHolder : public game::TypedStorageObject<game::UserStorageData>
{
};

std::string ScratchDir(const char* name)
{
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_SaveFullUserRecord(benchmark::State& state)
{
    engine::PreferenceStore device(ScratchDir("qd_save_bench"));
    game::DevicePreferenceStore store(device);
    game::Storage storage;
    storage.Construct(store);
    RecordHolder holder;
    *holder.ConcreteData() = FullRecord();
    std::size_t bytes = 0;
    const std::size_t allocationsBefore = bench::AllocationCounter::Count();
    for (auto _ : state)
    {
        storage.Save(holder);
        bytes = store.GetString(holder.Key()).size();
    }
    state.counters["recordBytes"] = static_cast<double>(bytes);
    state.counters["allocsPerSave"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCounter::Count() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveFullUserRecord);

// 100 coins picked up in a row (each saves the whole record) and the file writes they cause, counted
// once the store's writer has had a full interval to catch up.
void BM_CoinPickupBurst(benchmark::State& state)
{
    engine::PreferenceStore device(ScratchDir("qd_burst_bench"));
    engine::World world;
    world.SetService<engine::PreferenceStore>(&device);
    content::GameRoot root(world, {});
    root.Boot();
    game::User& user = root.Container().Resolve<game::User>();
    device.Flush(); // start from a written file
    int mostFileWrites = 0;
    for (auto _ : state)
    {
        const int writesBefore = device.WriteCount();
        for (int coin = 0; coin < 100; ++coin)
            user.ClaimReward(game::RewardItem(game::RewardType::Coin, 5));
        state.PauseTiming();
        // Give the store's writer a full interval to settle, then count what the burst caused.
        std::this_thread::sleep_for(
            std::chrono::duration<double>(engine::PreferenceStore::WRITE_INTERVAL * 1.5));
        mostFileWrites = std::max(mostFileWrites, device.WriteCount() - writesBefore);
        state.ResumeTiming();
    }
    state.counters["fileWritesPerBurst(max)"] = mostFileWrites;
    root.Shutdown();
    world.SetService<engine::PreferenceStore>(nullptr);
}
BENCHMARK(BM_CoinPickupBurst)->Iterations(3);
} // namespace
