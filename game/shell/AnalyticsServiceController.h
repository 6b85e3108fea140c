#pragma once
#include <memory>

#include "game/services/IAnalyticsService.h"

namespace engine::di
{
class Container;
}

namespace game
{
// Picks the analytics of the build's publisher. Null for a publisher the game does not know.
class AnalyticsServiceController
{
public:
    static std::unique_ptr<IAnalyticsService> GetService(engine::di::Container& context);
};
} // namespace game
