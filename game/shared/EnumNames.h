#pragma once
// Names of the game's enumerations. Each enumeration header fills EnumTraits with its value
// table; the saved progress uses the names as dictionary keys and error messages quote them.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game
{
template <typename T> struct EnumTraits;

// The declared name of a value, or empty text for a number the enumeration does not declare.
template <typename T> constexpr std::string_view EnumName(T value)
{
    for (const auto& [item, name] : EnumTraits<T>::VALUES)
    {
        if (item == value)
            return name;
    }
    return {};
}

// The name of a value, or its number written in decimal when it has no name.
template <typename T> std::string EnumToString(T value)
{
    std::string_view name = EnumName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
}

template <typename T> constexpr bool IsDefined(T value)
{
    return !EnumName(value).empty();
}

// The value with exactly this name (case-sensitive), or none.
template <typename T> constexpr std::optional<T> ParseEnum(std::string_view name)
{
    for (const auto& [item, itemName] : EnumTraits<T>::VALUES)
    {
        if (itemName == name)
            return item;
    }
    return std::nullopt;
}
} // namespace game
