// Whole headless starts of the executable's application, as `quarryday --headless` runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/run/Application.h"
#include "content/boot/GameRoot.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/IPreferenceStore.h"
#include "game/progress/User.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
constexpr int BOOT_FRAMES = 240; // past the loading time and the fades

std::string PreferencesText(const std::string& folder)
{
    std::ifstream file(folder + "/" + engine::PreferenceStore::FILE_NAME);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the application headless over `folder`; `during` runs once the game has booted.
int RunHeadless(const std::string& folder, const std::function<void(GameRoot&)>& during)
{
    app::AppOptions options;
    options.headless = true;
    options.frames = BOOT_FRAMES;
    options.dataDir = folder;
    app::Application application(options);
    GameRoot root(application.GetWorld(), {options.dataDir, "", ""});
    application.SetBoot(
        [&](engine::World&, const app::AppOptions&)
        {
            root.Boot();
            if (during)
                during(root);
        });
    application.AddExitHook([&root] { root.Shutdown(); });
    const int code = application.Run();
    // The game's objects go while the root's services they were given still exist.
    application.DestroyObjects();
    return code;
}

TEST(HeadlessStart, TheFirstStartStoresTheDefaultRecordAndTheSecondRestoresWhatTheFirstSaved)
{
    testsupport::ScratchFolder device;
    std::string storedAtBoot;
    EXPECT_EQ(RunHeadless(device.Path(),
                          [&](GameRoot& root)
                          {
                              storedAtBoot = root.Container().Resolve<game::IPreferenceStore>().GetString(
                                  "Project.Meta.UserStorageData");
                              root.Container().Resolve<game::User>().ClaimReward(
                                  game::RewardItem(game::RewardType::Gem, 12));
                          }),
              0);
    EXPECT_NE(storedAtBoot.find("\"GemCount\": 0"), std::string::npos);
    EXPECT_NE(PreferencesText(device.Path()).find("Project.Meta.UserStorageData"), std::string::npos);

    int gems = -1;
    EXPECT_EQ(RunHeadless(device.Path(), [&](GameRoot& root)
                          { gems = root.Container().Resolve<game::User>().Gems().Value(); }),
              0);
    EXPECT_EQ(gems, 12);
}
} // namespace
} // namespace content
