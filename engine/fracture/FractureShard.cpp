/*
 * Finds the shard's collider and body on its own object, and leaves the root's lists at OnDestroy
 * or destruction, whichever comes first; Forget clears _root, making the second a no-op.
 */
#include "engine/fracture/FractureShard.h"

#include "engine/core/GameObject.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine
{
FractureShard::~FractureShard()
{
    if (_root)
        _root->Forget(*this);
}

Collider* FractureShard::GetCollider() const
{
    return Owner().GetComponent<Collider>();
}

RigidBody* FractureShard::GetRigidBody() const
{
    return Owner().GetComponent<RigidBody>();
}

void FractureShard::OnDestroy()
{
    if (_root)
        _root->Forget(*this);
}
} // namespace engine
