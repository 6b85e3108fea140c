#include "game/ui/RateUsPopup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace game
{
void RateUsPopup::Start()
{
    Window::Start();
    if (_rateButton)
        _rateButton->Clicked.Add([this] { OnRate(); });
}

void RateUsPopup::OnRate()
{
    System().ReturnToPreviousWindow();
    // Only a plain web address is handed to the browser: the setting could be edited by hand.
    if (!engine::Device::IsOpenableUrl(_storeUrl))
    {
        engine::Log::Warning("rate us: the store page address is not an http or https address");
        return;
    }
    if (auto* device = GetWorld().Service<engine::Device>())
        device->OpenUrl(_storeUrl);
}
} // namespace game
