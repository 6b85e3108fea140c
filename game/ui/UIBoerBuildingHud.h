#pragma once
// The ring over the manned drill (the world origin when none is manned): hold-to-enter progress.
#include "game/drilling/BoerController.h"
#include "game/ui/UIProgressHud.h"

namespace game
{
class UIBoerBuildingHud : public UIProgressHud
{
public:
    engine::Vec3 Position() const override;

protected:
    const engine::IReadOnlyReactiveProperty<float>* Progress() const override;
};

} // namespace game
