#include "game/settings/MineSettings.h"

#include "engine/core/Log.h"
#include "game/progress/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace game
{
bool MineSettings::ConvertJsonToConfig(std::string_view jsonData)
{
    auto parsed = JsonHelper::Convert<std::vector<PriceData>>(std::string(jsonData));
    if (!parsed)
    {
        engine::Log::Warning("The mine price document is empty, not JSON or not a price list; the current "
                             "price stays");
        return false;
    }
    UnlockPriceData = std::move(*parsed);
    return true;
}

void MineSettings::ConvertConfigToJson()
{
    FormattedJsonData = JsonHelper::EscapeQuotes(nlohmann::json(UnlockPriceData).dump());
}
} // namespace game
