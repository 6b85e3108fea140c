/*
 * Forwards a component's requests to its owning object and World. The getters and DestroyToken
 * need an owner, so they cannot be used in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine
{
Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return _owner->GetTransform();
}

World& Component::GetWorld() const
{
    return _owner->GetWorld();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (_owner)
        _owner->GetWorld().RefreshComponent(*this);
}

CancellationToken Component::DestroyToken() const
{
    return _owner->DestroyToken();
}

void Component::SetTicking(Tick ticks)
{
    // Before attachment the flags wait in _ticks, where AttachComponent picks them up.
    if (_owner)
        _owner->GetWorld().SetTickingOf(*this, ticks);
    else
        _ticks = ticks;
}
} // namespace engine
