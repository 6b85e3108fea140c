/*
 * Serves remote values from one parsed JSON object. Load reads the file and hands its text to
 * FromText, which keeps the object and warns about keys that DVR does not list. Each typed getter
 * then looks its key up through Find, checks the JSON type and falls back to the caller's default.
 */
#include "game/config/RemoteValuesFile.h"

#include "engine/core/Log.h"
#include "game/config/BalanceAssets.h"
#include "game/config/DVR.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace game
{
RemoteValuesFile RemoteValuesFile::Load(const std::string& path)
{
    if (path.empty())
        return RemoteValuesFile();
    auto text = BalanceAssets::ReadText(path);
    if (!text)
    {
        engine::Log::Warning("The remote values file " + path +
                             " cannot be read; every remote variable keeps its default");
        return RemoteValuesFile();
    }
    return FromText(*text, path);
}

RemoteValuesFile RemoteValuesFile::FromText(std::string_view text, std::string_view sourceName)
{
    RemoteValuesFile file;
    // Set before parsing because the warnings below quote it.
    file._sourceName = std::string(sourceName);
    try
    {
        auto parsed = nlohmann::json::parse(text);
        if (parsed.is_object())
        {
            // Stored only when it is an object; otherwise _values stays the empty object it starts
            // as, and lookups simply find nothing. WarnUnknownKeys walks _values, so it has to
            // follow the move.
            file._values = std::move(parsed);
            file.WarnUnknownKeys();
        }
        else
            engine::Log::Warning("The remote values in " + file._sourceName +
                                 " are not a JSON object of keys; every remote variable keeps its default");
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warning("The remote values in " + file._sourceName + " are not JSON (" + e.what() +
                             "); every remote variable keeps its default");
    }
    return file;
}

void RemoteValuesFile::WarnUnknownKeys() const
{
    // A misspelt key would otherwise be silently ignored while the designer believes it applies.
    auto keys = DVR::Keys();
    for (const auto& item : _values.items())
    {
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            engine::Log::Warning("The remote values in " + _sourceName + " name an unknown variable " +
                                 item.key() + "; it is ignored");
    }
}

// A JSON null counts as absent, so writing null for a key gives the default without a warning. The
// pointer leads into _values and is valid as long as that object is unchanged.
const nlohmann::json* RemoteValuesFile::Find(std::string_view key) const
{
    auto found = _values.find(key);
    if (found == _values.end() || found->is_null())
        return nullptr;
    return &*found;
}

// Says only that a non-null value is present, not that it fits: a text under an integer key gives
// true here while GetInt still returns the default.
bool RemoteValuesFile::HasValue(std::string_view key) const
{
    return Find(key) != nullptr;
}

void RemoteValuesFile::WarnWrongType(std::string_view key, const nlohmann::json& value,
                                     const char* wanted) const
{
    // emplace reports false for a key already in the set, so repeated reads, even through
    // different getters, warn once.
    if (!_warnedKeys.emplace(key).second)
        return;
    engine::Log::Warning("The remote variable " + std::string(key) + " in " + _sourceName + " is " +
                         value.type_name() + ", not " + wanted + "; its default is used");
}

bool RemoteValuesFile::GetBool(std::string_view key, bool defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (value == nullptr)
        return defaultValue;
    if (!value->is_boolean())
    {
        WarnWrongType(key, *value, "a boolean");
        return defaultValue;
    }
    return value->get<bool>();
}

std::int32_t RemoteValuesFile::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (value == nullptr)
        return defaultValue;
    // A whole number written with a decimal point (3.0) is still that integer.
    if (value->is_number())
    {
        // A double holds every 32-bit integer exactly, so the range test loses nothing and guards
        // the cast. 3.0 gives 3, while 3.5 and 2147483648 fall through to the warning and the
        // default.
        double number = value->get<double>();
        if (std::floor(number) == number && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
        {
            return static_cast<std::int32_t>(number);
        }
    }
    WarnWrongType(key, *value, "a 32-bit integer");
    return defaultValue;
}

double RemoteValuesFile::GetDouble(std::string_view key, double defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (value == nullptr)
        return defaultValue;
    // Integers pass too, so 5 is read as 5.0.
    if (!value->is_number())
    {
        WarnWrongType(key, *value, "a number");
        return defaultValue;
    }
    return value->get<double>();
}

std::string RemoteValuesFile::GetString(std::string_view key, std::string_view defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (value == nullptr)
        return std::string(defaultValue);
    if (value->is_string())
        return value->get<std::string>();
    // A table written directly as JSON becomes text again here, which is the form
    // ConvertJsonToConfig takes; numbers and booleans are refused below.
    if (value->is_object() || value->is_array())
        return value->dump();
    WarnWrongType(key, *value, "a text");
    return std::string(defaultValue);
}
} // namespace game
