#pragma once
#include "game/meta/SkinController.h"
#include "game/shared/SkinColorType.h"

namespace game
{
// The vehicle's paint colours.
class SkinColorController final : public SkinController
{
public:
    SkinModelType SelectedModelType() const { return _selectedModelType; }
    SkinColorType SelectedColorType() const { return _selectedColorType; }

    void Init(SkinModelType skinModelType) override;
    bool IsUnlocked() const override;
    void Unlock() override;
    bool IsApplied() const override;
    void Apply() override;
    PriceData GetPriceData() const override;

    void Select(SkinModelType skinModelType, SkinColorType skinColorType);
    // Null when the model offers no such colour.
    const SkinColorConfig* GetConfig(SkinModelType skinModelType, SkinColorType skinColorType) const;
    bool IsSelected(SkinColorType skinColorType) const { return skinColorType == _selectedColorType; }
    // Free colours are owned by everyone; a colour the settings do not offer is never owned.
    bool IsUnlocked(const SkinColorConfig* config) const;
    bool IsUnlocked(SkinModelType skinModelType, SkinColorType skinColorType) const;
    bool IsApplied(SkinModelType skinModelType, SkinColorType skinColorType) const;
    PriceData GetPriceData(SkinModelType skinModelType, SkinColorType skinColorType) const;

private:
    void FollowAppliedColor();

    SkinModelType _selectedModelType = SkinModelType::Default;
    SkinColorType _selectedColorType = SkinColorType::Default;
};
} // namespace game
