/*
 * Hashes the camera's trigger names once, at static initialisation, so other static initialisers
 * must not rely on these values.
 */
#include "game/player/CameraStates.h"

#include "engine/animation/Animator.h"

namespace game
{
const int CameraStates::IdleEnter = engine::Animator::StringToHash("IdleEnter");
const int CameraStates::BoerStart = engine::Animator::StringToHash("BoerStart");
// The hash comes from the string, whose capitals must match the trigger's; CameraController uses
// the same spelling for the rig.
const int CameraStates::TntEnter = engine::Animator::StringToHash("TNTEnter");
const int CameraStates::UpgradeEnter = engine::Animator::StringToHash("UpgradeEnter");
const int CameraStates::ResultEnter = engine::Animator::StringToHash("ResultEnter");
const int CameraStates::PodiumShow = engine::Animator::StringToHash("PodiumShow");
const int CameraStates::MuseumEnter = engine::Animator::StringToHash("MuseumEnter");
const int CameraStates::MineOpen = engine::Animator::StringToHash("MineOpen");
} // namespace game
