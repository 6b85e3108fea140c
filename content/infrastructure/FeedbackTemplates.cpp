/*
 * Registers what the game needs for feedback: particle effects, pooled sound and currency objects,
 * the managers that use them, and the audio listener. Effects and pooled objects are known to the
 * managers only by template name, so the settings built in Register must carry the very names used
 * when those templates were registered. ManagerTemplates skips names that are taken, so this has
 * to run before it for the configured managers to be the ones in use.
 */
#include "content/infrastructure/FeedbackTemplates.h"

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/infrastructure/AudioListenerController.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/infrastructure/PooledAudio.h"
#include "game/infrastructure/PooledCurrency.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/shared/EnumNames.h"

namespace content
{
namespace
{
using engine::Color;
using game::ParticleType;

// One row describes one effect. Speed, size and lifetime are the upper ends of their ranges; the
// lower ends are derived from them when the effect is spawned.
struct EffectLook
{
    ParticleType type;
    Color start;
    Color end;
    int count;
    float speed;
    float size;
    float lifetime;
};

// Sparkles for pickups, a puff of dust for an explosion, a ring of dust where the mine appears.
const EffectLook EFFECTS[] = {
    {ParticleType::CollectSoftCurrency,
     {1.0f, 0.85f, 0.2f, 1.0f},
     {1.0f, 0.95f, 0.6f, 0.0f},
     12,
     3.0f,
     0.12f,
     0.5f},
    {ParticleType::CollectHardCurrency,
     {0.95f, 0.2f, 0.45f, 1.0f},
     {1.0f, 0.7f, 0.9f, 0.0f},
     12,
     3.0f,
     0.12f,
     0.5f},
    {ParticleType::SawUpgrade, {0.4f, 0.9f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}, 24, 4.0f, 0.1f, 0.7f},
    {ParticleType::TntExplosion, {1.0f, 0.6f, 0.2f, 1.0f}, {0.35f, 0.3f, 0.28f, 0.0f}, 40, 7.0f, 0.45f, 1.1f},
    {ParticleType::FenceAppear,
     {0.85f, 0.78f, 0.62f, 1.0f},
     {0.85f, 0.78f, 0.62f, 0.0f},
     30,
     2.5f,
     0.35f,
     0.9f},
};

// The single source of an effect's template name, used both to register the template and to fill
// the manager's presets, so the two cannot drift apart.
std::string EffectTemplate(ParticleType type)
{
    return "Particles/" + game::EnumToString(type);
}

void RegisterEffects(engine::World& world)
{
    // Despite the variable's name this is a very coarse faceted sphere. All effects share it and
    // differ by material, motion and size.
    auto quad =
        engine::Mesh::Make(engine::Primitives::Faceted(engine::Primitives::Sphere(0.5f, 2, 4)), "Spark");
    for (const EffectLook& look : EFFECTS)
    {
        // Each effect has one material, shared by its spawned copies. It must be transparent
        // because the end colours in the table have zero alpha: the particles fade out instead of
        // vanishing.
        auto material = engine::Material::Make({.name = "Fx_" + game::EnumToString(look.type),
                                                .baseColor = look.start,
                                                .transparent = true,
                                                .unlit = true});
        world.Templates().Register(EffectTemplate(look.type),
                                   [look, quad, material](engine::TemplateContext& ctx) -> engine::GameObject&
                                   {
                                       engine::GameObject& root =
                                           ctx.world.CreateObject(EffectTemplate(look.type), ctx.parent);
                                       engine::ParticleSystemDesc desc;
                                       // Slower, smaller and shorter-lived particles are mixed in
                                       // so that a burst looks uneven. The explosion row, for
                                       // example, gives lifetimes of 0.66 to 1.1 seconds, speeds
                                       // of 3.5 to 7 and sizes of 0.27 to 0.45.
                                       desc.startLifetime = {look.lifetime * 0.6f, look.lifetime};
                                       desc.startSpeed = {look.speed * 0.5f, look.speed};
                                       desc.startSize = {look.size * 0.6f, look.size};
                                       desc.shape = engine::ParticleShape::Sphere;
                                       desc.shapeRadius = 0.3f;
                                       desc.colorStart = look.start;
                                       desc.colorEnd = look.end;
                                       desc.bursts = {{0.0f, 1, 0.1f, look.count, look.count}};
                                       auto& emitter = root.AddComponent<engine::ParticleSystem>(desc);
                                       emitter.SetMesh(quad);
                                       emitter.SetMaterial(material);
                                       // Added after the emitter, so the particle system is
                                       // already on the object.
                                       root.AddComponent<game::PooledParticle>();
                                       return root;
                                   });
    }
}

// Templates for the objects the pool manager is told about: a sound player and the two currency
// tokens. Coin and gem tokens share a mesh and differ only by name and colour.
void RegisterPooled(engine::World& world)
{
    world.Templates().Register(
        FeedbackTemplates::POOLED_AUDIO,
        [](engine::TemplateContext& ctx) -> engine::GameObject&
        {
            engine::GameObject& object = ctx.world.CreateObject("PooledAudio", ctx.parent);
            // Positional sound, so what is heard depends on where the object stands relative to
            // the listener.
            object.AddComponent<engine::AudioSource>().SetSpatial(engine::AudioSource::Spatial::ThreeD);
            object.AddComponent<game::PooledAudio>();
            return object;
        });
    const struct
    {
        const char* name;
        Color color;
    } tokens[] = {{FeedbackTemplates::COIN_CURRENCY, {1.0f, 0.82f, 0.2f, 1.0f}},
                  {FeedbackTemplates::GEM_CURRENCY, {0.95f, 0.1f, 0.32f, 1.0f}}};
    auto disc = engine::Mesh::Make(engine::Primitives::Cylinder(0.18f, 0.05f, 10), "Token");
    for (const auto& token : tokens)
    {
        auto material = engine::Material::Make({.name = std::string(token.name), .baseColor = token.color});
        // The token table is local to this function, so the lambda takes its own copies of the
        // name and the shared assets instead of referring to it.
        world.Templates().Register(token.name,
                                   [disc, material, name = std::string(token.name)](
                                       engine::TemplateContext& ctx) -> engine::GameObject&
                                   {
                                       engine::GameObject& object = ctx.world.CreateObject(name, ctx.parent);
                                       object.AddComponent<engine::MeshRenderer>(disc, material);
                                       object.AddComponent<game::PooledCurrency>();
                                       return object;
                                   });
    }
}

// Builds one setup, holding a single clip, for each sound kind the synthesiser can make. The
// synthesiser goes away on return, while the clips live on through the shared pointers in the
// setups.
std::vector<game::SoundSetup> MakeSoundSetups()
{
    // Every sound comes from the synthesiser under its kind's name.
    engine::SoundSynth synth;
    std::vector<game::SoundSetup> setups;
    for (const auto& [type, name] : game::EnumTraits<game::SoundType>::VALUES)
    {
        // A kind with no clip is left out, so the list can be shorter than the enum and must not
        // be indexed by the enum's value.
        if (auto clip = synth.Get(name))
            setups.emplace_back(type, std::vector<std::shared_ptr<const engine::AudioClip>>{clip}, true);
    }
    return setups;
}

// The arguments are copied into the lambda because the settings passed in are locals of Register,
// gone by the time the template runs. Without arguments the manager is default-constructed.
template <class T, class... Args> void RegisterManager(engine::World& world, Args... args)
{
    world.Templates().Register(T::GetManager(),
                               [args...](engine::TemplateContext& ctx) -> engine::GameObject&
                               {
                                   engine::GameObject& object =
                                       ctx.world.CreateObject(T::TYPE_NAME, ctx.parent);
                                   object.AddComponent<T>(args...);
                                   return object;
                               });
}
} // namespace

void FeedbackTemplates::Register(engine::World& world)
{
    RegisterEffects(world);
    RegisterPooled(world);

    // These names match the ones registered in RegisterPooled; a new pooled template has to be
    // added in both places.
    game::PoolSettings pools;
    pools.PooledAudio = POOLED_AUDIO;
    pools.CoinCurrency = COIN_CURRENCY;
    pools.GemCurrency = GEM_CURRENCY;
    RegisterManager<game::PoolManager>(world, pools);

    // The list is held by a shared pointer so that it outlives Register and can be filled from
    // inside the lambda. Later spawns reuse it, without making the clips again; if no clip could
    // be made it stays empty and the next spawn tries once more.
    auto setups = std::make_shared<std::vector<game::SoundSetup>>();
    // Registered by hand rather than through RegisterManager, which would need the finished setups
    // now and so would make every clip during registration.
    world.Templates().Register(game::AudioManager::GetManager(),
                               [setups](engine::TemplateContext& ctx) -> engine::GameObject&
                               {
                                   // The clips are made the first time the manager is.
                                   if (setups->empty())
                                       *setups = MakeSoundSetups();
                                   engine::GameObject& object =
                                       ctx.world.CreateObject(game::AudioManager::TYPE_NAME, ctx.parent);
                                   object.AddComponent<game::AudioManager>(*setups);
                                   return object;
                               });

    // Built from the same table as the effect templates, so a new row in EFFECTS gets both its
    // template and its preset with no further change.
    game::ParticleSettings particles;
    for (const EffectLook& look : EFFECTS)
        particles.ParticlePresets.push_back({look.type, EffectTemplate(look.type)});
    RegisterManager<game::ParticlesManager>(world, particles);
    RegisterManager<game::HapticFeedbackManager>(world);

    // The listener is a template of its own, not part of the audio manager's object, so its
    // controller can place it independently.
    world.Templates().Register(game::AudioListenerController::TEMPLATE,
                               [](engine::TemplateContext& ctx) -> engine::GameObject&
                               {
                                   engine::GameObject& object =
                                       ctx.world.CreateObject("AudioListener", ctx.parent);
                                   object.AddComponent<engine::AudioListener>();
                                   object.AddComponent<game::AudioListenerController>();
                                   return object;
                               });
}
} // namespace content
