/*
 * Exercises pooled sounds, flying currency tokens and particle effects, along with the managers
 * that hand them out, inside a small simulated world. The fixture binds settings and the level
 * flow into a container, registers templates, then creates and initializes the pool manager, so
 * every fixture test starts with filled pools. Tests take objects, set them going and advance
 * frames, with a real-time counter moved by hand beside the world's own clock. Raising PreLoaded
 * on the shared level flow stands for the change of day: it recalls pooled objects and sends the
 * audio listener home.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/particles/Particles.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioHelper.h"
#include "game/infrastructure/AudioListenerController.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/ParticleUtility.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/infrastructure/PooledAudio.h"
#include "game/infrastructure/PooledCurrency.h"
#include "game/infrastructure/PooledCurrencySettings.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/progress/LocalConfig.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/shell/LevelFlowController.h"
#include "tests/TestSupport.h"

using namespace game;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;
const engine::Quat IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

// Builds a silent clip whose length is its sample count over the rate: 0.4 seconds at 1000 samples
// per second is 400 zero samples. Tests use different lengths to tell clips apart, since the play
// calls report a length.
std::shared_ptr<const engine::AudioClip> ClipOf(float seconds, const std::string& name = "clip")
{
    constexpr int RATE = 1000;
    return std::make_shared<engine::AudioClip>(
        name, RATE, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * RATE)));
}

// A small project: the level flow, the tables, and pooled templates of every general kind.
class PoolWorld : public ::testing::Test
{
protected:
    // The store, the clock and the bindings are set up before any template is instantiated, so the
    // managers find their services when they are built.
    PoolWorld()
    {
        LocalConfig::SetStore(&_store);
        // Real time moves only when a test adds to _realtime, so it can run on while the world's
        // time scale is zero.
        _world.SetRealtimeSource([this] { return _realtime; });
        _world.SetProjectContainer(&_container);
        _container.BindInstance<LevelFlowController>(_flow);
        _container.BindInstance<ResourceSettings>(_resources);
        _container.BindInstance<UpgradeSettings>(_upgrades);
        _container.BindInstance<PooledCurrencySettings>(_currencySettings);
        // The barrel's path is not part of the PoolSettings below; it is given only here, and its
        // pool is still among those filled at start.
        _refueling.Fuel = "Test/Barrel";
        _container.BindInstance<RefuelingBuildingSettings>(_refueling);
        RegisterPooled<PooledCurrency>("Test/Barrel");
        RegisterPooled<PooledAudio>("Test/Audio");
        RegisterPooled<PooledCurrency>("Test/Coin");
        RegisterPooled<PooledCurrency>("Test/Gem");
        RegisterPooled<PooledCurrency>("Test/Rock");
        // An effect with two emitters: the root has default settings and no bursts, while the
        // child fires four particles twice, 0.1 seconds apart. The difference lets a test separate
        // forced counts from the emitters' own bursts.
        _world.Templates().Register("Test/Sparks",
                                    [](engine::TemplateContext& ctx) -> engine::GameObject&
                                    {
                                        engine::GameObject& root =
                                            ctx.world.CreateObject("Sparks", ctx.parent);
                                        root.AddComponent<engine::ParticleSystem>();
                                        engine::GameObject& child =
                                            ctx.world.CreateObject("Child", &root.GetTransform());
                                        child.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                                        engine::ParticleSystemDesc desc;
                                        desc.bursts = {{0.0f, 2, 0.1f, 4, 4}};
                                        child.AddComponent<engine::ParticleSystem>(desc);
                                        root.AddComponent<PooledParticle>();
                                        return root;
                                    });
        // Test/Rock is registered as a template but left out of these settings, so it has no pool
        // at start and shows how one is made on demand.
        PoolSettings settings;
        settings.PooledAudio = "Test/Audio";
        settings.CoinCurrency = "Test/Coin";
        settings.GemCurrency = "Test/Gem";
        // The settings are captured by value because the factory is stored in the registry and
        // outlives this constructor's local variable.
        _world.Templates().Register("Managers/Pool",
                                    [settings](engine::TemplateContext& ctx) -> engine::GameObject&
                                    {
                                        engine::GameObject& object =
                                            ctx.world.CreateObject("PoolManager", ctx.parent);
                                        object.AddComponent<PoolManager>(settings);
                                        return object;
                                    });
        // The manager is bound before Initialize is called, and the tests begin only after that,
        // with the general pools in place.
        _pools = _world.Templates().Instantiate("Managers/Pool")->GetComponent<PoolManager>();
        _container.BindInstance<PoolManager>(*_pools);
        _pools->Initialize();
    }
    // LocalConfig keeps a pointer to a store that is a member of this fixture. Clearing it here,
    // before the members are destroyed, keeps the pointer from dangling into the next test.
    ~PoolWorld() override { LocalConfig::SetStore(nullptr); }

    // Registers a template that makes an object with the single component T. The name serves both
    // as the template path and as the object's name, and is copied into the factory because the
    // caller's string may be a temporary.
    template <class T> void RegisterPooled(const std::string& name)
    {
        _world.Templates().Register(name,
                                    [name](engine::TemplateContext& ctx) -> engine::GameObject&
                                    {
                                        engine::GameObject& object = ctx.world.CreateObject(name, ctx.parent);
                                        object.AddComponent<T>();
                                        return object;
                                    });
    }

    // Builds the audio manager through a template, as the fixture does for the pools, so each test
    // can supply its own sound setups. The returned reference belongs to an object in the world
    // and is valid only while that object lives.
    AudioManager& MakeAudioManager(std::vector<SoundSetup> setups)
    {
        _world.Templates().Register("Managers/Audio",
                                    [setups](engine::TemplateContext& ctx) -> engine::GameObject&
                                    {
                                        engine::GameObject& object =
                                            ctx.world.CreateObject("AudioManager", ctx.parent);
                                        object.AddComponent<AudioManager>(setups);
                                        return object;
                                    });
        return *_world.Templates().Instantiate("Managers/Audio")->GetComponent<AudioManager>();
    }

    // Advances whole frames until the span is covered, so it may overshoot by part of a frame:
    // 0.02 seconds takes two frames. Real time is moved before each frame, so code running in that
    // frame already sees the new value.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += FRAME)
        {
            _realtime += FRAME;
            _world.RunFrame(FRAME);
        }
    }

    MemoryPreferenceStore _store;
    double _realtime = 0.0;
    engine::World _world;
    engine::di::Container _container;
    LevelFlowController _flow;
    ResourceSettings _resources;
    UpgradeSettings _upgrades;
    PooledCurrencySettings _currencySettings;
    RefuelingBuildingSettings _refueling;
    // Not owned here: the component belongs to the object instantiated in the world.
    PoolManager* _pools = nullptr;
};
} // namespace

// [Pools]

TEST_F(PoolWorld, StartUpFillsTheGeneralPoolsWithParkedObjects)
{
    // Rock is expected to be empty: asking for a pool that does not exist yet yields no objects
    // and is not an error.
    const struct
    {
        std::string name;
        std::size_t count;
    } cases[] = {{"Test/Audio", 15}, {"Test/Barrel", 10}, {"Test/Coin", 5}, {"Test/Gem", 5}, {"Test/Rock", 0}};
    for (const auto& c : cases)
    {
        const std::vector<PooledBehaviour*>& pool = _pools->PoolOf(c.name);
        EXPECT_EQ(pool.size(), c.count) << c.name;
        for (PooledBehaviour* pooled : pool)
        {
            // A parked object is free, inactive and a child of the manager, all at once. Objects
            // made at start have the type Save, unlike those created later on demand.
            EXPECT_TRUE(pooled->IsFree());
            EXPECT_FALSE(pooled->Owner().IsActiveSelf());
            EXPECT_EQ(pooled->GetTransform().Parent(), &_pools->GetTransform());
            EXPECT_EQ(pooled->Type(), PooledObjectType::Save);
        }
    }
}

TEST_F(PoolWorld, GetHandsOutFreeObjectsAndGrowsByOneWhenDry)
{
    // A template without a pool gets one object at first use; the second request adds one more.
    auto& first = _pools->Get<PooledCurrency>("Test/Rock", {1.0f, 2.0f, 3.0f}, IDENTITY);
    auto& second = _pools->Get<PooledCurrency>("Test/Rock", {0.0f, 0.0f, 0.0f}, IDENTITY);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(_pools->PoolOf("Test/Rock").size(), 2u);
    // An object created on demand is marked FreeOnBattleEnd, where the pre-filled ones are marked
    // Save.
    EXPECT_EQ(first.Type(), PooledObjectType::FreeOnBattleEnd);
    EXPECT_FALSE(first.IsFree());
    EXPECT_TRUE(first.Owner().IsActiveSelf());
    EXPECT_EQ(first.GetTransform().Position(), engine::Vec3(1.0f, 2.0f, 3.0f));

    // The second rock is still in use, so the next request can avoid growing the pool only by
    // reusing this one. Comparing addresses proves that the same instance came back.
    first.Free();
    auto& again = _pools->Get<PooledCurrency>("Test/Rock", {}, IDENTITY);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(_pools->PoolOf("Test/Rock").size(), 2u);

    // A pre-filled pool is not grown while one of its objects is free.
    _pools->Get<PooledCurrency>("Test/Coin", {}, IDENTITY);
    EXPECT_EQ(_pools->PoolOf("Test/Coin").size(), 5u);
}

TEST_F(PoolWorld, GetSpecificRespawnsThatInstanceAndParentsIt)
{
    engine::GameObject& holder = _world.CreateObject("Holder");
    auto& coin = _pools->Get<PooledCurrency>("Test/Coin", {}, IDENTITY);
    // The coin has not been freed at this point. GetSpecific takes that very instance again, moves
    // it and attaches it to the given parent, without looking for a free one.
    auto& same = _pools->GetSpecific<PooledCurrency>("Test/Coin", coin, {5.0f, 0.0f, 0.0f}, IDENTITY,
                                                     &holder.GetTransform());
    EXPECT_EQ(&same, &coin);
    EXPECT_EQ(coin.GetTransform().Parent(), &holder.GetTransform());
    coin.Free();
    // Freeing hands the object back to the manager's transform but keeps its world position, so
    // the coin still reads (5, 0, 0) while parked.
    EXPECT_EQ(coin.GetTransform().Parent(), &_pools->GetTransform());
    EXPECT_EQ(coin.GetTransform().Position(), engine::Vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(PoolWorld, AskingForTheWrongKindThrows)
{
    // The pool holds PooledCurrency objects, so asking for another component type fails with an
    // exception and not with a null result.
    EXPECT_THROW(_pools->Get<PooledAudio>("Test/Coin", {}, IDENTITY), std::bad_cast);
    // Ads has no pooled token, and the lookup throws for it instead of returning an empty path.
    EXPECT_THROW((void)_pools->PoolSettings.GetPooledCurrency(CurrencyType::Ads), std::invalid_argument);
    EXPECT_EQ(_pools->PoolSettings.GetPooledCurrency(CurrencyType::Gem), "Test/Gem");
}

TEST_F(PoolWorld, OneShotSoundReturnsAfterItsClipAndLoopedStays)
{
    auto& shot = _pools->Get<PooledAudio>("Test/Audio", {}, IDENTITY);
    // The first sound is still in use here, so this request gets a different object and the two
    // setups cannot affect each other.
    auto& loop = _pools->Get<PooledAudio>("Test/Audio", {}, IDENTITY);
    shot.Setup(ClipOf(0.4f), 1.0f);
    loop.SetupLooped(ClipOf(0.4f), 1.0f);
    // The clip lasts 0.4 seconds: at 0.3 the one-shot must still be held, and at 0.5 it must be
    // back in the pool. The looped sound has no timed return and is still held after 2.5 seconds,
    // more than six clip lengths.
    Run(0.3f);
    EXPECT_FALSE(shot.IsFree());
    Run(0.2f);
    EXPECT_TRUE(shot.IsFree());
    EXPECT_EQ(shot.FreeTimeout(), 0.0f);
    Run(2.0f);
    EXPECT_FALSE(loop.IsFree());
}

TEST_F(PoolWorld, AFreedSoundDropsItsPendingTimedReturn)
{
    auto& shot = _pools->Get<PooledAudio>("Test/Audio", {}, IDENTITY);
    shot.Setup(ClipOf(0.4f), 1.0f);
    shot.Free();
    // Taken again for a looped sound: the old timed return must not park it.
    auto& again = _pools->GetSpecific<PooledAudio>("Test/Audio", shot, {}, IDENTITY);
    again.SetupLooped(ClipOf(0.4f), 1.0f);
    // One second is well past the 0.4 at which the first setup would have returned the object, so
    // a leftover timer would show up here.
    Run(1.0f);
    EXPECT_FALSE(again.IsFree());
}

TEST_F(PoolWorld, TheNextDayRecallsEverythingIncludingFlightsAndLoops)
{
    engine::GameObject& target = _world.CreateObject("Counter");
    target.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& token = _pools->Get<PooledCurrency>("Test/Coin", {}, IDENTITY);
    bool arrived = false;
    token.Run(target.GetTransform(), [&arrived] { arrived = true; });
    auto& loop = _pools->Get<PooledAudio>("Test/Audio", {}, IDENTITY);
    loop.SetupLooped(ClipOf(0.4f), 1.0f);
    // The rock comes from a pool made on demand, so the recall is checked for both object types,
    // Save and FreeOnBattleEnd.
    auto& rock = _pools->Get<PooledCurrency>("Test/Rock", {}, IDENTITY);
    Run(0.1f);

    // The recall happens inside Raise itself: the checks below follow with no frame in between.
    _flow.PreLoaded.Raise();
    for (const char* name : {"Test/Audio", "Test/Coin", "Test/Gem", "Test/Rock"})
        for (PooledBehaviour* pooled : _pools->PoolOf(name))
        {
            EXPECT_TRUE(pooled->IsFree()) << name;
            EXPECT_FALSE(pooled->Owner().IsActiveSelf()) << name;
        }
    EXPECT_TRUE(rock.IsFree());
    // Running on shows that the flight was cancelled and not merely hidden. A flight that went on
    // would reach its target and call back on an object already returned to the pool.
    Run(1.0f);
    EXPECT_FALSE(arrived) << "a recalled token's flight ends with the token";
}

TEST_F(PoolWorld, CurrencyTokenFollowsItsTargetAndFreesOnArrival)
{
    // Set before Run is called, so that the frame spans below can be measured against a known
    // flight time.
    _currencySettings.FlyTime = 0.5f;
    engine::GameObject& target = _world.CreateObject("Counter");
    target.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    auto& token = _pools->Get<PooledCurrency>("Test/Gem", {}, IDENTITY);
    int arrivals = 0;
    token.Run(target.GetTransform(), [&arrivals] { ++arrivals; });
    Run(0.2f);
    // The target moves after 0.2 of the 0.5 seconds. The token must end at the new place, so the
    // flight has to read the target's position as it goes and not once at the start.
    target.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    Run(0.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(token.IsFree());
    EXPECT_NEAR(glm::distance(token.GetTransform().Position(), engine::Vec3(0.0f, 0.0f, 8.0f)), 0.0f, 1e-3f);

    // A second Run cancels the first flight: only one callback.
    auto& again = _pools->Get<PooledCurrency>("Test/Gem", {}, IDENTITY);
    int calls = 0;
    again.Run(target.GetTransform(), [&calls] { calls += 1; });
    Run(0.1f);
    // The first flight is only 0.1 seconds old, so it is still under way when it is replaced. The
    // two callbacks add different amounts: 10 means only the second ran, 11 would mean both did
    // and 1 only the first.
    again.Run(target.GetTransform(), [&calls] { calls += 10; });
    Run(1.0f);
    EXPECT_EQ(calls, 10);
}

TEST_F(PoolWorld, ATokenDestroyedInFlightEndsItsFlight)
{
    engine::GameObject& target = _world.CreateObject("Counter");
    target.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    auto& token = _pools->Get<PooledCurrency>("Test/Coin", {}, IDENTITY);
    bool arrived = false;
    token.Run(target.GetTransform(), [&arrived] { arrived = true; });
    Run(0.1f);
    // The token is destroyed without being freed first, so the flight has to end with its owner
    // and not rely on Free to cancel it. Afterwards the test looks only at the flag.
    _world.DestroyImmediate(token.Owner());
    Run(1.0f);
    EXPECT_FALSE(arrived);
}

// [Effects]

TEST_F(PoolWorld, ParticleEmitterForcedCountAndBursts)
{
    engine::GameObject* object = _world.Templates().Instantiate("Test/Sparks");
    auto* particle = object->GetComponent<PooledParticle>();
    ASSERT_EQ(particle->ParticleSystems().size(), 2u);
    // The forced count applies to each emitter separately and not to the effect as a whole, so
    // both get three, the one without bursts included.
    particle->Emit({3.0f, 0.0f, 0.0f}, 3);
    for (engine::ParticleSystem* emitter : particle->ParticleSystems())
        EXPECT_EQ(emitter->ParticleCount(), 3u);

    // The forced particles are removed first, because they would otherwise be added to the burst
    // totals checked next.
    for (engine::ParticleSystem* emitter : particle->ParticleSystems())
        emitter->Clear();
    particle->Emit({3.0f, 0.0f, 0.0f});
    Run(0.5f);
    // Only the child has a burst: two cycles of four.
    EXPECT_EQ(particle->ParticleSystems()[0]->ParticleCount(), 0u);
    // The second cycle comes 0.1 seconds after the first, so both have fired by 0.5 seconds: 2 x 4
    // = 8. The maximum lifetime is one second, so none of them has expired by then.
    EXPECT_EQ(particle->ParticleSystems()[1]->ParticleCount(), 8u);
    EXPECT_FLOAT_EQ(ParticleUtility::CalculateMaxLifetime(*object), 1.0f);
    // An object without emitters has no lifetime to report, and the call throws instead of
    // returning zero.
    EXPECT_THROW(ParticleUtility::CalculateMaxLifetime(_world.CreateObject("Empty")), std::runtime_error);
}

// Both modes are set wrong on purpose. Each one is put right on the emitter and logged as its own
// error, which makes two; a wrong mode does not stop the object from being created.
TEST_F(PoolWorld, EmittersInTheWrongModesAreCorrectedWithAnError)
{
    _world.Templates().Register("Test/Local",
                                [](engine::TemplateContext& ctx) -> engine::GameObject&
                                {
                                    engine::GameObject& root = ctx.world.CreateObject("Local", ctx.parent);
                                    engine::ParticleSystemDesc desc;
                                    desc.simulationSpace = engine::ParticleSimulationSpace::Local;
                                    desc.scalingMode = engine::ParticleScalingMode::Local;
                                    root.AddComponent<engine::ParticleSystem>(desc);
                                    root.AddComponent<PooledParticle>();
                                    return root;
                                });
    // The guard has to exist before Instantiate, because the errors are logged while the object is
    // being built.
    testsupport::ExpectLoggedErrors guard(
        {"Must be scaled mode Hierarchy", "Must be in sumulation space World"});
    engine::GameObject* object = _world.Templates().Instantiate("Test/Local");
    auto* emitter = object->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(emitter->SimulationSpace(), engine::ParticleSimulationSpace::World);
    EXPECT_EQ(emitter->ScalingMode(), engine::ParticleScalingMode::Hierarchy);
    EXPECT_EQ(guard.Count(), 2);
}

TEST_F(PoolWorld, ParticlesManagerKeepsTheFirstPresetOfAKind)
{
    ParticleSettings settings;
    // Both entries share a kind. Only one effect may be created for them, which the single child
    // under the manager confirms.
    settings.ParticlePresets = {{ParticleType::TntExplosion, "Test/Sparks"},
                                {ParticleType::TntExplosion, "Test/Sparks"}};
    engine::GameObject& object = _world.CreateObject("Particles");
    auto& manager = object.AddComponent<ParticlesManager>(settings);
    ASSERT_NE(manager.Find(ParticleType::TntExplosion), nullptr);
    EXPECT_EQ(object.GetTransform().Children().size(), 1u);
    manager.Emit(ParticleType::FenceAppear, {}); // unknown kinds do nothing
    EXPECT_EQ(manager.Find(ParticleType::FenceAppear), nullptr);
}

// [Sounds]

TEST_F(PoolWorld, LinearSetupsCycleTheirClipsIndependently)
{
    // Every clip has its own length, so the length returned by a play call tells which clip was
    // chosen.
    auto a1 = ClipOf(0.1f, "a1"), a2 = ClipOf(0.2f, "a2"), b1 = ClipOf(0.3f, "b1"), b2 = ClipOf(0.4f, "b2");
    AudioManager& audio = MakeAudioManager({SoundSetup(SoundType::UIUpgradeBuy, {a1, a2}, true),
                                            SoundSetup(SoundType::LevelFinish, {b1, b2}, true)});
    // The two sounds are interleaved to show that each keeps its own position. UIUpgradeBuy goes
    // a1, a2, then back to a1, and LevelFinish goes b1, b2, b1, whatever the other one has played
    // in between.
    const struct
    {
        SoundType type;
        float length;
    } plays[] = {{SoundType::UIUpgradeBuy, 0.1f}, {SoundType::LevelFinish, 0.3f},
                 {SoundType::UIUpgradeBuy, 0.2f}, {SoundType::UIUpgradeBuy, 0.1f},
                 {SoundType::LevelFinish, 0.4f},  {SoundType::LevelFinish, 0.3f}};
    for (const auto& play : plays)
        EXPECT_FLOAT_EQ(audio.Play2DSound(play.type), play.length);
    // A sound type without a setup plays nothing and reports a length of zero.
    EXPECT_EQ(audio.Play2DSound(SoundType::WallBoom), 0.0f);
}

TEST_F(PoolWorld, SwitchesSilenceSoundsAndMusic)
{
    AudioManager& audio = MakeAudioManager({SoundSetup(SoundType::WallBoom, {ClipOf(0.4f)}, false),
                                            SoundSetup(SoundType::MusicSceneAmbient, {ClipOf(2.0f)}, false)});
    // Starting at -1, a length no clip can have, shows that the call really writes its output
    // argument.
    float length = -1.0f;
    EXPECT_NE(audio.Play3DSound(SoundType::WallBoom, {}, length), nullptr);
    EXPECT_FLOAT_EQ(length, 0.4f);
    audio.PlayMusic(SoundType::MusicSceneAmbient);
    EXPECT_NE(audio.MusicSource()->Clip(), nullptr);

    LocalConfig::SetIsSoundEnabled(false);
    EXPECT_EQ(audio.Play2DSound(SoundType::WallBoom), 0.0f);
    // With sound off the 3D call returns null and also resets the length to zero, so the 0.4 from
    // the earlier play does not linger in the caller's variable.
    EXPECT_EQ(audio.Play3DSound(SoundType::WallBoom, {}, length), nullptr);
    EXPECT_EQ(length, 0.0f);
    // A throttled caller retries at every request while sound is off.
    float next = 0.0f;
    AudioHelper::TryPlay3DSound(audio, SoundType::WallBoom, {}, next);
    EXPECT_EQ(next, static_cast<float>(_realtime));
}

TEST_F(PoolWorld, ThrottledSoundPlaysOncePerClipLengthOfRealTimeEvenWhenPaused)
{
    AudioManager& audio = MakeAudioManager({SoundSetup(SoundType::RockTakeOff, {ClipOf(0.4f)}, false)});
    // World time stands still from here on, so only the real-time counter can let the sound play
    // again.
    _world.GetTime().SetTimeScale(0.0f);
    float next = 0.0f;
    int played = 0;
    // The sound plays at about 0, 0.4, 0.8, 1.2 and 1.6 seconds, five times in all. The last
    // request is made at 119 / 60, about 1.98 seconds, just before a sixth would be due.
    for (int frame = 0; frame < 120; ++frame) // two seconds
    {
        const float before = next;
        AudioHelper::TryPlay3DSound(audio, SoundType::RockTakeOff, {}, next);
        // The next allowed time changes only when a sound has started, so a change in it counts as
        // one play.
        played += next != before ? 1 : 0;
        // The frames are stepped by hand and not through Run, because a request has to be made in
        // every one of them.
        _realtime += FRAME;
        _world.RunFrame(FRAME);
    }
    EXPECT_EQ(played, 5);
}

TEST_F(PoolWorld, TheListenerRidesTheCameraAndComesHomeBeforeTheNextDay)
{
    engine::GameObject& home = _world.CreateObject("ProjectContext");
    // The listener is added inside a build that ends with the container, where the level flow is
    // bound. The PreLoaded raised below reaches it through that flow.
    _world.BeginBuild();
    engine::GameObject& ears = _world.CreateObject("AudioListener", &home.GetTransform());
    auto& listener = ears.AddComponent<AudioListenerController>();
    _world.EndBuild(&_container);
    engine::GameObject& camera = _world.CreateObject("Camera");
    camera.GetTransform().SetPosition({3.0f, 9.0f, -6.0f});
    listener.Setup(camera.GetTransform());
    // Setup makes the listener a child of the camera and puts it at the camera's own position, so
    // it moves along with the camera.
    EXPECT_EQ(ears.GetTransform().Parent(), &camera.GetTransform());
    EXPECT_EQ(ears.GetTransform().Position(), engine::Vec3(3.0f, 9.0f, -6.0f));
    // This has to come before the camera is destroyed: a listener still attached to the camera
    // would be destroyed along with it. PreLoaded puts it back under the parent it was created
    // with.
    _flow.PreLoaded.Raise();
    EXPECT_EQ(ears.GetTransform().Parent(), &home.GetTransform());
    _world.DestroyImmediate(camera);
    EXPECT_FALSE(ears.IsDestroyed()) << "the listener survives the day's unloading";
}
