#include "game/museum/ExhibitSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/settings/SettingsJson.h"
#include "game/shared/JsonFields.h"

namespace game
{
namespace
{
// An enumeration value written by name ("TRex") or by number (1).
template <class T> T ReadEnum(const nlohmann::json& json, const char* member, T fallback)
{
    auto it = json.find(member);
    if (it == json.end())
        return fallback;
    if (it->is_string())
    {
        if (auto parsed = ParseEnum<T>(it->get<std::string>()))
            return *parsed;
        throw std::invalid_argument(std::string("\"") + member + "\" names no " +
                                    std::string(EnumTraits<T>::TYPE_NAME) + ": " + it->get<std::string>());
    }
    const T value = static_cast<T>(it->get<std::int32_t>());
    if (!IsDefined(value))
        throw std::invalid_argument(std::string("\"") + member + "\" is no " +
                                    std::string(EnumTraits<T>::TYPE_NAME) + ": " + it->dump());
    return value;
}

engine::Vec3 ReadVec3(const nlohmann::json& json, const char* member, engine::Vec3 fallback)
{
    auto it = json.find(member);
    if (it == json.end())
        return fallback;
    const auto values = it->get<std::vector<float>>();
    if (values.size() != 3)
        throw std::invalid_argument(std::string("\"") + member + "\" is not three numbers");
    return {values[0], values[1], values[2]};
}

GiftPreset ReadGift(const nlohmann::json& json)
{
    GiftPreset gift;
    for (const auto& item : json.value("CurrencyPresets", nlohmann::json::array()))
    {
        GiftCurrencyPreset currency;
        json::ReadMember(item, "RewardItem", currency.RewardItem);
        json::ReadMember(item, "PickupCount", currency.PickupCount);
        gift.CurrencyPresets.push_back(currency);
    }
    return gift;
}

ExhibitPreset ReadExhibit(const nlohmann::json& json)
{
    json::RequireObject(json, "ExhibitPreset");
    ExhibitPreset exhibit;
    exhibit.Type = ReadEnum(json, "Type", exhibit.Type);
    json::ReadMember(json, "ExhibitName", exhibit.ExhibitName);
    json::ReadMember(json, "ExhibitSprite", exhibit.ExhibitSprite);
    json::ReadMember(json, "OutlineAnnouncerIcon", exhibit.OutlineAnnouncerIcon);
    json::ReadMember(json, "ExhibitAnnouncerIcon", exhibit.ExhibitAnnouncerIcon);
    json::ReadMember(json, "SpawnProbability", exhibit.SpawnProbability);
    for (const auto& item : json.value("Facts", nlohmann::json::array()))
    {
        ExhibitRandomFact fact;
        json::ReadMember(item, "FossilCountToUnlock", fact.FossilCountToUnlock);
        json::ReadMember(item, "InterestingFact", fact.InterestingFact);
        exhibit.Facts.push_back(fact);
    }
    for (const auto& item : json.value("FossilPresets", nlohmann::json::array()))
    {
        FossilPreset fossil;
        // The part's template makes a part of this very exhibit.
        fossil.Type = exhibit.Type;
        json::ReadMember(item, "FossilResource", fossil.FossilResource);
        fossil.PartType = ReadEnum(item, "PartType", fossil.PartType);
        fossil.LocalPosition = ReadVec3(item, "LocalPosition", fossil.LocalPosition);
        exhibit.FossilPresets.push_back(fossil);
    }
    if (auto it = json.find("FossilGift"); it != json.end())
        exhibit.FossilGift = ReadGift(*it);
    if (auto it = json.find("ExhibitGift"); it != json.end())
        exhibit.ExhibitGift = ReadGift(*it);
    return exhibit;
}

std::vector<ExhibitGroupPreset> ReadGroups(const nlohmann::json& json)
{
    std::vector<ExhibitGroupPreset> groups;
    for (const auto& item : json)
    {
        json::RequireObject(item, "ExhibitGroupPreset");
        ExhibitGroupPreset group;
        group.Type = ReadEnum(item, "Type", group.Type);
        json::ReadMember(item, "GroupName", group.GroupName);
        for (const auto& exhibit : item.value("ExhibitPresets", nlohmann::json::array()))
            group.ExhibitPresets.push_back(ReadExhibit(exhibit));
        groups.push_back(std::move(group));
    }
    return groups;
}
} // namespace

void ExhibitSettings::ReadJson(const nlohmann::json& json)
{
    SettingsJson::ReadFloat(json, "FossilDeliveryDelay", FossilDeliveryDelay, ASSET_NAME);
    SettingsJson::ReadFloat(json, "ForwardThrowForce", ThrowSettings.ForwardThrowForce, ASSET_NAME);
    SettingsJson::ReadFloat(json, "ThrowForce", ThrowSettings.ThrowForce, ASSET_NAME);
    SettingsJson::ReadFloat(json, "LocalMoveTime", CollectableMovementSettings.LocalMoveTime, ASSET_NAME);
    SettingsJson::ReadCurve(json, "LocalMoveCurve", CollectableMovementSettings.LocalMoveCurve, ASSET_NAME);
    try
    {
        ThrowDirection = ReadVec3(json, "ThrowDirection", ThrowDirection);
        json::ReadMember(json, "ActiveMaterial", ActiveMaterial);
        json::ReadMember(json, "DisabledMaterial", DisabledMaterial);
        if (auto it = json.find("ExhibitGroupPresets"); it != json.end())
            ExhibitGroupPresets = ReadGroups(*it);
    }
    catch (const std::exception& error)
    {
        engine::Log::Warning(std::string("settings ") + ASSET_NAME + ": the exhibits cannot be read (" +
                             error.what() + "); the built-in exhibits are kept");
    }
}

const ExhibitGroupPreset* ExhibitSettings::GetExhibitGroupPreset(ExhibitGroupType groupType) const
{
    for (const ExhibitGroupPreset& group : ExhibitGroupPresets)
    {
        if (group.Type == groupType)
            return &group;
    }
    return nullptr;
}

const ExhibitPreset* ExhibitSettings::GetExhibitPreset(ExhibitType type) const
{
    for (const ExhibitGroupPreset& group : ExhibitGroupPresets)
    {
        for (const ExhibitPreset& exhibit : group.ExhibitPresets)
        {
            if (exhibit.Type == type)
                return &exhibit;
        }
    }
    return nullptr;
}

const FossilPreset* ExhibitSettings::GetFossilPreset(ExhibitType type, FossilPartType part) const
{
    const ExhibitPreset* exhibit = GetExhibitPreset(type);
    if (!exhibit)
        return nullptr;
    for (const FossilPreset& fossil : exhibit->FossilPresets)
    {
        if (fossil.PartType == part)
            return &fossil;
    }
    return nullptr;
}
} // namespace game
