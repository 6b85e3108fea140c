#pragma once
#include "engine/core/Component.h"

namespace engine
{
class Collider;
class FractureRoot;
class RigidBody;

// One piece of a fractured object: its convex collider and its body, held in place while
// attached to its root, a free dynamic body once activated.
class FractureShard : public Component
{
public:
    FractureShard() = default;
    ~FractureShard() override;

    FractureRoot* Root() const { return _root; }
    Collider* GetCollider() const;
    RigidBody* GetRigidBody() const;
    bool IsAttached() const { return _attached; }

protected:
    void OnDestroy() override;

private:
    friend class FractureRoot;

    FractureRoot* _root = nullptr;
    bool _attached = true;
};
} // namespace engine
