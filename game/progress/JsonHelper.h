#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game
{
// The lenient converter of the balance documents. Documents may arrive with every quote escaped
// (pasted inside a quoted remote value); reading strips the backslashes first. Members a type does
// not know are ignored by that type's reader.
class JsonHelper
{
public:
    // None for any text that does not read as a T; never throws.
    template <class T> static std::optional<T> Convert(const std::string& jsonData)
    {
        try
        {
            return nlohmann::json::parse(RemoveBackslashes(jsonData)).get<T>();
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
    }

    // Compact text with every double quote escaped, ready to sit inside a quoted string.
    template <class T> static std::string Convert(const T& data) { return ToEscapedText(data); }
    template <class T> static std::string ToEscapedText(const T& data)
    {
        return EscapeQuotes(nlohmann::ordered_json(data).dump());
    }

    static std::string RemoveBackslashes(const std::string& text);
    static std::string EscapeQuotes(const std::string& text);
};
} // namespace game
