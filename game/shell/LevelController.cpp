#include "game/shell/LevelController.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/config/ResourceSettings.h"
#include "game/drilling/WallContainer.h"
#include "game/economy/ConverterBuilding.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/ResourceController.h"

namespace game
{
LevelController::~LevelController() = default;

void LevelController::Construct(engine::di::Container* diContainer, InGameDataContainer& dataContainer)
{
    _diContainer = diContainer;
    _dataContainer = &dataContainer;
}

void LevelController::Awake()
{
    if (_dataContainer)
        _dataContainer->SetLevelController(this);
    // The fuel worker's visibility is refreshed here once the workers exist.
}

void LevelController::Start()
{
    _resourceController = std::make_unique<ResourceController>();
    engine::di::Container* container = _diContainer ? _diContainer : GetWorld().ProjectContainer();
    if (container)
        container->Inject(*_resourceController);
    // The level scene does not bind its buildings: the converter is found in the scene, the wall
    // row has registered itself on the day's blackboard.
    _resourceController->SetLevelObjects(GetWorld().FindObjectOfType<ConverterBuilding>(),
                                         _dataContainer ? _dataContainer->WallContainer() : nullptr);
    _resourceController->Initialize();
}

bool LevelController::IsFinished() const
{
    if (_wallCount)
        return _wallCount() <= 0;
    WallContainer* walls = _dataContainer ? _dataContainer->WallContainer() : nullptr;
    return !walls || walls->Walls().Count() <= 0;
}

void LevelController::OnDestroy()
{
    if (_resourceController)
        _resourceController->Dispose();
    if (_dataContainer && _dataContainer->LevelController() == this)
        _dataContainer->SetLevelController(nullptr);
}
} // namespace game
