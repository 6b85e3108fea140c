#pragma once
#include "game/ui/Window.h"

namespace game
{
class GameWindow : public Window
{
public:
    bool IsPopup() const override { return false; }
};
} // namespace game
