#pragma once
#include <map>

#include "game/progress/DateTimeExtensions.h"
#include "game/progress/StorageData.h"
#include "game/shared/CurrencyType.h"

namespace game
{
// The shop's free-reward timers: when the free reward of each currency was last claimed.
class ConsumableStorageData : public StorageData
{
public:
    static constexpr const char* TYPE_NAME = "Project.Meta.ConsumableStorageData";

    std::map<CurrencyType, DateTime> ClaimedShopConsumable;

    nlohmann::ordered_json ToJson() const override;
    void ReadJson(const nlohmann::json& json) override;
    std::unique_ptr<StorageData> CreateDefault() const override
    {
        return std::make_unique<ConsumableStorageData>();
    }
};
} // namespace game
