#pragma once
// A screen of the interface: a full window or a popup, switched only by UISystem. Windows exist
// from the start (hidden), draw their values in Refresh and read their arguments from the shared
// window data.
#include <any>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/progress/IUser.h"

namespace engine::ui
{
class Button;
}

namespace game
{
class SelfTweenController;
class UISystem;

class Window : public engine::Component
{
public:
    // Raised for every window shown or hidden, whichever manager switched it.
    static inline engine::Event<Window&> Shown;
    static inline engine::Event<Window&> Hidden;

    // Subclasses with their own Construct call this one first.
    void Construct(IUser* user, UISystem& uiSystem);

    virtual bool IsPopup() const = 0;
    float HideTime() const;

    // Used by the manager only.
    void Show();
    engine::Task<> Hide(bool isAnimationNeeded);

    virtual void Preload();

    template <class T> T GetDataValue(const std::string& key, T defaultValue = T{}) const;
    template <class T> void SetDataValue(const std::string& key, T value);

    // Scene building: the parts the designer hooks up.
    void SetBackButton(engine::ui::Button* button) { _backButton = button; }
    void SetAnimations(SelfTweenController* onShow, SelfTweenController* onHide)
    {
        _onShowAnimation = onShow;
        _onHideAnimation = onHide;
    }
    engine::ui::Button* BackButton() const { return _backButton; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    virtual void OnShow();
    virtual void AfterShown() {}
    virtual void Refresh() {}
    virtual engine::Task<> OnHide(bool isAnimationNeeded);
    virtual void OnBackButtonClicked();

    UISystem& System() const { return *_uiSystem; }

    SubscriptionContainer _container;
    engine::ui::Button* _backButton = nullptr;
    SelfTweenController* _onShowAnimation = nullptr;
    SelfTweenController* _onHideAnimation = nullptr;
    IUser* _user = nullptr;
    UISystem* _uiSystem = nullptr;

private:
    engine::Subscription _currencySubscription; // safe when the user goes first at shutdown
    int _backClick = 0;
};
} // namespace game

#include "game/ui/UISystem.h"

namespace game
{
template <class T> T Window::GetDataValue(const std::string& key, T defaultValue) const
{
    if (!_uiSystem)
        return defaultValue;
    return _uiSystem->GetDataValue<T>(key, std::move(defaultValue));
}

template <class T> void Window::SetDataValue(const std::string& key, T value)
{
    if (_uiSystem)
        _uiSystem->SetDataValue<T>(key, std::move(value));
}
} // namespace game
