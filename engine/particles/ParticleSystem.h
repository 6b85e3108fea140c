#pragma once
// [SECTION] ParticleSystem: an emitter of short-lived bits (dust, sparks, coins' glitter).
// Simulated on the frame on the CPU; the renderer draws the live particles as instanced bits.
// Works headless: nothing here touches GL.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine
{
class Mesh;
class Material;
class Renderer;
class Transform;

enum class ParticleShape
{
    Point,
    Sphere, // from anywhere inside the radius, flying outwards
    Cone,   // from a disc of the radius, along forward (+Z) within the angle
};

enum class ParticleSimulationSpace
{
    Local,  // particles follow the emitter
    World,  // particles stay where they were born
    Custom, // relative to another transform
};

enum class ParticleScalingMode
{
    Hierarchy, // the whole hierarchy's scale applies
    Local,
    Shape,
};

// A value picked between two constants for every particle.
struct ParticleRange
{
    float min = 1.0f;
    float max = 1.0f;
};

struct ParticleBurst
{
    float time = 0.0f;           // seconds after Play
    int cycleCount = 1;          // how many times the burst fires
    float repeatInterval = 0.1f; // seconds between cycles
    int minCount = 10;
    int maxCount = 10;
};

struct ParticleSystemDesc
{
    float duration = 1.0f; // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = false;
    int maxParticles = 500;
    ParticleRange startLifetime{1.0f, 1.0f}; // seconds
    ParticleRange startSpeed{4.0f, 4.0f};    // metres per second
    ParticleRange startSize{0.2f, 0.2f};     // metres
    float gravityModifier = 1.0f;            // times 9.81 m/s² downwards
    float drag = 0.0f;                       // fraction of speed lost per second
    float spinSpeed = 180.0f;                // degrees per second, random axis
    float rateOverTime = 0.0f;               // particles per second while playing
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Point;
    float shapeRadius = 0.5f; // metres
    float coneAngle = 25.0f;  // degrees from forward
    float sizeStart = 1.0f;   // size multiplier at birth ...
    float sizeEnd = 0.0f;     // ... and at death, linear between
    Color colorStart{1.0f, 1.0f, 1.0f, 1.0f};
    Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    ParticleScalingMode scalingMode = ParticleScalingMode::Hierarchy;
};

struct Particle
{
    Vec3 position{0.0f}; // in the simulation space
    Vec3 velocity{0.0f};
    Vec3 spinAxis{0.0f, 1.0f, 0.0f};
    float age = 0.0f;      // seconds
    float lifetime = 1.0f; // seconds
    float size = 0.2f;     // metres, before the over-lifetime multiplier
    float angle = 0.0f;    // degrees about spinAxis
};

// Where one Emit call places its particles.
struct ParticleEmitParams
{
    Vec3 position{0.0f};              // in the simulation space
    bool applyShapeToPosition = true; // spread over the shape around `position`
};

class ParticleSystem : public Component
{
public:
    static constexpr float GRAVITY = 9.81f; // m/s²

    explicit ParticleSystem(ParticleSystemDesc desc = {});
    ~ParticleSystem() override;

    // [Control]
    void Play();
    // Stops emitting; live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Playing from Play until it is stopped (or its single cycle ends) and its particles are gone.
    bool IsPlaying() const { return _playing || (_wasPlayed && !_particles.empty()); }
    bool IsEmitting() const { return _playing; }
    // `count` particles at the emitter, spread over its shape.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);
    // Seconds: the longest a particle of this emitter can live.
    float MaxLifetime() const { return _desc.startLifetime.max; }

    // [Settings]
    const ParticleSystemDesc& Desc() const { return _desc; }
    ParticleSystemDesc& MutableDesc() { return _desc; }
    const std::vector<ParticleBurst>& Bursts() const { return _desc.bursts; }
    ParticleSimulationSpace SimulationSpace() const { return _desc.simulationSpace; }
    void SetSimulationSpace(ParticleSimulationSpace space) { _desc.simulationSpace = space; }
    ParticleScalingMode ScalingMode() const { return _desc.scalingMode; }
    void SetScalingMode(ParticleScalingMode mode) { _desc.scalingMode = mode; }
    // The frame of reference of the Custom simulation space (not owned).
    void SetCustomSimulationSpace(Transform* space) { _customSpace = space; }
    Transform* CustomSimulationSpace() const { return _customSpace; }
    // World point into this emitter's simulation space.
    Vec3 WorldToSimulationSpace(Vec3 world) const;
    // Simulation space into world.
    Mat4 SimulationToWorld() const;

    // [Simulation] advanced by Update; tests may drive it directly.
    void Simulate(float deltaTime);
    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t ParticleCount() const { return _particles.size(); }
    float PlaybackTime() const { return _time; }
    // Size and colour of a particle after the over-lifetime changes.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    // [Drawing] optional mesh and material; the renderer uses its own when unset.
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    void AttachRenderer(Renderer& renderer);
    void DetachRenderer() { _renderer = nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne(const ParticleEmitParams& params);
    void RunEmission(float from, float to);
    float Pick(ParticleRange range);
    Vec3 RandomUnit();
    Vec3 ShapeForward() const;

    ParticleSystemDesc _desc;
    std::vector<Particle> _particles;
    std::vector<int> _burstCyclesDone; // per burst, cycles already fired in this loop
    Random _random;
    Transform* _customSpace = nullptr;
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    Renderer* _renderer = nullptr;
    float _time = 0.0f;      // seconds into the current cycle
    float _rateCarry = 0.0f; // fraction of a particle owed by rateOverTime
    bool _playing = false;
    bool _wasPlayed = false;
};
} // namespace engine
