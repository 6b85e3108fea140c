/*
 * Turns a haptic strength into a device vibration preset, provided the player's setting allows it
 * and the world offers a device.
 */
#include "game/infrastructure/HapticFeedbackManager.h"

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/progress/LocalConfig.h"

namespace game
{
void HapticFeedbackManager::Trigger(HapticType type)
{
    if (!LocalConfig::IsHapticEnabled())
        return;
    // Counted before the device lookup, so a request still counts where there is no device.
    ++_triggeredCount;
    engine::Device* device = GetWorld().Service<engine::Device>();
    if (!device)
        return;
    switch (type)
    {
    case HapticType::Light:
        device->Vibrate(engine::HapticPreset::Light);
        break;
    case HapticType::Mid:
        device->Vibrate(engine::HapticPreset::Medium);
        break;
    case HapticType::Hard:
        device->Vibrate(engine::HapticPreset::Heavy);
        break;
    }
}
} // namespace game
