/*
 * Stores the claim times as one JSON object, each currency's time written as ISO text. Reading
 * ignores the offset in that text, so a claim keeps its wall-clock time even if the device's zone
 * has changed since.
 */
#include "game/progress/ConsumableStorageData.h"

#include "game/progress/RecordJson.h"

namespace game
{
nlohmann::ordered_json ConsumableStorageData::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ClaimedShopConsumable"] =
        RecordJson::EnumKeyMap(ClaimedShopConsumable, [](DateTime at)
                               { return nlohmann::ordered_json(DateTimeExtensions::ToIsoText(at)); });
    return json;
}

void ConsumableStorageData::ReadJson(const nlohmann::json& json)
{
    auto readDate = [](const nlohmann::json& value, const std::string& member)
    {
        DateTime at{};
        if (!value.is_string() || !DateTimeExtensions::TryParseIsoText(value.get<std::string>(), at))
            RecordJson::Fail(member, "a date-time text");
        return at;
    };
    for (const auto& [member, value] : json.items())
    {
        // This name must match the one ToJson writes. If the member is absent, the map keeps its
        // current contents.
        if (member == "ClaimedShopConsumable")
            ClaimedShopConsumable =
                RecordJson::ReadEnumKeyMap<CurrencyType, DateTime>(value, member, readDate);
        else
            RecordJson::UnknownMember(member);
    }
}
} // namespace game
