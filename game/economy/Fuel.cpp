/*
 * Computes a barrel's fuel from the player's upgrade level and animates the barrel by scaling its
 * transform. SpawnFromPool writes the label and starts Appear; Appear and Disappear both go
 * through Play, which drives the scale and reports the end to the callback. Value is worked out on
 * each call, so after an upgrade it can differ from the label.
 */
#include "game/economy/Fuel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/progress/IUser.h"
#include "game/ui/TextFormat.h"

namespace game
{
void Fuel::Construct(IUser& user, UpgradeSettings& upgradeSettings)
{
    _user = &user;
    _upgradeSettings = &upgradeSettings;
}

float Fuel::Value() const
{
    if (!_user || !_upgradeSettings)
        return 0.0f;
    return _upgradeSettings->GetPerkValue(UpgradeGroupType::RefuelingBuilding,
                                          UpgradePerkType::BarrelFuelCapacity,
                                          _user->GetUpgradeLevel(UpgradePerkType::BarrelFuelCapacity));
}

void Fuel::SpawnFromPool()
{
    PooledBehaviour::SpawnFromPool();
    // The cast drops the fraction: a value of 12.9 is shown as 12.
    _labelText = TextFormat::Format(BarrelCapacityFormat, static_cast<int>(Value()));
    Appear();
}

void Fuel::Appear(std::function<void()> callback)
{
    Play(AppearAnimation, 0.0f, 1.0f, APPEAR_TIME, std::move(callback));
}

void Fuel::Disappear(std::function<void()> callback)
{
    Play(DisappearAnimation, 1.0f, 0.0f, DISAPPEAR_TIME, std::move(callback));
}

void Fuel::Play(const char* clip, float from, float to, float length, std::function<void()> callback)
{
    _playingAnimation = clip;
    engine::Transform* transform = &GetTransform();
    auto step = [this, transform, from, to, callback](float p)
    {
        const float t = engine::math::Clamp01(p);
        // Disappear runs from 1 to 0, so at p = 0.25 the scale is 0.75.
        transform->SetLocalScale(engine::Vec3{from + (to - from) * t});
        if (p < 1.0f)
            return;
        // Cleared before the callback, so that a callback starting another clip keeps the new
        // clip's name.
        _playingAnimation.clear();
        if (callback)
            callback();
    };
    // The clip runs to its end; only the barrel's own end stops it.
    TaskExtensions::Lerp(GetWorld(), step, length, nullptr, DestroyToken(), engine::Timing::Frame).Forget();
}
} // namespace game
