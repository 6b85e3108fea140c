/*
 * Holds the built-in looks and can replace them with a list read from JSON. The Read helpers turn
 * one record into a SkinConfig and throw on bad data, and ReadJson catches that in one place, so a
 * file is taken whole or not at all. Lookups go through FindConfig, which falls back to the first
 * model.
 */
#include "game/meta/SkinSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/shared/JsonFields.h"

namespace game
{
namespace
{
// A missing or non-numeric member throws from the JSON library. The cast accepts numbers that
// match no enumerator, so the range is checked afterwards, before the value can reach a config.
template <class E> E ReadEnum(const nlohmann::json& json, const char* member)
{
    const auto value = static_cast<E>(json.at(member).get<std::int32_t>());
    if (!IsDefined(value))
        throw std::invalid_argument(std::string("an unknown ") + member + " " + EnumToString(value));
    return value;
}

// Only Coin, Gem and Free prices make sense for a look.
CurrencyType ReadPriceCurrency(const nlohmann::json& json)
{
    const CurrencyType type = ReadEnum<CurrencyType>(json, "CurrencyType");
    if (type == CurrencyType::Ads)
        throw std::invalid_argument("a look cannot be paid with an advert");
    return type;
}

engine::Color ReadColor(const nlohmann::json& json)
{
    // The three colour channels are required, while a missing alpha means fully opaque.
    json::RequireObject(json, "Color");
    return {json.at("r").get<float>(), json.at("g").get<float>(), json.at("b").get<float>(),
            json.value("a", 1.0f)};
}

// Both lists must be present, though either may be empty. Within an entry the enum members are
// required, whereas a missing UpgradeCost becomes 0 and a missing Icon an empty name.
SkinConfig ReadConfig(const nlohmann::json& json)
{
    json::RequireObject(json, "SkinConfig");
    SkinConfig config;
    config.SkinModelType = ReadEnum<SkinModelType>(json, "SkinModelType");
    for (const nlohmann::json& part : json.at("SkinModelConfigs"))
    {
        json::RequireObject(part, "SkinModelConfig");
        config.SkinModelConfigs.push_back({ReadEnum<SkinPartType>(part, "SkinPartType"),
                                           part.value("Icon", ""), ReadPriceCurrency(part),
                                           part.value("UpgradeCost", 0)});
    }
    for (const nlohmann::json& colour : json.at("SkinColorConfigs"))
    {
        json::RequireObject(colour, "SkinColorConfig");
        config.SkinColorConfigs.push_back({ReadEnum<SkinColorType>(colour, "SkinColorType"),
                                           ReadColor(colour.at("Color")), ReadPriceCurrency(colour),
                                           colour.value("UpgradeCost", 0)});
    }
    return config;
}
} // namespace

// The loader's looks when no file says otherwise: the yellow standard loader is free, the rest
// are bought.
SkinSettings::SkinSettings()
    : _skinConfigs{{SkinModelType::Default,
                    {{SkinPartType::Default, "SkinPart_Default", CurrencyType::Free, 0},
                     {SkinPartType::BigLoader, "SkinPart_BigLoader", CurrencyType::Coin, 15000},
                     {SkinPartType::Manitou, "SkinPart_Manitou", CurrencyType::Gem, 40},
                     {SkinPartType::Tractor, "SkinPart_Tractor", CurrencyType::Coin, 30000}},
                    {{SkinColorType::Default, engine::Color::FromHex(0xF2B632), CurrencyType::Free, 0},
                     {SkinColorType::Blue, engine::Color::FromHex(0x2F7FD8), CurrencyType::Coin, 5000},
                     {SkinColorType::Green, engine::Color::FromHex(0x4CAF50), CurrencyType::Coin, 8000},
                     {SkinColorType::Red, engine::Color::FromHex(0xD8402F), CurrencyType::Gem, 20}}}}
{
}

const SkinConfig* SkinSettings::FindConfig(SkinModelType skinModelType) const
{
    // The first match wins, so a second config for the same model is never reached by this lookup.
    for (const SkinConfig& config : _skinConfigs)
    {
        if (config.SkinModelType == skinModelType)
            return &config;
    }
    return _skinConfigs.empty() ? nullptr : &_skinConfigs.front();
}

const std::vector<SkinModelConfig>& SkinSettings::GetSkinModelConfigs(SkinModelType skinModelType) const
{
    // Static because the function returns a reference, which has to stay valid after the call when
    // there is no config to refer to.
    static const std::vector<SkinModelConfig> NONE;
    const SkinConfig* config = FindConfig(skinModelType);
    return config ? config->SkinModelConfigs : NONE;
}

const std::vector<SkinColorConfig>& SkinSettings::GetSkinColorConfigs(SkinModelType skinModelType) const
{
    static const std::vector<SkinColorConfig> NONE;
    const SkinConfig* config = FindConfig(skinModelType);
    return config ? config->SkinColorConfigs : NONE;
}

void SkinSettings::ReadJson(const nlohmann::json& json)
{
    // A file without this key is normal and leaves the current looks in place without a warning.
    auto it = json.find("SkinConfigs");
    if (it == json.end())
        return;
    try
    {
        // An empty list is refused like a malformed one, so a file cannot remove every model.
        if (!it->is_array() || it->empty())
            throw std::invalid_argument("not a list of models");
        // Records gather in a local list first. If the third of four throws, the two already read
        // are dropped and the current list is untouched.
        std::vector<SkinConfig> read;
        for (const nlohmann::json& config : *it)
            read.push_back(ReadConfig(config));
        // This frees the old entries, so references and config pointers obtained before the call
        // must not be used after it.
        _skinConfigs = std::move(read);
    }
    catch (const std::exception& error)
    {
        // The JSON library's exceptions derive from std::exception, so parse errors and the checks
        // above all end here.
        engine::Log::Warning(std::string("settings ") + ASSET_NAME + ": \"SkinConfigs\" cannot be read (" +
                             error.what() + "); the built-in looks are kept");
    }
}
} // namespace game
