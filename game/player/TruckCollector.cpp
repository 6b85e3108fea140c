/*
 * Forwards trigger entries to the player, ignoring them while none is set.
 */
#include "game/player/TruckCollector.h"

#include "game/player/PlayerController.h"

namespace game
{
void TruckCollector::OnTriggerEnter(engine::Collider& other)
{
    if (_player)
        _player->OnCollectorEnter(other);
}
} // namespace game
