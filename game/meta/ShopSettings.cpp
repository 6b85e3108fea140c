/*
 * Reads the shop's lists from JSON over their built-in values and looks up a currency's cool-down.
 * ReadJson passes each list with its own element reader to ReadList, which catches the errors
 * thrown while reading. One bad list therefore doesn't affect the others.
 */
#include "game/meta/ShopSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/shared/JsonFields.h"

namespace game
{
namespace
{
CurrencyType ReadCurrency(const nlohmann::json& json)
{
    // The cast accepts numbers that match no enumerator, so the value is checked before use. The
    // exception ends in ReadList, which means one unknown currency rejects the whole interval
    // list.
    const auto type = static_cast<CurrencyType>(json.at("CurrencyType").get<std::int32_t>());
    if (!IsDefined(type))
        throw std::invalid_argument("an unknown currency " + EnumToString(type));
    return type;
}

// Every element must read, or the whole list keeps its built-in value.
template <class T, class F>
void ReadList(const nlohmann::json& json, const char* member, std::vector<T>& list, F readElement)
{
    auto it = json.find(member);
    // An absent member is normal and leaves the list alone without a warning.
    if (it == json.end())
        return;
    try
    {
        if (!it->is_array())
            throw std::invalid_argument("not a list");
        // Elements gather in a local list that replaces the target only after the last one has
        // been read. If the third of four throws, the two already read are dropped with it.
        std::vector<T> read;
        for (const nlohmann::json& element : *it)
        {
            json::RequireObject(element, member);
            read.push_back(readElement(element));
        }
        list = std::move(read);
    }
    catch (const std::exception& error)
    {
        engine::Log::Warning(std::string("settings ") + ShopSettings::ASSET_NAME + ": \"" + member +
                             "\" cannot be read (" + error.what() + "); the built-in list is kept");
    }
}
} // namespace

int ShopSettings::GetAdsInterval(CurrencyType currencyType) const
{
    // The first record wins if a currency is listed twice.
    for (const AdsIntervalConfig& config : _intervalConfigs)
    {
        if (config.CurrencyType == currencyType)
            return config.Interval;
    }
    return 0;
}

void ShopSettings::ReadJson(const nlohmann::json& json)
{
    ReadList(json, "CoinPackConfigs", CoinPackConfigs,
             [](const nlohmann::json& element)
             {
                 // Both members are required: at() throws when one is absent, and ReadList then
                 // keeps the old list.
                 return CoinPackConfig{element.at("Coins").get<std::int32_t>(),
                                       element.at("GemsCost").get<std::int32_t>()};
             });
    ReadList(json, "IntervalConfigs", _intervalConfigs,
             [](const nlohmann::json& element) {
                 return AdsIntervalConfig{ReadCurrency(element), element.at("Interval").get<std::int32_t>()};
             });
    ReadList(json, "GemOfferConfigs", GemOfferConfigs,
             [](const nlohmann::json& element)
             { return GemOfferConfig{element.at("RewardItems").get<std::vector<RewardItem>>()}; });
}
} // namespace game
