#pragma once
// [SECTION] Wall: a pre-fractured block of rock. Its pieces are worn down by the saw and drop out
// one by one; once fewer than a set number still hold, the whole wall collapses, every remaining
// piece falls, and the wall reports itself destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "game/config/IRemoteConfigService.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/drilling/WallFossilPointPreset.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/settings/WallSettings.h"
#include "game/shared/ExtractiveResourceType.h"

namespace engine
{
class Collider;
class FractureRoot;
class GameObject;
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace game
{
class IDestructible;

// The parts a wall template wires up.
struct WallParts
{
    engine::GameObject* OptimizedPart = nullptr;    // the whole wall, shown while not active
    engine::MeshRenderer* Filter = nullptr;         // its renderer, which takes the row position's mesh
    engine::GameObject* ActivePart = nullptr;       // the fractured wall with the pieces
    engine::Collider* WallCollider = nullptr;       // blocks the machine until the wall collapses
    engine::ParticleSystem* CollapseDust = nullptr; // the puff of dust as the wall comes down
    std::vector<WallFossilPointPreset> FossilPoints;
};

class Wall : public engine::Component
{
public:
    static constexpr int SHARDS_PER_STEP = 3;

    explicit Wall(WallParts parts = {}) : _parts(std::move(parts)) {}

    void Construct(AudioManager* audioManager, HapticFeedbackManager* hapticFeedbackManager,
                   WallSettings& wallSettings, DestructibleSettings& destructibleSettings,
                   IRemoteConfigService* remoteConfigService);

    void Setup(int index);
    void Setup(bool canSpawnFossil) { _canSpawnFossil = canSpawnFossil; }
    void Activate();
    // Collapses the wall (once); called by the wall itself and by explosives.
    void OnWallDestroy();

    bool CanSpawnFossil() const { return _canSpawnFossil; }
    bool IsDestroyed() const { return _isDestroyed; }
    ExtractiveResourceType Type() const { return _type; }
    int Index() const { return _index; }
    const std::vector<WallFossilPointPreset>& FossilPoints() const { return _parts.FossilPoints; }
    const std::vector<IDestructible*>& Destructibles() const { return _destructibles; }
    engine::FractureRoot* RigidbodyRoot() const { return _rigidbodyRoot; }
    const WallParts& Parts() const { return _parts; }

    engine::Event<Wall&> Destroyed;
    engine::Event<Wall&, IDestructible&> BrokeStarted;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPieceDestroyed(IDestructible& piece);
    int CollapseThreshold() const;

    WallParts _parts;
    bool _isDestroyed = false;
    bool _canSpawnFossil = false;
    float _nextRockTakeOffSoundTime = 0.0f;
    engine::FractureRoot* _rigidbodyRoot = nullptr;
    std::vector<IDestructible*> _destructibles;
    std::vector<engine::Subscription> _pieceHandlers; // safe when a piece goes first
    ExtractiveResourceType _type = ExtractiveResourceType::Granite_1;
    int _index = 0;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    WallSettings* _wallSettings = nullptr;
    DestructibleSettings* _destructibleSettings = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
};
} // namespace game
