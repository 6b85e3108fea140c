#pragma once
// [SECTION] FossilResource: a fossil part inside a wall. It hangs where it was placed until the saw
// has broken every piece that covers it; then it counts as collected, drops, lands, and shines a
// moment later until the loader picks it up.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "game/museum/IFossilResource.h"
#include "game/transit/ICollectable.h"
// Complete types for the container's injection of Construct.
#include "game/drilling/DestructibleSettings.h"
#include "game/museum/ExhibitSettings.h"
#include "game/progress/IProgressData.h"

namespace engine
{
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class RigidBody;
} // namespace engine

namespace game
{
class IDestructible;

class FossilResource : public engine::Component, public ICollectable, public IFossilResource
{
public:
    // After the drop the part stays a trigger this long, so it clears the pieces around it.
    static constexpr float SOLID_DELAY = 0.15f;
    // How long a freed part lies before it shines.
    static constexpr float FX_DELAY = 2.0f;

    FossilResource(ExhibitType type, FossilPartType partType) : _type(type), _partType(partType) {}

    void Construct(IProgressData& progressData, ExhibitSettings* exhibitSettings,
                   DestructibleSettings* destructibleSettings);
    // Scene wiring: the highlight, and the looks of a real part and of a ghost part (the names
    // ExhibitSettings gives, resolved by the template).
    void SetFx(engine::GameObject* fx) { _fx = fx; }
    void SetMaterials(std::shared_ptr<engine::Material> active, std::shared_ptr<engine::Material> disabled)
    {
        _activeMaterial = std::move(active);
        _disabledMaterial = std::move(disabled);
    }

    // A part in a wall (not collected) hangs without gravity as a trigger, covered by
    // `destructibles`; a transparent part shows as a ghost.
    void Setup(bool isCollected, bool isTransparency, std::vector<IDestructible*> destructibles);

    // [IFossilResource]
    ICollectable& Collectable() override { return *this; }
    ExhibitType Type() const override { return _type; }
    FossilPartType PartType() const override { return _partType; }

    // [ICollectable] Collected is raised as a collector takes the part.
    engine::Event<ICollectable&>& Collected() override { return _collected; }
    bool CanCollect() const override { return _destructibles.empty(); }
    engine::Transform& Transform() const override;
    void Collect(engine::Transform* parent, engine::Vec3 position, SequenceType type,
                 Callback callback = {}) override;
    // Destroys the part.
    void Free(engine::Transform* parent) override;

    bool IsFxShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCoverDestroyed(IDestructible& destructible);
    void Extract();
    void ShowFx(bool isShown);
    void Unsubscribe();
    engine::Task<> BecomeSolid(engine::CancellationToken token);
    engine::Task<> ShineLater(engine::CancellationToken token);

    ExhibitType _type;
    FossilPartType _partType;
    engine::GameObject* _fx = nullptr;
    std::shared_ptr<engine::Material> _activeMaterial;
    std::shared_ptr<engine::Material> _disabledMaterial;
    engine::RigidBody* _rigidbody = nullptr;
    engine::Collider* _collider = nullptr;
    std::vector<engine::MeshRenderer*> _renderers;
    std::vector<IDestructible*> _destructibles;
    std::vector<engine::Subscription> _coverSubscriptions;
    IProgressData* _progressData = nullptr;
    ExhibitSettings* _exhibitSettings = nullptr;
    DestructibleSettings* _destructibleSettings = nullptr;
    std::optional<engine::CancellationSource> _fxToken;
    engine::Event<ICollectable&> _collected;
};
} // namespace game
