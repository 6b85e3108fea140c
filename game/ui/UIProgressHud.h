#pragma once
// The HUD's progress rings: the drill's and the museum's hold-to-enter timers and the refuelling
// building's barrel, each over its place in the level; hidden while there is no progress.
#include "engine/core/Transform.h"
#include "game/ui/UIHud.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

namespace game
{
class UIProgressHud : public UIHud
{
public:
    void SetParts(engine::GameObject* progressGroup, engine::ui::Image* radianImage)
    {
        _progressGroup = progressGroup;
        _radianImage = radianImage;
    }
    void ShowProgress(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual const engine::IReadOnlyReactiveProperty<float>* Progress() const = 0;

    engine::GameObject* _progressGroup = nullptr;
    engine::ui::Image* _radianImage = nullptr;
};

} // namespace game
