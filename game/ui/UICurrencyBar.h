#pragma once
// The balance bar at the top: refreshed on every currency change and every window shown, hidden
// over the drill, blast, empty and result windows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Subscription.h"
#include "game/progress/IUser.h"

namespace game
{
class UICurrencyItem;
class Window;

class UICurrencyBar : public engine::Component
{
public:
    void Construct(IUser* user) { _user = user; }
    void SetItems(std::vector<UICurrencyItem*> items) { _currencyItems = std::move(items); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshAll();
    void OnWindowShown(Window& window);

    std::vector<UICurrencyItem*> _currencyItems;
    IUser* _user = nullptr;
    engine::Subscription _currencyChanged;
    engine::Subscription _shown;
};
} // namespace game
