#pragma once
#include <memory>

#include "game/services/IRateUsService.h"

namespace engine::di
{
class Container;
}

namespace game
{
// Picks the rate-us service of the build's publisher. Null for a publisher the game does not know.
class RateUsServiceController
{
public:
    static std::unique_ptr<IRateUsService> GetService(engine::di::Container& context);
};
} // namespace game
