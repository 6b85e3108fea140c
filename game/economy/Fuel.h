#pragma once
#include <functional>
#include <string>

#include "game/infrastructure/PooledBehaviour.h"
// Complete types for the container's injection of Construct.
#include "game/config/UpgradeSettings.h"
#include "game/progress/IUser.h"

namespace game
{
class IUser;
class UpgradeSettings;

// A fuel barrel. It holds no amount of its own: whoever empties it gets the fuel of the barrel
// upgrade the player has at that moment.
class Fuel : public PooledBehaviour
{
public:
    static constexpr const char* BarrelCapacityFormat = "{0} <size=50%>G";
    static constexpr const char* AppearAnimation = "Fuel_Appear";
    static constexpr const char* DisappearAnimation = "Fuel_Disappear";
    // How long each clip plays: the barrel pops up out of nothing and shrinks away.
    static constexpr float APPEAR_TIME = 0.3f;
    static constexpr float DISAPPEAR_TIME = 0.25f;

    void Construct(IUser& user, UpgradeSettings& upgradeSettings);

    float Value() const;
    // The text on the barrel, set when it appeared.
    const std::string& LabelText() const { return _labelText; }
    const std::string& PlayingAnimation() const { return _playingAnimation; }

    void SpawnFromPool() override;
    void Appear(std::function<void()> callback = {});
    void Disappear(std::function<void()> callback = {});

private:
    void Play(const char* clip, float from, float to, float length, std::function<void()> callback);

    std::string _labelText;
    std::string _playingAnimation;
    IUser* _user = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
};
} // namespace game
