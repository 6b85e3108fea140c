/*
 * Holds the rules that turn a day index into its walls, scene, coins and truck models. The data
 * comes from two sources: designer records for scenes, mountains, trucks and coins, and the level
 * document for the flow of days. LoadBuiltIn fills both, and ConvertJsonToConfig can later replace
 * the flow alone. Getters without an index ask the progress for the current day and pass it to
 * their indexed counterparts, so they need Construct first, while the indexed ones do not.
 */
#include "game/config/LevelSettings.h"

#include "engine/core/Log.h"
#include "game/config/BalanceAssets.h"
#include "game/progress/IProgressData.h"
#include "game/progress/JsonHelper.h"
#include "game/shared/JsonFields.h"

namespace game
{
// Readers of the designer records; internal, but in this namespace so that the JSON library finds them.
static void from_json(const nlohmann::json& json, MountainConfig& config)
{
    json::ReadMember(json, "MountainType", config.MountainType);
    json::ReadMember(json, "RockCount", config.RockCount);
}

static void from_json(const nlohmann::json& json, LevelSceneConfig& config)
{
    json::ReadMember(json, "LevelEnvironmentType", config.LevelEnvironmentType);
    json::ReadMember(json, "SceneName", config.SceneName);
    json::ReadMember(json, "StaticSceneName", config.StaticSceneName);
}

static void from_json(const nlohmann::json& json, ProposalLevelConfig& config)
{
    json::ReadMember(json, "LevelIndex", config.LevelIndex);
    json::ReadMember(json, "Model", config.Model);
}

static void from_json(const nlohmann::json& json, FinishCoinPreset& preset)
{
    json::ReadMember(json, "LevelIndex", preset.LevelIndex);
    json::ReadMember(json, "Coin", preset.Coin);
}

namespace
{
// Returns the model of the first record whose range holds the index, so record order decides
// between overlapping ranges. An index outside every range gets the last record's model.
const std::string& ModelAt(const std::vector<ProposalLevelConfig>& configs, std::int32_t levelIndex)
{
    QD_ASSERT(!configs.empty(), "a truck model list must hold at least one record");
    for (const auto& config : configs)
    {
        if (config.LevelIndex.InRange(levelIndex))
            return config.Model;
    }
    return configs.back().Model;
}
} // namespace

// The result has no progress attached yet; Construct must follow before anything asks for the
// current day.
LevelSettings LevelSettings::LoadBuiltIn()
{
    LevelSettings settings;
    if (auto designer = BalanceAssets::DesignerData("LevelSettings"))
        settings.LoadDesignerData(*designer);
    // A document that cannot be read is reported inside the call, and the flow stays as it was.
    settings.ConvertJsonToConfig(BalanceAssets::BuiltInDocument("S_LEVEL_SETTINGS"));
    return settings;
}

void LevelSettings::Construct(IProgressData* progressData)
{
    _progressData = progressData;
}

std::int32_t LevelSettings::CurrentLevelIndex() const
{
    QD_ASSERT(_progressData != nullptr,
              "the level settings were asked for the current day before the progress was given");
    return _progressData->LevelIndex();
}

const LevelConfig& LevelSettings::GetLevelConfig() const
{
    return GetLevelConfigByIndex(CurrentLevelIndex());
}

const LevelSceneConfig& LevelSettings::GetSceneConfig(LevelEnvironmentType environment) const
{
    return GetSceneConfigAt(CurrentLevelIndex(), environment);
}

std::int32_t LevelSettings::CompleteCoinCount() const
{
    return CompleteCoinCountAt(CurrentLevelIndex());
}

const std::string& LevelSettings::ResourceTruckModel() const
{
    return ResourceTruckModelAt(CurrentLevelIndex());
}

const std::string& LevelSettings::MoneyTruckModel() const
{
    return MoneyTruckModelAt(CurrentLevelIndex());
}

// Returns a reference into the stored flow, so it must not be kept across a ConvertJsonToConfig
// call that replaces the flow. The index must not be negative.
const LevelConfig& LevelSettings::GetLevelConfigByIndex(std::int32_t levelIndex) const
{
    if (levelIndex == 0)
        return _levelFlowConfig.TutorialConfig;
    const auto& main = _levelFlowConfig.MainFlowConfigs;
    const auto& looped = _levelFlowConfig.LoopedConfigs;
    // Day 1 is the first main record, hence the shift by one.
    auto j = static_cast<std::size_t>(levelIndex - 1);
    if (j < main.size())
        return main[j];
    QD_ASSERT(!looped.empty(), "the level flow has no looped days");
    // With 3 main and 2 looped days, index 4 gives j = 3 and looped[0], index 5 gives looped[1],
    // and index 6 gives looped[0] again. The assert above guards the remainder against a zero
    // divisor.
    return looped[(j - main.size()) % looped.size()];
}

const LevelSceneConfig& LevelSettings::GetSceneConfigAt(std::int32_t levelIndex,
                                                        LevelEnvironmentType environment) const
{
    // The tutorial has its own scene, whatever environment was asked for.
    if (levelIndex == 0)
        return _tutorialSceneConfig;
    QD_ASSERT(!_levelSceneConfigs.empty(), "no level scenes are set");
    for (const auto& config : _levelSceneConfigs)
    {
        if (config.LevelEnvironmentType == environment)
            return config;
    }
    // An environment without a record falls back to the first scene.
    return _levelSceneConfigs.front();
}

std::int32_t LevelSettings::CompleteCoinCountAt(std::int32_t levelIndex) const
{
    QD_ASSERT(!_coinPresets.empty(), "the completion coin list must hold at least one record");
    for (const auto& preset : _coinPresets)
    {
        // Coin ranges count from the first day after the tutorial, so day 1 is looked up as 0. The
        // truck records are matched against the unshifted index.
        if (preset.LevelIndex.InRange(levelIndex - 1))
            return preset.Coin;
    }
    return _coinPresets.back().Coin;
}

const std::string& LevelSettings::ResourceTruckModelAt(std::int32_t levelIndex) const
{
    return ModelAt(_resourceTruckConfigs, levelIndex);
}

const std::string& LevelSettings::MoneyTruckModelAt(std::int32_t levelIndex) const
{
    return ModelAt(_moneyTruckConfigs, levelIndex);
}

std::int32_t LevelSettings::GetActiveMountainRockCount(MountainType mountainType) const
{
    QD_ASSERT(!_mountainConfigs.empty(), "the mountain list must hold at least one record");
    for (const auto& config : _mountainConfigs)
    {
        if (config.MountainType == mountainType)
            return config.RockCount;
    }
    // An unlisted mountain type takes the first record's count, whereas coins and truck models
    // fall back to the last record.
    return _mountainConfigs.front().RockCount;
}

void LevelSettings::ConvertConfigToJson()
{
    // The conversion runs through the to_json functions of the flow, day and wall types; dump()
    // without arguments writes it all on one line.
    FormattedJsonData = JsonHelper::EscapeQuotes(nlohmann::json(_levelFlowConfig).dump());
}

bool LevelSettings::ConvertJsonToConfig(std::string_view jsonData)
{
    // Parses into a separate object, so a bad document leaves the current flow untouched.
    auto parsed = JsonHelper::Convert<LevelFlowConfig>(std::string(jsonData));
    if (!parsed)
    {
        BalanceAssets::ReportUnreadDocument("S_LEVEL_SETTINGS");
        return false;
    }
    _levelFlowConfig = std::move(*parsed);
    return true;
}

void LevelSettings::LoadDesignerData(const nlohmann::json& data)
{
    // Members are read in order, so when one throws, those before it keep their new values and
    // those after it are not read. The exception stops here and loading goes on.
    try
    {
        json::ReadMember(data, "_mountainConfigs", _mountainConfigs);
        json::ReadMember(data, "_tutorialSceneConfig", _tutorialSceneConfig);
        json::ReadMember(data, "_levelSceneConfigs", _levelSceneConfigs);
        json::ReadMember(data, "_resourceTruckConfigs", _resourceTruckConfigs);
        json::ReadMember(data, "_moneyTruckConfigs", _moneyTruckConfigs);
        json::ReadMember(data, "_coinPresets", _coinPresets);
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warning(std::string("LevelSettings designer data is damaged: ") + e.what());
    }
}
} // namespace game
