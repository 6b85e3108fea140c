/*
 * Converts the progress record to a JSON object and back. ToJson writes every field under its own
 * name in a fixed order, and ReadJson walks whatever members it is given and assigns the matching
 * fields. Enum values travel as numbers, with the RecordJson helpers handling maps, lists and
 * sets. The two methods form one contract: a name or shape changed in one has to change in the
 * other, and records stored earlier still carry the old one.
 */
#include "game/progress/UserStorageData.h"

#include "game/progress/RecordJson.h"

namespace game
{
namespace
{
using namespace RecordJson;

// Stores an enumerator by its numeric value: one equal to 2 is written as 2. Renaming an
// enumerator leaves stored records readable, but renumbering changes their meaning.
template <class E> OrderedJson Number(E value)
{
    return static_cast<std::int32_t>(value);
}

// Gives ReadInt the form of a plain function that can be handed to ReadEnumKeyMap as the reader
// for each map value.
int Integer(const Json& value, const std::string& member)
{
    return ReadInt(value, member);
}
} // namespace

// The ordered JSON type keeps insertion order, so the order of the assignments is the order of the
// stored members; the default nlohmann type would sort them by name.
nlohmann::ordered_json UserStorageData::ToJson() const
{
    // These converters handle only the value side of a map entry; EnumKeyMap takes care of the
    // keys. They differ because the maps hold a number, a set or a list for each key.
    auto asInt = [](int v) { return OrderedJson(v); };
    auto asSet = [](const std::set<FossilPartType>& s) { return EnumArray(s); };
    auto asPartList = [](const std::vector<SkinPartType>& v) { return EnumArray(v); };
    auto asColorList = [](const std::vector<SkinColorType>& v) { return EnumArray(v); };
    OrderedJson json = OrderedJson::object();
    json["LevelIndex"] = LevelIndex;
    json["DestroyedWallCount"] = DestroyedWallCount;
    // A float assigned directly would be widened to double, and 0.1f would then print as
    // 0.10000000149011612.
    json["Fuel"] = Float(Fuel);
    json["MoneyCount"] = MoneyCount;
    json["GemCount"] = GemCount;
    json["BoeringSession"] = BoeringSession;
    json["IsMinePurchased"] = IsMinePurchased;
    json["Upgrades"] = EnumKeyMap(Upgrades, asInt);
    json["DeliveredCurrencyOnMine"] = EnumKeyMap(DeliveredCurrencyOnMine, asInt);
    json["CompletedTutorials"] = EnumArray(CompletedTutorials);
    json["AvailableExhibitGifts"] = EnumArray(AvailableExhibitGifts);
    json["ActivatedProposals"] = EnumArray(ActivatedProposals);
    json["CollectedFossils"] = EnumKeyMap(CollectedFossils, asSet);
    json["DeliveredFossils"] = EnumKeyMap(DeliveredFossils, asSet);
    json["UnlockedSkins"] = EnumKeyMap(UnlockedSkins, asPartList);
    // Each model has a single part here, so the value is a bare number and not an array as in
    // UnlockedSkins.
    json["AppliedSkins"] = EnumKeyMap(AppliedSkins, [](SkinPartType p) { return Number(p); });
    json["UnlockedSkinColors"] = EnumKeyMap(UnlockedSkinColors, asColorList);
    json["AppliedSkinColor"] = EnumKeyMap(AppliedSkinColor, [](SkinColorType c) { return Number(c); });
    return json;
}

// Only members present in the JSON are assigned, and each replaces its whole field. Reading
// {"MoneyCount": 50} sets MoneyCount to 50 and leaves the other fields as they were, so a clean
// load needs a default record to read into.
void UserStorageData::ReadJson(const nlohmann::json& json)
{
    // Fixes the element type, so the fossil maps can pass a ready reader for their inner sets.
    auto fossilSet = [](const Json& v, const std::string& m) { return ReadEnumSet<FossilPartType>(v, m); };
    for (const auto& [member, value] : json.items())
    {
        // Names must match exactly, including case. A field written by ToJson but given no branch
        // here would fall through to UnknownMember on the next load.
        if (member == "LevelIndex")
            LevelIndex = ReadInt(value, member);
        else if (member == "DestroyedWallCount")
            DestroyedWallCount = ReadInt(value, member);
        else if (member == "Fuel")
            Fuel = ReadFloat(value, member);
        else if (member == "MoneyCount")
            MoneyCount = ReadInt(value, member);
        else if (member == "GemCount")
            GemCount = ReadInt(value, member);
        else if (member == "BoeringSession")
            BoeringSession = ReadInt(value, member);
        else if (member == "IsMinePurchased")
            IsMinePurchased = ReadBool(value, member);
        else if (member == "Upgrades")
            Upgrades = ReadEnumKeyMap<UpgradePerkType, int>(value, member, Integer);
        else if (member == "DeliveredCurrencyOnMine")
            DeliveredCurrencyOnMine = ReadEnumKeyMap<CurrencyType, int>(value, member, Integer);
        else if (member == "CompletedTutorials")
            CompletedTutorials = ReadEnumVector<TutorialType>(value, member);
        else if (member == "AvailableExhibitGifts")
            AvailableExhibitGifts = ReadEnumVector<ExhibitType>(value, member);
        else if (member == "ActivatedProposals")
            ActivatedProposals = ReadEnumVector<ProposalType>(value, member);
        else if (member == "CollectedFossils")
            CollectedFossils =
                ReadEnumKeyMap<ExhibitType, std::set<FossilPartType>>(value, member, fossilSet);
        else if (member == "DeliveredFossils")
            DeliveredFossils =
                ReadEnumKeyMap<ExhibitType, std::set<FossilPartType>>(value, member, fossilSet);
        else if (member == "UnlockedSkins")
            UnlockedSkins = ReadEnumKeyMap<SkinModelType, std::vector<SkinPartType>>(
                value, member, ReadEnumVector<SkinPartType>);
        else if (member == "AppliedSkins")
            AppliedSkins =
                ReadEnumKeyMap<SkinModelType, SkinPartType>(value, member, ReadEnumNumber<SkinPartType>);
        else if (member == "UnlockedSkinColors")
            UnlockedSkinColors = ReadEnumKeyMap<SkinModelType, std::vector<SkinColorType>>(
                value, member, ReadEnumVector<SkinColorType>);
        else if (member == "AppliedSkinColor")
            AppliedSkinColor =
                ReadEnumKeyMap<SkinModelType, SkinColorType>(value, member, ReadEnumNumber<SkinColorType>);
        else
            UnknownMember(member);
    }
}
} // namespace game
