#pragma once
// A 3D sound emitter from the pool: a one-shot returns by itself when its clip ends, a looped one
// stays until its owner frees it.
#include <memory>

#include "game/infrastructure/PooledBehaviour.h"

namespace engine
{
class AudioClip;
class AudioSource;
} // namespace engine

namespace game
{
class PooledAudio : public PooledBehaviour
{
public:
    engine::AudioSource* Source() const { return _source; }

    void Setup(std::shared_ptr<const engine::AudioClip> clip, float pitch);
    void SetupLooped(std::shared_ptr<const engine::AudioClip> clip, float pitch);
    void BeforeReturnToPool() override;

protected:
    void Awake() override;

private:
    engine::AudioSource* _source = nullptr;
};
} // namespace game
