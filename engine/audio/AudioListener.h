#pragma once
#include "engine/core/Component.h"

namespace engine
{
// The ears of the world: the AudioSystem hears 3D sounds from this object's transform, updated
// every frame after the game has moved things.
class AudioListener : public Component
{
public:
    AudioListener() { SetTicking(Tick::Late); }

protected:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
} // namespace engine
