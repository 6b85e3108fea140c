/*
 * Checks the shape of JSON records and shortens floats for writing.
 */
#include "game/shared/JsonFields.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace game::json
{
void RequireObject(const nlohmann::json& json, std::string_view recordName)
{
    if (!json.is_object())
    {
        // 302 is nlohmann's own number for a value of the wrong type.
        throw nlohmann::json::type_error::create(
            302, std::string(recordName) + " must be an object, not " + json.type_name(), &json);
    }
}

double TidyFloat(float value)
{
    char text[32];
    // to_chars writes no terminator, so one byte stays free for it.
    auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}
} // namespace game::json
