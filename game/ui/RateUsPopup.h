#pragma once
// Asks for a rating: the rate button closes the popup and opens the game's store page.
#include <string>

#include "engine/canvas/Button.h"
#include "game/ui/Window.h"

namespace game
{
class RateUsPopup : public Window
{
public:
    bool IsPopup() const override { return true; }
    void SetParts(engine::ui::Button* rateButton, std::string storeUrl)
    {
        _rateButton = rateButton;
        _storeUrl = std::move(storeUrl);
    }
    const std::string& StoreUrl() const { return _storeUrl; }

protected:
    void Start() override;

private:
    void OnRate();

    engine::ui::Button* _rateButton = nullptr;
    std::string _storeUrl;
};
} // namespace game
