#pragma once
// One designer-made animation of the object it sits on: its scale, its position (the anchored
// position of an interface element, else the local position) or its opacity (the object's canvas
// group). It runs on unscaled frame time, so windows animate while the game is paused, and it
// stays alive between plays so a controller can replay it, forwards or backwards.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace game
{
enum class TweenAnimationKind
{
    Scale,
    Move,
    Fade, // uses the x of the from and to values
};

class TweenAnimation : public engine::Component
{
public:
    void Setup(TweenAnimationKind kind, engine::Vec3 from, engine::Vec3 to, float duration,
               float delay = 0.0f, engine::Ease ease = engine::Ease::OutQuad);

    // The object animated: this one unless the designer points it at another (a window's show and
    // hide controllers sit on their own objects and animate the same panel).
    void SetTarget(engine::GameObject* target) { _target = target; }

    float Delay() const { return _delay; }
    float Duration() const { return _duration; }
    bool IsPlaying() const { return _playing; }
    bool IsBackwards() const { return _backwards; }
    // Seconds into the animation, its delay included.
    float Elapsed() const { return _elapsed; }

    // Back to the start values, paused.
    void Rewind();
    // From where it is, towards the end (the delay first when it is at the start).
    void PlayForward();
    // From where it is, towards the start.
    void PlayBackwards();
    void Pause();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Apply();
    void SetPlaying(bool playing);
    float Total() const { return _delay + _duration; }

    engine::GameObject* _target = nullptr;
    TweenAnimationKind _kind = TweenAnimationKind::Scale;
    engine::Vec3 _from{1.0f};
    engine::Vec3 _to{1.0f};
    float _duration = 0.3f;
    float _delay = 0.0f;
    engine::Ease _ease = engine::Ease::OutQuad;
    float _elapsed = 0.0f;
    bool _playing = false;
    bool _backwards = false;
};
} // namespace game
