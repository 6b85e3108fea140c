#pragma once
#include "engine/core/Component.h"

namespace game
{
class PlayerController;

// Sits on the loader's collector volume and hands what enters it to the truck. The volume lives on
// its own object so that buildings' areas see the truck's body, not its wide collector.
class TruckCollector : public engine::Component
{
public:
    explicit TruckCollector(PlayerController* player = nullptr) : _player(player) {}
    void SetPlayer(PlayerController* player) { _player = player; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    PlayerController* _player;
};
} // namespace game
