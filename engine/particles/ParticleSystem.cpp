/*
 * Runs a particle emitter on the CPU. Play resets the emission cycle; each Simulate then ages and
 * moves the live particles and splits the elapsed time at cycle ends into spans for RunEmission,
 * which turns bursts and the steady rate into counts for EmitOne. Positions and velocities are
 * kept in the chosen simulation space, and SimulationToWorld gives the matrix out of it. The
 * random draws come from the emitter's own generator, seeded in Awake, so their order decides what
 * a run looks like.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine
{
ParticleSystem::ParticleSystem(ParticleSystemDesc desc) : _desc(std::move(desc))
{
    if (_desc.maxParticles < 0)
        _desc.maxParticles = 0;
    // Only the memory set aside up front is capped; a larger maxParticles still applies and the
    // vector grows to meet it.
    _particles.reserve(static_cast<std::size_t>(std::min(_desc.maxParticles, 4096)));
}

ParticleSystem::~ParticleSystem()
{
    // DetachRenderer clears the pointer without unregistering, and then nothing is left to do
    // here.
    if (_renderer)
        _renderer->Unregister(*this);
}

void ParticleSystem::Awake()
{
    // Each emitter draws its own sequence from the run's seeded source, so a run replays exactly.
    _random.Reseed(static_cast<std::uint64_t>(GetWorld().GetRandom().Range(0, 1 << 30)));
    if (_desc.playOnAwake)
        Play();
}

void ParticleSystem::AttachRenderer(Renderer& renderer)
{
    _renderer = &renderer;
    renderer.Register(*this);
}

void ParticleSystem::OnEnable()
{
    SetTicking(Tick::Frame);
    if (Renderer* renderer = GetWorld().Service<Renderer>())
        AttachRenderer(*renderer);
}

void ParticleSystem::OnDisable()
{
    if (_renderer)
        _renderer->Unregister(*this);
    // Stops the destructor from unregistering a second time.
    _renderer = nullptr;
}

void ParticleSystem::Update()
{
    Simulate(GetWorld().GetTime().DeltaTime());
}

// [Control]

void ParticleSystem::Play()
{
    _playing = true;
    _wasPlayed = true;
    _time = 0.0f;
    _rateCarry = 0.0f;
    // Sized to the bursts present now. RunEmission stops at the shorter list, so a burst added
    // later through MutableDesc waits for the next Play or the next loop.
    _burstCyclesDone.assign(_desc.bursts.size(), 0);
}

void ParticleSystem::Stop(bool clear)
{
    _playing = false;
    if (clear)
        _particles.clear();
}

void ParticleSystem::Emit(int count)
{
    // Emit parameters are in simulation space, so the emitter's world position is converted first.
    ParticleEmitParams params;
    params.position = WorldToSimulationSpace(GetTransform().Position());
    Emit(params, count);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count)
{
    for (int i = 0; i < count; ++i)
        EmitOne(params);
}

// [Spaces]

Vec3 ParticleSystem::WorldToSimulationSpace(Vec3 world) const
{
    switch (_desc.simulationSpace)
    {
    case ParticleSimulationSpace::World:
        return world;
    case ParticleSimulationSpace::Local:
        return GetTransform().InverseTransformPoint(world);
    case ParticleSimulationSpace::Custom:
        // Without a transform the custom space behaves like the world; SimulationToWorld makes the
        // same choice, so the two stay inverses.
        return _customSpace ? _customSpace->InverseTransformPoint(world) : world;
    }
    return world;
}

Mat4 ParticleSystem::SimulationToWorld() const
{
    switch (_desc.simulationSpace)
    {
    case ParticleSimulationSpace::World:
        return Mat4(1.0f);
    case ParticleSimulationSpace::Local:
        return GetTransform().LocalToWorld();
    case ParticleSimulationSpace::Custom:
        return _customSpace ? _customSpace->LocalToWorld() : Mat4(1.0f);
    }
    return Mat4(1.0f);
}

Vec3 ParticleSystem::ShapeForward() const
{
    const Vec3 worldForward = GetTransform().Forward();
    // The zero fourth component leaves out translation, since this is a direction. Scale in the
    // space can change its length, hence the normalizing.
    const Vec3 inSpace = Vec3(glm::inverse(SimulationToWorld()) * Vec4(worldForward, 0.0f));
    return math::Normalize(inSpace);
}

// [Simulation]

float ParticleSystem::Pick(ParticleRange range)
{
    // An equal or reversed range returns min without using up a random number, so widening a range
    // also shifts the draws that follow.
    return range.max > range.min ? _random.Range(range.min, range.max) : range.min;
}

Vec3 ParticleSystem::RandomUnit()
{
    const float z = _random.Range(-1.0f, 1.0f);
    const float a = _random.Range(0.0f, 2.0f * math::PI);
    // An even height plus an even angle spreads points evenly over the sphere. A height of 0.6
    // gives a circle of radius 0.8; the max guards the root against rounding below zero.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

void ParticleSystem::EmitOne(const ParticleEmitParams& params)
{
    // Particles over the limit are dropped, not queued, and live ones are not replaced.
    if (static_cast<int>(_particles.size()) >= _desc.maxParticles)
        return;
    // Only the x scale counts, so uneven scaling is not followed. The absolute value keeps a
    // mirrored emitter from producing negative sizes.
    const float scale =
        _desc.scalingMode == ParticleScalingMode::Hierarchy ? std::abs(GetTransform().LossyScale().x) : 1.0f;
    Particle p;
    Vec3 direction = RandomUnit();
    Vec3 offset(0.0f);
    switch (_desc.shape)
    {
    case ParticleShape::Point:
        break;
    case ParticleShape::Sphere:
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw
        // of 0.125 lands at half the radius.
        offset = direction * (_desc.shapeRadius * scale * std::cbrt(_random.Value()));
        break;
    case ParticleShape::Cone:
    {
        const Vec3 forward = ShapeForward();
        // The cross product with up nearly vanishes when forward is close to vertical, so another
        // axis takes over there.
        const Vec3 side =
            math::Normalize(glm::cross(std::abs(forward.y) < 0.99f ? math::UP : math::RIGHT, forward));
        const Vec3 up = glm::cross(forward, side);
        const float around = _random.Range(0.0f, 2.0f * math::PI);
        const Vec3 radial = side * std::cos(around) + up * std::sin(around);
        const float tilt = glm::radians(_random.Range(0.0f, _desc.coneAngle));
        direction = forward * std::cos(tilt) + radial * std::sin(tilt);
        // Area grows with the square of the radius, so a draw of 0.25 lands at half of it. Sharing
        // `radial` with the direction makes particles lean outwards from the side they start on.
        offset = radial * (_desc.shapeRadius * scale * std::sqrt(_random.Value()));
        break;
    }
    }
    p.position = params.position + (params.applyShapeToPosition ? offset : Vec3(0.0f));
    p.velocity = direction * Pick(_desc.startSpeed) * scale;
    // The floor keeps the age / lifetime divisions from dividing by zero.
    p.lifetime = std::max(Pick(_desc.startLifetime), 1e-3f);
    p.size = Pick(_desc.startSize) * scale;
    p.spinAxis = RandomUnit();
    p.angle = _random.Range(0.0f, 360.0f);
    _particles.push_back(p);
}

void ParticleSystem::RunEmission(float from, float to)
{
    for (std::size_t i = 0; i < _desc.bursts.size() && i < _burstCyclesDone.size(); ++i)
    {
        const ParticleBurst& burst = _desc.bursts[i];
        int& done = _burstCyclesDone[i];
        // Fires each cycle due before `to`, including several missed in one long step: start 0,
        // interval 0.1 and three cycles all fire when `to` is 0.25. One due exactly at `to` waits
        // for the next span.
        while (done < burst.cycleCount && burst.time + static_cast<float>(done) * burst.repeatInterval < to)
        {
            const int count = burst.maxCount > burst.minCount
                                  ? _random.Range(burst.minCount, burst.maxCount + 1)
                                  : burst.minCount;
            Emit(count);
            ++done;
        }
    }
    if (_desc.rateOverTime > 0.0f)
    {
        // The fraction carries over between frames. At 100 per second and 0.016 s, 1.6 emits 1 and
        // keeps 0.6; the next frame reaches 2.2 and emits 2.
        _rateCarry += (to - from) * _desc.rateOverTime;
        const int whole = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Simulate(float deltaTime)
{
    if (deltaTime < 0.0f)
        deltaTime = 0.0f;
    // Age what is alive first; particles born this frame start at age zero.
    Vec3 gravity(0.0f, -GRAVITY * _desc.gravityModifier, 0.0f);
    // Gravity is a world vector, so it is turned into the particles' space. In a space scaled by 2
    // its numbers halve and the fall looks the same in the world.
    if (_desc.simulationSpace != ParticleSimulationSpace::World)
        gravity = Vec3(glm::inverse(SimulationToWorld()) * Vec4(gravity, 0.0f));
    // Clamped at zero, because a large drag times a long frame would otherwise reverse the
    // velocity.
    const float keep = std::max(0.0f, 1.0f - _desc.drag * deltaTime);
    for (std::size_t i = 0; i < _particles.size();)
    {
        Particle& p = _particles[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime)
        {
            // The last particle fills the gap and `i` stays put, so the moved one is still
            // processed this step. The order of particles is not kept.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * deltaTime) * keep;
        p.position += p.velocity * deltaTime;
        p.angle += _desc.spinSpeed * deltaTime;
        ++i;
    }
    // Comes after the ageing loop, so particles of a stopped emitter live out their time.
    if (!_playing)
        return;
    // The minimum lets the loop below finish even when the duration is zero.
    const float duration = std::max(_desc.duration, 1e-3f);
    float from = _time;
    float to = _time + deltaTime;
    // A step can cross one or more cycle ends. With a duration of 1, a time of 0.9 and a step of
    // 0.3, it emits for 0.9 to 1.0 and then, if looping, for 0 to 0.2 with the bursts rearmed.
    while (_playing && to >= duration)
    {
        RunEmission(from, duration);
        if (!_desc.looping)
        {
            _playing = false;
            _time = duration;
            return;
        }
        _burstCyclesDone.assign(_desc.bursts.size(), 0);
        to -= duration;
        from = 0.0f;
    }
    RunEmission(from, to);
    _time = to;
}

float ParticleSystem::CurrentSize(const Particle& p) const
{
    // Simulate removes particles once their age reaches their lifetime, so for live ones the ratio
    // stays below 1.
    return p.size * math::Lerp(_desc.sizeStart, _desc.sizeEnd, p.age / p.lifetime);
}

Color ParticleSystem::CurrentColor(const Particle& p) const
{
    const float t = math::Clamp01(p.age / p.lifetime);
    const Vec4 c = glm::mix(_desc.colorStart.ToVec4(), _desc.colorEnd.ToVec4(), t);
    return {c.x, c.y, c.z, c.w};
}
} // namespace engine
