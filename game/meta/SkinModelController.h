#pragma once
#include "game/meta/SkinController.h"
#include "game/shared/SkinPartType.h"

namespace game
{
// The vehicle's body variants.
class SkinModelController final : public SkinController
{
public:
    SkinModelType SelectedModelType() const { return _selectedModelType; }
    SkinPartType SelectedPartType() const { return _selectedPartType; }

    void Init(SkinModelType skinModelType) override;
    bool IsUnlocked() const override;
    void Unlock() override;
    bool IsApplied() const override;
    void Apply() override;
    PriceData GetPriceData() const override;

    void Select(SkinModelType skinModelType, SkinPartType skinPartType);
    // Null when the model offers no such part.
    const SkinModelConfig* GetConfig(SkinModelType skinModelType, SkinPartType skinPartType) const;
    bool IsSelected(SkinPartType skinPartType) const { return skinPartType == _selectedPartType; }
    // Free parts are owned by everyone; a part the settings do not offer is never owned.
    bool IsUnlocked(const SkinModelConfig* config) const;
    bool IsUnlocked(SkinModelType skinModelType, SkinPartType skinPartType) const;
    bool IsApplied(SkinModelType skinModelType, SkinPartType skinPartType) const;
    PriceData GetPriceData(SkinModelType skinModelType, SkinPartType skinPartType) const;

private:
    void FollowAppliedPart();

    SkinModelType _selectedModelType = SkinModelType::Default;
    SkinPartType _selectedPartType = SkinPartType::Default;
};
} // namespace game
