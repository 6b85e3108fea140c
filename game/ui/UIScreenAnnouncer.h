#pragma once
// A short encouragement over the drill window, a different one from the last each time, shown
// until a while after the last call.
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/ui/ScreenAnnouncerSettings.h"

namespace engine::ui
{
class Label;
}

namespace game
{
class SelfTweenController;

class UIScreenAnnouncer : public engine::Component
{
public:
    void Construct(ScreenAnnouncerSettings& settings, engine::Random* random)
    {
        _settings = &settings;
        _random = random;
    }
    void SetParts(std::vector<engine::ui::Label*> announcerLabels, SelfTweenController* appearController)
    {
        _announcerLabels = std::move(announcerLabels);
        _appearAnnouncerController = appearController;
    }

    void ShowAnnouncer();
    const std::string& Text() const { return _text; }

private:
    std::string NextText();
    engine::Task<> HideLater(engine::CancellationToken token);

    std::vector<engine::ui::Label*> _announcerLabels;
    SelfTweenController* _appearAnnouncerController = nullptr;
    std::string _text;
    std::optional<engine::CancellationSource> _announcerCancellationTokenSource;
    ScreenAnnouncerSettings* _settings = nullptr;
    engine::Random* _random = nullptr;
};
} // namespace game
