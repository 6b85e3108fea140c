#pragma once
#include <memory>

#include <nlohmann/json.hpp>

namespace game
{
// Base of every record kept in the preference store as one JSON text.
class StorageData
{
public:
    virtual ~StorageData() = default;

    // The record's members in their stored order.
    virtual nlohmann::ordered_json ToJson() const = 0;
    // Fills the record from a stored object. Throws std::runtime_error for a member the record does
    // not have or a value of the wrong kind; a missing member keeps its default.
    virtual void ReadJson(const nlohmann::json& json) = 0;
    // A default record of the same run-time type (what a new player starts with).
    virtual std::unique_ptr<StorageData> CreateDefault() const = 0;
};
} // namespace game
