#include "game/settings/SettingsAssets.h"

#include "engine/di/Container.h"
#include "game/progress/IProgressData.h"
#include "game/settings/SettingsJson.h"

namespace game
{
std::string SettingsAssets::Folder()
{
    return std::string(QD_ASSETS_DIR) + "/settings";
}

void SettingsAssets::Load(const std::string& folder)
{
    // The balance tables ship as documents of their own; the remote service may replace them later.
    Level = LevelSettings::LoadBuiltIn();
    Resource = ResourceSettings::LoadBuiltIn();
    Upgrade = UpgradeSettings::LoadBuiltIn();
    Proposal = ProposalSettings::LoadBuiltIn();

    nlohmann::json loading = SettingsJson::LoadAsset(folder, LoadingSettings::ASSET_NAME);
    if (loading.is_object())
        Loading.ReadJson(loading);
    nlohmann::json mine = SettingsJson::LoadAsset(folder, MineSettings::ASSET_NAME);
    if (mine.is_object())
        Mine.ReadJson(mine);
    nlohmann::json exhibit = SettingsJson::LoadAsset(folder, ExhibitSettings::ASSET_NAME);
    if (exhibit.is_object())
        Exhibit.ReadJson(exhibit);
    nlohmann::json shop = SettingsJson::LoadAsset(folder, ShopSettings::ASSET_NAME);
    if (shop.is_object())
        Shop.ReadJson(shop);
    nlohmann::json skin = SettingsJson::LoadAsset(folder, SkinSettings::ASSET_NAME);
    if (skin.is_object())
        Skin.ReadJson(skin);
    // The balance tables and their designer values ship under assets/balance; the remote
    // configuration may replace the tables afterwards.
    Level = LevelSettings::LoadBuiltIn();
    Resource = ResourceSettings::LoadBuiltIn();
    Upgrade = UpgradeSettings::LoadBuiltIn();
    Proposal = ProposalSettings::LoadBuiltIn();
}

void SettingsAssets::Bind(engine::di::Container& container)
{
    container.BindInstance(Loading);
    container.BindInstance(Level);
    container.BindInstance(Resource);
    container.BindInstance(Upgrade);
    container.BindInstance(Proposal);
    container.BindInstance(Boer);
    container.BindInstance(Saw);
    container.BindInstance(Wall);
    container.BindInstance(Mine);
    container.BindInstance(Museum);
    container.BindInstance(Exhibit);
    container.BindInstance(Truck);
    container.BindInstance(Tnt);
    container.BindInstance(Building);
    container.BindInstance(Refueling);
    container.BindInstance(Shop);
    container.BindInstance(Skin);
}

void SettingsAssets::InjectQueued(engine::di::Container& container)
{
    // Only the level table takes a dependency of its own (the player's progress, optional).
    container.Inject(Level);
}
} // namespace game
