/*
 * Shows one of three groups according to the price's type, then fills in that group. A price in
 * adverts also starts a background wait that turns the mark to ready, and its cancellation source
 * is kept in _token so that a new Setup or a disabled element can end it.
 */
#include "game/ui/UICurrencyElement.h"

#include <string>

#include "engine/canvas/IconPainter.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/CalculateHelper.h"
#include "game/infrastructure/TaskUtil.h"

namespace game
{
namespace
{
void SetActive(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The generated icon whose name the preset gives ("Coin", "Gem"); none for an unknown name.
bool IconNamed(const std::string& name, engine::ui::IconType& out)
{
    for (int i = 0; i < static_cast<int>(engine::ui::IconType::Count); ++i)
    {
        const auto type = static_cast<engine::ui::IconType>(i);
        if (name == engine::ui::IconPainter::Name(type))
        {
            out = type;
            return true;
        }
    }
    return false;
}
} // namespace

void UICurrencyElement::Setup(const PriceData& priceData)
{
    _priceData = priceData;
    Owner().SetActive(true);
    const CurrencyType type = priceData.Type;
    SetActive(_parts.currencyGroup, type == CurrencyType::Coin || type == CurrencyType::Gem);
    SetActive(_parts.freeGroup, type == CurrencyType::Free);
    SetActive(_parts.adsGroup, type == CurrencyType::Ads);

    const CurrencyPreset* preset = _currencySettings ? _currencySettings->GetPreset(type) : nullptr;
    if (_parts.backgroundImage)
        _parts.backgroundImage->SetCornerRadius(_parts.isAngular ? 12.0f : 40.0f); // the two shapes
    // Done for every type, because the element may be reused while an earlier price is still
    // waiting for an advert. Only an advert price starts a new wait below.
    TaskUtil::CancelToken(_token);

    if (type == CurrencyType::Coin || type == CurrencyType::Gem)
    {
        if (_parts.currencyLabel)
            _parts.currencyLabel->SetText(CalculateHelper::FormatNumber(priceData.Count));
        engine::ui::IconType icon;
        // With no preset, or an icon name that matches nothing, the image keeps whatever icon it
        // had.
        if (_parts.currencyImage && preset && IconNamed(preset->Icon, icon))
            _parts.currencyImage->SetIcon(icon);
    }
    else if (type == CurrencyType::Ads)
    {
        WatchAdverts(TaskUtil::RefreshToken(_token)).Forget();
    }
}

void UICurrencyElement::ShowAdvertReady(bool ready)
{
    SetActive(_parts.adsAvailable, ready);
    SetActive(_parts.adsUnavailable, !ready);
}

engine::Task<> UICurrencyElement::WatchAdverts(engine::CancellationToken token)
{
    // The wait stops on either signal: the token held by Setup and OnDisable, or the destruction
    // of this component. The condition reads members through this, so it must not be polled after
    // destruction.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    auto ready = [this] { return _advertisingService && _advertisingService->IsRewardedAvailable(); };
    if (ready())
    {
        ShowAdvertReady(true);
        co_return;
    }
    // Without an advertising service the condition stays false, so the mark remains unavailable
    // until the wait is cancelled.
    ShowAdvertReady(false);
    co_await GetWorld().Tasks().WaitUntil(ready, bound.Token());
    ShowAdvertReady(true);
}

void UICurrencyElement::OnDisable()
{
    TaskUtil::CancelToken(_token);
}
} // namespace game
