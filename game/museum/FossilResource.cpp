/*
 * Carries a fossil part from its place in a wall to the collector that takes it. Setup subscribes
 * to the covering pieces, and OnCoverDestroyed shortens the list until the last one is gone, when
 * Extract records the find, turns gravity on and starts two delayed tasks. Collect then takes the
 * part out of physics and starts its flight or places it at once. Setup and Extract work on the
 * components cached in Awake, so Awake has to come first.
 */
#include "game/museum/FossilResource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/drilling/IDestructible.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/transit/CollectableHelper.h"

namespace game
{
namespace
{
// The flights' values of a part whose settings are not bound; the flight keeps a reference.
const CollectableMovementSettings DEFAULT_MOVEMENT;
} // namespace

void FossilResource::Construct(IProgressData& progressData, ExhibitSettings* exhibitSettings,
                               DestructibleSettings* destructibleSettings)
{
    _progressData = &progressData;
    _exhibitSettings = exhibitSettings;
    _destructibleSettings = destructibleSettings;
}

engine::Transform& FossilResource::Transform() const
{
    return GetTransform();
}

// [Life cycle]

void FossilResource::Awake()
{
    _rigidbody = Owner().GetComponent<engine::RigidBody>();
    _collider = Owner().GetComponent<engine::Collider>();
    _renderers = Owner().GetComponentsInChildren<engine::MeshRenderer>(true);
}

void FossilResource::Start()
{
    ShowFx(false);
}

void FossilResource::OnDisable()
{
    // Only Setup makes these subscriptions, so a part that was disabled hears its covers again
    // only after another Setup.
    Unsubscribe();
}

void FossilResource::OnDestroy()
{
    Unsubscribe();
    TaskUtil::CancelToken(_fxToken);
}

void FossilResource::Unsubscribe()
{
    _coverSubscriptions.clear();
}

// [In the wall]

void FossilResource::Setup(bool isCollected, bool isTransparency, std::vector<IDestructible*> destructibles)
{
    // A repeated Setup first lets go of the earlier covers, so one piece is not heard twice.
    Unsubscribe();
    _destructibles = std::move(destructibles);
    // With an empty list nothing is subscribed and Extract is not reached: the part can be
    // collected at once and is not counted a second time.
    for (IDestructible* destructible : _destructibles)
        _coverSubscriptions.push_back(
            destructible->Destroyed().Subscribe([this](IDestructible& piece) { OnCoverDestroyed(piece); }));
    if (!isCollected)
    {
        if (_rigidbody)
            _rigidbody->SetUseGravity(false);
        if (_collider)
            _collider->SetTrigger(true);
    }
    const std::shared_ptr<engine::Material>& look = isTransparency ? _disabledMaterial : _activeMaterial;
    if (look)
    {
        for (engine::MeshRenderer* renderer : _renderers)
            renderer->SetMaterial(look);
    }
}

void FossilResource::OnCoverDestroyed(IDestructible& destructible)
{
    // Pieces are matched by address. One that is no longer listed is ignored, so a repeated event
    // cannot run Extract again.
    auto it = std::find(_destructibles.begin(), _destructibles.end(), &destructible);
    if (it == _destructibles.end())
        return;
    // With three covers the first two events only shorten the list; the third empties it, which
    // also turns CanCollect true.
    _destructibles.erase(it);
    if (_destructibles.empty())
        Extract();
}

void FossilResource::Extract()
{
    // Freed parts count as collected at once, even before the loader reaches them.
    if (_progressData)
        _progressData->CollectFossil(_type, _partType);
    if (_rigidbody)
        _rigidbody->SetUseGravity(true);
    BecomeSolid(DestroyToken()).Forget();
    // The wait gets its own token source, so Collect can cancel the shine without touching
    // BecomeSolid.
    ShineLater(TaskUtil::RefreshToken(_fxToken)).Forget();
    if (_rigidbody && _destructibleSettings)
        _destructibleSettings->Apply(*_rigidbody, GetTransform());
}

engine::Task<> FossilResource::BecomeSolid(engine::CancellationToken token)
{
    co_await GetWorld().Tasks().Delay(SOLID_DELAY, token);
    if (_collider)
        _collider->SetTrigger(false);
}

engine::Task<> FossilResource::ShineLater(engine::CancellationToken token)
{
    // Either collection or destruction ends the wait, as ShowFx uses members of this part.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    co_await GetWorld().Tasks().Delay(FX_DELAY, bound.Token());
    ShowFx(true);
}

void FossilResource::ShowFx(bool isShown)
{
    if (_fx)
        _fx->SetActive(isShown);
}

bool FossilResource::IsFxShown() const
{
    return _fx && _fx->IsActiveSelf();
}

// [Collection]

void FossilResource::Collect(engine::Transform* parent, engine::Vec3 position, SequenceType type,
                             Callback callback)
{
    // Raised before the parent and physics change, so listeners still see the part as it lay.
    _collected.Raise(*this);
    if (parent)
        GetTransform().SetParent(parent, true);
    if (_rigidbody)
        _rigidbody->SetKinematic(true);
    if (_collider)
        _collider->SetEnabled(false);
    // Cancelling comes with the hiding, or a pending ShineLater would light the part up again on
    // its carrier.
    TaskUtil::CancelToken(_fxToken);
    ShowFx(false);
    switch (type)
    {
    case SequenceType::LocalMove:
    case SequenceType::LocalMoveWithResetRotationAndScale:
    case SequenceType::LocalMoveWithResetRotationAndZeroScale:
        CollectableHelper::SetupLocalMove(*this, position, type,
                                          _exhibitSettings ? _exhibitSettings->CollectableMovementSettings
                                                           : DEFAULT_MOVEMENT,
                                          std::move(callback));
        break;
    // No flight here: the callback runs before Collect returns. The position is local to the
    // current parent, which stays the old one if none was passed.
    case SequenceType::Instant:
        GetTransform().SetLocalPosition(position);
        if (callback)
            callback(*this);
        break;
    default:
        break;
    }
}

void FossilResource::Free(engine::Transform*)
{
    GetWorld().Destroy(Owner());
}
} // namespace game
