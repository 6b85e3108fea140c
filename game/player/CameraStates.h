#pragma once

namespace game
{
// The camera rig's trigger identifiers, each made once from its trigger name.
class CameraStates
{
public:
    static const int IdleEnter;
    static const int BoerStart;
    static const int TntEnter;
    static const int UpgradeEnter;
    static const int ResultEnter;
    static const int PodiumShow;
    static const int MuseumEnter;
    static const int MineOpen;
};
} // namespace game
