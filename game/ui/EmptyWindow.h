#pragma once
// A full window with nothing on it: showing it clears the interface (before the mine opens).
#include "game/shell/InGameDataContainer.h"
#include "game/shell/UIFader.h"
#include "game/ui/Window.h"

namespace game
{
class EmptyWindow : public Window
{
public:
    void Construct(IUser* user, UISystem& uiSystem, InGameDataContainer* dataContainer, UIFader* fader)
    {
        Window::Construct(user, uiSystem);
        _dataContainer = dataContainer;
        _fader = fader;
    }
    bool IsPopup() const override { return false; }

private:
    InGameDataContainer* _dataContainer = nullptr;
    UIFader* _fader = nullptr;
};
} // namespace game
