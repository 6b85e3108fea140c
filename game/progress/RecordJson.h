#pragma once
// Conversions between record members and their stored JSON form: enumerations as numbers, enumeration
// dictionary keys as names, floats always with a decimal point. Readers throw std::runtime_error
// naming the member when a value has the wrong kind.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shared/CurrencyType.h"
#include "game/shared/ExhibitType.h"
#include "game/shared/FossilPartType.h"
#include "game/shared/ProposalType.h"
#include "game/shared/SkinColorType.h"
#include "game/shared/SkinModelType.h"
#include "game/shared/SkinPartType.h"
#include "game/shared/TutorialType.h"
#include "game/shared/UpgradePerkType.h"

namespace game::RecordJson
{
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The shortest text that reads back as the same 32-bit float, carried as a double so that the
// writer prints exactly that text (110 becomes 110.0, 0.1f becomes 0.1).
inline OrderedJson Float(float value)
{
    // JSON has no text for these; a broken value must not make the whole record unreadable.
    if (!std::isfinite(value))
        value = 0.0f;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return OrderedJson(std::strtod(buffer, nullptr));
}

[[noreturn]] inline void Fail(const std::string& member, const char* expected)
{
    throw std::runtime_error("member \"" + member + "\" is not " + expected);
}

inline int ReadInt(const Json& value, const std::string& member)
{
    if (!value.is_number_integer())
        Fail(member, "an integer");
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
            : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits)
        Fail(member, "a 32-bit integer");
    return value.get<int>();
}

inline float ReadFloat(const Json& value, const std::string& member)
{
    if (!value.is_number())
        Fail(member, "a number");
    return value.get<float>();
}

inline bool ReadBool(const Json& value, const std::string& member)
{
    if (!value.is_boolean())
        Fail(member, "true or false");
    return value.get<bool>();
}

template <class E> E ReadEnumNumber(const Json& value, const std::string& member)
{
    return static_cast<E>(ReadInt(value, member));
}

// A dictionary key: the value's name, or its number written as text.
template <class E> E ReadEnumKey(const std::string& key, const std::string& member)
{
    if (auto named = ParseEnum<E>(key))
        return *named;
    int number = 0;
    auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    if (result.ec != std::errc() || result.ptr != key.data() + key.size())
        throw std::runtime_error("member \"" + member + "\" has an unknown key \"" + key + "\"");
    return static_cast<E>(number);
}

template <class E> OrderedJson EnumArray(const std::vector<E>& values)
{
    OrderedJson array = OrderedJson::array();
    for (E v : values)
        array.push_back(static_cast<std::int32_t>(v));
    return array;
}

template <class E> OrderedJson EnumArray(const std::set<E>& values)
{
    OrderedJson array = OrderedJson::array();
    for (E v : values)
        array.push_back(static_cast<std::int32_t>(v));
    return array;
}

// A null collection reads as an empty one.
template <class E> std::vector<E> ReadEnumVector(const Json& value, const std::string& member)
{
    std::vector<E> out;
    if (value.is_null())
        return out;
    if (!value.is_array())
        Fail(member, "an array");
    for (const Json& item : value)
        out.push_back(ReadEnumNumber<E>(item, member));
    return out;
}

template <class E> std::set<E> ReadEnumSet(const Json& value, const std::string& member)
{
    auto items = ReadEnumVector<E>(value, member);
    return std::set<E>(items.begin(), items.end());
}

template <class K, class V, class F> OrderedJson EnumKeyMap(const std::map<K, V>& map, F&& writeValue)
{
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, value] : map)
        object[EnumToString(key)] = writeValue(value);
    return object;
}

template <class K, class V, class F>
std::map<K, V> ReadEnumKeyMap(const Json& value, const std::string& member, F&& readValue)
{
    std::map<K, V> out;
    if (value.is_null())
        return out;
    if (!value.is_object())
        Fail(member, "an object");
    for (const auto& [key, item] : value.items())
        out[ReadEnumKey<K>(key, member)] = readValue(item, member);
    return out;
}

[[noreturn]] inline void UnknownMember(const std::string& member)
{
    throw std::runtime_error("unknown member \"" + member + "\"");
}
} // namespace game::RecordJson
