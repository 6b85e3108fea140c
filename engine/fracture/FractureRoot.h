#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine
{
class FractureShard;
class GameObject;
struct SlabCut;
struct SlabShard;

// How a root's shards take part in the simulation. Inactive and Kinematic both hold attached
// shards in place (as kinematic bodies that follow the root); Dynamic frees them all.
enum class FractureSimulationMode
{
    Inactive,
    Kinematic,
    Dynamic
};

// How freed shards behave: settle and sleep quickly, like rock.
struct FractureRootDesc
{
    float density = 800.0f;         // kg per cubic metre of shard
    float drag = 1.0f;              // per second, once freed
    float angularDrag = 5.0f;       // per second, once freed
    float sleepLinearSpeed = 0.5f;  // m/s
    float sleepAngularSpeed = 1.0f; // rad/s
    float friction = 0.8f;
    float rollingFriction = 0.3f;
};

// The root of a fractured object (a wall): owns its shards, keeps the list of those still
// attached, frees them one at a time and tells the World's FractureSystem about each.
class FractureRoot : public Component
{
public:
    using ShardDecorator = std::function<void(GameObject& shard, const SlabShard& piece, int index)>;

    explicit FractureRoot(FractureRootDesc desc = {}) : _desc(desc) {}
    ~FractureRoot() override;

    // Makes one child object per piece of `cut` (convex hull collider, kinematic body, shard),
    // then lets `decorate` add what the game needs (renderer, game components).
    void BuildShards(const SlabCut& cut, const ShardDecorator& decorate = {});
    // Takes in FractureShard components under this root that were made another way (inactive
    // ones included); already known shards are skipped.
    void CollectShards();

    // Still-attached shards, in building order.
    const std::vector<FractureShard*>& AttachedShards() const { return _attached; }
    const std::vector<FractureShard*>& AllShards() const { return _all; }
    // Forgets a shard from the attached list without freeing it (it stays held in place).
    void RemoveAttachedShard(FractureShard& shard);
    void ClearAttachedShards();

    // Frees one attached shard: it becomes a dynamic body under gravity. False (and nothing
    // changes) when the shard is not an attached shard of this root or cannot be simulated.
    bool ActivateShard(FractureShard& shard);

    FractureSimulationMode SimulationMode() const { return _mode; }
    // Dynamic frees every attached shard at once.
    void SetSimulationMode(FractureSimulationMode mode);
    // Whether cutting tools may free this root's shards (the root itself does not check it).
    bool AllowsActivators() const { return _allowActivators; }
    void SetAllowActivators(bool allow) { _allowActivators = allow; }

    const FractureRootDesc& Desc() const { return _desc; }

protected:
    void Awake() override;

private:
    friend class FractureShard;
    void Adopt(FractureShard& shard);
    void Forget(FractureShard& shard);

    FractureRootDesc _desc;
    std::vector<FractureShard*> _all;
    std::vector<FractureShard*> _attached;
    FractureSimulationMode _mode = FractureSimulationMode::Inactive;
    bool _allowActivators = true;
    bool _warnedNoSystem = false;
};
} // namespace engine
