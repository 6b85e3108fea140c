/*
 * Runs a wall from its whole, unbroken look to its collapse. Awake gathers the fracture root and
 * the pieces and shows the optimized part; Activate swaps in the fractured one. Each broken piece
 * reports to OnPieceDestroyed, which compares the shards still attached with a threshold and
 * either gives small feedback or calls OnWallDestroy. The collapse happens once and leaves a
 * coroutine to free the remaining shards over several physics steps.
 */
#include "game/drilling/Wall.h"

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/drilling/DestructibleExtractiveResource.h"
#include "game/infrastructure/AudioHelper.h"

namespace game
{
namespace
{
constexpr float ROCK_SOUND_DELAY = 0.5f;

// Frees the still-attached shards from the last down, three per physics step, each pushed away.
engine::Task<> ReleaseShards(engine::World& world, engine::FractureRoot& root,
                             const DestructibleSettings* push, engine::CancellationToken lifetime)
{
    int activated = 0;
    // The index starts one past the last shard, and the check below skips that turn. The same
    // check covers a list that shrinks during activation or a wait, which is why the list is read
    // afresh each turn.
    for (int i = static_cast<int>(root.AttachedShards().size()); i >= 0; --i)
    {
        const std::vector<engine::FractureShard*>& attached = root.AttachedShards();
        if (i >= static_cast<int>(attached.size()))
            continue;
        engine::FractureShard& shard = *attached[static_cast<std::size_t>(i)];
        if (!root.ActivateShard(shard))
            continue;
        if (push && shard.GetRigidBody())
            push->Apply(*shard.GetRigidBody(), shard.GetTransform());
        // Only successful activations count towards a batch. With 7 shards that all activate, it
        // waits after the third and the sixth, and the seventh falls without another wait.
        if (++activated % Wall::SHARDS_PER_STEP == 0)
            co_await world.Tasks().NextStep(lifetime);
    }
    root.ClearAttachedShards();
}
} // namespace

void Wall::Construct(AudioManager* audioManager, HapticFeedbackManager* hapticFeedbackManager,
                     WallSettings& wallSettings, DestructibleSettings& destructibleSettings,
                     IRemoteConfigService* remoteConfigService)
{
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
    _wallSettings = &wallSettings;
    _destructibleSettings = &destructibleSettings;
    _remoteConfigService = remoteConfigService;
}

void Wall::Awake()
{
    _rigidbodyRoot = Owner().GetComponentInChildren<engine::FractureRoot>(true);
    _destructibles = Owner().GetComponentsInChildren<IDestructible>(true);
    if (auto* first = Owner().GetComponentInChildren<DestructibleExtractiveResource>(true))
        _type = first->Type();
    if (_parts.OptimizedPart)
        _parts.OptimizedPart->SetActive(true);
    if (_parts.ActivePart)
        _parts.ActivePart->SetActive(false);
}

void Wall::OnEnable()
{
    // Old handles go first, so enabling again does not handle one broken piece twice.
    _pieceHandlers.clear();
    for (IDestructible* piece : _destructibles)
        _pieceHandlers.push_back(
            piece->Destroyed().Subscribe([this](IDestructible& destroyed) { OnPieceDestroyed(destroyed); }));
}

void Wall::OnDisable()
{
    _pieceHandlers.clear();
}

void Wall::Setup(int index)
{
    // The index is kept even when it has no mesh; the renderer then keeps the mesh it had.
    _index = index;
    if (_parts.Filter && _wallSettings && index >= 0 &&
        index < static_cast<int>(_wallSettings->Meshes.size()))
        _parts.Filter->SetMesh(_wallSettings->Meshes[static_cast<std::size_t>(index)]);
}

void Wall::Activate()
{
    if (_parts.OptimizedPart)
        _parts.OptimizedPart->SetActive(false);
    if (_parts.ActivePart)
        _parts.ActivePart->SetActive(true);
}

// The remote value wins over the local setting. With neither, the result is 0, and broken pieces
// alone can't bring the wall down, since no count is below 0.
int Wall::CollapseThreshold() const
{
    if (_remoteConfigService)
        return _remoteConfigService->WallRockCountToDestroy();
    return _wallSettings ? _wallSettings->RockCountToDestroy : 0;
}

void Wall::OnPieceDestroyed(IDestructible& piece)
{
    BrokeStarted.Raise(*this, piece);
    if (_isDestroyed)
        return;
    // The reporting piece's own shard may still be listed as attached.
    const int attached = _rigidbodyRoot ? static_cast<int>(_rigidbodyRoot->AttachedShards().size()) : 0;
    // The comparison is strict: with a threshold of 10, the wall holds at 10 attached shards and
    // collapses at 9. Without a fracture root the count is 0, so any positive threshold collapses
    // it at the first broken piece.
    if (attached < CollapseThreshold())
    {
        OnWallDestroy();
        return;
    }
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Mid);
    if (_audioManager && piece.Collider())
        AudioHelper::TryPlay3DSound(*_audioManager, SoundType::RockTakeOff, piece.Collider()->WorldCenter(),
                                    _nextRockTakeOffSoundTime, ROCK_SOUND_DELAY);
}

void Wall::OnWallDestroy()
{
    if (_isDestroyed)
        return;
    // Set before the event, so a listener that calls back into this method can't start a second
    // collapse.
    _isDestroyed = true;
    Destroyed.Raise(*this);
    if (_parts.WallCollider)
        _parts.WallCollider->SetEnabled(false);
    if (_parts.CollapseDust)
        _parts.CollapseDust->Play();
    if (_rigidbodyRoot)
        ReleaseShards(GetWorld(), *_rigidbodyRoot, _destructibleSettings, DestroyToken()).Forget();
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Hard);
    if (_audioManager)
    {
        float length = 0.0f;
        _audioManager->Play3DSound(SoundType::WallBoom, GetTransform().Position(), length);
    }
}
} // namespace game
