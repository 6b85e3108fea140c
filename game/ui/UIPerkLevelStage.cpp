/*
 * Lights, dims or hides one pip; Hide also clears the lit flag, so IsLit is false for a pip that
 * was put away.
 */
#include "game/ui/UIPerkLevelStage.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"

namespace game
{
void UIPerkLevelStage::Setup(bool isActive)
{
    _isLit = isActive;
    Owner().SetActive(true);
    if (_image)
        _image->SetColor(isActive ? _activeColor : _disabledColor);
}

void UIPerkLevelStage::Hide()
{
    _isLit = false;
    Owner().SetActive(false);
}

bool UIPerkLevelStage::IsShown() const
{
    return Owner().IsActiveSelf();
}
} // namespace game
