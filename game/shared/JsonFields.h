#pragma once
// Lenient reading and tidy writing of the game's JSON records. Balance documents may omit members
// (they keep their defaults) and carry members the game does not know (they are ignored); a member
// of the wrong type is an error that the caller's parse turns into "no document".
#include <nlohmann/json.hpp>

#include <string_view>

namespace game::json
{
// Throws nlohmann's type_error when the value is not an object, so a record read from a number
// or a text fails instead of silently becoming a default record.
void RequireObject(const nlohmann::json& json, std::string_view recordName);

// Reads json[name] into field when the member is present; leaves field untouched otherwise.
template <typename T> void ReadMember(const nlohmann::json& json, const char* name, T& field)
{
    auto found = json.find(name);
    if (found != json.end())
        found->get_to(field);
}

// A float as the double with the same shortest decimal text, so 4.8f is written "4.8" and not
// "4.800000190734863".
double TidyFloat(float value);
} // namespace game::json
