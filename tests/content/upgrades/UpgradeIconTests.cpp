// The upgrade window's pictures: every group and perk the upgrade settings name a sprite for finds
// a picture of its own in the interface atlas. With QD_SCREENSHOT_DIR set, the pictures are also
// written there side by side on the gold of the rows' discs (upgrade_icons.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/upgrades/UpgradeIconPainter.h"
#include "engine/canvas/CanvasAtlas.h"
#include "engine/render/Screenshot.h"
#include "game/config/UpgradeSettings.h"
#include "game/shared/EnumNames.h"

namespace content
{
namespace
{
// The pictures in a row, each laid over the rows' gold.
void WriteSheet(const std::vector<std::vector<std::uint8_t>>& pictures, const std::string& path)
{
    constexpr int SIZE = UpgradeIconPainter::SIZE;
    engine::Image sheet;
    sheet.width = SIZE * static_cast<int>(pictures.size());
    sheet.height = SIZE;
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * SIZE * 4);
    const float gold[3] = {255.0f, 199.0f, 56.0f};
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
            {
                const std::uint8_t* from = &pictures[i][(static_cast<std::size_t>(y) * SIZE + x) * 4];
                std::uint8_t* to =
                    &sheet.rgba[(static_cast<std::size_t>(y) * sheet.width + i * SIZE + x) * 4];
                const float a = from[3] / 255.0f;
                for (int c = 0; c < 3; ++c)
                    to[c] = static_cast<std::uint8_t>(from[c] * a + gold[c] * (1.0f - a));
                to[3] = 255;
            }
    EXPECT_TRUE(engine::Screenshot::WritePng(path, sheet));
}

TEST(UpgradeIcons, EverySpriteTheSettingsNameIsPaintedAndTheyDiffer)
{
    engine::ui::CanvasAtlas atlas;
    UpgradeIconPainter::Register(atlas);
    const game::UpgradeSettings settings = game::UpgradeSettings::LoadBuiltIn();
    std::vector<std::vector<std::uint8_t>> painted;
    int named = 0;
    for (const auto& [groupType, groupName] : game::EnumTraits<game::UpgradeGroupType>::VALUES)
    {
        const game::UpgradeVisualConfig* group = settings.GetUpgradeVisualConfig(groupType);
        ASSERT_NE(group, nullptr) << groupName;
        EXPECT_TRUE(atlas.IsValid(atlas.Find(group->Icon))) << group->Icon;
        painted.push_back(UpgradeIconPainter::PaintGroup(groupType));
        ++named;
        for (const game::UpgradePerkVisualConfig& perk : group->UpgradePerkVisualConfigs)
        {
            EXPECT_TRUE(atlas.IsValid(atlas.Find(perk.Icon))) << perk.Icon;
            painted.push_back(UpgradeIconPainter::PaintPerk(perk.Type));
            ++named;
        }
    }
    const std::set<std::vector<std::uint8_t>> distinct(painted.begin(), painted.end());
    EXPECT_EQ(static_cast<int>(distinct.size()), named) << "each picture is its own";
    if (const char* folder = std::getenv("QD_SCREENSHOT_DIR"); folder && *folder)
        WriteSheet(painted, std::string(folder) + "/upgrade_icons.png");

    // Painting again into the same atlas adds nothing: the interface may be built twice in a run.
    const auto version = atlas.Version();
    UpgradeIconPainter::Register(atlas);
    EXPECT_EQ(atlas.Version(), version);
}
} // namespace
} // namespace content
