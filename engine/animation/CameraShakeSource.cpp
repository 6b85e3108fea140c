/*
 * Hands the preset to a camera rig, searched for on each call unless one was set; without a rig
 * nothing happens.
 */
#include "engine/animation/CameraShakeSource.h"

#include "engine/animation/CameraRig.h"
#include "engine/core/GameObject.h"

namespace engine
{
void CameraShakeSource::Shake()
{
    CameraRig* rig = _rig ? _rig : Owner().GetComponentInParent<CameraRig>();
    if (rig)
        rig->AddShake(_preset);
}
} // namespace engine
