#pragma once
// The drill window's encouragements and how long each stays on screen.
#include <string>
#include <vector>

namespace game
{
struct ScreenAnnouncerSettings
{
    std::vector<std::string> AnnouncerTexts;
    float AnnouncerShowTime = 1.5f;
};
} // namespace game
