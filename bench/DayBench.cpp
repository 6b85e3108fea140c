// Whole days played by the autopilot, headless: days 0 to 3 from a fresh data folder, as
// `quarryday --autoplay --headless --days 4` plays them. Reports simulated seconds per wall-clock
// second (the aim is 100 or more) and the median and worst frame times of the game's update.
//
//     build/<name>/bench/bench_DayBench
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/autopilot/AutoplayGame.h"
#include "app/run/Application.h"
#include "engine/core/Log.h"

namespace
{
constexpr int DAYS = 4;

struct DayRun
{
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::vector<float> frameMs;
    int daysFinished = 0;
};

// Plays the four days once and copies the results out of the game before it goes. The folder is
// deleted first, so saved progress from an earlier run cannot shift the starting day.
DayRun PlayDays(const std::string& folder)
{
    std::filesystem::remove_all(folder);
    // Held in a named string because the option list stores only string_views into it.
    const std::string days = std::to_string(DAYS);
    std::string error;
    const auto options = app::AppOptions::Parse(
        std::vector<std::string_view>{"--autoplay", "--headless", "--days", days, "--data-dir", folder},
        error);
    DayRun run;
    app::Application application(*options);
    app::autopilot::AutopilotSettings settings;
    settings.days = DAYS;
    settings.printReport = false;
    // Installed before Run, since the pilot inside this game plays the days and is asked for the
    // totals afterwards.
    auto game = app::autopilot::AutoplayGame::Install(application, settings);
    application.Run();
    const auto totals = game->Pilot().Report().Totals();
    run.gameSeconds = totals.gameSeconds;
    run.wallSeconds = totals.wallSeconds;
    run.frameMs = game->Pilot().FrameTimesMs();
    run.daysFinished = game->Pilot().DaysFinished();
    // Everything needed is already copied into run, so the game can go while application still
    // exists.
    game.reset();
    return run;
}

void BM_Days0To3(benchmark::State& state)
{
    const auto folder = (std::filesystem::temp_directory_path() / "quarryday-daybench").string();
    // Silences the log during play. Despite its name, quiet holds what SetSink returned here, and
    // it is handed back after the loop.
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    DayRun run;
    for (auto _ : state)
        run = PlayDays(folder);
    engine::Log::SetSink(quiet);
    std::filesystem::remove_all(folder);

    std::vector<float> frames = run.frameMs;
    std::sort(frames.begin(), frames.end());
    // Takes the upper middle for an even count: of 4 sorted frames, index 2 is the third smallest.
    const double median = frames.empty() ? 0.0 : frames[frames.size() / 2];
    const double worst = frames.empty() ? 0.0 : frames.back();
    state.counters["sim_s_per_wall_s"] = run.wallSeconds > 0.0 ? run.gameSeconds / run.wallSeconds : 0.0;
    state.counters["median_frame_ms"] = median;
    state.counters["worst_frame_ms"] = worst;
    state.counters["game_s"] = run.gameSeconds;
    state.counters["days_finished"] = run.daysFinished;
    if (run.daysFinished < DAYS)
        state.SetLabel("the autopilot did not finish every day");
}
// One iteration is fixed because each one plays four whole days.
BENCHMARK(BM_Days0To3)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
