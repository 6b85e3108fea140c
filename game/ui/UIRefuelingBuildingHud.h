#pragma once
// The ring over the refuelling building while it makes a barrel.
#include "game/economy/RefuelingBuilding.h"
#include "game/ui/UIProgressHud.h"

namespace game
{

class UIRefuelingBuildingHud : public UIProgressHud
{
public:
    void Construct(InGameDataContainer* dataContainer, RefuelingBuilding* refuelingBuilding)
    {
        UIHud::Construct(dataContainer);
        _refuelingBuilding = refuelingBuilding;
    }
    engine::Vec3 Position() const override;

protected:
    const engine::IReadOnlyReactiveProperty<float>* Progress() const override;

private:
    RefuelingBuilding* _refuelingBuilding = nullptr;
};
} // namespace game
