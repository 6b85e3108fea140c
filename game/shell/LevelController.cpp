#include "game/shell/LevelController.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/config/ResourceSettings.h"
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
    _resourceController->Initialize();
}

void LevelController::OnDestroy()
{
    if (_resourceController)
        _resourceController->Dispose();
    if (_dataContainer && _dataContainer->LevelController() == this)
        _dataContainer->SetLevelController(nullptr);
}
} // namespace game
