#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "game/infrastructure/SubscriptionContainer.h"
// Complete types for the container's injection of Construct.
#include "game/infrastructure/AudioListenerController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/UISystem.h"

namespace engine
{
namespace di
{
class Container;
}
class Animator;
class Camera;
class CameraRig;
class CameraShakeSource;
} // namespace engine

namespace game
{
class AudioListenerController;
class BoerController;
class InGameDataContainer;
class UISystem;
class Wall;

// The game's handle on the camera rig: sets and resets its framing triggers for the rest of the
// game and shakes the view when the saw bites and when a wall comes down.
class CameraController : public engine::Component
{
public:
    void Construct(UISystem* uiSystem, InGameDataContainer& inGameDataContainer,
                   AudioListenerController* audioListenerController);

    // Scene wiring.
    void Setup(engine::Camera* camera, engine::Animator* animator, engine::CameraShakeSource* boerMid,
               engine::CameraShakeSource* boerHigh, engine::CameraShakeSource* wallDestroy);

    // The framings follow the loader and the drill being driven.
    void SetRig(engine::CameraRig* rig) { _rig = rig; }

    engine::Camera* Camera() const { return _camera; }

    // The day's scene hands this camera to the container its objects are injected from, so the
    // truck's states, the drill and the buildings are given today's camera; it is taken back when
    // the camera goes with its scene, so no later object is handed a destroyed one.
    void InstallBindings(engine::di::Container& container);

    void ChangeState(int state);
    void ResetState(int state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnActiveWallChanged(Wall* wall);
    void OnCurrentBoerChanged(BoerController* boer);
    void OnDrilled(float blendValue);
    static void Shake(engine::CameraShakeSource* source);

    engine::Camera* _camera = nullptr;
    engine::Animator* _animator = nullptr;
    engine::CameraShakeSource* _boerMid = nullptr;
    engine::CameraShakeSource* _boerHigh = nullptr;
    engine::CameraShakeSource* _wallDestroy = nullptr;
    BoerController* _boerController = nullptr;
    engine::CameraRig* _rig = nullptr;
    UISystem* _uiSystem = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    AudioListenerController* _audioListenerController = nullptr;
    SubscriptionContainer _container;
    engine::di::Container* _boundIn = nullptr;
    // Made on one wall or one saw and kept until it fires or is undone.
    std::vector<std::pair<const Wall*, engine::Subscription>> _wallDestroyed;
    engine::Subscription _sawDrilled;
};
} // namespace game
