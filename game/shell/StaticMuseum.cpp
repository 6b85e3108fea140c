/*
 * Switches the museum between its open and closed objects and writes the opening day on a label.
 * Refresh runs on each Loaded event while the component is enabled, comparing the progress level
 * index with the remote unlock index.
 */
#include "game/shell/StaticMuseum.h"

#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "game/config/IRemoteConfigService.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/IProgressData.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/TextFormat.h"

namespace game
{
void StaticMuseum::Construct(LevelFlowController& levelFlowController, ExhibitController& exhibitController,
                             IRemoteConfigService& remoteConfigService, IProgressData* progressData)
{
    _levelFlowController = &levelFlowController;
    _exhibitController = &exhibitController;
    _remoteConfigService = &remoteConfigService;
    _progressData = progressData;
}

void StaticMuseum::OnEnable()
{
    if (_levelFlowController)
        _loaded = _levelFlowController->Loaded.Subscribe([this] { Refresh(); });
}

void StaticMuseum::OnDisable()
{
    _loaded = {};
}

// Missing config or progress counts as locked. With an unlock index of 4, index 3 is closed and 4
// is open.
bool StaticMuseum::IsMuseumUnlocked() const
{
    // The exhibit model decides once the museum is built; until then the museum opens on its day.
    return _remoteConfigService && _progressData &&
           _progressData->LevelIndex() >= _remoteConfigService->MuseumUnlockLevelIndex();
}

void StaticMuseum::Refresh()
{
    const bool unlocked = IsMuseumUnlocked();
    if (_activePart)
        _activePart->SetActive(unlocked);
    if (_disabledPart)
        _disabledPart->SetActive(!unlocked);
    // The index is shown one higher, as a day number: 4 reads as day 5.
    if (_unlockLabel && _remoteConfigService)
        _unlockLabel->SetText(
            TextFormat::Format(_unlockFormat, _remoteConfigService->MuseumUnlockLevelIndex() + 1));
}
} // namespace game
