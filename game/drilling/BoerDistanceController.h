#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/infrastructure/SubscriptionContainer.h"
// Complete types for the container's injection of Construct.
#include "game/progress/ILevelData.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
class ILevelData;
class InGameDataContainer;

// The depth board beside the drill: how far down the machine has dug today.
class BoerDistanceController : public engine::Component
{
public:
    static constexpr const char* _distanceFormat = "{0} 英尺";

    void Construct(ILevelData& levelData, InGameDataContainer& inGameDataContainer);
    void SetValues(int initialValue, int valuePerDestroyedWall);

    const std::string& WayDistanceLabel() const { return _wayDistanceLabel; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _wayDistanceLabel;
    int _initialValue = 120;
    int _valuePerDestroyedWall = 40;
    ILevelData* _levelData = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    SubscriptionContainer _container;
};
} // namespace game
