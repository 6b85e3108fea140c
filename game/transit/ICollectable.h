#pragma once
// What the player picks up or hands over: pieces of rock, coins and gems, fossil parts, gifts. The
// caller picks the flight shape; the object decides what happens before and after it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "game/shared/SequenceType.h"

namespace engine
{
class Transform;
}

namespace game
{
class ICollectable
{
public:
    using Callback = std::function<void(ICollectable&)>;

    virtual ~ICollectable() = default;

    // Raised with the object when its collection starts or ends (as the object documents).
    virtual engine::Event<ICollectable&>& Collected() = 0;
    virtual bool CanCollect() const = 0;
    virtual engine::Transform& Transform() const = 0;
    // position: local to parent for the local kinds, world for the global kinds.
    virtual void Collect(engine::Transform* parent, engine::Vec3 position, SequenceType type,
                         Callback callback = {}) = 0;
    virtual void Free(engine::Transform* parent) = 0;
};
} // namespace game
