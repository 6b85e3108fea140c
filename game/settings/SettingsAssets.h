#pragma once
// The designer's settings assets of the run: one of each settings type, loaded from
// assets/settings/<TypeName>.json where a file exists, built-in values elsewhere.
#include <string>

#include "game/config/LevelSettings.h"
#include "game/config/ProposalSettings.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/economy/RefuelingBuildingSettings.h"
#include "game/meta/ShopSettings.h"
#include "game/meta/SkinSettings.h"
#include "game/museum/ExhibitSettings.h"
#include "game/player/TntSettings.h"
#include "game/player/TruckSettings.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/BuildingSettings.h"
#include "game/settings/LoadingSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"

namespace engine::di
{
class Container;
}

namespace game
{
class SettingsAssets
{
public:
    // The folder of the settings files that ship with the game.
    static std::string Folder();

    void Load(const std::string& folder);
    // Binds every asset by its own type, in list order; returns the assets whose own injected
    // fields the container fills once the project is installed.
    void Bind(engine::di::Container& container);
    void InjectQueued(engine::di::Container& container);

    LoadingSettings Loading;
    LevelSettings Level;
    ResourceSettings Resource;
    UpgradeSettings Upgrade;
    ProposalSettings Proposal;
    BoerSettings Boer;
    SawSettings Saw;
    WallSettings Wall;
    MineSettings Mine;
    MuseumSettings Museum;
    ExhibitSettings Exhibit;
    TruckSettings Truck;
    TntSettings Tnt;
    BuildingSettings Building;
    RefuelingBuildingSettings Refueling;
    ShopSettings Shop;
    SkinSettings Skin;
};
} // namespace game
