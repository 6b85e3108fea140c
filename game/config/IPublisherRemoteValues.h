#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game
{
// The publisher SDK's typed remote variables: each read answers the remote value of the key when
// the SDK has one of the asked type, and the given default otherwise.
class IPublisherRemoteValues
{
public:
    virtual ~IPublisherRemoteValues() = default;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual double GetDouble(std::string_view key, double defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
};
} // namespace game
