/*
 * Looks up the drill and its progress in the day's data on each call and caches neither; without
 * that data the position is the origin and the progress null.
 */
#include "game/ui/UIBoerBuildingHud.h"

#include "game/drilling/BoerController.h"

namespace game
{
engine::Vec3 UIBoerBuildingHud::Position() const
{
    BoerController* boer = _inGameDataContainer ? _inGameDataContainer->CurrentBoer().Value() : nullptr;
    return boer ? boer->GetTransform().Position() : engine::Vec3{0.0f};
}

const engine::IReadOnlyReactiveProperty<float>* UIBoerBuildingHud::Progress() const
{
    return _inGameDataContainer ? &_inGameDataContainer->NormalizedBoerProgress() : nullptr;
}

} // namespace game
