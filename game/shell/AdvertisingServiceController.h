#pragma once
#include <memory>

#include "game/services/IAdvertisingService.h"

namespace engine::di
{
class Container;
}

namespace game
{
// Picks the advert service of the build's publisher and starts its pacing timer. Null for a
// publisher the game does not know.
class AdvertisingServiceController
{
public:
    static std::unique_ptr<IAdvertisingService> GetService(engine::di::Container& context);
};
} // namespace game
