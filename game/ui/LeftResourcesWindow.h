#pragma once
#include "game/ui/Window.h"

namespace game
{
class LeftResourcesWindow : public Window
{
public:
    bool IsPopup() const override { return true; }
};
} // namespace game
