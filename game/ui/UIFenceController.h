#pragma once
// The main window's row of day markers: one marker per day of the current run of days in one
// environment, and the picture of the environment that comes next.
#include <functional>
#include <vector>

#include "engine/canvas/CanvasAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/config/LevelSettings.h"
#include "game/progress/IProgressData.h"
#include "game/shared/LevelEnvironmentType.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui
{
class Image;
}

namespace game
{
class UIFenceItem;

struct FenceVisualConfig
{
    game::LevelEnvironmentType LevelEnvironmentType = game::LevelEnvironmentType::Desert;
    engine::ui::SpriteId EnvironmentSprite = engine::ui::NO_SPRITE;
    engine::Color EnvironmentColor{1.0f, 1.0f, 1.0f, 1.0f}; // the picture's tint without a sprite
};

class UIFenceController : public engine::Component
{
public:
    static constexpr int FenceItemCount = 4;
    // Makes one marker under the parent (the marker's spawn template).
    using FenceItemTemplate = std::function<UIFenceItem&(engine::Transform& parent)>;

    void Construct(IProgressData& progressData, LevelSettings& levelSettings);
    void SetParts(std::vector<FenceVisualConfig> visualConfigs, engine::ui::Image* environmentImage,
                  engine::GameObject* fenceParent, FenceItemTemplate fenceItemTemplate)
    {
        _visualConfigs = std::move(visualConfigs);
        _environmentImage = environmentImage;
        _fenceParent = fenceParent;
        _fenceItemTemplate = std::move(fenceItemTemplate);
    }

    void Refresh();
    const std::vector<UIFenceItem*>& FenceItems() const { return _fenceItems; }
    // The environment whose picture is shown (for tests and screenshots).
    LevelEnvironmentType ShownEnvironment() const { return _shownEnvironment; }

protected:
    void Awake() override;

private:
    std::vector<FenceVisualConfig> _visualConfigs;
    engine::ui::Image* _environmentImage = nullptr;
    engine::GameObject* _fenceParent = nullptr;
    FenceItemTemplate _fenceItemTemplate;
    IProgressData* _progressData = nullptr;
    LevelSettings* _levelSettings = nullptr;
    std::vector<UIFenceItem*> _fenceItems;
    LevelEnvironmentType _shownEnvironment = LevelEnvironmentType::Desert;
};
} // namespace game
