/*
 * Tracks which body part is selected for which model, and answers ownership, applied state and
 * price by combining the settings' offers with the user's stored skins. Init must run before the
 * selection is used: it subscribes to the user's applied skins and picks a starting part. The
 * overloads without arguments pass the current selection to those that take a model and part.
 */
#include "game/meta/SkinModelController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game
{
void SkinModelController::Init(SkinModelType skinModelType)
{
    _selectedModelType = skinModelType;
    FollowAppliedPart();
    // A part the user has already applied wins over the Free default, and nothing is applied or
    // announced on this path.
    if (const SkinPartType* applied = _user->AppliedSkins().Find(skinModelType))
    {
        _selectedPartType = *applied;
        return;
    }
    const auto& configs = _skinSettings->GetSkinModelConfigs(skinModelType);
    auto free = std::find_if(configs.begin(), configs.end(),
                             [](const SkinModelConfig& c) { return c.CurrencyType == CurrencyType::Free; });
    // Without a Free part the model stays selected but the part keeps its earlier value, and
    // nothing is applied.
    if (free == configs.end())
    {
        engine::Log::Error("skins: the model " + EnumToString(skinModelType) +
                           " offers no Free part, so it has none to start with");
        return;
    }
    _selectedPartType = free->SkinPartType;
    Apply();
}

void SkinModelController::FollowAppliedPart()
{
    // Init may run more than once; without this check each call would add a second pair of
    // handlers for the same changes.
    if (!_subscriptions.IsEmpty())
        return;
    auto follow = [this](SkinModelType model, SkinPartType part)
    {
        // Changes to other models are ignored. For the selected model the applied part replaces
        // whatever was selected, even a part that was only being looked at.
        if (model == _selectedModelType)
            _selectedPartType = part;
    };
    const auto& applied = _user->AppliedSkins();
    _subscriptions.Subscribe(applied.ObserveAdd(),
                             [follow](const engine::DictionaryAddEvent<SkinModelType, SkinPartType>& e)
                             { follow(e.Key, e.Value); });
    _subscriptions.Subscribe(applied.ObserveReplace(),
                             [follow](const engine::DictionaryReplaceEvent<SkinModelType, SkinPartType>& e)
                             { follow(e.Key, e.NewValue); });
}

bool SkinModelController::IsUnlocked() const
{
    return IsUnlocked(GetConfig(_selectedModelType, _selectedPartType));
}

void SkinModelController::Unlock()
{
    // Ownership is recorded before the part is applied, and Applied is raised once, from Apply. No
    // currency is taken here.
    _user->UnlockSkin(_selectedModelType, _selectedPartType);
    Apply();
}

bool SkinModelController::IsApplied() const
{
    return IsApplied(_selectedModelType, _selectedPartType);
}

void SkinModelController::Apply()
{
    _user->ApplySkin(_selectedModelType, _selectedPartType);
    OnApplied();
}

PriceData SkinModelController::GetPriceData() const
{
    return GetPriceData(_selectedModelType, _selectedPartType);
}

void SkinModelController::Select(SkinModelType skinModelType, SkinPartType skinPartType)
{
    _selectedModelType = skinModelType;
    _selectedPartType = skinPartType;
}

const SkinModelConfig* SkinModelController::GetConfig(SkinModelType skinModelType,
                                                      SkinPartType skinPartType) const
{
    // The returned pointer refers to an element of the settings' own list, so it must not be kept
    // across a replacement of that list.
    for (const SkinModelConfig& config : _skinSettings->GetSkinModelConfigs(skinModelType))
    {
        if (config.SkinPartType == skinPartType)
            return &config;
    }
    return nullptr;
}

bool SkinModelController::IsUnlocked(const SkinModelConfig* config) const
{
    if (!config)
        return false;
    if (config->CurrencyType == CurrencyType::Free)
        return true;
    const std::vector<SkinPartType>* owned = _user->UnlockedSkins().Find(_selectedModelType);
    return owned && std::find(owned->begin(), owned->end(), config->SkinPartType) != owned->end();
}

bool SkinModelController::IsUnlocked(SkinModelType skinModelType, SkinPartType skinPartType) const
{
    return IsUnlocked(GetConfig(skinModelType, skinPartType));
}

bool SkinModelController::IsApplied(SkinModelType skinModelType, SkinPartType skinPartType) const
{
    const SkinPartType* applied = _user->AppliedSkins().Find(skinModelType);
    // A model with no applied entry yet counts as not applied for every part, the Free one
    // included.
    return applied && *applied == skinPartType;
}

PriceData SkinModelController::GetPriceData(SkinModelType skinModelType, SkinPartType skinPartType) const
{
    const SkinModelConfig* config = GetConfig(skinModelType, skinPartType);
    if (!config)
    {
        engine::Log::Warning("skins: the model " + EnumToString(skinModelType) + " offers no part " +
                             EnumToString(skinPartType) + ", so it has no price");
        // An unoffered part yields a Free price, so check GetConfig or IsUnlocked first when that
        // difference matters.
        return PriceData(CurrencyType::Free);
    }
    return PriceData(config->CurrencyType, static_cast<float>(config->UpgradeCost));
}
} // namespace game
