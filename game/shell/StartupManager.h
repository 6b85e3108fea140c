#pragma once
// [SECTION] StartupManager: the boot behind the loading screen. Loads the interface scene and the
// first day while a bar fills over at least LoadingTime seconds, announces that the game has
// loaded, then fades the screen's layers out one after another and removes itself.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/infrastructure/AudioManager.h"
#include "game/settings/LoadingSettings.h"
#include "game/shell/LevelFlowController.h"

namespace engine::ui
{
class CanvasGroup;
class CanvasScaler;
class Image;
} // namespace engine::ui

namespace game
{
class StartupManager : public engine::Component
{
public:
    static constexpr const char* MainUI = "UICommon";

    void Construct(LoadingSettings& loadingSettings, LevelFlowController& levelFlowController,
                   AudioManager& audioManager);

    // The loading screen as the boot scene lays it out; the scaler may be null.
    void SetLoadingScreen(engine::ui::Image* loadingProgress,
                          std::vector<engine::ui::CanvasGroup*> canvasGroups,
                          engine::ui::CanvasScaler* canvasScaler);

    // 1 (match height) for screens wider than a 1.5 height/width ratio, else 0 (match width).
    static float GetMatchWidthOrHeight(float screenWidth, float screenHeight);

    // Done once the loading screen has faded and the object is gone (tests wait on it).
    bool IsFinished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<> BootAsync();
    void SetupProjectSettings();
    engine::Task<> LoadScene();
    engine::Task<> FadeAsync();
    void SetProgress(float fill);

    LoadingSettings* _loadingSettings = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    AudioManager* _audioManager = nullptr;
    engine::ui::Image* _loadingProgress = nullptr;
    std::vector<engine::ui::CanvasGroup*> _canvasGroups;
    engine::ui::CanvasScaler* _canvasScaler = nullptr;
    bool _finished = false;
};
} // namespace game
