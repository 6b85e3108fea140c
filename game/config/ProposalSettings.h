#pragma once
#include "game/config/ProposalConfig.h"
#include "game/shared/ProposalType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game
{
// Texts, colours and pictures of one kind of offer (pictures by sprite name).
struct ProposalVisualConfig
{
    ProposalType Type = ProposalType::Trailer;
    std::string ProposalName;
    std::string ProposalNameColor; // "#rrggbb"
    std::string ProposalDescription;
    std::string ProposalDescriptionColor;
    std::string ContinuesDescription; // shown while a continuous bonus runs
    std::string BackgroundSprite;
    std::string ItemSprite;
    std::string PopupSprite;
};

// The timed offers: their timings and prices, and how they look.
class ProposalSettings
{
public:
    static ProposalSettings LoadBuiltIn();

    const ProposalConfig* GetProposalConfig(ProposalType type) const;
    const ProposalVisualConfig* GetProposalVisualConfig(ProposalType type) const;
    const std::vector<ProposalConfig>& ProposalConfigs() const { return _proposalConfigs; }

    void ConvertConfigToJson();
    bool ConvertJsonToConfig(std::string_view jsonData);
    void LoadDesignerData(const nlohmann::json& data);

    float SlotCooldown = 0.0f;     // seconds the scheduler waits after an offer leaves it
    std::int32_t MaxSlotCount = 0; // offer slots of the HUD list
    std::string FormattedJsonData;

private:
    std::vector<ProposalConfig> _proposalConfigs;
    std::vector<ProposalVisualConfig> _proposalVisualConfigs;
};
} // namespace game
