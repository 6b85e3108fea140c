/*
 * Declares a component that borrows its scene parts and services and owns only the label format
 * and a subscription. Construct should run before OnEnable, because a component without a flow
 * controller does not subscribe. Refresh is public, so the look can also be updated outside the
 * event.
 */
#pragma once
// The museum's look in the static scene: open, or closed with the day on which it opens.
#include "game/config/IRemoteConfigService.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/IProgressData.h"
#include "game/shell/LevelFlowController.h"
#include <string>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Label;
}

namespace game
{

class StaticMuseum : public engine::Component
{
public:
    void Construct(LevelFlowController& levelFlowController, ExhibitController& exhibitController,
                   IRemoteConfigService& remoteConfigService, IProgressData* progressData);
    void SetParts(engine::GameObject* activePart, engine::GameObject* disabledPart,
                  engine::ui::Label* unlockLabel, std::string unlockFormat)
    {
        _activePart = activePart;
        _disabledPart = disabledPart;
        _unlockLabel = unlockLabel;
        _unlockFormat = std::move(unlockFormat);
    }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsMuseumUnlocked() const;

    engine::GameObject* _activePart = nullptr;
    engine::GameObject* _disabledPart = nullptr;
    engine::ui::Label* _unlockLabel = nullptr;
    // Placeholder {0} takes the opening day. SetParts replaces this default with whatever it is
    // given, empty text included.
    std::string _unlockFormat = "第 {0} 天开放";
    LevelFlowController* _levelFlowController = nullptr;
    ExhibitController* _exhibitController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    // May be null; the museum then counts as locked.
    IProgressData* _progressData = nullptr;
    engine::Subscription _loaded;
};
} // namespace game
