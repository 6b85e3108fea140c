#pragma once
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/shared/ExtractiveResourceType.h"
// Complete types for the container's injection of Construct.
#include "game/config/UpgradeSettings.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/progress/IUser.h"
#include "game/settings/SawSettings.h"

namespace game
{
class BoerController;
class IDestructible;
class IUser;
class SawSettings;
class UpgradeSettings;
struct DestructibleSettings;

// The cutting zone on the drill's saw: keeps the wall pieces inside its volume and, while its
// drill is the one being driven, hits all of them every few moments with the saw's damage. A piece
// worn through is broken out of its wall and pushed away.
class SawFractureActivator : public engine::Component
{
public:
    enum class GizmoType
    {
        Sphere = 0,
        Box = 1,
    };
    // Pieces are gathered when they enter the volume.
    enum class ActivationType
    {
        Trigger = 0,
    };

    void Construct(SawSettings& sawSettings, DestructibleSettings* destructibleSettings, IUser& user,
                   UpgradeSettings& upgradeSettings);

    // Scene wiring, before the object wakes.
    void SetShape(GizmoType gizmoType, float sphereRadius, engine::Vec3 boxSize);
    void Setup(BoerController* boerController) { _boerController = boerController; }

    engine::Event<> Drilled; // once per hit tick with pieces inside, before the hits

    ExtractiveResourceType DrilledResourceType() const { return _drilledResourceType; }
    int Damage() const { return _damage; }
    bool IsSawing() const { return _token.has_value(); }
    const std::vector<IDestructible*>& Destructibles() const { return _destructibles; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static IDestructible* FindDestructible(engine::Collider& other);
    void RefreshDamage();
    void OnActiveChanged(bool isActive);
    engine::Task<> HitLoopAsync(engine::CancellationToken token);
    void Hit(IDestructible& piece);

    GizmoType _gizmoType = GizmoType::Sphere;
    float _sphereRadius = 5.0f;
    engine::Vec3 _boxSize{5.0f, 2.0f, 5.0f};
    ActivationType _type = ActivationType::Trigger;
    std::vector<IDestructible*> _destructibles; // no duplicates, in order of entry
    ExtractiveResourceType _drilledResourceType = ExtractiveResourceType::Granite_1;
    int _damage = 0;
    std::optional<engine::CancellationSource> _token;
    BoerController* _boerController = nullptr;
    SawSettings* _sawSettings = nullptr;
    DestructibleSettings* _destructibleSettings = nullptr;
    IUser* _user = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    SubscriptionContainer _container;
};
} // namespace game
