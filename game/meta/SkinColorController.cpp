/*
 * Tracks which model and colour of skin are selected and applies, unlocks and prices them. The
 * selection lives here, while owned and applied colours live in the user object, whose change
 * events bring the selection back in line. Init has to come first, as it sets the model and makes
 * those subscriptions; the methods without arguments then work on the current selection.
 */
#include "game/meta/SkinColorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game
{
void SkinColorController::Init(SkinModelType skinModelType)
{
    _selectedModelType = skinModelType;
    // Subscribed before any colour is applied below, so that change is already followed.
    FollowAppliedColor();
    // A colour applied earlier is only selected, not applied again, so OnApplied doesn't run on
    // this path.
    if (const SkinColorType* applied = _user->AppliedSkinColor().Find(skinModelType))
    {
        _selectedColorType = *applied;
        return;
    }
    const auto& configs = _skinSettings->GetSkinColorConfigs(skinModelType);
    auto free = std::find_if(configs.begin(), configs.end(),
                             [](const SkinColorConfig& c) { return c.CurrencyType == CurrencyType::Free; });
    // Nothing is applied here, and the selected colour keeps the value it had before the call.
    if (free == configs.end())
    {
        engine::Log::Error("skins: the model " + EnumToString(skinModelType) +
                           " offers no Free colour, so it has none to start with");
        return;
    }
    // Apply reads the selection, so the colour must be set first.
    _selectedColorType = free->SkinColorType;
    Apply();
}

void SkinColorController::FollowAppliedColor()
{
    // Init may be called again for another model. The existing subscriptions still serve, because
    // the handler compares with the selected model at the time of each event; a second set would
    // handle each change twice.
    if (!_subscriptions.IsEmpty())
        return;
    auto follow = [this](SkinModelType model, SkinColorType color)
    {
        if (model == _selectedModelType)
            _selectedColorType = color;
    };
    const auto& applied = _user->AppliedSkinColor();
    // Add covers the first colour applied to a model and replace covers later ones, so both are
    // needed.
    _subscriptions.Subscribe(applied.ObserveAdd(),
                             [follow](const engine::DictionaryAddEvent<SkinModelType, SkinColorType>& e)
                             { follow(e.Key, e.Value); });
    _subscriptions.Subscribe(applied.ObserveReplace(),
                             [follow](const engine::DictionaryReplaceEvent<SkinModelType, SkinColorType>& e)
                             { follow(e.Key, e.NewValue); });
}

bool SkinColorController::IsUnlocked() const
{
    return IsUnlocked(GetConfig(_selectedModelType, _selectedColorType));
}

// Unlocking also applies the colour, so a newly owned skin is put on without a second call.
void SkinColorController::Unlock()
{
    _user->UnlockSkin(_selectedModelType, _selectedColorType);
    Apply();
}

bool SkinColorController::IsApplied() const
{
    return IsApplied(_selectedModelType, _selectedColorType);
}

void SkinColorController::Apply()
{
    // The user object is updated first, so OnApplied runs after the new colour has been handed
    // over.
    _user->ApplySkin(_selectedModelType, _selectedColorType);
    OnApplied();
}

PriceData SkinColorController::GetPriceData() const
{
    return GetPriceData(_selectedModelType, _selectedColorType);
}

// Changes the selection only: nothing is unlocked or applied until Unlock or Apply is called.
void SkinColorController::Select(SkinModelType skinModelType, SkinColorType skinColorType)
{
    _selectedModelType = skinModelType;
    _selectedColorType = skinColorType;
}

// Returns null when the model doesn't offer the colour, and callers depend on that: IsUnlocked
// treats it as locked, GetPriceData as having no price.
const SkinColorConfig* SkinColorController::GetConfig(SkinModelType skinModelType,
                                                      SkinColorType skinColorType) const
{
    for (const SkinColorConfig& config : _skinSettings->GetSkinColorConfigs(skinModelType))
    {
        if (config.SkinColorType == skinColorType)
            return &config;
    }
    return nullptr;
}

bool SkinColorController::IsUnlocked(const SkinColorConfig* config) const
{
    if (!config)
        return false;
    // Free colours count as unlocked without being in the user's list.
    if (config->CurrencyType == CurrencyType::Free)
        return true;
    const std::vector<SkinColorType>* owned = _user->UnlockedSkinColors().Find(_selectedModelType);
    return owned && std::find(owned->begin(), owned->end(), config->SkinColorType) != owned->end();
}

bool SkinColorController::IsUnlocked(SkinModelType skinModelType, SkinColorType skinColorType) const
{
    return IsUnlocked(GetConfig(skinModelType, skinColorType));
}

bool SkinColorController::IsApplied(SkinModelType skinModelType, SkinColorType skinColorType) const
{
    const SkinColorType* applied = _user->AppliedSkinColor().Find(skinModelType);
    // A model with no applied colour gives false for every colour.
    return applied && *applied == skinColorType;
}

PriceData SkinColorController::GetPriceData(SkinModelType skinModelType, SkinColorType skinColorType) const
{
    const SkinColorConfig* config = GetConfig(skinModelType, skinColorType);
    if (!config)
    {
        engine::Log::Warning("skins: the model " + EnumToString(skinModelType) + " offers no colour " +
                             EnumToString(skinColorType) + ", so it has no price");
        // The Free price here is only a fallback; IsUnlocked still reports such a colour as
        // locked.
        return PriceData(CurrencyType::Free);
    }
    return PriceData(config->CurrencyType, static_cast<float>(config->UpgradeCost));
}
} // namespace game
