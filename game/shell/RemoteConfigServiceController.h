#pragma once
#include <memory>

#include "game/config/IRemoteConfigService.h"

namespace engine::di
{
class Container;
}

namespace game
{
// Picks the remote-variable service of the build's publisher and starts it (which applies the
// remote balance documents to the settings). Null for a publisher the game does not know.
class RemoteConfigServiceController
{
public:
    static std::unique_ptr<IRemoteConfigService> GetService(engine::di::Container& context);
};
} // namespace game
