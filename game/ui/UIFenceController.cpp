/*
 * Finds the unbroken run of days around the current one that share its environment, and lays it
 * out on a fixed set of markers made once in Awake. Refresh recomputes everything from the
 * progress and the level table, so it can be called again whenever either changes.
 */
#include "game/ui/UIFenceController.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "game/ui/UIFenceItem.h"

namespace game
{
namespace
{
// A run of days longer than the fence would never end on a table that loops one environment.
constexpr int MAX_RUN = 64;
} // namespace

void UIFenceController::Construct(IProgressData& progressData, LevelSettings& levelSettings)
{
    _progressData = &progressData;
    _levelSettings = &levelSettings;
}

void UIFenceController::Awake()
{
    if (!_fenceItemTemplate)
        return;
    engine::Transform& parent = _fenceParent ? _fenceParent->GetTransform() : GetTransform();
    for (int i = 0; i < FenceItemCount; ++i)
        _fenceItems.push_back(&_fenceItemTemplate(parent));
}

void UIFenceController::Refresh()
{
    if (!_progressData || !_levelSettings)
        return;
    const LevelEnvironmentType env = _levelSettings->GetLevelConfig().LevelEnvironmentType;
    const int a = _progressData->LevelIndex();
    auto environmentAt = [this](int index)
    { return _levelSettings->GetLevelConfigByIndex(index).LevelEnvironmentType; };
    // Suppose days 3 to 5 share an environment and today is 4: first walks back to 3, last forward
    // to 5, next is 6 and count is 3, so the fourth marker is hidden. The check against zero keeps
    // the backward walk from asking for day -1.
    int first = a;
    while (first > 0 && a - first < MAX_RUN && environmentAt(first - 1) == env)
        --first;
    int last = a;
    while (last - a < MAX_RUN && environmentAt(last + 1) == env)
        ++last;
    const int next = last + 1;

    const int count = last - first + 1;
    for (int k = 0; k < static_cast<int>(_fenceItems.size()); ++k)
    {
        if (k < count)
            _fenceItems[k]->Setup(first + k, a, last, k);
        else
            _fenceItems[k]->Hide();
    }
    _shownEnvironment = environmentAt(next);
    for (const FenceVisualConfig& visual : _visualConfigs)
    {
        // The first entry for the environment wins; with no entry the picture stays as it was.
        if (visual.LevelEnvironmentType != _shownEnvironment)
            continue;
        if (_environmentImage)
        {
            _environmentImage->SetSprite(visual.EnvironmentSprite);
            _environmentImage->SetColor(visual.EnvironmentColor);
        }
        break;
    }
}
} // namespace game
