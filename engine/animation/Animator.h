#pragma once
// [SECTION] Animator: named parameters (floats, bools, triggers) and the procedural animations
// they drive. Parameters are known by a hash of their name (StringToHash), made once and kept by
// the caller; the name overloads hash on each call. A parameter that was never set reads as 0.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationBehaviour.h"
#include "engine/core/Component.h"

namespace engine
{
class Animator : public Component
{
public:
    Animator() { SetTicking(Tick::Late); }

    static int StringToHash(std::string_view name);

    // [Parameters]
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetBool(int id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const { return GetFloat(id) != 0.0f; }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // [Triggers] stay set until something consumes them (a behaviour, the camera rig) or they are
    // reset, which withdraws a request not yet acted on.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool IsTriggerSet(int id) const { return TriggerOrder(id) != 0; }
    // When it was set relative to the others (larger is later); 0 when not set.
    std::uint64_t TriggerOrder(int id) const;
    // True when it was set; it is cleared either way.
    bool ConsumeTrigger(int id);

    // [Behaviours] run in the order added, after the game's frame updates.
    template <class T, class... Args> T& AddBehaviour(Args&&... args)
    {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        _behaviours.push_back(std::move(behaviour));
        return ref;
    }
    void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; } // playback rate
    float Speed() const { return _speed; }
    // Runs the behaviours by `deltaTime` seconds now (the frame does this by itself).
    void Evaluate(float deltaTime);

protected:
    void LateUpdate() override;

private:
    struct Parameter
    {
        int id;
        float value = 0.0f;
        std::uint64_t triggerOrder = 0;
    };
    Parameter* Find(int id);
    const Parameter* Find(int id) const;
    Parameter& FindOrAdd(int id);

    std::vector<Parameter> _parameters;
    std::vector<std::unique_ptr<AnimationBehaviour>> _behaviours;
    std::uint64_t _nextTriggerOrder = 1;
    float _speed = 1.0f;
};
} // namespace engine
