// The loading screen's settings as the designer's file gives them, and slips in that file.
#include <gtest/gtest.h>

#include <fstream>

#include "game/settings/LoadingSettings.h"
#include "game/settings/SettingsAssets.h"
#include "game/settings/SettingsJson.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
TEST(LoadingSettingsFile, TheShippedFileGivesAboutTwoSecondsAndAFullFadeCurve)
{
    SettingsAssets assets;
    // Reads the real settings folder, so this guards the shipped data as well as the reader. The
    // tolerance lets the loading time be tuned between 1.5 and 2.5 s.
    assets.Load(SettingsAssets::Folder());
    EXPECT_NEAR(assets.Loading.LoadingTime, 2.0f, 0.5f);
    EXPECT_GT(assets.Loading.FadeTime, 0.0f);
    EXPECT_FLOAT_EQ(assets.Loading.FadeCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(assets.Loading.FadeCurve.Evaluate(1.0f), 1.0f);
}

TEST(LoadingSettingsFile, WrongKindsKeepTheBuiltInValuesWithAWarning)
{
    struct Case
    {
        const char* text;
        float loadingTime;
        float fadeTime;
    };
    // Expected defaults are taken from a fresh LoadingSettings, so changing a built-in value does
    // not break these rows.
    const LoadingSettings builtIn;
    // A bad value costs only its own field: FadeTime 0.5 is still taken beside a textual
    // LoadingTime. In the last row the bad curve gives the one warning, and the unknown key adds
    // none.
    for (Case c :
         {Case{R"({"LoadingTime": "long", "FadeTime": 0.5})", builtIn.LoadingTime, 0.5f},
          Case{R"({"LoadingTime": 3, "FadeCurve": 7})", 3.0f, builtIn.FadeTime},
          Case{R"({"FadeCurve": [{"time": "a"}], "Unknown": 1})", builtIn.LoadingTime, builtIn.FadeTime}})
    {
        LoadingSettings settings;
        auto before = testsupport::LoggedWarnings().size();
        settings.ReadJson(nlohmann::json::parse(c.text));
        EXPECT_FLOAT_EQ(settings.LoadingTime, c.loadingTime) << c.text;
        EXPECT_FLOAT_EQ(settings.FadeTime, c.fadeTime) << c.text;
        EXPECT_EQ(testsupport::LoggedWarnings().size(), before + 1) << c.text;
    }
}

TEST(LoadingSettingsFile, AnUnreadableFileLeavesEverySettingBuiltIn)
{
    testsupport::ScratchFolder folder;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(folder.Path() + "/LoadingSettings.json") << "{ not json";
    SettingsAssets assets;
    assets.Load(folder.Path());
    EXPECT_FLOAT_EQ(assets.Loading.LoadingTime, LoadingSettings{}.LoadingTime);
    EXPECT_FALSE(testsupport::LoggedWarnings().empty());
}
} // namespace
} // namespace game
