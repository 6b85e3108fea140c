#include "tests/e2e/AutoplaySupport.h"

#include <string_view>
#include <vector>

#include "app/autopilot/AutoplayGame.h"
#include "app/run/Application.h"
#include "engine/platform/PreferenceStore.h"

namespace e2e
{
namespace
{
// A day in these tests makes headway every few seconds; two minutes without any is a stuck day.
constexpr double STUCK_SECONDS = 120.0;
} // namespace

AutoplayRun RunAutoplay(const std::string& dataDir, int days, std::uint64_t seed)
{
    app::autopilot::AutopilotSettings settings;
    settings.days = days;
    settings.stuckSeconds = STUCK_SECONDS;
    return RunAutoplay(dataDir, settings, seed);
}

AutoplayRun RunAutoplay(const std::string& dataDir, app::autopilot::AutopilotSettings settings,
                        std::uint64_t seed)
{
    AutoplayRun run;
    const std::string daysText = std::to_string(settings.days);
    const std::string seedText = std::to_string(seed);
    const std::vector<std::string_view> args = {"--autoplay", "--headless", "--days",     daysText,
                                                "--seed",     seedText,     "--data-dir", dataDir};
    std::string error;
    const auto options = app::AppOptions::Parse(args, error);
    if (!options)
        return run;
    {
        // As the launcher does it, keeping the report before the game goes.
        app::Application application(*options);
        settings.printReport = false;
        auto game = app::autopilot::AutoplayGame::Install(application, settings);
        run.status = application.Run();
        run.report = game->Pilot().Report();
        game.reset();
    }
    engine::PreferenceStore store(dataDir);
    run.storedProgress = store.GetString("Project.Meta.UserStorageData", "");
    return run;
}
} // namespace e2e
