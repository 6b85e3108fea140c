#pragma once
// The level scene's own controller: registers itself on the day's blackboard, owns the day's
// ResourceController and tells whether the day's walls are all down.
#include "engine/di/Container.h"
#include "game/shell/InGameDataContainer.h"
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace game
{
class ResourceController;

class LevelController : public engine::Component
{
public:
    // How many walls of the day's row still stand (the wall row hands this over when it is made).
    using WallCountSource = std::function<int()>;

    void Construct(engine::di::Container* diContainer, InGameDataContainer& dataContainer);
    ~LevelController() override;

    ResourceController* GetResourceController() const { return _resourceController.get(); }
    // True once the wall row has no walls left; a level without a wall row has nothing to cut.
    bool IsFinished() const;
    void SetWallCountSource(WallCountSource wallCount) { _wallCount = std::move(wallCount); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::di::Container* _diContainer = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    std::unique_ptr<ResourceController> _resourceController;
    WallCountSource _wallCount;
};
} // namespace game
