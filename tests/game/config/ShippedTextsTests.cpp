// The names and descriptions the upgrade window and the offers show come from the shipped tables:
// they are written in the interface's language, with no English word left among them, and the
// interface font draws every character of them (a missing glyph leaves a gap in the word).
#include "engine/canvas/Font.h"
#include "engine/canvas/RichText.h"
#include "game/config/ProposalSettings.h"
#include "game/config/UpgradeSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace game;

namespace
{
struct ShownText
{
    std::string where; // which record and field, for the failure message
    std::string text;
};

std::vector<ShownText> UpgradeTexts(const UpgradeSettings& settings)
{
    std::vector<ShownText> texts;
    for (const auto& [group, groupName] : EnumTraits<UpgradeGroupType>::VALUES)
    {
        const UpgradeVisualConfig* visual = settings.GetUpgradeVisualConfig(group);
        if (!visual)
        {
            ADD_FAILURE() << "no names for the upgrade group " << groupName;
            continue;
        }
        texts.push_back({std::string(groupName) + ".Name", visual->Name});
        for (const UpgradePerkVisualConfig& perk : visual->UpgradePerkVisualConfigs)
        {
            const std::string where =
                std::string(groupName) + " perk " + std::to_string(static_cast<int>(perk.Type));
            texts.push_back({where + ".Name", perk.Name});
            texts.push_back({where + ".Description", perk.Description});
        }
    }
    return texts;
}

std::vector<ShownText> OfferTexts(const ProposalSettings& settings)
{
    std::vector<ShownText> texts;
    for (const auto& [type, typeName] : EnumTraits<ProposalType>::VALUES)
    {
        const ProposalVisualConfig* visual = settings.GetProposalVisualConfig(type);
        const ProposalConfig* config = settings.GetProposalConfig(type);
        if (!visual || !config)
        {
            ADD_FAILURE() << "no record for the offer " << typeName;
            continue;
        }
        const std::string where(typeName);
        texts.push_back({where + ".ProposalName", visual->ProposalName});
        texts.push_back({where + ".ProposalDescription", visual->ProposalDescription});
        // A running bonus shows its own line in its slot; other offers never show one.
        if (config->IsContinuesProposal)
            texts.push_back({where + ".ContinuesDescription", visual->ContinuesDescription});
        else
            EXPECT_EQ(visual->ContinuesDescription, "") << where << " runs no bonus";
    }
    return texts;
}

std::string CodePoint(char32_t c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}
} // namespace

TEST(ShippedTexts, UpgradeAndOfferTextsAreChineseAndDrawnByTheInterfaceFont)
{
    engine::ui::Font font;
    ASSERT_TRUE(font.LoadDefaultFaces());
    std::vector<ShownText> texts = UpgradeTexts(UpgradeSettings::LoadBuiltIn());
    for (ShownText& text : OfferTexts(ProposalSettings::LoadBuiltIn()))
        texts.push_back(std::move(text));
    ASSERT_FALSE(texts.empty());

    for (const ShownText& shown : texts)
    {
        EXPECT_NE(shown.text, "") << shown.where;
        for (char32_t c : engine::ui::RichText::DecodeUtf8(shown.text))
        {
            const bool latinLetter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
            EXPECT_FALSE(latinLetter) << shown.where << ": \"" << shown.text << "\" is not all Chinese";
            EXPECT_TRUE(font.HasCharacter(c)) << shown.where << ": no glyph for " << CodePoint(c);
            if (latinLetter)
                break; // one message for a whole English word
        }
    }
}
