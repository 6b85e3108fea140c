#pragma once
#include <map>
#include <string>
#include <variant>

#include "game/progress/IPreferenceStore.h"

namespace game
{
// A preference store that lives in memory only: for runs that must leave nothing on the device and
// for tests. Counts its writes so callers can see how often the game stores.
class MemoryPreferenceStore : public IPreferenceStore
{
public:
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;

    int WriteCount() const { return _writeCount; }

private:
    std::map<std::string, std::variant<std::string, int>> _values;
    int _writeCount = 0;
};
} // namespace game
