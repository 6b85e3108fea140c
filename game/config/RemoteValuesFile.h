#pragma once
#include "game/config/IPublisherRemoteValues.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <string_view>

namespace game
{
// The stand-in for the publisher's remote-variable service on desktop and in tests: the remote
// values are one JSON object of key -> value read from a file (the --remote-config flag). No file,
// no key: the default. A value of the wrong type: the default, with a warning (once per key).
// Text variables also accept an object or array value and hand it on as its compact JSON text, so
// a table can be written into the file without escaping.
class RemoteValuesFile final : public IPublisherRemoteValues
{
public:
    // No remote values at all: every read gives its default.
    RemoteValuesFile() = default;
    // Reads the file at `path`; an empty path means no remote values. A missing or damaged file is
    // reported with a warning and gives no remote values.
    static RemoteValuesFile Load(const std::string& path);
    // The values of a JSON object given as text; `sourceName` names it in warnings.
    static RemoteValuesFile FromText(std::string_view text, std::string_view sourceName);

    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    double GetDouble(std::string_view key, double defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    bool HasValue(std::string_view key) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    void WarnUnknownKeys() const;
    void WarnWrongType(std::string_view key, const nlohmann::json& value, const char* wanted) const;

    nlohmann::json _values = nlohmann::json::object();
    std::string _sourceName;
    mutable std::set<std::string, std::less<>> _warnedKeys; // reads happen on the main thread only
};
} // namespace game
