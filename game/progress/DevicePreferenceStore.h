/*
 * Adapts the engine's store to the interface, so game code can read and write preferences without
 * depending on the engine type.
 */
#pragma once
#include "game/progress/IPreferenceStore.h"

namespace engine
{
class PreferenceStore;
}

namespace game
{
// The game's preference store over the device's file-backed one.
class DevicePreferenceStore : public IPreferenceStore
{
public:
    explicit DevicePreferenceStore(engine::PreferenceStore& store) : _store(store) {}

    bool HasKey(const std::string& key) const override;
    // Default arguments follow the static type of the call, so they must match those in the
    // interface.
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;

private:
    // Borrowed, not owned: the engine store must outlive this adapter.
    engine::PreferenceStore& _store;
};
} // namespace game
